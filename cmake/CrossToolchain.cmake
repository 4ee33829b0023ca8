# The toolchain file of the cross presets (`cross` and `cross-release`),
# for the target of cmake/targets.txt that DATEWHEEL_TARGET names (which the
# presets take from the environment):
#
#   DATEWHEEL_TARGET=linux-arm64 cmake --workflow --preset cross
#
# What every cross-built target shares is here: the target as the table
# describes it; its compilers, found by its GNU triple; and the target's own
# libraries, headers and packages, never the host's. Then the file of its
# system: cmake/linux-cross.cmake (under qemu-user) or cmake/mingw-w64.cmake
# (Windows, under wine).
#
# Sets DATEWHEEL_TRIPLE, DATEWHEEL_TARGET_* (the target's columns in the
# table), CMAKE_SYSTEM_PROCESSOR and DATEWHEEL_DEBIAN_ARCHITECTURE, and
# defines
#   datewheel_find_cross_compilers([<suffix>...])
# which finds <triple>-gcc<suffix> and <triple>-g++<suffix>, trying the
# suffixes in turn and then the names without one.
include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
if("${DATEWHEEL_TARGET}" STREQUAL "")
    datewheel_read_targets(_datewheel_all)
    list(REMOVE_AT _datewheel_all_TARGETS 0)
    string(REPLACE ";" ", " _datewheel_names "${_datewheel_all_TARGETS}")
    message(FATAL_ERROR "Name the target in DATEWHEEL_TARGET, such as "
        "`DATEWHEEL_TARGET=linux-arm64 cmake --workflow --preset cross`; the targets: ${_datewheel_names}")
endif()
datewheel_target(DATEWHEEL_TARGET "${DATEWHEEL_TARGET}")
if(DATEWHEEL_TARGET_RUNNER STREQUAL "native")
    message(FATAL_ERROR "${DATEWHEEL_TARGET} is this machine's own target, built natively: "
        "cmake --workflow --preset release (or test)")
endif()
set(DATEWHEEL_TRIPLE ${DATEWHEEL_TARGET_TRIPLE})
# The checks that CMake compiles at configure time read the toolchain file
# too, and need the target there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DATEWHEEL_TARGET)

set(CMAKE_SYSTEM_PROCESSOR ${DATEWHEEL_TARGET_UNAME})
if(NOT DATEWHEEL_TARGET_DEBIAN STREQUAL "-")
    set(DATEWHEEL_DEBIAN_ARCHITECTURE ${DATEWHEEL_TARGET_DEBIAN})
endif()

# C as well as C++: GoogleTest's project, built from source here, enables C.
macro(datewheel_find_cross_compilers)
    set(_datewheel_gcc)
    set(_datewheel_gxx)
    foreach(_datewheel_suffix IN ITEMS ${ARGN})
        list(APPEND _datewheel_gcc ${DATEWHEEL_TRIPLE}-gcc${_datewheel_suffix})
        list(APPEND _datewheel_gxx ${DATEWHEEL_TRIPLE}-g++${_datewheel_suffix})
    endforeach()
    list(APPEND _datewheel_gcc ${DATEWHEEL_TRIPLE}-gcc)
    list(APPEND _datewheel_gxx ${DATEWHEEL_TRIPLE}-g++)
    find_program(CMAKE_C_COMPILER NAMES ${_datewheel_gcc} REQUIRED)
    find_program(CMAKE_CXX_COMPILER NAMES ${_datewheel_gxx} REQUIRED)
endmacro()

set(CMAKE_FIND_ROOT_PATH /usr/${DATEWHEEL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(DATEWHEEL_TRIPLE MATCHES "-mingw32$")
    include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
endif()
