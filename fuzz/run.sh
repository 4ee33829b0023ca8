#!/usr/bin/env bash
# Fuzzes with the fuzzer $1 for $2 seconds, from the seeds in fuzz/corpus
# (only read) and with fuzz/date.dict; new inputs, and any finding
# (crash-<hash>, which fails the run), go to the folder $3.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fuzzer=$1 seconds=$2 out=$3
rm -rf "$out"
mkdir -p "$out/corpus"
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -dict=fuzz/date.dict \
    -artifact_prefix="$out/" "$out/corpus" fuzz/corpus 2>&1 | tail -n 25
