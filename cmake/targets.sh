# The targets of cmake/targets.txt for shell scripts, as cmake/Targets.cmake
# reads them, each column by the name that the table's header line gives it.
# Source this file, then
#
#   for_each_target [--first | --named NAME] COMMAND [ARG...]
#
# runs COMMAND once for each target, in the table's order (with --first,
# for the first only: the build machine's own; with --named, for that
# target only, failing where there is none), with a variable for each column
# set to the target's value: target, triple, runner, uname, debian, rpm,
# compiler, machine and system (- where the table has none). COMMAND runs in
# the caller's shell, so it can add to the caller's variables.

datewheel_targets_reader=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/Targets.cmake

for_each_target() {
    local only="" first=false
    case $1 in
    --first) first=true && shift ;;
    --named) only=$2 && shift 2 ;;
    esac
    local table header columns=() rows=() row values=() i found=false
    table=$(cmake -P "$datewheel_targets_reader") || return 1
    {
        IFS= read -r header
        mapfile -t rows
    } <<<"$table"
    IFS=$'\t' read -r -a columns <<<"$header"
    for row in "${rows[@]}"; do
        IFS=$'\t' read -r -a values <<<"$row"
        [[ -z $only || ${values[0]} == "$only" ]] || continue
        found=true
        local "${columns[@]}"
        for i in "${!columns[@]}"; do
            printf -v "${columns[i]}" '%s' "${values[i]}"
        done
        "$@"
        $first && break
    done
    $found || { echo "cmake/targets.txt: no target named \"$only\"" >&2; return 1; }
}
