# The release preset, in a build of this check's own, with another toolchain:
#
#   libcxx      clang++ and libc++
#   no-static   a compiler that refuses to link a static program, as Apple's
#               linker does: the build says so and links the program
#               dynamically
#
# and each time the program names 12/25/2000 a Monday.
source checks/lib.sh

build=$DATEWHEEL_WORK/build
case $1 in
libcxx)
    CXX=clang++ CXXFLAGS=-stdlib=libc++ LDFLAGS=-stdlib=libc++ cmake --preset release -B "$build"
    ;;
no-static)
    mkdir "$DATEWHEEL_WORK/bin"
    cat >"$DATEWHEEL_WORK/bin/c++" <<'SH'
#!/bin/sh
# g++, refusing -static and -static-pie as Apple's linker does.
for arg in "$@"; do
    case $arg in -static | -static-pie) echo "ld: library not found for -lcrt0.o" >&2; exit 1 ;; esac
done
exec g++ "$@"
SH
    chmod +x "$DATEWHEEL_WORK/bin/c++"
    CXX=$DATEWHEEL_WORK/bin/c++ cmake --preset release -B "$build" | tee "$DATEWHEEL_WORK/configure.log"
    grep -q 'cannot link a static program' "$DATEWHEEL_WORK/configure.log" ||
        fail "the configure step does not say that the toolchain cannot link a static program"
    ;;
*) fail "release.sh: libcxx or no-static, not $1" ;;
esac
cmake --build "$build"
expect_monday "$build/datewheel" 12/25/2000
if [[ $1 == no-static ]]; then
    readelf -lW "$build/datewheel" | grep -q INTERP || fail "the program is not linked dynamically"
fi
echo "the release built with the $1 toolchain names 12/25/2000 a Monday"
