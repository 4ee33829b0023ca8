# What the checks' scripts share; each sources it first. ctest starts every
# check from the top of the checkout, with
#
#   DATEWHEEL_BUILD_DIR  the build that holds the checks (the release build)
#   DATEWHEEL_WORK       the check's own folder, emptied here
#   DATEWHEEL_PROGRAM    that build's program
#
# A check fails by ending with a status other than 0, after saying what is
# wrong; status 77 is a check that could not run here, which ctest reports
# as skipped, and which says loudly why.
set -euo pipefail
source cmake/targets.sh
source checks/installed-files.sh

rm -rf "$DATEWHEEL_WORK"
mkdir -p "$DATEWHEEL_WORK"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

not_run() {
    echo "!!! NOT RUN: $*" >&2
    exit 77
}

# Fails unless "$@" prints exactly an empty line and "Monday" within 60
# seconds (under an emulator, the first run of a program can be slow).
expect_monday() {
    diff <(printf '\nMonday\n') <(timeout --kill-after=5 60 "$@") || fail "$* does not print Monday"
}

# The lines of the file or command output $2 are exactly those of $3, in any
# order; else fails with the difference, for what $1 says.
expect_lines() {
    diff <(LC_ALL=C sort "$2") <(LC_ALL=C sort "$3") || fail "$1"
}

# The files of a .deb or an .rpm, without its folders, each under /usr.
deb_files() { dpkg-deb --contents "$1" | grep -v '/$' | sed 's|.* \./usr/||'; }
rpm_files() { rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$1" | grep -v '^d' | sed 's|.* /usr/||'; }

# The folder of the release files that dist.sh made in the first clean clone
# of checks/release-files, and of its builds: release_files, dist, builds.
release_files=$DATEWHEEL_BUILD_DIR/release-files
dist=$release_files/one/datewheel/dist
builds=$release_files/one/datewheel/build/dist

# Builds examples/cpp, the example program of docs/library.md, into $1
# against an installed datewheel: under the prefix $2, found by CMake through
# CMAKE_PREFIX_PATH and by pkg-config through its file there; or, with
# --root, installed under /usr in the root folder $2, found by CMake and
# pkg-config in their standard places under that root. Once with CMake's
# find_package and once with pkg-config; each program's output must be
# expected-output.txt byte for byte, and neither build may have been given
# this project's warning or hardening flags. Then once more with
# pkg-config, as a debug shared library.
build_example_against() {
    local out=$1 cmake_args=() pc_path sysroot=
    if [[ $2 == --root ]]; then
        local root=$3 library_dir
        library_dir=$(dirname "$(cd "$root" && find usr -name datewheel.pc -print -quit)")
        cmake_args=(-DCMAKE_FIND_ROOT_PATH="$root" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY)
        pc_path=$root/$library_dir
        # datewheel.pc names /usr, as an installed one does: pkg-config
        # puts its paths under the root, as for any system root.
        sysroot=$root
    else
        local prefix=$2 pc
        cmake_args=(-DCMAKE_PREFIX_PATH="$prefix")
        pc=$(find "$prefix" -name datewheel.pc -print -quit)
        [[ -n $pc ]] || fail "no datewheel.pc under $prefix"
        pc_path=$(dirname "$pc")
    fi
    [[ -d $pc_path ]] || fail "no datewheel.pc installed"
    cmake -G Ninja -S examples/cpp -B "$out/cmake" "${cmake_args[@]}" >/dev/null
    cmake --build "$out/cmake" >/dev/null
    if grep -E -- '-fstack-protector|-fstack-clash|-fcf-protection|_FORTIFY_SOURCE|-W(all|extra|error|conversion)' \
        "$out/cmake/build.ninja"; then
        fail "the example's CMake build got flags of this project's own build"
    fi
    diff examples/cpp/expected-output.txt <(timeout 30 "$out/cmake/weekdays") || fail "the example built with CMake"
    local flags
    flags=$(PKG_CONFIG_LIBDIR=$pc_path PKG_CONFIG_SYSROOT_DIR=$sysroot pkg-config --cflags --libs datewheel)
    # Plain paths, as a prefix's own: no "//", "/./" or "..".
    [[ $flags != *//* && $flags != */./* && $flags != *..* ]] || fail "pkg-config gives paths that are not plain: $flags"
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++20 -o "$out/weekdays" examples/cpp/weekdays.cpp $flags
    diff examples/cpp/expected-output.txt <(timeout 30 "$out/weekdays") ||
        fail "the example built with pkg-config ($flags)"
    # The same program as a shared library built for debugging (the checks
    # on, which call into libdatewheel.a): it links only where the installed
    # library is position-independent.
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++20 -g -O0 -fPIC -shared -o "$out/libweekdays.so" examples/cpp/weekdays.cpp $flags ||
        fail "a debug shared library of the example does not link against the installed library ($flags)"
    echo "the example built with find_package(datewheel) and with pkg-config ($flags) prints expected-output.txt," \
        "and links as a debug shared library"
}
