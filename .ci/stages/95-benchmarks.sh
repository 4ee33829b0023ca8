# Start-up cost of the release program, checked; the micro-benchmark, built
# and run briefly, and Lighthouse's scores for the web page on mobile and
# desktop (neither checked).

cmake --workflow --preset release
bench/startup.sh --check
cmake --workflow --preset bench
build/bench/bench/calendar_bench --benchmark_min_time=0.05

echo "== Lighthouse on the web page, served as a static host would"
web_packages
cmake --preset web >/dev/null
cmake --build --preset web
CHROME_PATH=$(command -v chromium) node web/bench/lighthouse.mjs

proved "start-up within its goals; the micro-benchmark builds and runs; Lighthouse scores the page in English" \
    "and in Arabic, on mobile and desktop"
