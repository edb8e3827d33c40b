# What `cmake --install` puts where, in the places a Linux desktop looks:
# the programs, their manual pages, the sounds and the demo series, the
# desktop entry, the icons and the drawing file type.
include(GNUInstallDirs)

set(QUILLMARK_PROGRAMS quillmark quillmark-replay quillmark-sweep quillmark-feed quillmark-report)
set(quillmark_SUMMARY "trading signals learned from a live price")
set(quillmark-replay_SUMMARY "replay a price history through the signal engine")
set(quillmark-sweep_SUMMARY "which settings give signals that work: replays over many settings")
set(quillmark-report_SUMMARY "how the live signals in the journal of the program turned out")
set(quillmark-feed_SUMMARY "keep a price file with the newest price of a series, a pipe, a file, an HTTP ticker or a WebSocket")

# The manual pages are made with the build from each program's own --help,
# so that their synopsis and options cannot drift from it, and from an
# include file (packaging/man/PROGRAM.h2m) that adds what --help leaves out:
# more of the description, the exit status, the files, examples and related
# pages.
find_program(HELP2MAN help2man)
set(man_pages)
foreach(program IN LISTS QUILLMARK_PROGRAMS)
    if(NOT TARGET ${program})
        continue()
    endif()
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(HELP2MAN)
        set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
        set(include ${PROJECT_SOURCE_DIR}/packaging/man/${program}.h2m)
        add_custom_command(OUTPUT ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                    ${HELP2MAN} --no-info --no-discard-stderr
                    --version-string=${PROJECT_VERSION} --name=${${program}_SUMMARY}
                    --include=${include} --output=${page} $<TARGET_FILE:${program}>
            COMMAND gzip -9nf ${page}
            DEPENDS ${program} ${include}
            COMMENT "Manual page of ${program}")
        list(APPEND man_pages ${page}.gz)
    endif()
endforeach()
if(man_pages)
    add_custom_target(man_pages ALL DEPENDS ${man_pages})
    install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man not found: no manual pages (scripts/setup installs it)")
endif()

# The pictures of quillmark-replay and quillmark-sweep, loaded only for --chart.
if(TARGET quillmark-charts)
    install(TARGETS quillmark-charts LIBRARY DESTINATION ${QUILLMARK_CHART_MODULE_DIR})
endif()

set(share ${CMAKE_INSTALL_DATADIR})
install(FILES Dance_X_B.wav DESTINATION ${share}/quillmark)
install(DIRECTORY Musik DESTINATION ${share}/quillmark)
install(FILES data/usdchf-30min-1996-2001.csv data/README.md DESTINATION ${share}/quillmark/data)

if(TARGET quillmark)
    install(FILES packaging/quillmark.desktop DESTINATION ${share}/applications)
    install(FILES packaging/quillmark-zel.xml DESTINATION ${share}/mime/packages)
    set(icons ${share}/icons/hicolor)
    install(FILES packaging/icons/quillmark.svg DESTINATION ${icons}/scalable/apps)
    install(FILES packaging/icons/quillmark.svg DESTINATION ${icons}/scalable/mimetypes
            RENAME application-x-zel-document.svg)
    foreach(size 16 32 48 128 256)
        install(FILES packaging/icons/quillmark-${size}.png
                DESTINATION ${icons}/${size}x${size}/apps RENAME quillmark.png)
    endforeach()
    install(FILES app/resources/quillmark.png DESTINATION ${icons}/64x64/apps)
endif()
