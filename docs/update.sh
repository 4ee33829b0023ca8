#!/usr/bin/env bash
# Writes what the README and docs/ say of things that have a home elsewhere:
# the target lists and tables, from cmake/targets.txt (as cmake/targets.sh
# reads it); and the example programs of docs/library.md, their builds and
# their output, from examples/cpp/, examples/javascript/ and
# examples/typescript/ and examples/python/, which the checks build, run and type-check. It also
# holds the names of the release files in the docs to the version of
# packaging/changelog.
#
#   docs/update.sh            writes them into the files
#   docs/update.sh --check    changes nothing, and fails where a file says
#                             something else, naming the file, the line and
#                             the claim, with the difference
#
# Each such part stands between two markers that a reader does not see,
# <!-- NAME --> and <!-- /NAME -->: a whole table on the lines between, or
# a word within a line. Nothing here needs a build. Figures that change with
# most commits (the sizes of the module and the site) are not kept in the
# docs at all: the web build prints them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source cmake/targets.sh

check=false
[[ ${1:-} == --check ]] && check=true
mapfile -t files < <(printf '%s\n' README.md docs/*.md)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The version of the newest release, read as the build reads it.
cat >"$work/version.cmake" <<'CMAKE'
include(cmake/Changelog.cmake)
datewheel_read_changelog(packaging/changelog)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${DATEWHEEL_VERSION}")
CMAKE
version=$(cmake -P "$work/version.cmake")

# Each part, and where its text comes from.
declare -A parts=() sources=()

# --- The example programs -----------------------------------------------------

# A file of examples/ as the part $1, a fenced block of the language $3.
fenced() {
    parts[$1]=$(printf '\n```%s\n%s\n```\n' "$3" "$(cat "examples/$2")")$'\n'
    sources[$1]=examples/$2
}
fenced example-cpp cpp/weekdays.cpp cpp
fenced example-cpp-cmake cpp/CMakeLists.txt cmake
fenced example-cpp-output cpp/expected-output.txt ""
fenced example-js javascript/weekdays.js js
fenced example-js-package javascript/package.json json
fenced example-js-output javascript/expected-output.txt ""
fenced example-ts typescript/weekdays.ts ts
fenced example-ts-config typescript/tsconfig.json json
fenced example-python python/weekdays.py python
fenced example-python-output python/expected-output.txt ""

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
target_rows=$'\n| `DATEWHEEL_TARGET` | Target | Compiler (Debian package) | Runs under |\n|---|---|---|---|\n'
rows() {
    local built=""
    [[ $runner == native ]] || built=", cross-built"
    platform_rows+="| $system | \`$compiler\`$built | $(tried) |"$'\n'
    [[ $runner == native ]] || target_rows+="| \`$target\` | $system | \`$compiler\` | $(runs_under) |"$'\n'
}
for_each_target rows
parts[platforms]=$platform_rows
parts[cross-targets]=$target_rows
for name in "${!parts[@]}"; do
    [[ -v sources[$name] ]] || sources[$name]=cmake/targets.txt
done

# --- Writing and checking -----------------------------------------------------

# Writes the parts $3... into a copy of the file $1 at $2.
write_parts() {
    local file=$1 out=$2 name
    shift 2
    cp "$file" "$out"
    for name in "$@"; do
        PART=${parts[$name]} NAME=$name perl -0pi -e \
            's/(<!-- \Q$ENV{NAME}\E -->).*?(<!-- \/\Q$ENV{NAME}\E -->)/$1$ENV{PART}$2/gs' "$out"
    done
}

failed=false
complain() {
    echo "docs/update.sh: $*" >&2
    failed=true
}
for file in "${files[@]}"; do
    # A marker whose name is not one of the parts is a mistake.
    while read -r name; do
        [[ -v parts[$name] ]] || complain "$file: <!-- $name -->: no such part"
    done < <({ grep -o '<!-- /\?[a-z0-9-]* -->' "$file" || true; } | sed 's/<!-- \/\?\(.*\) -->/\1/' | sort -u)
done
# Every part is said somewhere.
for name in "${!parts[@]}"; do
    grep -q -- "<!-- $name -->" "${files[@]}" || complain "no file has <!-- $name -->"
done
# The names of the release files, which no marker can stand in.
while IFS= read -r stale; do
    complain "${stale%%:datewheel*}: not version $version: ${stale##*:}"
done < <(grep -noE 'datewheel[-_][0-9]+\.[0-9]+\.[0-9]+[-_]' "${files[@]}" |
    grep -vF -e "datewheel_${version}_" -e "datewheel-${version}-" || true)

for file in "${files[@]}"; do
    mkdir -p "$work/$(dirname "$file")"
    write_parts "$file" "$work/$file" "${!parts[@]}"
    cmp -s "$file" "$work/$file" && continue
    if ! $check; then
        cp "$work/$file" "$file"
        echo "wrote $file"
        continue
    fi
    # Which parts differ, each on its own.
    for name in "${!parts[@]}"; do
        write_parts "$file" "$work/part" "$name"
        cmp -s "$file" "$work/part" && continue
        line=$(grep -n -m 1 -- "<!-- $name -->" "$file" | cut -d : -f 1)
        complain "$file:$line: <!-- $name --> is not what ${sources[$name]} gives:"
        diff -u --label "$file" --label "from ${sources[$name]}" "$file" "$work/part" >&2 || true
    done
done
$failed && exit 1
if $check; then
    echo "docs: every target list, example program and release file's version is what its source gives"
fi
