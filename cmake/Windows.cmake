# What a Windows build needs beyond the portable project: every program and DLL in one
# folder (Windows finds a program's DLLs beside it), the compiler's own runtime DLLs beside
# them, and - when cross-building - the header-only libraries and GoogleTest for the target.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# The project's shared libraries export everything, as they do elsewhere (MinGW's linker does
# so by itself; MSVC's needs telling).
set(CMAKE_WINDOWS_EXPORT_ALL_SYMBOLS ON)
# Windows before 7 lacks calls the serial and path code use.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
if(MINGW)
  # The C library's reentrant time calls under their POSIX names: mingw-w64 declares
  # localtime_r and gmtime_r with this (its thread library defines it the same way), and has
  # timegm under the name _mkgmtime.
  add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS=200112L timegm=_mkgmtime)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O2 warns inside libstdc++ about copies into small vectors and strings that
  # cannot happen (GCC bugs 105329 and 105651); the warnings name no line of ours.
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overread>")
endif()

if(MINGW)
  # libstdc++, the unwinder and the thread library of the posix thread model.
  set(TILLMATE_MINGW_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
  foreach(dll IN LISTS TILLMATE_MINGW_RUNTIME)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      # The thread library stands in the target tree rather than the compiler's.
      find_file(found_${dll} ${dll} PATH_SUFFIXES lib bin)
      set(found ${found_${dll}})
    endif()
    if(NOT EXISTS "${found}")
      message(FATAL_ERROR "The compiler's runtime ${dll} was not found")
    endif()
    file(COPY ${found} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES ${found} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()
endif()

if(CMAKE_CROSSCOMPILING)
  # CLI11 and nlohmann-json are headers only: the host's copies serve the target. They are
  # staged apart so that the host's /usr/include never stands on the target's include path.
  set(staged ${CMAKE_BINARY_DIR}/host-headers)
  foreach(package IN ITEMS "CLI11|CLI11::CLI11|CLI/CLI.hpp|CLI"
                           "nlohmann_json|nlohmann_json::nlohmann_json|nlohmann/json.hpp|nlohmann")
    string(REPLACE "|" ";" fields "${package}")
    list(GET fields 0 name)
    list(GET fields 1 target)
    list(GET fields 2 header)
    list(GET fields 3 folder)
    find_path(${name}_HOST_INCLUDE ${header} PATHS /usr/include NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${name}_HOST_INCLUDE)
      message(FATAL_ERROR "${header} not found under /usr/include (Debian: see scripts/install-deps)")
    endif()
    file(COPY ${${name}_HOST_INCLUDE}/${folder} DESTINATION ${staged})
    set(config_dir ${CMAKE_BINARY_DIR}/host-packages/${name})
    file(WRITE ${config_dir}/${name}Config.cmake
         "if(NOT TARGET ${target})\n"
         "  add_library(${target} INTERFACE IMPORTED)\n"
         "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${staged}\")\n"
         "endif()\n")
    set(${name}_DIR ${config_dir} CACHE PATH "" FORCE)
  endforeach()
endif()

# tillmate_windows_resources(<target> <description>): the program's icon and version block.
enable_language(RC)
function(tillmate_windows_resources target description)
  set(TILLMATE_PROGRAM ${target})
  set(TILLMATE_DESCRIPTION "${description}")
  set(TILLMATE_ICON ${PROJECT_SOURCE_DIR}/app/resources/windows/tillmate.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/app/resources/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# tillmate_deploy_qt(): the Qt DLLs and plug-ins beside the programs, in the layout of Qt's own
# deployment tool (windeployqt): the libraries in bin/, the plug-ins in bin/platforms,
# bin/styles and bin/imageformats. The offscreen platform and Qt Test serve the tests only and
# are not installed.
function(tillmate_deploy_qt)
  set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
  set(installed Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
                platforms/qwindows.dll styles/qwindowsvistastyle.dll
                imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll)
  set(test_only Qt6Test.dll platforms/qoffscreen.dll platforms/qminimal.dll)
  foreach(file IN LISTS installed test_only)
    get_filename_component(folder ${file} DIRECTORY)
    if(folder)
      set(source ${qt_plugins}/${file})
    else()
      set(source ${qt_bin}/${file})
    endif()
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "Qt for Windows lacks ${source}")
    endif()
    file(COPY ${source} DESTINATION ${bin}/${folder})
    if(file IN_LIST installed)
      install(FILES ${source} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
    endif()
  endforeach()
endfunction()
