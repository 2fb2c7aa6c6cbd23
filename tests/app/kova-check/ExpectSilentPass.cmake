# Runs CHECKER on ROSTER and fails unless it exits 0 having printed nothing.
execute_process(COMMAND ${CHECKER} ${ROSTER}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "kova-check exit ${status}\n${out}${err}")
endif()
