# The test suite on this machine, with each compiler and standard library,
# and the release build where the toolchain cannot link statically.

echo "== tests with g++"
cmake --workflow --preset test

echo "== tests with clang++"
CXX=clang++ cmake --workflow --preset test --fresh

echo "== tests with libc++ and its assertions, GoogleTest built from its sources"
# As on a machine without an installed GoogleTest (whose library is built
# for libstdc++ here anyway).
CC=clang CXX=clang++ CXXFLAGS=-stdlib=libc++ LDFLAGS=-stdlib=libc++ \
    cmake --preset test -B build/libcxx --fresh \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=/usr/src/googletest
cmake --build build/libcxx
ctest --test-dir build/libcxx --output-on-failure -j 2
grep -q -- '-D_LIBCPP_DEBUG=0' build/libcxx/compile_commands.json

echo "== release workflow with clang++ and libc++"
clone libcxx
(cd "$CI_SCRATCH/libcxx" && CXX=clang++ CXXFLAGS=-stdlib=libc++ LDFLAGS=-stdlib=libc++ \
    cmake --workflow --preset release && expect_monday build/release/datewheel 12/25/2000)

echo "== release workflow with a toolchain that cannot link a static program"
mkdir "$CI_SCRATCH/no-static"
cat >"$CI_SCRATCH/no-static/c++" <<'SH'
#!/bin/sh
# g++, refusing -static and -static-pie as Apple's linker does.
for arg in "$@"; do
    case $arg in -static | -static-pie) echo "ld: library not found for -lcrt0.o" >&2; exit 1 ;; esac
done
exec g++ "$@"
SH
chmod +x "$CI_SCRATCH/no-static/c++"
clone dynamic
(cd "$CI_SCRATCH/dynamic" && CXX="$CI_SCRATCH/no-static/c++" cmake --workflow --preset release |
    grep 'cannot link a static program' &&
    expect_monday build/release/datewheel 12/25/2000 &&
    readelf -lW build/release/datewheel | grep -q INTERP)

proved "the test suite passes with g++, clang++ and libc++ (with its assertions);" \
    "release builds with libc++ and without static linking name 12/25/2000 a Monday"
