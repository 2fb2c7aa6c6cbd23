# Debian package of the installed layout (cmake/Install.cmake):  cpack -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stompfield-rivetkeeper)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Stompfield Rivetkeeper project")
set(CPACK_PACKAGE_CONTACT "Stompfield Rivetkeeper maintainers <maintainers@stompfield-rivetkeeper.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "record sheet for a tabletop wargame of walking war machines")
# Debian shows the description in 80 columns, one leading space included.
set(CPACK_PACKAGE_DESCRIPTION
  "A single-window record sheet for a game of armoured walking war machines
(mechs). Pick a mech from the bundled roster (KOVA.txt) and the window shows
its tonnage, movement points, heat sinks, damage tracks, weapons, ammunition
bins and critical-slot table. kova-check reports the problems of an edited
roster file. The window's texts are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# What Debian's own packaging strips beyond the symbols: the compiler's notes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripNotes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# misc, not games: Debian keeps games in /usr/games with pages in section 6,
# and this is a player's aid run as an ordinary command from /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The Qt 6 libraries come from the linked executables; the rest is loaded at run
# time: the platform plugins that open a window (xcb, wayland) and a font that
# has the Japanese glyphs of every caption.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
