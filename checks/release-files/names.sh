# dist/ holds exactly the release files of the targets of cmake/targets.txt.
source checks/lib.sh
source "$builds/native/packaging/release.env"

expected=("datewheel-$version.tar.gz" "datewheel-$version-web.zip" "datewheel-calendar-$version.tgz" SHA256SUMS)
expect_files() {
    [[ $debian == - ]] || expected+=("datewheel_${version}_$debian.deb" "libdatewheel-dev_${version}_$debian.deb")
    [[ $rpm == - ]] || expected+=("datewheel-$version-1.$uname.rpm" "datewheel-devel-$version-1.$uname.rpm")
    if [[ $triple == *-mingw32 ]]; then
        expected+=("datewheel-$version-$uname-windows.zip")
    else
        expected+=("datewheel-$version-$uname-linux.tar.gz")
    fi
}
for_each_target expect_files
# The Python wheel, whose tags are those of the Python that built it, and its sdist.
wheels=("$dist/datewheel_calendar-$version"-cp3*-linux_*.whl)
[[ ${#wheels[@]} -eq 1 && -f ${wheels[0]} ]] || fail "dist/ does not hold one wheel of datewheel-calendar $version"
expected+=("$(basename "${wheels[0]}")" "datewheel-calendar-$version.tar.gz")
expect_lines "dist/ does not hold exactly the release files (<) but these (>)" \
    <(printf '%s\n' "${expected[@]}") <(cd "$dist" && ls)
echo "dist/ holds the ${#expected[@]} release files of cmake/targets.txt, and nothing else"
