# This machine's packages install, each into a root of its own rather than
# into this system (which other builds here may share): the .deb with dpkg
# into an empty dpkg root, where its program names 12/25/2000 a Monday, man
# finds its manual page, and dpkg removes it again; the .rpm with rpm into an
# empty root, where its program names 12/25/2000 a Monday; and the .deb with
# libdatewheel-dev, which serves the example program of docs/library.md,
# found as an installed library is, in the standard places under the root.
source checks/lib.sh
source "$builds/native/packaging/release.env"

native() { native_debian=$debian native_uname=$uname; }
for_each_target --first native

root=$DATEWHEEL_WORK/deb-root
mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers}
touch "$root/var/lib/dpkg/status"
deb=$dist/datewheel_${version}_$native_debian.deb
dev=$dist/libdatewheel-dev_${version}_$native_debian.deb
dpkg --root="$root" -i "$deb"
expect_monday "$root/usr/bin/datewheel" 12/25/2000
man -M "$root/usr/share/man" -w datewheel >/dev/null || fail "no manual page for datewheel after installing the .deb"
dpkg --root="$root" -r datewheel
[[ ! -e $root/usr/bin/datewheel ]] || fail "dpkg -r left /usr/bin/datewheel"
echo "the $native_debian .deb installs and removes, and its program names 12/25/2000 a Monday"

rpm_root=$DATEWHEEL_WORK/rpm-root
mkdir "$rpm_root"
rpm --root "$rpm_root" --initdb
# No dependencies to check in an empty root: the program needs no library.
rpm --root "$rpm_root" -i --nodeps "$dist/datewheel-$version-1.$native_uname.rpm" 2>/dev/null
expect_monday "$rpm_root/usr/bin/datewheel" 12/25/2000
echo "the $native_uname .rpm installs a program that names 12/25/2000 a Monday"

dpkg --root="$root" -i "$deb" "$dev"
build_example_against "$DATEWHEEL_WORK/example" --root "$root"
dpkg --root="$root" -r libdatewheel-dev datewheel
[[ ! -e $root/usr/include/datewheel ]] || fail "dpkg -r left /usr/include/datewheel"
echo "the $native_debian libdatewheel-dev installs, and a program of its own builds against it with CMake and pkg-config"
