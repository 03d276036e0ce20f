# run_case(RC TEXT ARGS...): runs ${PROGRAM} with ARGS and fails unless it exits with RC and its
# output (standard output and error together) contains TEXT.

function(run_case expected_rc expected_text)
  get_filename_component(name ${PROGRAM} NAME)
  execute_process(COMMAND ${PROGRAM} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "${name} ${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${expected_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} ${ARGN}: output lacks '${expected_text}':\n${out}${err}")
  endif()
endfunction()
