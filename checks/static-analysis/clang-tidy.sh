# clang-tidy (.clang-tidy) over the sources, with the compile commands of the
# test build, which has the calendar's precondition checks on; configuring
# it, in a folder of this check's own, is enough.
source checks/lib.sh

cmake --preset test -B "$DATEWHEEL_WORK/build" >/dev/null
clang-tidy -p "$DATEWHEEL_WORK/build" --quiet src/*.cpp src/calendar/*.cpp || fail "clang-tidy finds problems"
echo "clang-tidy is clean over src/"
