# packaging/dist.sh: every release file, reproducible, clean under lintian
# and rpmlint, each program built for the machine its name says and naming
# 12/25/2000 a Monday there, the web zip and the npm package holding what
# the web build made, the Python wheel installing offline, and the source
# tarball building on its own.

echo "== packaging/dist.sh in two clean clones in different folders"
clone one/datewheel
clone two/another-name
# The web build's npm packages (esbuild ships the page), pinned: this
# checkout's, which both clones share.
web_packages >/dev/null
ln -s "$PWD/web/node_modules" "$CI_SCRATCH/one/datewheel/web/node_modules"
ln -s "$PWD/web/node_modules" "$CI_SCRATCH/two/another-name/web/node_modules"
# Both at once: much of a run is serial (each target's configure step, the
# packing), so the two share the cores better than one after the other.
(cd "$CI_SCRATCH/two/another-name" && env -u SOURCE_DATE_EPOCH packaging/dist.sh "$CI_SCRATCH/two/out" \
    >"$CI_SCRATCH/two.log" 2>&1) &
second=$!
(cd "$CI_SCRATCH/one/datewheel" && env -u SOURCE_DATE_EPOCH packaging/dist.sh)
wait "$second" || { tail -n 30 "$CI_SCRATCH/two.log"; fail "dist.sh failed in the second clone"; }
dist=$CI_SCRATCH/one/datewheel/dist
diff "$dist/SHA256SUMS" "$CI_SCRATCH/two/out/SHA256SUMS" || fail "two runs of dist.sh differ"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS)
echo "identical SHA256SUMS from both runs, and sha256sum -c passes"

