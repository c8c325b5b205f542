# Writes the bash completion of tillmate-cli from its own definition:
#   cmake -DPROGRAM= -DOUTPUT= -P Completion.cmake
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${PROGRAM} --bash-completion OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --bash-completion failed: ${status}")
endif()
