# Cross-compiles for Linux on another processor with Debian's cross compilers
# (g++-<triple>) and runs what it builds, the tests among them, under
# qemu-user:
#
#   cmake --workflow --preset linux-arm64   (and every other linux-* preset
#                                            of cmake/targets.txt)
#
# The preset names the target by its GNU triple in DATEWHEEL_TRIPLE.
include(${CMAKE_CURRENT_LIST_DIR}/CrossToolchain.cmake)
set(CMAKE_SYSTEM_NAME Linux)
datewheel_find_cross_compilers()

# The tests and other dynamically linked programs find the target's shared
# libraries, which Debian installs under /usr/<triple>, through -L.
if(NOT DATEWHEEL_TARGET_RUNNER MATCHES "^qemu-")
    message(FATAL_ERROR "${DATEWHEEL_TRIPLE}: runs under \"${DATEWHEEL_TARGET_RUNNER}\", not qemu-user")
endif()
find_program(DATEWHEEL_QEMU ${DATEWHEEL_TARGET_RUNNER})
if(DATEWHEEL_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DATEWHEEL_QEMU} -L /usr/${DATEWHEEL_TRIPLE})
else()
    set(DATEWHEEL_NOT_RUN_REASON "there is no ${DATEWHEEL_TARGET_RUNNER} (apt-get install qemu-user)")
endif()
