# Installed layout (relative to the prefix):
#   lib/stompfield-rivetkeeper/  the program, kova-check and KOVA.txt together,
#                                because the program reads KOVA.txt from its own folder
#   bin/                         launchers that exec the programs in that folder
#   share/applications, share/icons, share/metainfo  desktop integration
#   share/man/man1, share/man/ja/man1   manual pages of both commands, gzipped
#   share/doc/stompfield-rivetkeeper    README, copyright and changelog
include(GNUInstallDirs)

set(RK_APP_ID stompfield-rivetkeeper)
# A private folder of the application, the same on every architecture.
set(RK_APP_DIR lib/${RK_APP_ID})

# Directories made by the install keep the usual 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS stompfield-rivetkeeper RUNTIME DESTINATION ${RK_APP_DIR})
install(FILES data/KOVA.txt DESTINATION ${RK_APP_DIR})

# The launchers find the folder relative to themselves, so a relocated prefix
# still works.
function(rk_install_launcher program)
  set(RK_LAUNCHED_PROGRAM ${program})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/launcher.sh.in
                 ${CMAKE_CURRENT_BINARY_DIR}/launchers/${program} @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launchers/${program}
          DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

rk_install_launcher(stompfield-rivetkeeper)

if(TARGET kova-check)
  install(TARGETS kova-check RUNTIME DESTINATION ${RK_APP_DIR})
  rk_install_launcher(kova-check)
endif()

install(FILES packaging/${RK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${RK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/io.github.stompfield.rivetkeeper.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence's text stands in the copyright file, where Debian looks for it;
# LICENSE itself would only be a second copy.
install(FILES README.md packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${RK_APP_ID})

# Manual pages and the changelog go in gzipped, as Debian keeps them: -n
# leaves out the name and time, so the same page packs to the same bytes.
find_program(RK_GZIP gzip REQUIRED)
set(RK_GZIPPED_DOCS "")
function(rk_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  string(MD5 folder ${destination})
  set(packed ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${folder}/${name}.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${folder}
    COMMAND ${RK_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${packed}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  set(RK_GZIPPED_DOCS ${RK_GZIPPED_DOCS} ${packed} PARENT_SCOPE)
  install(FILES ${packed} DESTINATION ${destination})
endfunction()

foreach(program stompfield-rivetkeeper kova-check)
  rk_install_gzipped(man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  rk_install_gzipped(man/ja/${program}.1 ${CMAKE_INSTALL_MANDIR}/ja/man1)
endforeach()
rk_install_gzipped(packaging/changelog ${CMAKE_INSTALL_DATADIR}/doc/${RK_APP_ID})
add_custom_target(rk_gzipped_docs ALL DEPENDS ${RK_GZIPPED_DOCS})

# The package's changelog names the version this build makes.
file(STRINGS packaging/changelog RK_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT RK_CHANGELOG_TOP MATCHES "^${RK_APP_ID} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${RK_CHANGELOG_TOP}\", "
                      "not with version ${PROJECT_VERSION}")
endif()

install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${RK_APP_ID})
