# compile SOURCE, dump the base, compile the dump: both bases must be equal byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${err}")
  endif()
endfunction()

run(${QUESTION_BASE} compile ${COMPILE_FLAGS} ${WORK}/${BASE_NAME} ${SOURCE})
execute_process(COMMAND ${QUESTION_BASE} dump ${WORK}/${BASE_NAME}
  OUTPUT_FILE ${WORK}/dump.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dump failed (${rc})")
endif()
file(MAKE_DIRECTORY ${WORK}/again)
run(${QUESTION_BASE} compile ${COMPILE_FLAGS} ${WORK}/again/${BASE_NAME} ${WORK}/dump.txt)
run(${CMAKE_COMMAND} -E compare_files ${WORK}/${BASE_NAME} ${WORK}/again/${BASE_NAME})
file(SIZE ${WORK}/${BASE_NAME} size)
if(size EQUAL 0)
  message(FATAL_ERROR "the base is empty")
endif()
