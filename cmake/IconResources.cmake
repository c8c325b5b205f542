# tillmate_icon_resources(<target> <qrc>): the target's Qt resources, its icons among them.
# Qt for Windows has no SVG module, so there every drawing of the .qrc becomes a PNG
# (rsvg-convert, at build time) that keeps the drawing's resource name: the code names one icon
# on every system, and Qt knows a PNG by its content. The resource keeps the .qrc's name for
# Q_INIT_RESOURCE.
find_program(RSVG_CONVERT rsvg-convert)
function(tillmate_icon_resources target qrc)
  if(NOT WIN32)
    set_target_properties(${target} PROPERTIES AUTORCC ON)
    target_sources(${target} PRIVATE ${qrc})
    return()
  endif()
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert makes the Windows icons (Debian: librsvg2-bin)")
  endif()
  get_filename_component(qrc_name ${qrc} NAME)
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/png-resources)
  file(READ ${qrc} content)
  string(REGEX MATCHALL "<file>[^<]+\\.svg</file>" entries "${content}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "<file>([^<]+)</file>" "\\1" drawing "${entry}")
    string(REGEX REPLACE "\\.svg$" ".png" picture "${drawing}")
    add_custom_command(OUTPUT ${out_dir}/${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}/icons
      COMMAND ${RSVG_CONVERT} -w 64 -h 64 -o ${out_dir}/${picture} ${qrc_dir}/${drawing}
      DEPENDS ${qrc_dir}/${drawing} VERBATIM)
    string(REPLACE "${entry}" "<file alias=\"${drawing}\">${picture}</file>" content "${content}")
  endforeach()
  file(CONFIGURE OUTPUT ${out_dir}/${qrc_name} CONTENT "${content}" @ONLY)
  qt6_add_resources(compiled ${out_dir}/${qrc_name})
  # The resource compiler reads the pictures; the target waits for them.
  set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${compiled})
endfunction()
