# A machine with wine64 but no wine32 (what `apt-get install wine wine64`
# gives) has no loader for 32-bit programs: the 32-bit Windows target
# configures there all the same, and ctest's own report says why its tests
# do not run. wine64 stands in for the missing loader.
source checks/lib.sh

DATEWHEEL_TARGET=windows-i686 cmake --preset cross -B "$DATEWHEEL_WORK/build" \
    -DDATEWHEEL_WINE=/usr/lib/wine/wine64 >/dev/null
ctest --test-dir "$DATEWHEEL_WORK/build" | tee "$DATEWHEEL_WORK/ctest.log"
grep -q 'tests not run: /usr/lib/wine/wine64 is not a 32-bit x86 program' "$DATEWHEEL_WORK/ctest.log" ||
    fail "ctest does not say why the tests of windows-i686 are not run without wine32"
echo "without wine32, windows-i686 configures and ctest says why its tests are not run"
