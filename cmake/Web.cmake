# The web page, built by emscripten: the same core and form as the desktop,
# with the page's DOM as the window platform (src/console/platform/web). Included by
# the top-level CMakeLists.txt when configured through emcmake.
#
#   build-web/site/         the page: index.html, its bundle (script and style
#                           sheet) and wasm, KOVA.txt, its manifest and
#                           icons, and the service worker
#   build-web/site-test/    the same page with the test hooks in its bundle
#   build-web/core_tests.js the core's tests, run under node
#   build-web/site-tests/   the contract table and the decoding cases as a page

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

# What every page build shares: memory that grows with a long sheet, no
# code made at run time, so the page's policy can forbid eval, and the
# program as a module factory that the page's bundle imports and starts.
set(RK_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sDYNAMIC_EXECUTION=0
  -sEXIT_RUNTIME=0
  -sMODULARIZE=1
  -sEXPORT_ES6=1
  -sEXPORT_NAME=createProgram
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)

# What the page may call of a program: each list of exported functions is
# written once, in its layer's JSON file, and a link takes the lists of the
# layers it is made of.
function(rk_exported_functions out)
  set(names)
  foreach(file ${ARGN})
    file(READ ${CMAKE_SOURCE_DIR}/${file} json)
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(k RANGE ${last})
      string(JSON name GET "${json}" ${k})
      list(APPEND names ${name})
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  string(JOIN "," joined ${names})
  set(${out} ${joined} PARENT_SCOPE)
endfunction()

include(cmake/PageEngines.cmake)

# Bundles the modules `entry` imports into `out` (and the style sheets they
# import beside it, as .css) with `aliases` (name=path|...); `depends`: the
# files and targets it is made of.
function(rk_bundle out entry format aliases)
  get_filename_component(folder ${out} DIRECTORY)
  get_filename_component(stem ${out} NAME_WE)
  set(made ${out})
  if(format STREQUAL "esm")
    list(APPEND made ${folder}/${stem}.css)
  endif()
  add_custom_command(OUTPUT ${made}
    COMMAND ${CMAKE_COMMAND} -DENTRY=${entry} -DOUTPUT=${out} -DFORMAT=${format} -DALIASES=${aliases}
            -P ${CMAKE_SOURCE_DIR}/cmake/Bundle.cmake
    DEPENDS ${entry} ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/Bundle.cmake ${CMAKE_SOURCE_DIR}/cmake/PageEngines.cmake ${CMAKE_SOURCE_DIR}/cmake/EsBundle.cmake
    VERBATIM)
endfunction()

list(TRANSFORM RK_WEB_PAGE_MODULES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE RK_PAGE_MODULES)
list(TRANSFORM RK_WEB_SHELL_MODULES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE RK_SHELL_MODULES)

# The program, linked as a module factory into build-web/program/; the page's
# bundle takes it in. A site is one folder a static host is given.
set(RK_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)
list(TRANSFORM RK_WEB_SHELL_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE RK_SHELL_SOURCES)
set(RK_PAGE_SESSION_FILE ${CMAKE_SOURCE_DIR}/${RK_WEB_SHELL_SESSION})
rk_exported_functions(RK_PAGE_EXPORTS ${RK_WEB_EXPORTS} ${RK_WEB_SHELL_EXPORTS})
add_executable(rivetkeeper src/app/web/main.cpp ${RK_SHELL_SOURCES})
target_link_libraries(rivetkeeper PRIVATE rk_web)
target_link_options(rivetkeeper PRIVATE ${RK_WEB_LINK_OPTIONS} "SHELL:--js-library ${RK_PAGE_SESSION_FILE}"
  -sEXPORTED_FUNCTIONS=${RK_PAGE_EXPORTS})
set_property(TARGET rivetkeeper APPEND PROPERTY LINK_DEPENDS ${RK_PAGE_SESSION_FILE})
set_target_properties(rivetkeeper PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RK_PROGRAM_DIR})
set(RK_PROGRAM_MODULE ${RK_PROGRAM_DIR}/rivetkeeper.js)

# The page's files but its bundle and service worker, the same in every site.
set(RK_SITE_FILES
  ${CMAKE_SOURCE_DIR}/src/app/web/index.html
  ${CMAKE_SOURCE_DIR}/data/KOVA.txt)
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
set(RK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(RK_ICON_FILES)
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
  add_custom_command(OUTPUT ${RK_ICON_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RK_ICON_DIR}
    COMMAND ${RK_RSVG_CONVERT} --width=${size} --height=${size} ${background}
            --output=${RK_ICON_DIR}/${name} ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg
    VERBATIM)
  list(APPEND RK_ICON_FILES ${RK_ICON_DIR}/${name})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/src/app/web/manifest.webmanifest.in ${RK_ICON_DIR}/manifest.webmanifest @ONLY)
# The program's icon, so that the browser asks for no other.
configure_file(${CMAKE_SOURCE_DIR}/packaging/stompfield-rivetkeeper.svg ${RK_ICON_DIR}/favicon.svg COPYONLY)

