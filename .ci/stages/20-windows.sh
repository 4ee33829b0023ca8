# Windows, each target of cmake/targets.txt that runs under wine: cross-built
# with MinGW-w64, the whole test suite run under wine64 (64-bit) or wine32
# (32-bit, where the kernel can run 32-bit x86 code), arguments passed as
# UTF-16.

# A machine with wine64 but no wine32 (what `apt-get install wine wine64`
# gives) has no loader for 32-bit programs: the 32-bit preset configures
# there all the same, and ctest's own report says why its tests do not run.
# wine64 stands in for the missing loader.
echo "== windows-i686 with no 32-bit wine"
DATEWHEEL_TARGET=windows-i686 cmake --preset cross -B "$CI_SCRATCH/no-wine32" -DDATEWHEEL_WINE=/usr/lib/wine/wine64 >/dev/null
ctest --test-dir "$CI_SCRATCH/no-wine32" | tee "$CI_SCRATCH/no-wine32.log"
grep -q 'tests not run: /usr/lib/wine/wine64 is not a 32-bit x86 program' "$CI_SCRATCH/no-wine32.log" ||
    fail "ctest does not say why the tests of windows-i686 are not run without wine32"
echo "without wine32, windows-i686 configures and ctest says why its tests are not run"

test_cross_targets 'wine*'
