# Cross-compiles for Linux on another processor with Debian's cross compilers
# (g++-<triple>) and runs what it builds, the tests among them, under
# qemu-user:
#
#   cmake --workflow --preset linux-arm64   (and linux-armhf, linux-i386,
#                                            linux-riscv64, linux-s390x)
#
# The preset names the target by its GNU triple in DATEWHEEL_TRIPLE.

# What each target is called elsewhere: by `uname -m` on it (CMake's
# processor name, and the release tarball's), by qemu-user, and by Debian.
set(_datewheel_linux_targets
    # triple              uname -m   qemu-user   Debian
    "aarch64-linux-gnu    aarch64    aarch64     arm64"
    "arm-linux-gnueabihf  armv7l     arm         armhf"
    "i686-linux-gnu       i686       i386        i386"
    "riscv64-linux-gnu    riscv64    riscv64     riscv64"
    "s390x-linux-gnu      s390x      s390x       s390x")
foreach(_datewheel_target IN LISTS _datewheel_linux_targets)
    if(_datewheel_target MATCHES "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+)$"
       AND CMAKE_MATCH_1 STREQUAL "${DATEWHEEL_TRIPLE}")
        set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_MATCH_2})
        set(_datewheel_qemu qemu-${CMAKE_MATCH_3})
        set(DATEWHEEL_DEBIAN_ARCHITECTURE ${CMAKE_MATCH_4})
    endif()
endforeach()
if(NOT CMAKE_SYSTEM_PROCESSOR)
    message(FATAL_ERROR "DATEWHEEL_TRIPLE is \"${DATEWHEEL_TRIPLE}\", none of the targets in ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(CMAKE_SYSTEM_NAME Linux)
# The checks that CMake compiles at configure time read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DATEWHEEL_TRIPLE)

# C as well as C++: GoogleTest's project, built from source here, enables C.
find_program(CMAKE_C_COMPILER NAMES ${DATEWHEEL_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${DATEWHEEL_TRIPLE}-g++ REQUIRED)

# Libraries, headers and packages of the target only, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${DATEWHEEL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests and other dynamically linked programs find the target's shared
# libraries, which Debian installs under /usr/<triple>, through -L.
find_program(DATEWHEEL_QEMU ${_datewheel_qemu})
if(DATEWHEEL_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DATEWHEEL_QEMU} -L /usr/${DATEWHEEL_TRIPLE})
endif()
