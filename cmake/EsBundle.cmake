# rk_es_bundle(entry output format [esbuild arguments...]): bundles the
# modules `entry` imports into `output` with esbuild, minified, for the
# engines the page is built for (PageEngines.cmake), and refuses syntax those
# engines lack. A style sheet the modules import goes beside the bundle,
# under its name with .css. esbuild rewrites for older engines what it can;
# the bundle made for the engines must be the bundle made for the newest, so
# that nothing is rewritten and the page runs the code it was written as.
include(${CMAKE_CURRENT_LIST_DIR}/PageEngines.cmake)

function(rk_es_bundle entry output format)
  set(common ${entry} --bundle --format=${format} ${ARGN} --log-level=warning)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  set(check ${folder}/.${name}-syntax)
  foreach(engines newest floor)
    set(target ${RK_PAGE_ENGINES})
    if(engines STREQUAL "newest")
      set(target esnext)
    endif()
    execute_process(COMMAND ${RK_ESBUILD} ${common} --target=${target} --outfile=${check}/${engines}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(GLOB made RELATIVE ${check}/newest ${check}/newest/*)
  foreach(file IN LISTS made)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${check}/newest/${file} ${check}/floor/${file}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${entry}: ${file} uses syntax that ${RK_PAGE_ENGINES} lack, which esbuild would "
                          "rewrite; compare ${check}/newest/${file} with ${check}/floor/${file}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${check})
  execute_process(COMMAND ${RK_ESBUILD} ${common} --minify --target=${RK_PAGE_ENGINES} --outfile=${output}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
