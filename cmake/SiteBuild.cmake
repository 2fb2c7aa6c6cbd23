# Writes the page's service worker for the files of one build of the site,
# and clears the site's folder of files that are not of this build:
#   cmake -DSITE_DIR=<folder> -DFILES=<name,name,...> -DWORKER=<service-worker.js> -DOUTPUT=<worker.js>
#         -P SiteBuild.cmake
# Each file's SHA-256 goes into the worker, and the cache's name is made
# from the hash of those lines in sha256sum's own format, by name:
#   cd build-web/site && sha256sum <the files> | sha256sum
# so that any changed byte of any file is a cache of a new name, and a new
# worker for the browser to install.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/EsBundle.cmake)
foreach(variable SITE_DIR FILES WORKER OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "SiteBuild.cmake needs -D${variable}=...")
  endif()
endforeach()

string(REPLACE "," ";" names "${FILES}")
list(SORT names)
set(sums "")
set(entries "")
foreach(name IN LISTS names)
  if(NOT EXISTS ${SITE_DIR}/${name})
    message(FATAL_ERROR "the site has no ${name}")
  endif()
  file(SHA256 ${SITE_DIR}/${name} sum)
  string(APPEND sums "${sum}  ${name}\n")
  if(entries)
    string(APPEND entries ",")
  endif()
  string(APPEND entries "\"${name}\":\"${sum}\"")
endforeach()
string(SHA256 whole "${sums}")
string(SUBSTRING ${whole} 0 16 build)

# A file that an earlier build left in the folder goes: the folder is what a
# host is given, and it holds this build alone.
get_filename_component(worker ${OUTPUT} NAME)
file(GLOB present RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
foreach(name IN LISTS present)
  if(NOT name IN_LIST names AND NOT name STREQUAL worker)
    file(REMOVE_RECURSE ${SITE_DIR}/${name})
  endif()
endforeach()

# The worker's source reads the build's files and cache as RK_SITE_BUILD,
# which esbuild writes in as it bundles and minifies the worker for the
# same engines as the page.
set(build_table "{\"cache\":\"rivetkeeper-${build}\",\"files\":{${entries}}}")
rk_es_bundle(${WORKER} ${OUTPUT} iife --define:RK_SITE_BUILD=${build_table})
