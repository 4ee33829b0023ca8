# Start-up cost of the release program, checked, and the examples of
# performance.md run (the start-up table with its wall times, and the
# micro-benchmark built and run), their figures not checked (ctest --preset
# benchmarks); and Lighthouse's scores and total blocking time for the web
# page on mobile and desktop (not checked: they move with the machine's
# load).

cmake --preset release >/dev/null
ctest --preset benchmarks

echo "== Lighthouse on the web page, served as a static host would"
web/install-packages.sh
cmake --preset web >/dev/null
cmake --build --preset web
CHROME_PATH=$(command -v chromium) node web/bench/lighthouse.mjs

proved "start-up within its goals; performance.md's examples print what it shows, but for their figures;" \
    "Lighthouse scores the page in English and in Arabic, on mobile and desktop, with its total blocking time"
