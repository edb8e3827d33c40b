# The Debian package (scripts/package): everything `cmake --install` puts
# under /usr, with the dependencies dpkg-shlibdeps finds. The desktop
# database, MIME and icon caches follow through the triggers of the
# packages that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillmark developers")
set(CPACK_PACKAGE_CONTACT "Quillmark developers <quillmark@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trading signals learned from a live price")
# CPack puts the summary first and indents the lines that follow.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillmark samples the price of one instrument from a text file twice a
second, draws a point-and-figure chart, learns buy and sell patterns from
the chart itself and reports weighted buy and sell strengths on a compact
signal board with a tray icon and an alarm. The package holds the program,
the price replay quillmark-replay, the settings sweep quillmark-sweep that
scores the signals of many settings, and the demo price feed quillmark-feed,
with a bundled USD/CHF series.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins are loaded, not linked; the fonts are the free
# faces that the windows' Windows faces resolve to (chart/font_faces.h); the
# zone database gives the alerts' quiet hours their time zones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core, tzdata")
# Qt's own translations put its dialogs (the file dialog) in the windows' language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(doc ${CMAKE_INSTALL_DATADIR}/doc/quillmark)
install(FILES packaging/copyright DESTINATION ${doc})
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc})

include(CPack)
