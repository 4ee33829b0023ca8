# The packages of this build, as `cmake --workflow --preset package` makes
# them (made here again, by cpack into a folder of the check's own): each
# .deb and .rpm holds exactly its files of checks/installed-files.sh.
source checks/lib.sh
# library_dir and rpm_library_dir, as the build chose them
source "$DATEWHEEL_BUILD_DIR/packaging/release.env"

packages=$DATEWHEEL_WORK/packages
cpack --config "$DATEWHEEL_BUILD_DIR/CPackConfig.cmake" -B "$packages" >"$DATEWHEEL_WORK/cpack.log" ||
    { cat "$DATEWHEEL_WORK/cpack.log"; fail "cpack failed"; }

expect_package() {  # package file, what it is (installed_files), library folder
    local file=$packages/$1
    [[ -f $file ]] || fail "cpack made no $1"
    expect_lines "$1 does not hold exactly these files (<) but these (>)" \
        <(installed_files "$2" "${3:-}") <("${2%%-*}_files" "$file")
    echo "$1 holds what it should"
}
native() { native_debian=$debian native_uname=$uname; }
for_each_target --first native
expect_package "datewheel_${version}_$native_debian.deb" deb
expect_package "libdatewheel-dev_${version}_$native_debian.deb" deb-library "$library_dir"
command -v rpmbuild >/dev/null || not_run "the .rpm packages: there is no rpmbuild here (apt-get install rpm)"
expect_package "datewheel-$version-1.$native_uname.rpm" rpm
expect_package "datewheel-devel-$version-1.$native_uname.rpm" rpm-library "$rpm_library_dir"
