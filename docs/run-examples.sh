#!/usr/bin/env bash
# Runs the shell examples of README.md and docs/*.md whose output is shown,
# and compares what each prints with what the page shows.
#
#   docs/run-examples.sh WHERE     runs the examples marked for WHERE
#   docs/run-examples.sh --list    lists every example and where it runs
#
# An example is a fenced block of lines "$ command", each followed by what
# the command prints on standard output. A comment on the line before the
# block, which a reader of the page does not see, says where it runs:
#
#   <!-- example: WHERE -->           its output exactly as shown
#   <!-- example: WHERE, figures -->  the same, but for the figures: every
#       number may differ, and so may the spaces that align them; a line
#       "..." stands for any lines
#   <!-- example: shown, not run: REASON -->
#
# A block with a "$ " line and no such comment fails every run, so that no
# example goes unchecked by mistake. The examples run from the top of the
# checkout, each command with bash, standard input empty, within a time
# limit, and must end with status 0. WHERE is the check under ctest that
# runs them, with what its build has made:
#
#   docs        docs.examples (ctest --preset docs), with the release
#               build's datewheel on the PATH (the README's
#               `datewheel 12/25/2000`); 10 s each
#   verify      verify.short-texts (ctest --preset verify), with
#               build/verify (the short-text walk of verification.md);
#               1,800 s each
#   benchmarks  benchmarks.examples (ctest --preset benchmarks), with
#               build/release (bench/startup.sh, and the micro-benchmark and
#               the Python benchmark of performance.md, which build
#               build/bench and build/python); 300 s each
#   python      python.docs-examples (ctest --preset python), with the bin
#               folder of the python build's venv on the PATH, whose
#               python3 has the package installed from its wheel (the
#               README's Python example); 10 s each
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

declare -A limits=([docs]=10 [verify]=1800 [benchmarks]=300 [python]=10)
stage=${1:-}
if [[ $stage != --list && ! -v limits[$stage] ]]; then
    echo "usage: docs/run-examples.sh docs|verify|benchmarks|--list" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every fenced block with a "$ " line or a marker before it, as
# $work/<n>.block (its lines) and $work/<n>.meta ("file:line<TAB>marker").
awk -v out="$work" '
    FNR == 1 { inside = 0; previous = "" }
    /^```/ {
        if (!inside) {
            inside = 1; start = FNR; block = ""; commands = 0
            marker = previous ~ /^<!-- example: .* -->$/ ? previous : ""
        } else {
            inside = 0
            if (commands > 0 || marker != "") {
                n++
                printf "%s", block > (out "/" n ".block")
                printf "%s:%d\t%s\n", FILENAME, start, marker > (out "/" n ".meta")
                close(out "/" n ".block"); close(out "/" n ".meta")
            }
        }
        previous = $0; next
    }
    inside { block = block $0 "\n"; if ($0 ~ /^\$ /) commands++ }
    { previous = $0 }
' README.md docs/*.md

# Numbers as "#", and blanks squeezed: the figures' mask.
masked() { sed -E 's/[0-9]+([.,:][0-9]+)*/#/g; s/[[:blank:]]+/ /g; s/ $//' "$1"; }

# Whether the lines of $2 are those of $1, where a line "..." of $1 stands
# for any lines up to the first that is the line after it.
matches() {
    awk '
        NR == FNR { want[++w] = $0; next }
        { got[++g] = $0 }
        END {
            j = 1
            for (i = 1; i <= w; i++) {
                if (want[i] == "...") {
                    if (i == w) exit 0
                    while (j <= g && got[j] != want[i + 1]) j++
                    continue
                }
                if (j > g || got[j] != want[i]) exit 1
                j++
            }
            exit j <= g
        }' "$1" "$2"
}

# Runs the commands of example $1 (in $work) and compares their output.
run_example() {
    local n=$1 at=$2 figures=$3 command="" line i=0 status
    # The commands, $work/<n>.<i>.command, each with what it should print.
    while IFS= read -r line; do
        if [[ $line == '$ '* ]]; then
            i=$((i + 1))
            printf '%s\n' "${line#\$ }" >"$work/$n.$i.command"
            : >"$work/$n.$i.expected"
        elif ((i == 0)); then
            echo "$at: a line before the first \"\$ \" command: $line" >&2
            return 1
        else
            printf '%s\n' "$line" >>"$work/$n.$i.expected"
        fi
    done <"$work/$n.block"
    for ((i = 1; ; i++)); do
        [[ -f $work/$n.$i.command ]] || break
        command=$(cat "$work/$n.$i.command")
        echo "== $at: \$ $command"
        status=0
        (cd "$root" && timeout --kill-after=5 "${limits[$stage]}" bash -c "$command" \
            </dev/null >"$work/$n.$i.actual") || status=$?
        if ((status == 124)); then
            echo "$at: \$ $command: not done within ${limits[$stage]} s" >&2
            return 1
        fi
        cat "$work/$n.$i.actual"
        if ((status != 0)); then
            echo "$at: \$ $command: exit status $status" >&2
            return 1
        fi
        if $figures; then
            masked "$work/$n.$i.expected" >"$work/want"
            masked "$work/$n.$i.actual" >"$work/got"
        else
            cp "$work/$n.$i.expected" "$work/want"
            cp "$work/$n.$i.actual" "$work/got"
        fi
        if ! { if $figures; then matches "$work/want" "$work/got"; else cmp -s "$work/want" "$work/got"; fi; }; then
            echo "$at: \$ $command prints what the page does not show$($figures && echo ', figures aside'):" >&2
            diff -u --label shown --label printed "$work/$n.$i.expected" "$work/$n.$i.actual" >&2 || true
            return 1
        fi
    done
}

failed=false ran=0 not_run=()
for ((n = 1; ; n++)); do
    [[ -f $work/$n.meta ]] || break
    IFS=$'\t' read -r at marker <"$work/$n.meta"
    where=${marker#<!-- example: }
    where=${where% -->}
    if [[ -z $marker ]]; then
        echo "$at: an example with output and no <!-- example: ... --> before it" >&2
        failed=true
        continue
    fi
    if [[ $where == "shown, not run: "* ]]; then
        not_run+=("$at (${where#shown, not run: })")
        [[ $stage == --list ]] && echo "$at: shown, not run: ${where#shown, not run: }"
        continue
    fi
    figures=false
    if [[ $where == *", figures" ]]; then
        figures=true
        where=${where%, figures}
    fi
    if [[ ! -v limits[$where] ]]; then
        echo "$at: no such place to run: $where" >&2
        failed=true
        continue
    fi
    if [[ $stage == --list ]]; then
        echo "$at: run in $where$($figures && echo ', figures aside')"
        continue
    fi
    [[ $where == "$stage" ]] || continue
    if run_example "$n" "$at" "$figures"; then
        ran=$((ran + 1))
    else
        failed=true
    fi
done
$failed && exit 1
[[ $stage == --list ]] && exit 0
echo "docs: the examples for $stage print what the docs show: $ran of them"
if ((${#not_run[@]} > 0)); then
    echo "docs: shown but run nowhere: ${not_run[*]}"
fi
