# Windows, for cmake/CrossToolchain.cmake, which includes it: MinGW-w64
# (Debian's g++-mingw-w64-x86-64 or g++-mingw-w64-i686), and what the build
# makes, the tests among them, run under wine:
#
#   DATEWHEEL_TARGET=windows cmake --workflow --preset cross       (x86-64, under wine64)
#   DATEWHEEL_TARGET=windows-i686 cmake --workflow --preset cross  (32-bit x86, under wine32)
#
# The posix flavour of the compiler has the whole C++ thread library.
set(CMAKE_SYSTEM_NAME Windows)
datewheel_find_cross_compilers(-posix)
find_program(CMAKE_RC_COMPILER NAMES ${DATEWHEEL_TRIPLE}-windres)

# Wine's own loaders, not Debian's `wine`, which starts the 32-bit loader
# whenever wine32 is installed, also for 64-bit programs. A 32-bit program
# runs only where wine32 is installed and the kernel can run 32-bit x86 code.
# -DDATEWHEEL_WINE=<path> names the loader.
if(DATEWHEEL_TARGET_RUNNER STREQUAL "wine64")
    find_program(DATEWHEEL_WINE NAMES wine64 HINTS /usr/lib/wine)
elseif(DATEWHEEL_TARGET_RUNNER STREQUAL "wine")
    find_program(DATEWHEEL_WINE NAMES wine HINTS /usr/lib/wine)
else()
    message(FATAL_ERROR "${DATEWHEEL_TRIPLE}: runs under \"${DATEWHEEL_TARGET_RUNNER}\", not wine")
endif()
set(_datewheel_runs ${DATEWHEEL_WINE})
if(DATEWHEEL_WINE AND DATEWHEEL_TARGET_RUNNER STREQUAL "wine")
    include(${CMAKE_CURRENT_LIST_DIR}/Runs32BitX86.cmake)
    datewheel_runs_32bit_x86(_datewheel_runs DATEWHEEL_NOT_RUN_REASON "${DATEWHEEL_WINE}")
endif()
# Quiet wine: no debugging channels on standard error (the end-to-end tests
# read it), and no prompts to install .NET or a browser engine.
if(_datewheel_runs)
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${DATEWHEEL_WINE})
elseif(NOT DATEWHEEL_NOT_RUN_REASON)
    set(DATEWHEEL_NOT_RUN_REASON "there is no ${DATEWHEEL_TARGET_RUNNER} (apt-get install ${DATEWHEEL_TARGET_RUNNER})")
endif()
