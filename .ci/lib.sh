# Helpers for the stages of .ci/run, which sources this file into each.
# Every stage runs from the top of the checkout with `set -euo pipefail`,
# and CI_SCRATCH is a directory of its own that .ci/run removes at the end.

# Installs the Debian packages among "$@" that this machine lacks.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} > 0)); then
        echo "== installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

# Fails unless "$@" prints exactly an empty line and "Monday".
expect_monday() {
    diff <(printf '\nMonday\n') <("$@")
}

# A fresh clone of this checkout at $CI_SCRATCH/$1, for builds that must not
# share a build tree with the ones here.
clone() {
    mkdir -p "$(dirname "$CI_SCRATCH/$1")"
    git clone -q . "$CI_SCRATCH/$1"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# What a stage has shown, as the last lines of its output.
proved() {
    echo "proved: $*"
}

# The targets of cmake/targets.txt, each column by its name: for_each_target.
source cmake/targets.sh

# Cross-builds the targets whose runner matches the pattern $1, each with the
# whole test suite run under its runner, and ends the stage with what ran.
# A target that nothing here can run is built, and said loudly not to be run.
test_cross_targets() {
    local pattern=$1 ran=() not_run=()
    test_target() {
        [[ $runner == $pattern ]] || return 0
        echo "== $preset: cross-built for $triple, the tests under $runner"
        cmake --workflow --preset "$preset" --fresh
        local reason
        reason=$(sed -n 's/^DATEWHEEL_NOT_RUN_REASON:INTERNAL=//p' "build/$preset/CMakeCache.txt")
        if [[ -n $reason ]]; then
            not_run+=("$preset ($reason)")
            echo "!!! NOT RUN: the tests of $preset were built but not run: $reason" >&2
        else
            ran+=("$preset")
        fi
    }
    for_each_target test_target
    if ((${#not_run[@]} > 0)); then
        echo "!!! built but NOT run: ${not_run[*]}" >&2
        proved "the test suite passes on ${ran[*]:-nothing}; built but NOT run on ${not_run[*]}"
    else
        proved "the test suite passes on ${ran[*]}"
    fi
}

# The npm packages of web/ (the browser drivers, axe-core, Lighthouse,
# ESLint), as package-lock.json pins them: installed once for a lock file,
# which the stamp in node_modules names, so that the stages after the first
# that needs them find them ready. Node trusts only its own certificate
# authorities unless told otherwise; npm reaches the registry with the ones
# this system trusts.
web_packages() {
    local stamp=web/node_modules/.datewheel-lock
    if [[ -f $stamp ]] && [[ $(cat "$stamp") == "$(sha256sum <web/package-lock.json)" ]]; then
        return
    fi
    if [[ -z ${NODE_EXTRA_CA_CERTS:-} && -f /etc/ssl/certs/ca-certificates.crt ]]; then
        export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
    fi
    (cd web && npm ci --no-audit --no-fund)
    sha256sum <web/package-lock.json >"$stamp"
}

# Builds examples/cpp, the example program of docs/library.md, into $1
# against an installed datewheel: under the prefix $2, or with no $2 where
# the system keeps libraries. Once with CMake's find_package and once with
# pkg-config; each program's output must be expected-output.txt byte for
# byte, and neither build may have been given this project's warning or
# hardening flags. Then once more with pkg-config, as a debug shared library.
build_example_against() {
    local out=$1 prefix=${2:-} cmake_args=() pc_path=${PKG_CONFIG_PATH:-} pc
    if [[ -n $prefix ]]; then
        cmake_args=(-DCMAKE_PREFIX_PATH="$prefix")
        pc=$(find "$prefix" -name datewheel.pc -print -quit)
        [[ -n $pc ]] || fail "no datewheel.pc under $prefix"
        pc_path=$(dirname "$pc")
    fi
    cmake -G Ninja -S examples/cpp -B "$out/cmake" "${cmake_args[@]}" >/dev/null
    cmake --build "$out/cmake" >/dev/null
    if grep -E -- '-fstack-protector|-fstack-clash|-fcf-protection|_FORTIFY_SOURCE|-W(all|extra|error|conversion)' \
        "$out/cmake/build.ninja"; then
        fail "the example's CMake build got flags of this project's own build"
    fi
    diff examples/cpp/expected-output.txt <("$out/cmake/weekdays") || fail "the example built with CMake"
    local flags
    flags=$(PKG_CONFIG_PATH=$pc_path pkg-config --cflags --libs datewheel)
    # Plain paths, as a prefix's own: no "//", "/./" or "..".
    [[ $flags != *//* && $flags != */./* && $flags != *..* ]] || fail "pkg-config gives paths that are not plain: $flags"
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++20 -o "$out/weekdays" examples/cpp/weekdays.cpp $flags
    diff examples/cpp/expected-output.txt <("$out/weekdays") || fail "the example built with pkg-config ($flags)"
    # The same program as a shared library built for debugging (the checks
    # on, which call into libdatewheel.a): it links only where the installed
    # library is position-independent.
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++20 -g -O0 -fPIC -shared -o "$out/libweekdays.so" examples/cpp/weekdays.cpp $flags ||
        fail "a debug shared library of the example does not link against the installed library ($flags)"
    echo "the example built with find_package(datewheel 1.2) and with pkg-config ($flags) prints expected-output.txt," \
        "and links as a debug shared library"
}
