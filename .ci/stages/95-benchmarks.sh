# Start-up cost of the release program, checked, and the examples of
# performance.md run (the start-up table with its wall times, and the
# micro-benchmark built and run), their figures not checked (ctest --preset
# benchmarks); the npm package's benchmark in node, against this version
# itself (performance.md compares it with 1.1.0, which CI does not build);
# and Lighthouse's scores and total blocking time for the web page on mobile
# and desktop, each beside those of a page of one heading and one paragraph
# served the same way, the machine's floor (not checked: they move with the
# machine's load).

cmake --preset release >/dev/null
ctest --preset benchmarks

echo "== the web build"
web/install-packages.sh
cmake --preset web >/dev/null
cmake --build --preset web
echo "== the npm package in node, against itself (figures not checked)"
timeout 300 node web/bench/calendar.mjs build/web/datewheel-calendar --rounds 3

echo "== Lighthouse on the web page, served as a static host would, beside the floor"
CHROME_PATH=$(command -v chromium) node web/bench/lighthouse.mjs --floor

proved "start-up within its goals; performance.md's examples print what it shows, but for their figures;" \
    "the npm package's benchmark runs;" \
    "Lighthouse scores the page in English and in Arabic, on mobile and desktop, with its total blocking time," \
    "each beside the floor of a page of one heading and one paragraph"
