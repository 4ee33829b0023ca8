# The .rpms of the target $1, datewheel and datewheel-devel, are clean under
# rpmlint but for what packaging/rpmlint.toml says why: signing is the
# distributor's, the static link is by design, and there is no homepage yet.
source checks/lib.sh
source "$builds/native/packaging/release.env"

check() {
    local rpm name
    for name in datewheel datewheel-devel; do
        rpm=$dist/$name-$version-1.$uname.rpm
        [[ -f $rpm ]] || fail "no $(basename "$rpm")"
        rpmlint -c packaging/rpmlint.toml "$rpm" | tee "$DATEWHEEL_WORK/rpmlint" || true
        if grep -E '^datewheel[^ ]*: [EWI]: ' "$DATEWHEEL_WORK/rpmlint" |
            grep -vE ': [EWI]: (no-signature|statically-linked-binary|no-url-tag)( |$)'; then
            fail "rpmlint reports more than no-signature, statically-linked-binary and no-url-tag for $(basename "$rpm")"
        fi
        grep -qE '^ *[0-9]+ packages and [0-9]+ specfiles checked' "$DATEWHEEL_WORK/rpmlint" ||
            fail "rpmlint did not check $(basename "$rpm")"
        echo "$(basename "$rpm"): nothing but what packaging/rpmlint.toml allows"
    done
}
for_each_target --named "$1" check
