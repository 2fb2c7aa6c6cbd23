# The web page's site, built by emscripten: the same core and form as the
# desktop, with the page's DOM as the window platform (src/console/platform/web).
# Included by the top-level CMakeLists.txt when configured through emcmake,
# after src/ has defined the libraries; tests/ builds the rest.
#
#   build-web/program/      the program as an ES module factory and its wasm
#   build-web/site/         the page: index.html, its bundle (script and style
#                           sheet) and wasm, KOVA.txt, its manifest and
#                           icons, and the service worker
#   build-web/site-test/    the same page with the test hooks in its bundle
#                           (tests/web)
#   build-web/*_tests.js    the core's tests of each layer, run under node
#   build-web/site-tests/   the contract table and the decoding cases as a
#                           page (tests/web)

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
