# Start-up cost of the release program, checked; the examples of
# performance.md run (the start-up table with its wall times, the
# micro-benchmark built and run, and the Python package beside datetime),
# their figures not checked; and
# Lighthouse's scores and total blocking time for the web page on mobile
# and desktop (not checked: they move with the machine's load).

cmake --workflow --preset release
bench/startup.sh --check
# The Python benchmark's venv, of the wheel.
cmake --preset python >/dev/null
cmake --build --preset python >/dev/null
# performance.md's examples, run: bench/startup.sh with the wall time too,
# and the micro-benchmark's workflow and run.
docs/run-examples.sh benchmarks

echo "== Lighthouse on the web page, served as a static host would"
web_packages
cmake --preset web >/dev/null
cmake --build --preset web
CHROME_PATH=$(command -v chromium) node web/bench/lighthouse.mjs

proved "start-up within its goals; performance.md's examples print what it shows, but for their figures;" \
    "Lighthouse scores the page in English and in Arabic, on mobile and desktop, with its total blocking time"
