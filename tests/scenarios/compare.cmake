# Runs the driver on SCRIPT, writes what it printed to ACTUAL and fails,
# showing the difference, unless it matches EXPECTED byte for byte.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE ${ACTUAL} "${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the driver ended with status ${status}\n${errors}")
endif()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "no expected output ${EXPECTED}; the driver printed:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE differs)
if(differs)
  # The difference goes straight to the test's output, unwrapped.
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL})
  else()
    file(READ ${EXPECTED} wanted)
    message(STATUS "expected:\n${wanted}\nactual:\n${output}")
  endif()
  message(FATAL_ERROR "the output differs from ${EXPECTED}")
endif()
