# Windows, 64-bit and 32-bit: cross-built with MinGW-w64, the whole test
# suite run under wine.

for preset in windows windows-i686; do
    echo "== $preset: MinGW-w64 build, tests under wine"
    cmake --workflow --preset "$preset" --fresh
done

proved "the test suite passes on Windows x86-64 and i686 under wine, arguments passed as UTF-16"
