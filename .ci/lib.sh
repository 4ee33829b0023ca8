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