echo "== every file of cmake/targets.txt, and nothing else"
builds=$CI_SCRATCH/one/datewheel/build/dist
version=$(sed -n 's/^version=//p' "$builds/release/packaging/release.env")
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
# The Python wheel, whose tags are those of the Python that built it.
wheels=("$dist/datewheel_calendar-$version"-cp3*-linux_*.whl)
[[ ${#wheels[@]} -eq 1 && -f ${wheels[0]} ]] || fail "dist/ does not hold one wheel of datewheel-calendar $version"
expected+=("$(basename "${wheels[0]}")" "datewheel-calendar-$version.tar.gz")
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(cd "$dist" && LC_ALL=C ls) ||
    fail "dist/ does not hold exactly the release files"

echo "== lintian --pedantic -I on every .deb"
for deb in "$dist"/*.deb; do
    lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' |
        tee "$CI_SCRATCH/lintian" || true
    [[ ! -s $CI_SCRATCH/lintian ]] || fail "lintian reports tags for $(basename "$deb")"
    echo "$(basename "$deb"): no tags"
done

echo "== rpmlint on every .rpm"
for rpm in "$dist"/*.rpm; do
    rpmlint -c packaging/rpmlint.toml "$rpm" | tee "$CI_SCRATCH/rpmlint" || true
    # Signing is the distributor's, the static link is by design, and there
    # is no homepage yet (packaging/rpmlint.toml filters what it says why).
    if grep -E '^datewheel[^ ]*: [EWI]: ' "$CI_SCRATCH/rpmlint" |
        grep -vE ': [EWI]: (no-signature|statically-linked-binary|no-url-tag)( |$)'; then
        fail "rpmlint reports more than no-signature, statically-linked-binary and no-url-tag"
    fi
done

# This machine's own target: the table's first line.
native() { native_uname=$uname native_debian=$debian; }
for_each_target --first native
echo "== the packages install: the $native_debian .deb on this machine, the $native_uname .rpm into an empty root"
dpkg -i "$dist/datewheel_${version}_$native_debian.deb"
expect_monday /usr/bin/datewheel 12/25/2000
man -w datewheel >/dev/null || fail "no manual page for datewheel after installing the .deb"
dpkg -r datewheel
[[ ! -e /usr/bin/datewheel ]] || fail "dpkg -r left /usr/bin/datewheel"
mkdir "$CI_SCRATCH/rpm-root"
rpm --root "$CI_SCRATCH/rpm-root" --initdb
# No dependencies to check in an empty root: the program needs no library.
rpm --root "$CI_SCRATCH/rpm-root" -i --nodeps "$dist/datewheel-$version-1.$native_uname.rpm" 2>/dev/null
expect_monday "$CI_SCRATCH/rpm-root/usr/bin/datewheel" 12/25/2000
echo "the .deb installs and removes, and the .rpm installs, a program that names 12/25/2000 a Monday"

echo "== libdatewheel-dev and datewheel-devel: the library for C++, in every package"
# What each holds: the headers, the static library, the CMake package and
# the pkg-config file, in the library folder of its kind of system.
library_files() {  # library folder
    printf '%s\n' include/datewheel/calendar.hpp include/datewheel/version.hpp \
        include/datewheel/date.hpp include/datewheel/date_parts.hpp include/datewheel/reading.hpp \
        include/datewheel/steps.hpp include/datewheel/weekday.hpp include/datewheel/detail/cxx20.hpp \
        include/datewheel/detail/date_text.hpp include/datewheel/detail/day_arithmetic.hpp \
        include/datewheel/detail/precondition.hpp "$1/libdatewheel.a" \
        "$1/cmake/datewheel/datewheelConfig.cmake" "$1/cmake/datewheel/datewheelConfigVersion.cmake" \
        "$1/cmake/datewheel/datewheelTargets.cmake" "$1/cmake/datewheel/datewheelTargets-release.cmake" \
        "$1/pkgconfig/datewheel.pc"
}
check_library_packages() {
    # library_dir and rpm_library_dir, as the target's build chose them
    # shellcheck source=/dev/null
    source "$builds/$preset/packaging/release.env"
    if [[ $debian != - ]]; then
        diff <({ library_files "$library_dir"; printf '%s\n' share/doc/libdatewheel-dev/changelog.gz \
            share/doc/libdatewheel-dev/copyright; } | LC_ALL=C sort) \
            <(dpkg-deb --contents "$dist/libdatewheel-dev_${version}_$debian.deb" | grep -v '/$' |
                sed 's|.* \./usr/||' | LC_ALL=C sort) ||
            fail "libdatewheel-dev_${version}_$debian.deb does not hold exactly the library's files"
    fi
    if [[ $rpm != - ]]; then
        diff <({ library_files "$rpm_library_dir"; printf '%s\n' share/doc/datewheel-devel/changelog.gz \
            share/doc/datewheel-devel/copyright; } | LC_ALL=C sort) \
            <(rpm -qlp "$dist/datewheel-devel-$version-1.$uname.rpm" | grep -v '/datewheel$' | grep -v '/detail$' |
                grep -v '/datewheel-devel$' | sed 's|^/usr/||' | LC_ALL=C sort) ||
            fail "datewheel-devel-$version-1.$uname.rpm does not hold exactly the library's files"
    fi
}
for_each_target check_library_packages
echo "every libdatewheel-dev and datewheel-devel holds the headers, libdatewheel.a, the CMake package and datewheel.pc"

# Installed on this machine, the library serves a program of its own, found
# as any installed library is: by CMake with no hint, and by pkg-config.
dpkg -i "$dist/datewheel_${version}_$native_debian.deb" "$dist/libdatewheel-dev_${version}_$native_debian.deb"
build_example_against "$CI_SCRATCH/example-usr"
dpkg -r libdatewheel-dev datewheel
[[ ! -e /usr/include/datewheel ]] || fail "dpkg -r left /usr/include/datewheel"
echo "the $native_debian libdatewheel-dev installs, and a program of its own builds against it with CMake and pkg-config"

echo "== each program: built for the machine of its name, and a Monday there"
unpacked=$CI_SCRATCH/unpacked-programs
mkdir "$unpacked"
not_run=()
check_program() {
    local folder program what
    if [[ $triple == *-mingw32 ]]; then
        unzip -q "$dist/datewheel-$version-$uname-windows.zip" -d "$unpacked"
        folder=$unpacked/datewheel-$version-$uname-windows
        program=$folder/datewheel.exe
        diff <(printf '%s\n' LICENSE.txt README.txt datewheel.exe) <(LC_ALL=C ls "$folder") ||
            fail "$uname zip: not datewheel.exe, LICENSE.txt and README.txt"
        for text in LICENSE.txt README.txt; do
            [[ $(grep -c $'\r$' "$folder/$text") == $(wc -l <"$folder/$text") ]] ||
                fail "$uname zip: $text has a line without CRLF"
        done
        objdump -f "$program" | grep -q "file format $machine\$" || fail "$uname: datewheel.exe is not $machine"
        what="$uname Windows: $machine"
    else
        tar -xzf "$dist/datewheel-$version-$uname-linux.tar.gz" -C "$unpacked"
        folder=$unpacked/datewheel-$version-$uname-linux
        program=$folder/datewheel
        diff <(printf '%s\n' LICENSE README.md datewheel datewheel.1) <(LC_ALL=C ls "$folder") ||
            fail "$uname tarball: not the program, its manual page, LICENSE and README.md"
        # readelf's class, byte order and machine.
        read -r class order elf_machine <<<"$machine"
        header=$(readelf -hW "$program")
        grep -q "Class: *$class\$" <<<"$header" && grep -q "Data: .*$order endian" <<<"$header" &&
            grep -q "Machine: *$elf_machine\$" <<<"$header" ||
            fail "$uname: the program is not $class $order-endian $elf_machine"
        if [[ $triple == *gnueabihf ]]; then
            grep -q 'Flags:.*hard-float' <<<"$header" || fail "$uname: not the hard-float ABI"
        fi
        # Static: it needs no loader and no library on the machine it runs on.
        if readelf -lW "$program" | grep -q INTERP; then fail "$uname: not static, has INTERP"; fi
        what="$uname Linux: static $class $order-endian $elf_machine"
    fi
    # How its build runs its programs here, if anything can.
    # shellcheck source=/dev/null
    source "$builds/$preset/packaging/release.env"
    if [[ $runs != ON ]]; then
        not_run+=("$preset ($not_run_reason)")
        echo "!!! NOT RUN: $what, not run: $not_run_reason" >&2
        return 0
    fi
    expect_monday "${emulator[@]}" "$program" 12/25/2000
    echo "$what, names 12/25/2000 a Monday${emulator[*]:+ under ${emulator[*]}}"
}
for_each_target check_program

echo "== the web zip and the npm package, as the web build makes them"
unzip -q "$dist/datewheel-$version-web.zip" -d "$unpacked"
diff <(cd "$builds/web/site" && LC_ALL=C ls) <(LC_ALL=C ls "$unpacked/datewheel-$version-web") ||
    fail "the web zip does not hold the site's files"
diff -r "$builds/web/site" "$unpacked/datewheel-$version-web" || fail "the web zip's files differ from the site"
echo "the web zip holds the site"
# The npm package: its manifest, README and LICENSE, the module (the
# site's), its loader and their types.
diff <(printf 'package/%s\n' LICENSE README.md calendar.d.ts calendar.js calendar.wasm package.json) \
    <(tar -tzf "$dist/datewheel-calendar-$version.tgz" | LC_ALL=C sort) ||
    fail "datewheel-calendar-$version.tgz does not hold exactly the npm package's files"
tar -xzf "$dist/datewheel-calendar-$version.tgz" -C "$unpacked" package/calendar.wasm
cmp "$unpacked/package/calendar.wasm" "$builds"/web/site/calendar.*.wasm ||
    fail "the npm package's module is not the site's"
echo "the npm package holds the site's module, its loader and their types"

echo "== the Python wheel, installed into a fresh venv with no network"
"$builds/python/venv/bin/python" -m venv "$CI_SCRATCH/python-venv"
"$CI_SCRATCH/python-venv/bin/pip" install -q --no-index --disable-pip-version-check "${wheels[0]}"
diff <(echo Monday) <(cd "$CI_SCRATCH" &&
    python-venv/bin/python -c 'import datewheel; print(datewheel.weekday_of("12/25/2000"))') ||
    fail "the wheel, installed, does not name 12/25/2000 a Monday"
echo "$(basename "${wheels[0]}"), installed offline into a fresh venv, names 12/25/2000 a Monday"

echo "== the source tarball, unpacked elsewhere, passes the README's two commands"
mkdir "$CI_SCRATCH/unpacked-sources"
tar -xzf "$dist/datewheel-$version.tar.gz" -C "$CI_SCRATCH/unpacked-sources"
top=("$CI_SCRATCH"/unpacked-sources/*)
[[ ${#top[@]} -eq 1 && ${top[0]} == */datewheel-* && ! -e ${top[0]}/.git && ! -e ${top[0]}/build ]] ||
    fail "the tarball is not one datewheel-<version>/ folder of sources"
(cd "${top[0]}" && cmake --workflow --preset release && expect_monday build/release/datewheel 12/25/2000 &&
    cmake --workflow --preset test)

if ((${#not_run[@]} > 0)); then
    ran="every program has the machine type of its name, and names 12/25/2000 a Monday but for those NOT run: ${not_run[*]}"
else
    ran="every program has the machine type of its name and names 12/25/2000 a Monday"
fi
proved "dist.sh writes every release file reproducibly; every .deb is lintian-clean and every .rpm" \
    "rpmlint-clean; the $native_debian .deb and $native_uname .rpm install; every libdatewheel-dev and" \
    "datewheel-devel holds the library, and the $native_debian one serves the example program; $ran;" \
    "the web zip holds the site, and the npm package its module; the Python wheel installs offline and answers; the source tarball builds and passes the tests"
