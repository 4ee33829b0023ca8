# What the two toolchain files share, included by both: the target, named by
# its GNU triple in DATEWHEEL_TRIPLE (which its preset sets), as
# cmake/targets.txt describes it; its compilers, found by that triple; and
# the target's own libraries, headers and packages, never the host's.
#
# Sets DATEWHEEL_TARGET_* (the target's columns in the table),
# CMAKE_SYSTEM_PROCESSOR and DATEWHEEL_DEBIAN_ARCHITECTURE, and defines
#   datewheel_find_cross_compilers([<suffix>...])
# which finds <triple>-gcc<suffix> and <triple>-g++<suffix>, trying the
# suffixes in turn and then the names without one.
include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
datewheel_target_of_triple(DATEWHEEL_TARGET "${DATEWHEEL_TRIPLE}")
# The checks that CMake compiles at configure time read the toolchain file
# too, and need the triple there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DATEWHEEL_TRIPLE)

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
