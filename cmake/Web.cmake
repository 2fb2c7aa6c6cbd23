# The web page, built by emscripten: the same core and form as the desktop,
# with the page's DOM as the window platform (src/console/platform/web). Included by
# the top-level CMakeLists.txt when configured through emcmake.
#
#   build-web/site/         the page: index.html, its scripts, style sheets and
#                           wasm, the drop-down widget, KOVA.txt, its manifest
#                           and icons, and the service worker
#   build-web/core_tests.js the core's tests, run under node
#   build-web/site-tests/   the contract table and the decoding cases as a page,
#                           for headless Chromium

set(RK_WEB_DOM_FILE ${CMAKE_SOURCE_DIR}/${RK_WEB_DOM})

# A player's browser fetches the wasm before the page can start: a release
# is built for size, a sixth less gzip than for speed, which keeps the page
# within its weight; make web-bench times what that costs.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-Os)
  add_link_options(-Os)
endif()

# The browser decodes code page 932; the C library here has no table for it.
add_library(rk_core STATIC ${RK_PLATFORM_SOURCES} ${RK_MECHDATA_SOURCES} ${RK_CP932_BROWSER}
  ${RK_SHEET_SOURCES} ${RK_FORM_SOURCES})
target_include_directories(rk_core PUBLIC src)

add_library(rk_memory STATIC ${RK_MEMORY_SOURCES})
target_link_libraries(rk_memory PUBLIC rk_core)

add_library(rk_web STATIC ${RK_WEB_SOURCES})
target_link_libraries(rk_web PUBLIC rk_core)
target_link_options(rk_web INTERFACE "SHELL:--js-library ${RK_WEB_DOM_FILE}")
set_property(TARGET rk_web APPEND PROPERTY INTERFACE_LINK_DEPENDS ${RK_WEB_DOM_FILE})

# What every page build shares: memory that grows with a long sheet, and no
# code made at run time, so the page's policy can forbid eval.
set(RK_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sDYNAMIC_EXECUTION=0
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)

set(RK_SITE_DIR ${CMAKE_BINARY_DIR}/site)
list(TRANSFORM RK_WEB_SHELL_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE RK_SHELL_SOURCES)
set(RK_PAGE_SESSION_FILE ${CMAKE_SOURCE_DIR}/${RK_WEB_SHELL_SESSION})
add_executable(rivetkeeper src/app/web/main.cpp ${RK_SHELL_SOURCES})
target_link_libraries(rivetkeeper PRIVATE rk_web)
target_link_options(rivetkeeper PRIVATE ${RK_WEB_LINK_OPTIONS} "SHELL:--js-library ${RK_PAGE_SESSION_FILE}"
  -sEXPORTED_FUNCTIONS=_main,_rk_dispatch,_rk_dispatch_done,_rk_entry_text,_rk_list_sync,_rk_list_lines,_rk_restart)
set_property(TARGET rivetkeeper APPEND PROPERTY LINK_DEPENDS ${RK_PAGE_SESSION_FILE})
set_target_properties(rivetkeeper PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RK_SITE_DIR})

list(TRANSFORM RK_WEB_WIDGET_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE RK_WIDGET_FILES)
set(RK_SITE_FILES
  ${CMAKE_SOURCE_DIR}/src/app/web/index.html
  ${CMAKE_SOURCE_DIR}/data/KOVA.txt)
# The page's own scripts and style sheets, which go to the site without
# their comments and blanks; the sources stay as they are read.
set(RK_SITE_MINIFIED
  ${CMAKE_SOURCE_DIR}/src/app/web/page.js
  ${CMAKE_SOURCE_DIR}/src/app/web/page.css
  ${RK_WIDGET_FILES})
# Copies each of `files` into `folder`; `copies` names the copies.
function(rk_copy_into folder copies)
  set(made)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${folder}/${name}
      DEPENDS ${file})
    list(APPEND made ${folder}/${name})
  endforeach()
  set(${copies} ${made} PARENT_SCOPE)
endfunction()

