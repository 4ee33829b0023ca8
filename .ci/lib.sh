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

# What a stage has shown, as the last lines of its output.
proved() {
    echo "proved: $*"
}

# The targets of cmake/targets.txt, each column by its name: for_each_target.
source cmake/targets.sh

# Says loudly what the last ctest run in the build folder $1 could not run
# here (the checks that end "NOT RUN: <why>", which ctest reports as
# skipped), and sets not_run to it; empty where everything ran. Says as
# loudly which tests ran a second time after the engine lost their page
# ("RETRIED: <why>").
report_not_run() {
    not_run=$(sed -n 's/^.*NOT RUN: //p' "$1/Testing/Temporary/LastTest.log" | sort -u)
    if [[ -n $not_run ]]; then
        echo "!!! NOT RUN here:" >&2
        echo "$not_run" | sed 's/^/!!!   /' >&2
    fi
    local retried
    retried=$(sed -n 's/^.*RETRIED: //p' "$1/Testing/Temporary/LastTest.log")
    if [[ -n $retried ]]; then
        echo "!!! RETRIED here, once each:" >&2
        echo "$retried" | sed 's/^/!!!   /' >&2
    fi
}
