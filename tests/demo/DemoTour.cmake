# Runs the demo's scripted tour as the documentation's pictures are made and checks the picture.
# Called with -DDEMO=<qvcal-demo> -DCHECK=<qvdemo_picture_check> -DOUT=<picture path>, on a
# display (scripts/with_xvfb.sh).

file(REMOVE ${OUT})
execute_process(COMMAND ${DEMO} --today 2026-12-12 --tour --screenshot ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qvcal-demo exited with ${result}:\n${output}${errors}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "qvcal-demo saved no picture:\n${output}")
endif()

# "saved FILE, 900x560: the window at 0,0 (900x560), the month list at 420,300 (90x93)"
set(place "([0-9]+),([0-9]+) \\(([0-9]+)x([0-9]+)\\)")
if(NOT output MATCHES ", ([0-9]+x[0-9]+): the window at ${place}, the month list at ${place}")
  message(FATAL_ERROR "qvcal-demo did not say where the window and the month list are:\n${output}")
endif()
set(size ${CMAKE_MATCH_1})
set(window "${CMAKE_MATCH_2},${CMAKE_MATCH_3},${CMAKE_MATCH_4},${CMAKE_MATCH_5}")
set(list "${CMAKE_MATCH_6},${CMAKE_MATCH_7},${CMAKE_MATCH_8},${CMAKE_MATCH_9}")

# The window holds the calendar's six months (436 x 266) beside the property panel and over the log.
execute_process(COMMAND ${CHECK} ${OUT} ${size} ${window} ${list} 700x400
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OUT}:\n${output}${errors}")
endif()
