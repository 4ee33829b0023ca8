# The README's release build and packages on this machine: a hardened static
# PIE, its installation, its manual page and what its .deb holds; the
# library for C++, installed, and a program of its own built against it.

env -u SOURCE_DATE_EPOCH cmake --workflow --preset package
program=build/release/datewheel
readelf -hW "$program" | grep -q 'Type: *DYN' || fail "not a position-independent executable"
if readelf -lW "$program" | grep -q INTERP; then fail "not static: has INTERP"; fi
readelf -lW "$program" | grep -q GNU_RELRO || fail "no GNU_RELRO"
readelf -dW "$program" | grep -q BIND_NOW || fail "no BIND_NOW"
for file in src/calendar/calendar.cpp src/datewheel.cpp src/platform.cpp; do
    command=$(grep -F "\"file\": \"$PWD/$file\"" -B 2 build/release/compile_commands.json | grep '"command"')
    # The library as for a shared library, so that one may link it; the program's own sources as for it.
    position=-fPIE
    [[ $file == src/calendar/* ]] && position=-fPIC
    for flag in $position -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=; do
        [[ $command == *" $flag"* ]] || fail "$file is compiled without $flag"
    done
done
echo "release program: static PIE with RELRO and BIND_NOW, compiled with the hardening flags; its library -fPIC"

# What an install puts under its prefix, and the packages under /usr.
installed=(bin/datewheel share/man/man1/datewheel.1.gz share/doc/datewheel/copyright
    share/doc/datewheel/changelog.gz)
# The Debian package's alone.
debian_only=(share/lintian/overrides/datewheel)
# The library folder that the build chose (library_dir).
# shellcheck source=/dev/null
source build/release/packaging/release.env
library=(include/datewheel/calendar.hpp include/datewheel/steps.hpp include/datewheel/version.hpp "$library_dir/libdatewheel.a"
    "$library_dir/cmake/datewheel/datewheelConfig.cmake" "$library_dir/cmake/datewheel/datewheelConfigVersion.cmake"
    "$library_dir/pkgconfig/datewheel.pc")
prefix="$CI_SCRATCH/prefix"
cmake --install build/release --prefix "$prefix"
for file in "${installed[@]}" "${library[@]}"; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
[[ ! -e $prefix/share/lintian ]] || fail "an install wrote lintian's overrides, which are the Debian package's"
expect_monday "$prefix/bin/datewheel" 12/25/2000
echo "installed program names 12/25/2000 a Monday"
# Each component alone: the program with its documents, exactly, or the
# library under include/ and its library folder, and nothing else.
for component in program library; do
    cmake --install build/release --prefix "$CI_SCRATCH/$component" --component "$component" >/dev/null
done
diff <(printf '%s\n' "${installed[@]}" | LC_ALL=C sort) \
    <(cd "$CI_SCRATCH/program" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "--component program installs other files than the program's"
for file in "${library[@]}"; do
    [[ -f $CI_SCRATCH/library/$file ]] || fail "--component library did not install $file"
done
if (cd "$CI_SCRATCH/library" && find . -type f | grep -v -e '^\./include/datewheel/' -e "^\./$library_dir/"); then
    fail "--component library installs files beyond the library's"
fi
echo "--component program and --component library each install theirs alone"
# What the installed package says a program needs: C++20, the include
# folder and the library, and no flag of this build's own.
if grep -E -- 'INTERFACE_(LINK|COMPILE)_OPTIONS|(^|[[:space:]";])-[fWD][A-Za-z_]' \
    "$prefix/$library_dir/cmake/datewheel/"*.cmake "$prefix/$library_dir/pkgconfig/datewheel.pc"; then
    fail "the installed CMake package passes on flags of this project's build"
fi
build_example_against "$CI_SCRATCH/example" "$prefix"

man --warnings -l man/datewheel.1 >/dev/null 2>"$CI_SCRATCH/man-warnings"
if [[ -s $CI_SCRATCH/man-warnings ]]; then
    cat "$CI_SCRATCH/man-warnings" >&2
    fail "the manual page has warnings"
fi
echo "manual page renders without warnings"

deb=$(ls build/release/datewheel_*.deb)
dpkg-deb --contents "$deb" | tee "$CI_SCRATCH/contents"
for file in "${installed[@]}" "${debian_only[@]}"; do
    grep -q " \./usr/$file\$" "$CI_SCRATCH/contents" || fail "not in $deb: /usr/$file"
done
dev=$(ls build/release/libdatewheel-dev_*.deb)
dpkg-deb --contents "$dev" | tee "$CI_SCRATCH/dev-contents"
for file in "${library[@]}"; do
    grep -q " \./usr/$file\$" "$CI_SCRATCH/dev-contents" || fail "not in $dev: /usr/$file"
done
rpm -qlvp build/release/datewheel-*.rpm

proved "the release program is a hardened static PIE; it installs with its manual page," \
    "changelog and copyright, its .deb holds them and lintian's overrides under /usr; each installs alone" \
    "as its component; the library installs" \
    "with its headers, CMake package and datewheel.pc, libdatewheel-dev holds them, and the example program" \
    "builds against the installed tree with find_package and with pkg-config, and prints what it should"
