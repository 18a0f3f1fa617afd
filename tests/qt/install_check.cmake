# Installs the build into PREFIX and checks that the program has its card
# pictures beside it, also when started through the link in bin/.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
file(REAL_PATH "${PREFIX}/bin/quillmere" program)
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "bin/quillmere does not lead to the program")
endif()
get_filename_component(home "${program}" DIRECTORY)
foreach(n RANGE 1 48)
  if(NOT EXISTS "${home}/deck/deck${n}.BMP")
    message(FATAL_ERROR "deck${n}.BMP is not beside the installed program")
  endif()
endforeach()
message(STATUS "installed program and its 48 card pictures in ${home}")
