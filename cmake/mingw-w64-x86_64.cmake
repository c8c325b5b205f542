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