# Writes each of `files` into `folder` minified by esbuild, under its own
# name: comments and blanks go and local names shrink, and nothing else is
# rewritten (no syntax newer than the source's ES5, no rules merged), so the
# page runs the same code it was tested with, in fewer bytes.
find_program(RK_ESBUILD esbuild REQUIRED)
function(rk_minify_into folder copies)
  set(made)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    if(name MATCHES "\\.js$")
      set(how --minify-whitespace --minify-identifiers --target=es5)
    else()
      set(how --minify-whitespace)
    endif()
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${RK_ESBUILD} ${file} ${how} --log-level=warning --outfile=${folder}/${name}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND made ${folder}/${name})
  endforeach()
  set(${copies} ${made} PARENT_SCOPE)
endfunction()

# The program's script as emscripten writes it has no blanks left but keeps
# its long local names; esbuild shortens those in place, the same way, before
# the service worker takes the file's hash. Names at the top level are the
# page's globals and stay.
add_custom_command(TARGET rivetkeeper POST_BUILD
  COMMAND ${RK_ESBUILD} $<TARGET_FILE:rivetkeeper> --minify-whitespace --minify-identifiers --log-level=warning
          --outfile=${RK_SITE_DIR}/rivetkeeper.small.js
  COMMAND ${CMAKE_COMMAND} -E rename ${RK_SITE_DIR}/rivetkeeper.small.js $<TARGET_FILE:rivetkeeper>
  VERBATIM)

rk_copy_into(${RK_SITE_DIR} RK_SITE_PLAIN ${RK_SITE_FILES})
rk_minify_into(${RK_SITE_DIR} RK_SITE_SMALL ${RK_SITE_MINIFIED})
set(RK_SITE_COPIES ${RK_SITE_PLAIN} ${RK_SITE_SMALL})
# The program's icon, so that the browser asks for no other.
add_custom_command(OUTPUT ${RK_SITE_DIR}/favicon.svg
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg
          ${RK_SITE_DIR}/favicon.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg)

# Installable: the manifest, and the icon as PNG at the sizes asked for: the
# manifest's two for browsers, and the touch icons of iPadOS (iPhone 180, iPad
# Pro 167, iPad 152), with the window's colour behind the icon's clear corners,
# which iPadOS would show black. The manifest's colours are the window's: the
# button face of the page's palette (src/console/platform/web/WebColour.cpp).
find_program(RK_RSVG_CONVERT rsvg-convert REQUIRED)
set(RK_WINDOW_FACE "#efefef")
set(RK_SITE_ICONS
  icon-192.png:192:manifest
  icon-512.png:512:manifest
  apple-touch-icon.png:180:touch
  apple-touch-icon-167.png:167:touch
  apple-touch-icon-152.png:152:touch)
set(RK_SITE_ICON_FILES)
set(RK_MANIFEST_ICONS)
foreach(icon IN LISTS RK_SITE_ICONS)
  string(REPLACE ":" ";" icon ${icon})
  list(GET icon 0 name)
  list(GET icon 1 size)
  list(GET icon 2 use)
  set(background)
  if(use STREQUAL "manifest")
    if(RK_MANIFEST_ICONS)
      string(APPEND RK_MANIFEST_ICONS ",\n")
    endif()
    string(APPEND RK_MANIFEST_ICONS
      "    { \"src\": \"${name}\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\" }")
  else()
    set(background --background-color=${RK_WINDOW_FACE})
  endif()
  add_custom_command(OUTPUT ${RK_SITE_DIR}/${name}
    COMMAND ${RK_RSVG_CONVERT} --width=${size} --height=${size} ${background}
            --output=${RK_SITE_DIR}/${name} ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg
    VERBATIM)
  list(APPEND RK_SITE_ICON_FILES ${RK_SITE_DIR}/${name})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/src/app/web/manifest.webmanifest.in ${RK_SITE_DIR}/manifest.webmanifest @ONLY)

# Offline: the service worker keeps every other file of the site, under a
# cache named for this build (cmake/SiteBuild.cmake).
set(RK_SITE_BUILT ${RK_SITE_COPIES} ${RK_SITE_DIR}/favicon.svg ${RK_SITE_ICON_FILES}
  ${RK_SITE_DIR}/manifest.webmanifest $<TARGET_FILE:rivetkeeper>)
set(RK_SITE_KEPT rivetkeeper.wasm)
foreach(file ${RK_SITE_COPIES} ${RK_SITE_ICON_FILES})
  get_filename_component(name ${file} NAME)
  list(APPEND RK_SITE_KEPT ${name})