# One site in `folder` from the bundle's `entry` (its aliases beside the
# program's): index.html, the bundle rivetkeeper.js and its style sheet, the
# program's wasm, KOVA.txt, the manifest and icons, and the service worker,
# which keeps every other file under a cache named for this build
# (cmake/SiteBuild.cmake). `target` builds it.
function(rk_site target folder entry aliases)
  rk_bundle(${folder}/rivetkeeper.js ${entry} esm "rivetkeeper-program=${RK_PROGRAM_MODULE}${aliases}"
    ${RK_PAGE_MODULES} ${RK_SHELL_MODULES} ${ARGN} rivetkeeper ${RK_PROGRAM_MODULE})
  add_custom_command(OUTPUT ${folder}/rivetkeeper.wasm
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RK_PROGRAM_DIR}/rivetkeeper.wasm ${folder}/rivetkeeper.wasm
    DEPENDS rivetkeeper ${RK_PROGRAM_MODULE})
  rk_copy_into(${folder} copies ${RK_SITE_FILES} ${RK_ICON_FILES} ${RK_ICON_DIR}/manifest.webmanifest
    ${RK_ICON_DIR}/favicon.svg)
  set(built ${copies} ${folder}/rivetkeeper.js ${folder}/rivetkeeper.css ${folder}/rivetkeeper.wasm)
  set(kept)
  foreach(file ${built})
    get_filename_component(name ${file} NAME)
    list(APPEND kept ${name})
  endforeach()
  string(JOIN "," kept ${kept})
  set(worker ${CMAKE_SOURCE_DIR}/${RK_WEB_WORKER})
  add_custom_command(OUTPUT ${folder}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${folder} -DFILES=${kept} -DWORKER=${worker}
            -DOUTPUT=${folder}/service-worker.js -P ${CMAKE_SOURCE_DIR}/cmake/SiteBuild.cmake
    DEPENDS ${built} ${worker} ${CMAKE_SOURCE_DIR}/cmake/SiteBuild.cmake ${CMAKE_SOURCE_DIR}/cmake/PageEngines.cmake ${CMAKE_SOURCE_DIR}/cmake/EsBundle.cmake
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${built} ${folder}/service-worker.js)
endfunction()

set(RK_SITE_DIR ${CMAKE_BINARY_DIR}/site)
rk_site(site ${RK_SITE_DIR} ${CMAKE_SOURCE_DIR}/${RK_WEB_SHELL_MAIN} "")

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

  # The page as the page's tests drive it: the same site, with the hooks
  # of tests/web/hooks in its bundle, through which a test reads what the
  # program holds where a test is about that.
  set(RK_TEST_SITE_DIR ${CMAKE_BINARY_DIR}/site-test)
  file(GLOB RK_TEST_HOOKS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/hooks/*.js)
  rk_site(site_test ${RK_TEST_SITE_DIR} ${CMAKE_SOURCE_DIR}/tests/web/hooks/main.js "" ${RK_TEST_HOOKS})

  # The platform contract table, and the decoding cases on the browser's own
  # decoder, as a page: the contract waits for each real input that headless
  # Chromium sends it, so it needs Asyncify.
  set(RK_SITE_TESTS_DIR ${CMAKE_BINARY_DIR}/site-tests)
  rk_exported_functions(RK_BROWSER_TEST_EXPORTS ${RK_WEB_EXPORTS})
  add_executable(browser_tests ${RK_CONTRACT_TEST_SOURCES} ${RK_WEB_CONTRACT_TEST_SOURCES}
    ${RK_BROWSER_TEST_SOURCES})
  target_link_libraries(browser_tests PRIVATE rk_web rk_memory gtest gmock)
  target_include_directories(browser_tests PRIVATE tests)
  target_link_options(browser_tests PRIVATE ${RK_WEB_LINK_OPTIONS} -sASYNCIFY=1
    -sASYNCIFY_IMPORTS=rk_test_input -sEXPORTED_FUNCTIONS=_main,${RK_BROWSER_TEST_EXPORTS})
  set_target_properties(browser_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RK_PROGRAM_DIR})
  rk_bundle(${RK_SITE_TESTS_DIR}/browser_tests.js ${CMAKE_SOURCE_DIR}/tests/web/site/main.js esm
    "rivetkeeper-browser-tests=${RK_PROGRAM_DIR}/browser_tests.js" ${RK_PAGE_MODULES} ${RK_SHELL_MODULES}
    ${CMAKE_SOURCE_DIR}/tests/web/site/harness.js ${RK_TEST_HOOKS} browser_tests)
  add_custom_command(OUTPUT ${RK_SITE_TESTS_DIR}/browser_tests.wasm
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RK_PROGRAM_DIR}/browser_tests.wasm
            ${RK_SITE_TESTS_DIR}/browser_tests.wasm
    DEPENDS browser_tests)
  rk_copy_into(${RK_SITE_TESTS_DIR} RK_SITE_TEST_COPIES ${CMAKE_SOURCE_DIR}/tests/web/site/index.html)
  add_custom_target(site_tests ALL DEPENDS ${RK_SITE_TESTS_DIR}/browser_tests.js
    ${RK_SITE_TESTS_DIR}/browser_tests.wasm ${RK_SITE_TEST_COPIES})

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
