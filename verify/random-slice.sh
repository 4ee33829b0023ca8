#!/usr/bin/env bash
# Walks about half a minute's worth of years (20 million) at a place that
# changes from run to run, with the verifier $1; the command line printed
# replays it.
set -euo pipefail

span=20000000
start=$((((RANDOM << 30) | (RANDOM << 15) | RANDOM) % (1999999999 - span + 1) - 999999999))
echo "random slice, to replay: $1 --years $start..$((start + span - 1))"
"$1" --years "$start..$((start + span - 1))"
