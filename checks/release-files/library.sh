# The library packages of the target $1, libdatewheel-dev and
# datewheel-devel, each hold exactly the library's files of
# checks/installed-files.sh, in the library folder of its kind of system.
source checks/lib.sh
source "$builds/native/packaging/release.env"

check() {
    # library_dir and rpm_library_dir, as the target's build chose them
    source "$builds/$target/packaging/release.env"
    local file
    if [[ $debian != - ]]; then
        file=libdatewheel-dev_${version}_$debian.deb
        expect_lines "$file does not hold exactly these files (<) but these (>)" \
            <(installed_files deb-library "$library_dir") \
            <(deb_files "$dist/$file")
        echo "$file holds the library"
    fi
    if [[ $rpm != - ]]; then
        file=datewheel-devel-$version-1.$uname.rpm
        expect_lines "$file does not hold exactly these files (<) but these (>)" \
            <(installed_files rpm-library "$rpm_library_dir") \
            <(rpm_files "$dist/$file")
        echo "$file holds the library"
    fi
}
for_each_target --named "$1" check
