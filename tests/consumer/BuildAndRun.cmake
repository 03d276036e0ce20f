# Configures the consumer project beside this file, builds it and runs it. Called with
# -DSOURCE=<qvcalendar's source tree> -DBINARY=<build directory> -DGENERATOR=<CMake generator>
# -DCOMPILER=<C++ compiler>. The build directory is kept, so that later runs rebuild only what
# changed.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message("${out}")
endfunction()

run(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${BINARY} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${COMPILER} -DQV_SOURCE_DIR=${SOURCE})
run(build ${CMAKE_COMMAND} --build ${BINARY} --parallel 2 --target consumer)
run(consumer ${BINARY}/consumer)
