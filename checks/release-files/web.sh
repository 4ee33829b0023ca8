# The web zip holds the site that the web build wrote, and the npm package
# its manifest, README and LICENSE, the module (the site's), its loader and
# their types.
source checks/lib.sh
source "$builds/native/packaging/release.env"

site=$builds/web/site
unzip -q "$dist/datewheel-$version-web.zip" -d "$DATEWHEEL_WORK"
expect_lines "the web zip does not hold the site's files (<) but these (>)" \
    <(cd "$site" && ls) <(ls "$DATEWHEEL_WORK/datewheel-$version-web")
diff -r "$site" "$DATEWHEEL_WORK/datewheel-$version-web" || fail "the web zip's files differ from the site"
echo "the web zip holds the site"

package=$dist/datewheel-calendar-$version.tgz
expect_lines "datewheel-calendar-$version.tgz does not hold exactly the npm package's files (<) but these (>)" \
    <(printf 'package/%s\n' LICENSE README.md calendar.d.ts calendar.js calendar.wasm package.json) \
    <(tar -tzf "$package")
tar -xzf "$package" -C "$DATEWHEEL_WORK" package/calendar.wasm
cmp "$DATEWHEEL_WORK/package/calendar.wasm" "$site"/calendar.*.wasm || fail "the npm package's module is not the site's"
echo "the npm package holds the site's module, its loader and their types"
