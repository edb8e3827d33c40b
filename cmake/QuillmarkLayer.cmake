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

# Every library that `target` links, directly or through others, into the
# variable `result`.
function(quillmark_linked_libraries target result)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND pending ${aliased})
        endif()
        set(links)
        get_target_property(type ${current} TYPE)
        get_target_property(imported ${current} IMPORTED)
        if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # A static library's private links come as $<LINK_ONLY:...>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<")
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_ITEM seen ${target})
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# quillmark_refuse_links(TARGET FORBIDDEN...): the configure fails when the
# target links any of them, directly or through another library.
function(quillmark_refuse_links target)
    quillmark_linked_libraries(${target} linked)
    foreach(forbidden IN LISTS ARGN)
        if(forbidden IN_LIST linked)
            message(FATAL_ERROR "${target} must not link ${forbidden}")
        endif()
    endforeach()
endfunction()
