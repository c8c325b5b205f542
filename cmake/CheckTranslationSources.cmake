# Fails when the program's sources hold texts a translation file does not have, or the file
# still keeps texts the sources no longer have: lupdate runs over the sources into a copy of
# the file, which must come out unchanged.
#   cmake -D LUPDATE=<lupdate> -D TS=<file.ts> -D WORK=<dir> -D INPUTS=<a|b|c> -P <this file>
string(REPLACE "|" ";" inputs "${INPUTS}")
get_filename_component(name ${TS} NAME)
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/${name})
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h ${inputs}
          -ts ${WORK}/${name}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS} ${WORK}/${name}
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${TS} ${WORK}/${name})
  message(FATAL_ERROR "${name} is behind the sources: build the tillmate-lupdate target and "
                      "translate what it marks unfinished")
endif()
