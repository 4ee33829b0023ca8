# The exhaustive verifier over slices of the calendar, and every short text.

cmake --workflow --preset verify
build/verify/exhaustive --years -3000..3000
build/verify/exhaustive --years -999999999..-999990000
build/verify/exhaustive --years 999990000..999999999
# About 40 seconds' worth of years on two cores, at a place that changes from
# run to run; the command line printed replays it.
span=20000000
start=$((((RANDOM << 30) | (RANDOM << 15) | RANDOM) % (1999999999 - span + 1) - 999999999))
echo "random slice: build/verify/exhaustive --years $start..$((start + span - 1))"
build/verify/exhaustive --years "$start..$((start + span - 1))"
# Every short text, as verification.md shows it: its example, run.
docs/run-examples.sh verify

proved "every date of years -3000..3000, of both ends of the range and of $start..$((start + span - 1))," \
    "and every short text, agree with the independent rules"
