# Cross-compiles for Windows with MinGW-w64 (Debian's g++-mingw-w64-x86-64 or
# g++-mingw-w64-i686) and runs what it builds, the tests among them, under
# wine:
#
#   cmake --workflow --preset windows         (x86-64)
#   cmake --workflow --preset windows-i686    (32-bit x86; wine32 runs it)
#
# The preset names the target by its GNU triple in DATEWHEEL_TRIPLE
# (x86_64-w64-mingw32 or i686-w64-mingw32). The posix flavour of the
# compiler has the whole C++ thread library.
if(NOT DATEWHEEL_TRIPLE MATCHES "^(x86_64|i686)-w64-mingw32$")
    message(FATAL_ERROR "DATEWHEEL_TRIPLE is \"${DATEWHEEL_TRIPLE}\": "
                        "x86_64-w64-mingw32 or i686-w64-mingw32 expected")
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_MATCH_1})
# The checks that CMake compiles at configure time read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DATEWHEEL_TRIPLE)

# C as well as C++: GoogleTest's project, built from source here, enables C.
find_program(CMAKE_C_COMPILER NAMES ${DATEWHEEL_TRIPLE}-gcc-posix ${DATEWHEEL_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${DATEWHEEL_TRIPLE}-g++-posix ${DATEWHEEL_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${DATEWHEEL_TRIPLE}-windres)

# Libraries, headers and packages of the target only, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${DATEWHEEL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable carries its C++ runtime, as Windows programs built with
# MinGW usually do: nothing to ship beside it, and nothing for wine to find.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Quiet wine: no debugging channels on standard error (the end-to-end tests
# read it), and no prompts to install .NET or a browser engine. Debian's
# `wine` starts 32-bit and 64-bit programs alike.
find_program(DATEWHEEL_WINE NAMES wine wine64)
if(DATEWHEEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${DATEWHEEL_WINE})
endif()
