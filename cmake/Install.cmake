# Installed layout (relative to the prefix):
#   lib/stompfield-rivetkeeper/  the program, kova-check and KOVA.txt together,
#                                because the program reads KOVA.txt from its own folder
#   bin/                         launchers that exec the programs in that folder
#   share/applications, share/icons, share/metainfo  desktop integration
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
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${RK_APP_ID})
