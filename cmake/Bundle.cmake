# Bundles one entry of the page's modules (EsBundle.cmake):
#   cmake -DENTRY=<main.js> -DOUTPUT=<bundle.js> -DFORMAT=<esm|iife> [-DALIASES=<name=path|name=path>]
#         -P Bundle.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/EsBundle.cmake)
foreach(variable ENTRY OUTPUT FORMAT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "Bundle.cmake needs -D${variable}=...")
  endif()
endforeach()

set(aliases)
if(ALIASES)
  string(REPLACE "|" ";" pairs "${ALIASES}")
  foreach(pair IN LISTS pairs)
    list(APPEND aliases "--alias:${pair}")
  endforeach()
endif()
rk_es_bundle(${ENTRY} ${OUTPUT} ${FORMAT} ${aliases})
