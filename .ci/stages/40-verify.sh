# The exhaustive verifier over slices of the calendar, and every short text
# (ctest --preset verify).

cmake --workflow --preset verify
ctest --preset verify
# The random slice's replay, from its test's output.
sed -n '/^random slice/p' build/verify/Testing/Temporary/LastTest.log

proved "every date of years -3000..3000, of both ends of the range and of a random slice of 20 million" \
    "years (printed above, for replaying), and every short text, agree with the independent rules"
