# tillmate_translations(<target> <ts>...): the program's translations. Each Qt Linguist .ts of
# the repository becomes a .qm (the build machine's lrelease, also for a Windows cross build:
# a .qm is the same on every system), and the .qm files go into the target's resources under
# :/i18n, initialised by Q_INIT_RESOURCE(tillmate_i18n).
# tillmate_qt_translations(): Qt's own translations of its standard dialogs, beside the Windows
# program (on Linux the system's Qt has them).
find_program(TILLMATE_LRELEASE NAMES lrelease lrelease-qt6
             PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
find_program(TILLMATE_LUPDATE NAMES lupdate lupdate-qt6
             PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
set(TILLMATE_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Qt's translations of its own texts (Debian: qt6-translations-l10n)")

function(tillmate_translations target)
  if(NOT TILLMATE_LRELEASE)
    message(FATAL_ERROR "lrelease makes the translations (Debian: qt6-l10n-tools)")
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(entries "")
  set(qm_files "")
  foreach(ts IN LISTS ARGN)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${out_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${TILLMATE_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    string(APPEND entries "    <file>${name}.qm</file>\n")
    list(APPEND qm_files ${qm})
  endforeach()
  file(CONFIGURE OUTPUT ${out_dir}/tillmate_i18n.qrc
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  qt6_add_resources(compiled ${out_dir}/tillmate_i18n.qrc)
  # The resource compiler reads the .qm files; the target waits for them.
  set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON
                                                     OBJECT_DEPENDS "${qm_files}")
  target_sources(${target} PRIVATE ${compiled})
endfunction()

function(tillmate_qt_translations)
  set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  foreach(language IN LISTS ARGN)
    set(source ${TILLMATE_QT_TRANSLATIONS}/qtbase_${language}.qm)
    if(EXISTS ${source})
      file(COPY ${source} DESTINATION ${bin}/translations)
      install(FILES ${source} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
    endif()
  endforeach()
endfunction()
