# The program's translations. tillmate_build_translations(): each Qt Linguist .ts of
# app/resources/translations becomes a .qm in <build>/i18n (target tillmate-translations),
# made by the build machine's lrelease also for a Windows cross build (a .qm is the same on
# every system), and installed into the installation directory's translations/ folder, where
# the command line finds them.
# tillmate_translations(<target>): the .qm files in the target's resources under :/i18n,
# initialised by Q_INIT_RESOURCE(tillmate_i18n).
# tillmate_qt_translations(<language>...): Qt's own translations of its standard dialogs,
# beside the Windows program (on Linux the system's Qt has them).
find_program(TILLMATE_LRELEASE NAMES lrelease lrelease-qt6
             PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
find_program(TILLMATE_LUPDATE NAMES lupdate lupdate-qt6
             PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH)
set(TILLMATE_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Qt's translations of its own texts (Debian: qt6-translations-l10n)")
set(TILLMATE_QM_DIR ${CMAKE_BINARY_DIR}/i18n)

function(tillmate_build_translations)
  if(NOT TILLMATE_LRELEASE)
    message(FATAL_ERROR "lrelease makes the translations (Debian: qt6-l10n-tools)")
  endif()
  file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/resources/translations/*.ts)
  set(qm_files "")
  foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${TILLMATE_QM_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TILLMATE_QM_DIR}
      COMMAND ${TILLMATE_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  add_custom_target(tillmate-translations ALL DEPENDS ${qm_files})
  set_property(GLOBAL PROPERTY TILLMATE_QM_FILES ${qm_files})
  install(FILES ${qm_files} DESTINATION ${TILLMATE_INSTALL_DATADIR}/translations)
endfunction()

function(tillmate_translations target)
  get_property(qm_files GLOBAL PROPERTY TILLMATE_QM_FILES)
  set(entries "")
  foreach(qm IN LISTS qm_files)
    get_filename_component(name ${qm} NAME)
    string(APPEND entries "    <file alias=\"${name}\">${qm}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/tillmate_i18n.qrc)
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  qt6_add_resources(compiled ${qrc})
  # The resource compiler reads the .qm files; the target waits for them.
  set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON
                                                     OBJECT_DEPENDS "${qm_files}")
  target_sources(${target} PRIVATE ${compiled})
  add_dependencies(${target} tillmate-translations)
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
