# The .debs of the target $1, datewheel and libdatewheel-dev, are clean under
# lintian --pedantic -I.
source checks/lib.sh
source "$builds/native/packaging/release.env"

check() {
    local deb name
    for name in datewheel libdatewheel-dev; do
        deb=$dist/${name}_${version}_$debian.deb
        [[ -f $deb ]] || fail "no $(basename "$deb")"
        lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' |
            tee "$DATEWHEEL_WORK/lintian" || true
        [[ ! -s $DATEWHEEL_WORK/lintian ]] || fail "lintian reports tags for $(basename "$deb")"
        echo "$(basename "$deb"): no tags"
    done
}
for_each_target --named "$1" check
