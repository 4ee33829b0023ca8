# The web page: the calendar compiled to WebAssembly, the site, and its tests
# in Chromium and Firefox ESR (headless) and WebKitGTK (under Xvfb, which
# its tests start and stop), served by the tests' own server and by
# Python's; and what Orca, the screen reader, says of it in Chromium and
# Firefox (each with a window under Xvfb, with a D-Bus session and the
# accessibility bus, which the test starts and stops).

web/install-packages.sh
cmake --preset web --fresh
cmake --build --preset web
# As many tests at once as this run may use cores (nproc heeds taskset).
ctest --preset web -j "$(nproc)"
report_not_run build/web

echo "== timings (a few runs; not checked)"
for engine in chromium firefox webkit; do
    DATEWHEEL_ENGINE=$engine node web/bench/timing.mjs 5
done

proved "the module agrees with the native library over years -3000..3000 and a sample of the range;" \
    "the page passes its tests in Chromium, Firefox ESR and WebKitGTK (answers, also served by Python's" \
    "http.server), in sixteen languages, reflowing at 320 px, and answers offline and across releases in all" \
    "three; axe finds no violation; a first visit fits its budget; through Orca over AT-SPI, with real keys," \
    "Orca says what a person should hear in Chromium and Firefox: each weekday once, each problem once and in" \
    "the page's language, each day by its whole date once, the date shown after Back${not_run:+, but for what was NOT run}"
