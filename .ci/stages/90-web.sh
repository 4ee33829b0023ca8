# The web page: the calendar compiled to WebAssembly, the site, and its tests
# in Chromium and Firefox ESR (headless) and WebKitGTK (under Xvfb, which
# its tests start and stop), served by the tests' own server and by
# Python's; and what Orca, the screen reader, says of it in Chromium and
# Firefox (each with a window under Xvfb, with a D-Bus session and the
# accessibility bus, which the test starts and stops).

web_packages
cmake --workflow --preset web --fresh
site=build/web/site
# The module is named by its contents: exactly one calendar.<hash>.wasm.
modules=("$site"/calendar.*.wasm)
[[ ${#modules[@]} -eq 1 && -f ${modules[0]} ]] || fail "the site has not exactly one module: ${modules[*]}"
module_bytes=$(stat -c %s "${modules[0]}")
echo "site: $(du -cb "$site"/* | tail -n 1 | cut -f 1) bytes; module $(basename "${modules[0]}"): $module_bytes bytes"

echo "== the page from python3 -m http.server"
python3 -u -m http.server 0 --bind 127.0.0.1 -d "$site" >"$CI_SCRATCH/http.log" 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
    # "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$CI_SCRATCH/http.log")
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || fail "python3 -m http.server did not start"
DATEWHEEL_ORIGIN=http://127.0.0.1:$port ctest --test-dir build/web -R 'web\.((firefox|webkit)\.)?answers$' \
    --output-on-failure

echo "== timings (a few runs; not checked)"
for engine in chromium firefox webkit; do
    DATEWHEEL_ENGINE=$engine node web/bench/timing.mjs 5
done

proved "the module agrees with the native library over years -3000..3000 and a sample of the range;" \
    "the page passes its tests in Chromium, Firefox ESR and WebKitGTK (answers, also served by Python's" \
    "http.server), in sixteen languages, reflowing at 320 px, and answers offline and across releases in all" \
    "three; axe finds no violation; a first visit fits its budget; through Orca over AT-SPI, with real keys," \
    "Orca says what a person should hear in Chromium and Firefox: each weekday once, each problem once and in" \
    "the page's language, each day by its whole date once, the date shown after Back"
