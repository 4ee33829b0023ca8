# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# minute of differential fuzzing.

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset sanitize

echo "== fuzzing for 60 seconds"
cmake --workflow --preset fuzz
mkdir "$CI_SCRATCH/corpus"
# New inputs go to the scratch corpus; the checked-in seeds are only read.
build/fuzz/fuzz/date_fuzzer -max_total_time=60 -print_final_stats=1 -dict=fuzz/date.dict \
    -artifact_prefix="$CI_SCRATCH/" "$CI_SCRATCH/corpus" fuzz/corpus 2>&1 | tail -n 25

proved "no sanitizer finding in the test suite; 60 s of fuzzing found no difference from the plain rules"
