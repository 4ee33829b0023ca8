#!/usr/bin/env bash
# What one run of datewheel costs, against two floors: C programs that only
# write the same 8 bytes ("\nMonday\n") and exit, one linked plainly static
# and one built the hardened way that datewheel's release is on x86-64 Linux
# (a static PIE with stack protector, _FORTIFY_SOURCE=3, stack-clash and
# control-flow protection, RELRO, BIND_NOW and packed relative relocations).
# For each of datewheel, the floors and `date -d 2000-12-25 +%A` it prints
# the instructions executed (valgrind --tool=callgrind), the peak resident
# memory (/usr/bin/time) and the mean wall time (hyperfine), each with its
# ratio to the hardened floor.
#
#   bench/startup.sh [--check] [DATEWHEEL]
#
# DATEWHEEL defaults to build/release/datewheel. With --check it also fails
# when datewheel executes more than 1.25 times the hardened floor's
# instructions or peaks above 1024 KiB; the wall-time column is then left out.
#
# Every command runs with an empty environment, since the C library's start-up
# reads the environment and its size changes the counts.
set -euo pipefail

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
datewheel=$(realpath "${1:-$root/build/release/datewheel}")
[[ -x $datewheel ]] || { echo "no program at $datewheel: run cmake --workflow --preset release" >&2; exit 2; }

missing=()
command -v valgrind >/dev/null || missing+=(valgrind)
[[ -x /usr/bin/time ]] || missing+=(time)
command -v cc >/dev/null || missing+=(gcc)
if ! $check && ! command -v hyperfine >/dev/null; then missing+=(hyperfine); fi
if ((${#missing[@]} > 0)); then
    echo "bench/startup.sh needs ${missing[*]}: apt-get install ${missing[*]}" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/floor.c" <<'C'
#include <unistd.h>
int main(void) { return write(1, "\nMonday\n", 8) == 8 ? 0 : 1; }
C
cc -O2 -static -o "$work/plain-floor" "$work/floor.c"
cc -O2 -fPIE -static-pie -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 \
    -fstack-clash-protection -fcf-protection -Wl,-z,relro,-z,now,-z,pack-relative-relocs \
    -o "$work/floor" "$work/floor.c"

# The hardened floor is what the ratios are taken against: index 1.
names=(datewheel floor "plain floor" "date")
commands=("$datewheel 12/25/2000" "$work/floor" "$work/plain-floor" "date -d 2000-12-25 +%A")

# Each measurement is a number, or the script stops and says what it got.
number() {  # what, value
    [[ $2 =~ ^[0-9]+$ ]] || { echo "bench/startup.sh: no $1 (got \"$2\")" >&2; exit 1; }
    echo "$2"
}
instructions() {  # command words...
    number "instruction count from callgrind for $1" "$(env -i valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')"
}
peakKiB() {  # command words...
    number "peak memory from /usr/bin/time for $1" "$(env -i /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

declare -A ir rss ms
for i in "${!names[@]}"; do
    read -r -a words <<<"${commands[$i]}"
    words[0]=$(command -v "${words[0]}")  # the empty environment has no PATH
    ir[$i]=$(instructions "${words[@]}")
    rss[$i]=$(peakKiB "${words[@]}")
done
if ! $check; then
    hyperfine -N --style none --warmup 100 --runs 2000 --export-csv "$work/times.csv" \
        "${commands[@]}" >/dev/null 2>&1
    # CSV: command,mean,stddev,median,user,system,min,max (seconds).
    i=0
    while IFS=, read -r _ mean _; do
        ms[$i]=$(awk -v s="$mean" 'BEGIN { printf "%.3f", s * 1000 }')
        i=$((i + 1))
    done < <(tail -n +2 "$work/times.csv")
fi

if $check; then
    printf '%-12s %14s %8s %10s %8s\n' program instructions ratio "peak KiB" ratio
else
    printf '%-12s %14s %8s %10s %8s %10s %8s\n' program instructions ratio "peak KiB" ratio "mean ms" ratio
fi
for i in "${!names[@]}"; do
    printf '%-12s %14s %8s %10s %8s' "${names[$i]}" "${ir[$i]}" "$(ratio "${ir[$i]}" "${ir[1]}")" \
        "${rss[$i]}" "$(ratio "${rss[$i]}" "${rss[1]}")"
    if ! $check; then
        printf ' %10s %8s' "${ms[$i]}" "$(ratio "${ms[$i]}" "${ms[1]}")"
    fi
    printf '\n'
done

if $check; then
    limit=$(awk -v f="${ir[1]}" 'BEGIN { printf "%d", f * 1.25 }')
    status=0
    if ((ir[0] > limit)); then
        echo "FAIL: datewheel executes ${ir[0]} instructions, over 1.25 times the hardened floor ($limit)" >&2
        status=1
    fi
    if ((rss[0] > 1024)); then
        echo "FAIL: datewheel peaks at ${rss[0]} KiB, over 1024 KiB" >&2
        status=1
    fi
    ((status == 0)) && echo "start-up within its goals: at most 1.25 times the hardened floor's instructions, 1024 KiB"
    exit $status
fi
