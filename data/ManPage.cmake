# Writes one gzipped manual page with help2man from the program's --help:
#   cmake -DHELP2MAN= -DGZIP= -DPROGRAM= -DNAME= -DVERSION= -DDATE_EPOCH= -DINCLUDE=
#         -DCOMMANDS=0|1 -DOUTPUT= -P ManPage.cmake
# With COMMANDS, the program writes the section on its commands itself (--man-commands).
get_filename_component(dir ${OUTPUT} DIRECTORY)
get_filename_component(program ${PROGRAM} NAME)
file(MAKE_DIRECTORY ${dir})
set(includes --include=${INCLUDE})
if(COMMANDS)
  execute_process(COMMAND ${PROGRAM} --man-commands OUTPUT_FILE ${dir}/${program}-commands.h2m
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --man-commands failed: ${status}")
  endif()
  list(APPEND includes --include=${dir}/${program}-commands.h2m)
endif()
string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})
# The page carries the release's date, whenever it is built.
set(ENV{SOURCE_DATE_EPOCH} ${DATE_EPOCH})
# Run by its name, so that its usage line shows the name and not the build's path.
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
set(ENV{PATH} "${program_dir}:$ENV{PATH}")
execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${NAME}
          --version-string=${VERSION} ${includes} --output=${page} ${program}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${program}: ${status}")
endif()
execute_process(COMMAND ${GZIP} -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${page}")
endif()