endforeach()
list(APPEND RK_SITE_KEPT favicon.svg manifest.webmanifest rivetkeeper.js)
string(JOIN "," RK_SITE_KEPT ${RK_SITE_KEPT})
set(RK_WORKER_TEMPLATE ${CMAKE_SOURCE_DIR}/src/app/web/service-worker.js.in)
add_custom_command(OUTPUT ${RK_SITE_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${RK_SITE_DIR} -DFILES=${RK_SITE_KEPT}
          -DTEMPLATE=${RK_WORKER_TEMPLATE} -DOUTPUT=${RK_SITE_DIR}/service-worker.js
          -P ${CMAKE_SOURCE_DIR}/cmake/SiteBuild.cmake
  DEPENDS rivetkeeper ${RK_SITE_BUILT} ${RK_WORKER_TEMPLATE} ${CMAKE_SOURCE_DIR}/cmake/SiteBuild.cmake
  VERBATIM)
add_custom_target(site ALL DEPENDS rivetkeeper ${RK_SITE_COPIES} ${RK_SITE_DIR}/favicon.svg
  ${RK_SITE_ICON_FILES} ${RK_SITE_DIR}/service-worker.js)

if(RK_TESTS)
  enable_testing()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # The core's tests under node, on the real file system.
  add_executable(core_tests ${RK_CORE_TEST_SOURCES})
  target_link_libraries(core_tests PRIVATE rk_memory gtest gtest_main gmock)
  target_include_directories(core_tests PRIVATE tests)
  target_compile_definitions(core_tests PRIVATE RK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_options(core_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576)
  find_program(RK_NODE node REQUIRED)
  add_test(NAME CoreTestsUnderNode COMMAND ${RK_NODE} --no-experimental-fetch $<TARGET_FILE:core_tests>)

  # The platform contract table, and the decoding cases on the browser's own
  # decoder, as a page: the contract waits for each real input that headless
  # Chromium sends it, so it needs Asyncify.
  set(RK_SITE_TESTS_DIR ${CMAKE_BINARY_DIR}/site-tests)
  add_executable(browser_tests ${RK_CONTRACT_TEST_SOURCES} ${RK_WEB_CONTRACT_TEST_SOURCES}
    ${RK_BROWSER_TEST_SOURCES})
  target_link_libraries(browser_tests PRIVATE rk_web rk_memory gtest gmock)
  target_include_directories(browser_tests PRIVATE tests)
  target_link_options(browser_tests PRIVATE ${RK_WEB_LINK_OPTIONS} -sASYNCIFY=1
    -sASYNCIFY_IMPORTS=rk_test_input
    -sEXPORTED_FUNCTIONS=_main,_rk_dispatch,_rk_dispatch_done,_rk_entry_text,_rk_list_sync,_rk_list_lines)
  set_target_properties(browser_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RK_SITE_TESTS_DIR})
  rk_copy_into(${RK_SITE_TESTS_DIR} RK_SITE_TEST_COPIES ${CMAKE_SOURCE_DIR}/tests/web/site/index.html
    ${CMAKE_SOURCE_DIR}/tests/web/site/harness.js ${CMAKE_SOURCE_DIR}/src/app/web/page.css ${RK_WIDGET_FILES})
  add_custom_target(site_tests ALL DEPENDS browser_tests ${RK_SITE_TEST_COPIES})

  # The page's keyboard game heard through Orca, as the program's is on the
  # desktop (KeyboardGameHeardThroughOrca there): in Firefox ESR and in
  # Chromium (not headless: its renderer's accessibility forced on), which
  # expose the page on the accessibility bus. A real screen reader on a
  # shared machine: alone, with room for a slow one.
  find_program(RK_PYTHON python3 REQUIRED)
  add_test(NAME PageKeyboardGameHeardThroughOrca
    COMMAND ${RK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/a11y/orca_game.py --page firefox ${RK_SITE_DIR})
  add_test(NAME PageKeyboardGameHeardThroughOrcaInChromium
    COMMAND ${RK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/a11y/orca_game.py --page chromium ${RK_SITE_DIR})
  set_tests_properties(PageKeyboardGameHeardThroughOrca PageKeyboardGameHeardThroughOrcaInChromium
    PROPERTIES RUN_SERIAL ON TIMEOUT 900)
endif()
