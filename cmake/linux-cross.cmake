# Linux on another processor, for cmake/CrossToolchain.cmake, which includes
# it: Debian's cross compilers (g++-<triple>), and what the build makes, the
# tests among them, run under qemu-user:
#
#   DATEWHEEL_TARGET=linux-arm64 cmake --workflow --preset cross
#   (and every other linux-* target of cmake/targets.txt)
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
