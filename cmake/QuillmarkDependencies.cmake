# Every package the configure looks for, beside the Debian package that
# holds it, so that a missing one stops the configure with one line naming
# that package instead of a page of search paths. scripts/setup installs each
# of them (the test dependency_packages checks it), and a package looked for
# without a row here stops the configure, wherever it is installed.
set(QUILLMARK_DEBIAN_PACKAGES
    Qt6Concurrent qt6-base-dev
    Qt6Core qt6-base-dev
    Qt6DBus qt6-base-dev
    Qt6Gui qt6-base-dev
    Qt6LinguistTools qt6-tools-dev
    Qt6Network qt6-base-dev
    Qt6PrintSupport qt6-base-dev
    Qt6Test qt6-base-dev
    Qt6Widgets qt6-base-dev
    Qt6Multimedia qt6-multimedia-dev
    Qt6Svg qt6-svg-dev
    Qt6WebSockets qt6-websockets-dev
    PkgConfig pkg-config
    libgsf-1 libgsf-1-dev
    libcurl libcurl4-openssl-dev
    GTest libgtest-dev
    benchmark libbenchmark-dev
    Threads libc6-dev
    sqlite3 libsqlite3-dev
)

# Sets VARIABLE to the Debian package of NAME (a package, a package and its
# component run together as in Qt6WebSockets, or a pkg-config module).
function(quillmark_debian_package variable name)
    list(FIND QUILLMARK_DEBIAN_PACKAGES ${name} index)
    math(EXPR remainder "${index} % 2")
    if(index EQUAL -1 OR NOT remainder EQUAL 0)
        message(FATAL_ERROR "No Debian package is known for ${name}: add it to "
            "QUILLMARK_DEBIAN_PACKAGES in cmake/QuillmarkDependencies.cmake and to scripts/setup")
    endif()
    math(EXPR index "${index} + 1")
    list(GET QUILLMARK_DEBIAN_PACKAGES ${index} package)
    set(${variable} ${package} PARENT_SCOPE)
endfunction()

# The leading space keeps CMake from folding the line.
function(quillmark_missing_package name package)
    message(FATAL_ERROR " ${name} is missing: install the Debian package ${package} "
        "(scripts/setup installs it)")
endfunction()

# quillmark_find_package(NAME [COMPONENTS COMPONENT...]): find_package(NAME
# REQUIRED ...) with the one-line message. A macro, so that the variables
# find_package sets reach the caller as they would without it.
macro(quillmark_find_package quillmark_find_name)
    cmake_parse_arguments(quillmark_find "" "" "COMPONENTS" ${ARGN})
    if(quillmark_find_COMPONENTS)
        foreach(quillmark_find_component IN LISTS quillmark_find_COMPONENTS)
            set(quillmark_find_what ${quillmark_find_name}${quillmark_find_component})
            quillmark_debian_package(quillmark_find_debian ${quillmark_find_what})
            find_package(${quillmark_find_name} QUIET COMPONENTS ${quillmark_find_component})
            if(NOT ${quillmark_find_what}_FOUND)
                quillmark_missing_package(${quillmark_find_what} ${quillmark_find_debian})
            endif()
        endforeach()
    else()
        quillmark_debian_package(quillmark_find_debian ${quillmark_find_name})
        find_package(${quillmark_find_name} QUIET)
        if(NOT ${quillmark_find_name}_FOUND)
            quillmark_missing_package(${quillmark_find_name} ${quillmark_find_debian})
        endif()
    endif()
endmacro()

# quillmark_pkg_check_modules(PREFIX MODULE): the imported target
# PkgConfig::PREFIX of a pkg-config module, with the one-line message.
macro(quillmark_pkg_check_modules quillmark_pkg_prefix quillmark_pkg_module)
    quillmark_find_package(PkgConfig)
    quillmark_debian_package(quillmark_pkg_package ${quillmark_pkg_module})
    pkg_check_modules(${quillmark_pkg_prefix} QUIET IMPORTED_TARGET ${quillmark_pkg_module})
    if(NOT ${quillmark_pkg_prefix}_FOUND)
        quillmark_missing_package(${quillmark_pkg_module} ${quillmark_pkg_package})
    endif()
endmacro()
