# The release's Python wheel installs into a fresh venv with no network, and
# names 12/25/2000 a Monday there.
source checks/lib.sh
source "$builds/native/packaging/release.env"

wheels=("$dist/datewheel_calendar-$version"-cp3*-linux_*.whl)
[[ ${#wheels[@]} -eq 1 && -f ${wheels[0]} ]] || fail "dist/ does not hold one wheel of datewheel-calendar $version"
timeout 120 "$builds/python/venv/bin/python" -m venv "$DATEWHEEL_WORK/venv"
timeout 120 "$DATEWHEEL_WORK/venv/bin/pip" install -q --no-index --disable-pip-version-check "${wheels[0]}" ||
    fail "pip cannot install $(basename "${wheels[0]}") offline into a fresh venv"
diff <(echo Monday) <(cd "$DATEWHEEL_WORK" &&
    timeout 30 venv/bin/python -c 'import datewheel; print(datewheel.weekday_of("12/25/2000"))') ||
    fail "the wheel, installed, does not name 12/25/2000 a Monday"
echo "$(basename "${wheels[0]}"), installed offline into a fresh venv, names 12/25/2000 a Monday"
