# The source tarball is one folder datewheel-<version>/ of sources, and,
# unpacked elsewhere, passes the README's two commands.
source checks/lib.sh
source "$builds/native/packaging/release.env"

tar -xzf "$dist/datewheel-$version.tar.gz" -C "$DATEWHEEL_WORK"
top=("$DATEWHEEL_WORK"/*)
[[ ${#top[@]} -eq 1 && ${top[0]} == */datewheel-$version && ! -e ${top[0]}/.git && ! -e ${top[0]}/build ]] ||
    fail "the tarball is not one datewheel-$version/ folder of sources: ${top[*]}"
cd "${top[0]}"
cmake --workflow --preset release
expect_monday build/release/datewheel 12/25/2000
cmake --workflow --preset test
echo "the source tarball builds, names 12/25/2000 a Monday and passes its tests"
