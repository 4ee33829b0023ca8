# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64) and runs what it builds, the tests among them, under
# wine:
#
#   cmake --workflow --preset windows
#
# The posix flavour of the compiler has the whole C++ thread library.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DATEWHEEL_MINGW_TRIPLE x86_64-w64-mingw32)

# C as well as C++: GoogleTest's project, built from source here, enables C.
find_program(CMAKE_C_COMPILER NAMES ${DATEWHEEL_MINGW_TRIPLE}-gcc-posix ${DATEWHEEL_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${DATEWHEEL_MINGW_TRIPLE}-g++-posix ${DATEWHEEL_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${DATEWHEEL_MINGW_TRIPLE}-windres)

# Libraries, headers and packages of the target only, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${DATEWHEEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable carries its C++ runtime, as Windows programs built with
# MinGW usually do: nothing to ship beside it, and nothing for wine to find.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Quiet wine: no debugging channels on standard error (the end-to-end tests
# read it), and no prompts to install .NET or a browser engine.
find_program(DATEWHEEL_WINE NAMES wine wine64)
if(DATEWHEEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${DATEWHEEL_WINE})
endif()
