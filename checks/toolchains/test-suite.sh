# The whole test suite with another compiler and standard library, in a
# build of this check's own:
#
#   clang     clang++ with libstdc++
#   libcxx    clang++ with libc++ and its assertions (which the test build
#             turns on: in libc++ 14, _LIBCPP_DEBUG=0), and GoogleTest built
#             from its sources, as on a machine without an installed one (whose
#             library is built for libstdc++ here anyway)
source checks/lib.sh

build=$DATEWHEEL_WORK/build
case $1 in
clang) CXX=clang++ cmake --preset test -B "$build" ;;
libcxx)
    CC=clang CXX=clang++ CXXFLAGS=-stdlib=libc++ LDFLAGS=-stdlib=libc++ cmake --preset test -B "$build" \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=/usr/src/googletest
    grep -q -- '-D_LIBCPP_DEBUG=0' "$build/compile_commands.json" ||
        fail "the test build with libc++ does not turn on libc++'s assertions (-D_LIBCPP_DEBUG=0)"
    ;;
*) fail "test-suite.sh: clang or libcxx, not $1" ;;
esac
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j 2 --no-tests=error
