# The web page's site, built by emscripten: the same core and form as the
# desktop, with the page's DOM as the window platform (src/console/platform/web).
# Included by the top-level CMakeLists.txt when configured through emcmake,
# after src/ has defined the libraries; tests/ builds the rest.
#
#   build-web/site/         the page: index.html, its scripts, style sheets and
#                           wasm, the drop-down widget, KOVA.txt, its manifest
#                           and icons, and the service worker
#   build-web/*_tests.js    the core's tests of each layer, run under node
#   build-web/site-tests/   the contract table and the decoding cases as a page,
#                           for headless Chromium (tests/web)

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

