# Runs the face generator into OUTPUT and fails unless it wrote COMMITTED byte for byte.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PYTHON} -B ${GENERATOR} --output ${OUTPUT}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The face generator failed: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${COMMITTED} differs from what the generator writes (${OUTPUT}); "
                      "run tools/face_generator/generate_tessary.py and commit the result")
endif()
