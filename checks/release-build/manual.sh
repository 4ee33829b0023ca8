# The manual page renders without a warning.
source checks/lib.sh

man --warnings -l man/datewheel.1 >/dev/null 2>"$DATEWHEEL_WORK/warnings"
if [[ -s $DATEWHEEL_WORK/warnings ]]; then
    cat "$DATEWHEEL_WORK/warnings" >&2
    fail "the manual page has warnings"
fi
echo "manual page renders without warnings"
