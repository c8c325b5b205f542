# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which has
# std::thread). The programs run here under Wine, which is also the emulator that test
# discovery and CTest use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TILLMATE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TILLMATE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TILLMATE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TILLMATE_MINGW_TRIPLET}-windres)

# Libraries and packages come from the target's tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TILLMATE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TILLMATE_WINE NAMES wine wine64)
if(TILLMATE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TILLMATE_WINE})
endif()

# Qt for Windows, which Debian does not package: scripts/build-qt-windows unpacks or builds it
# into build/qt6-windows/. When it is there, the window program and its tests join the build;
# Qt's build tools (moc, rcc, uic) are the host's, from qt6-base-dev.
set(TILLMATE_QT_WINDOWS "${CMAKE_CURRENT_LIST_DIR}/../build/qt6-windows/qt6-windows-x86_64-mingw-6.4.2"
    CACHE PATH "Qt 6 for Windows (scripts/build-qt-windows)")
if(EXISTS "${TILLMATE_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
  get_filename_component(TILLMATE_QT_WINDOWS "${TILLMATE_QT_WINDOWS}" ABSOLUTE)
  set(TILLMATE_QT_WINDOWS_FOUND TRUE)
  list(APPEND CMAKE_FIND_ROOT_PATH "${TILLMATE_QT_WINDOWS}")
  list(APPEND CMAKE_PREFIX_PATH "${TILLMATE_QT_WINDOWS}")
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
else()
  set(TILLMATE_QT_WINDOWS_FOUND FALSE)
endif()
