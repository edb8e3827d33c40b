# Each layer gets an include root of its own: a folder in the build tree that
# holds one link named after the layer. A target that links a layer sees
# "layer/..." headers of that layer and of nothing it does not link, so an
# include across the layering fails to build.
# A layer in a subfolder ("tools/feed") is included as "tools/feed/...".
function(quillmark_include_root target layer)
    string(REPLACE "/" "-" root_name ${layer})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${root_name})
    if(NOT EXISTS ${root}/${layer})
        get_filename_component(link_folder ${root}/${layer} DIRECTORY)
        file(MAKE_DIRECTORY ${link_folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# quillmark_layer_library(TARGET LAYER SOURCES... [PUBLIC deps...] [PRIVATE deps...])
# A static library of one layer with its include root and the shared options.
function(quillmark_layer_library target layer)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    quillmark_include_root(${target} ${layer})
    target_link_libraries(${target} PUBLIC quillmark_options ${ARG_PUBLIC}
        PRIVATE quillmark_warnings ${ARG_PRIVATE})
    # The layers also go into the tools' chart module, a shared object. Calls
    # inside a layer stay direct and inlinable all the same.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()
