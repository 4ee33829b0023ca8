# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# minute of differential fuzzing (ctest --preset fuzz).

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset sanitize

echo "== fuzzing for 60 seconds"
cmake --workflow --preset fuzz
ctest --preset fuzz

proved "no sanitizer finding in the test suite; 60 s of fuzzing found no difference from the plain rules"
