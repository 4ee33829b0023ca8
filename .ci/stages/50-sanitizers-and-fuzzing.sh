# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# minute of differential fuzzing (ctest --preset fuzz), side by side: the
# fuzzer runs on one core, and the sanitizers' build and tests on the others
# meanwhile, rather than after it.

echo "== the fuzzer built; fuzzing for 60 seconds, beside the sanitizers' build and tests"
cmake --workflow --preset fuzz
# In a process group of its own, ended with the stage if the stage ends first.
setsid ctest --preset fuzz >"$CI_SCRATCH/fuzz.log" 2>&1 &
fuzzing=$!
trap 'kill -- -"$fuzzing" 2>/dev/null || true' EXIT

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CMAKE_BUILD_PARALLEL_LEVEL=$(($(nproc) > 1 ? $(nproc) - 1 : 1)) cmake --workflow --preset sanitize

echo "== the fuzzing"
fuzzed=0
wait "$fuzzing" || fuzzed=$?
cat "$CI_SCRATCH/fuzz.log"
((fuzzed == 0))

proved "no sanitizer finding in the test suite; 60 s of fuzzing found no difference from the plain rules"
