#!/usr/bin/env bash
# Writes what the README and docs/ say of things that have a home elsewhere:
# the target lists and tables, from cmake/targets.txt; the figures of the
# build's output (the module's, the site's and the npm package's sizes, the
# number of the site's files, the number of tests, the version in the
# packages' names), from the builds of the test and web presets; and the
# example programs of docs/library.md, their builds and their output, from
# examples/cpp/, examples/javascript/, examples/typescript/ and
# examples/python/, which CI builds, runs and type-checks.
#
#   docs/update.sh            writes them into the files
#   docs/update.sh --check    changes nothing, and fails with the difference
#                             where a file says something else
#
# Each such part stands between two markers that a reader does not see,
# <!-- NAME --> and <!-- /NAME -->: a whole table on the lines between, or
# a word or figure within a line. Needs build/test and build/web built
# (cmake --workflow --preset test; cmake --build --preset web).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source cmake/targets.sh

check=false
[[ ${1:-} == --check ]] && check=true
files=(README.md docs/*.md)
site=build/web/site
[[ -d $site && -f build/test/CMakeCache.txt ]] ||
    { echo "docs/update.sh: build the test and web presets first" >&2; exit 2; }

# --- The figures ------------------------------------------------------------

# 12345678 -> 12,345,678
grouped() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }
words=(no one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen
    sixteen seventeen eighteen nineteen twenty)
in_words() { if (($1 < ${#words[@]})); then echo "${words[$1]}"; else echo "$1"; fi; }

site_files=("$site"/*)
site_bytes=$(du -cb "${site_files[@]}" | tail -n 1 | cut -f 1)
module_bytes=$(stat -c %s "$site"/calendar*.wasm)
npm_package=(build/web/datewheel-calendar-*.tgz)
tests=$(ctest --test-dir build/test -N | sed -n 's/^Total Tests: //p')
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/test/CMakeCache.txt)

declare -A parts=(
    [module-bytes]=$(grouped "$module_bytes")
    [npm-package-bytes]=$(grouped "$(stat -c %s "${npm_package[@]}")")
    [site-bytes]=$(grouped "$site_bytes")
    [site-kib]=$(awk -v b="$site_bytes" 'BEGIN { printf "%.1f", b / 1024 }')
    [site-files]=$(in_words ${#site_files[@]})
    [tests]=$tests
)

# --- The example programs -----------------------------------------------------

# A file of examples/ as a fenced block of the language $2.
fenced() { printf '\n```%s\n%s\n```\n' "$2" "$(cat "examples/$1")"; }
parts[example-cpp]="$(fenced cpp/weekdays.cpp cpp)"$'\n'
parts[example-cpp-cmake]="$(fenced cpp/CMakeLists.txt cmake)"$'\n'
parts[example-cpp-output]="$(fenced cpp/expected-output.txt "")"$'\n'
parts[example-js]="$(fenced javascript/weekdays.js js)"$'\n'
parts[example-js-package]="$(fenced javascript/package.json json)"$'\n'
parts[example-js-output]="$(fenced javascript/expected-output.txt "")"$'\n'
parts[example-ts]="$(fenced typescript/weekdays.ts ts)"$'\n'
parts[example-ts-config]="$(fenced typescript/tsconfig.json json)"$'\n'
parts[example-python]="$(fenced python/weekdays.py python)"$'\n'
parts[example-python-output]="$(fenced python/expected-output.txt "")"$'\n'

# --- The targets --------------------------------------------------------------

# "a, b or c": the words after the first, joined by it.
join_list() {
    local joiner=$1 text=$2 i
    for ((i = 3; i <= $#; ++i)); do
        if ((i == $#)); then text+=" $joiner ${!i}"; else text+=", ${!i}"; fi
    done
    echo "$text"
}
debs=() rpms=() linux=() windows=()
collect() {
    [[ $debian == - ]] || debs+=("$debian")
    [[ $rpm == - ]] || rpms+=("$uname")
    if [[ $triple == *-mingw32 ]]; then windows+=("$uname"); else linux+=("$uname"); fi
}
for_each_target collect
# The release files by the names of their machines, as the README (with
# "or") and docs/packages.md (with "and") list them.
for joiner in or and; do
    parts[debs-$joiner]=$(join_list "$joiner" "${debs[@]}")
    parts[rpms-$joiner]=$(join_list "$joiner" "${rpms[@]}")
    parts[linux-$joiner]=$(join_list "$joiner" "${linux[@]}")
    parts[windows-$joiner]=$(join_list "$joiner" "${windows[@]}")
done

# How each target is tried here, by its runner.
tried() {
    case $runner in
    native) echo "tested here, in CI" ;;
    qemu-*) echo "tested here, in CI, under qemu-user (\`$runner\`)" ;;
    wine64) echo "tested here, in CI, under wine64" ;;
    wine) echo "built in CI; tested under wine32 where it is installed and the kernel runs 32-bit x86" \
        "programs (CI says loudly when it cannot)" ;;
    *) echo "built in CI" ;;
    esac
}
# What runs a cross-built target's programs here.
runs_under() {
    case $runner in
    qemu-*) echo "\`$runner\` (\`qemu-user\`)" ;;
    wine64) echo "wine's 64-bit loader (\`wine64\`)" ;;
    wine) echo "wine's 32-bit loader (\`wine32:i386\`)" ;;
    *) echo "\`$runner\`" ;;
    esac
}
platform_rows=$'\n| Platform | Compiler (Debian package) | |\n|---|---|---|\n'
preset_rows=$'\n| Preset | Target | Compiler (Debian package) | Runs under |\n|---|---|---|---|\n'
rows() {
    local built=""
    [[ $runner == native ]] || built=", cross-built"
    platform_rows+="| $system | \`$compiler\`$built | $(tried) |"$'\n'
    [[ $runner == native ]] || preset_rows+="| \`$preset\` | $system | \`$compiler\` | $(runs_under) |"$'\n'
}
for_each_target rows
parts[platforms]=$platform_rows
parts[cross-presets]=$preset_rows

# --- Writing ------------------------------------------------------------------

# Writes every part into a copy of each file at $2/<file>.
write_parts() {
    local file=$1 out=$2 name
    mkdir -p "$(dirname "$out")"
    cp "$file" "$out"
    for name in "${!parts[@]}"; do
        PART=${parts[$name]} NAME=$name perl -0pi -e \
            's/(<!-- \Q$ENV{NAME}\E -->).*?(<!-- \/\Q$ENV{NAME}\E -->)/$1$ENV{PART}$2/gs' "$out"
    done
    # A marker whose name is not one of the parts is a mistake.
    local unknown
    unknown=$({ grep -o '<!-- /\?[a-z0-9-]* -->' "$out" || true; } | sed 's/<!-- \/\?\(.*\) -->/\1/' | sort -u |
        while read -r name; do [[ -v parts[$name] ]] || echo "$name"; done)
    [[ -z $unknown ]] || { echo "docs/update.sh: $file: unknown markers: $unknown" >&2; return 1; }
}

written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT
for file in "${files[@]}"; do
    write_parts "$file" "$written/$file"
done

# Every part is said somewhere.
for name in "${!parts[@]}"; do
    grep -q -- "<!-- $name -->" "${files[@]}" || { echo "docs/update.sh: no file has <!-- $name -->" >&2; exit 1; }
done

# The names of the packages in examples, which no marker can stand in.
stale=$(grep -noE 'datewheel[-_][0-9]+\.[0-9]+\.[0-9]+[-_]' "${files[@]}" | grep -vF "datewheel_${version}_" |
    grep -vF "datewheel-${version}-" || true)
[[ -z $stale ]] || { echo "docs/update.sh: not version $version:"$'\n'"$stale" >&2; exit 1; }

if $check; then
    failed=false
    for file in "${files[@]}"; do
        if ! diff -u "$file" "$written/$file"; then
            failed=true
        fi
    done
    $failed && { echo "docs/update.sh --check: the docs above differ from what docs/update.sh writes" >&2; exit 1; }
    echo "docs: every target list and figure is what the table and the build give"
else
    for file in "${files[@]}"; do
        cmp -s "$file" "$written/$file" || { cp "$written/$file" "$file" && echo "wrote $file"; }
    done
fi
