# The targets of cmake/targets.txt for shell scripts, each column by the
# name that the table's header line gives it. Source this file, then
#
#   for_each_target [--first] COMMAND [ARG...]
#
# runs COMMAND once for each target, in the table's order (with --first,
# for the first only: the build machine's own), with a variable for each
# column set to the target's value: preset, triple, runner, uname, debian,
# rpm, compiler, machine and system (- where the table has none). COMMAND
# runs in the caller's shell, so it can add to the caller's variables.

datewheel_targets_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/targets.txt

for_each_target() {
    local first=false
    if [[ $1 == --first ]]; then
        first=true
        shift
    fi
    local header columns=() rows=() row values=() i
    header=$(grep -m 1 '^# preset  ' "$datewheel_targets_file")
    read -r -a columns <<<"${header#\# }"
    # Columns are separated by two spaces or more: tabs for read.
    mapfile -t rows < <(grep -v '^#' "$datewheel_targets_file" | grep . | sed 's/   */\t/g')
    for row in "${rows[@]}"; do
        IFS=$'\t' read -r -a values <<<"$row"
        if ((${#values[@]} != ${#columns[@]})); then
            echo "$datewheel_targets_file: not ${#columns[@]} columns: $row" >&2
            return 1
        fi
        local "${columns[@]}"
        for i in "${!columns[@]}"; do
            printf -v "${columns[i]}" '%s' "${values[i]}"
        done
        "$@"
        $first && break
    done
    return 0
}
