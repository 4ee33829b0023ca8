# The target $1 of cmake/targets.txt, cross-built with the whole test suite
# (the cross workflow, into build/cross/<target>), the tests run under its
# runner; where nothing here can run its programs, built, and said loudly
# not to be run.
source checks/lib.sh

DATEWHEEL_TARGET=$1 cmake --workflow --preset cross --fresh
reason=$(sed -n 's/^DATEWHEEL_NOT_RUN_REASON:INTERNAL=//p' "build/cross/$1/CMakeCache.txt")
[[ -z $reason ]] || not_run "the tests of $1 were built but not run: $reason"
echo "the test suite passes on $1"
