# The test suite on this machine, with each compiler and standard library,
# and the release build with clang++ and libc++ and where the toolchain
# cannot link statically (ctest --preset toolchains, checks/toolchains/).

echo "== tests with g++"
cmake --workflow --preset test

echo "== tests and release builds with other toolchains"
cmake --preset release >/dev/null
ctest --preset toolchains

proved "the test suite passes with g++, clang++ and libc++ (with its assertions);" \
    "release builds with libc++ and without static linking name 12/25/2000 a Monday;" \
    "without wine32, the 32-bit Windows target configures and ctest says why its tests are not run"
