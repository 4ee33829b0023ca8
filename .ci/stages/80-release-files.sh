# packaging/dist.sh: every release file, reproducible, clean under lintian
# and rpmlint, each program built for the machine its name says and naming
# 12/25/2000 a Monday there, and the source tarball building on its own.

echo "== packaging/dist.sh in two clean clones in different folders"
clone one/datewheel
clone two/another-name
(cd "$CI_SCRATCH/one/datewheel" && env -u SOURCE_DATE_EPOCH packaging/dist.sh)
(cd "$CI_SCRATCH/two/another-name" && env -u SOURCE_DATE_EPOCH packaging/dist.sh "$CI_SCRATCH/two/out" >/dev/null)
dist=$CI_SCRATCH/one/datewheel/dist
diff "$dist/SHA256SUMS" "$CI_SCRATCH/two/out/SHA256SUMS" || fail "two runs of dist.sh differ"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS)
echo "identical SHA256SUMS from both runs, and sha256sum -c passes"

echo "== every file of the table, and nothing else"
version=$(sed -n 's/^version=//p' "$CI_SCRATCH/one/datewheel/build/dist/release/packaging/release.env")
expected=("datewheel-$version.tar.gz" SHA256SUMS
    "datewheel-$version-1.x86_64.rpm" "datewheel-$version-1.aarch64.rpm")
for arch in amd64 arm64 armhf i386 riscv64 s390x; do expected+=("datewheel_${version}_$arch.deb"); done
for arch in x86_64 aarch64 armv7l i686 riscv64 s390x; do expected+=("datewheel-$version-$arch-linux.tar.gz"); done
for arch in x86_64 i686; do expected+=("datewheel-$version-$arch-windows.zip"); done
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
    # is no homepage yet.
    if grep -E '^datewheel[^ ]*: [EWI]: ' "$CI_SCRATCH/rpmlint" |
        grep -vE ': [EWI]: (no-signature|statically-linked-binary|no-url-tag)( |$)'; then
        fail "rpmlint reports more than no-signature, statically-linked-binary and no-url-tag"
    fi
done

echo "== the packages install: the amd64 .deb on this machine, the x86_64 .rpm into an empty root"
dpkg -i "$dist/datewheel_${version}_amd64.deb"
expect_monday /usr/bin/datewheel 12/25/2000
man -w datewheel >/dev/null || fail "no manual page for datewheel after installing the .deb"
dpkg -r datewheel
[[ ! -e /usr/bin/datewheel ]] || fail "dpkg -r left /usr/bin/datewheel"
mkdir "$CI_SCRATCH/rpm-root"
rpm --root "$CI_SCRATCH/rpm-root" --initdb
# No dependencies to check in an empty root: the program needs no library.
rpm --root "$CI_SCRATCH/rpm-root" -i --nodeps "$dist/datewheel-$version-1.x86_64.rpm" 2>/dev/null
expect_monday "$CI_SCRATCH/rpm-root/usr/bin/datewheel" 12/25/2000
echo "the .deb installs and removes, and the .rpm installs, a program that names 12/25/2000 a Monday"

echo "== each program: built for the machine of its name, and a Monday there"
unpacked=$CI_SCRATCH/unpacked-programs
mkdir "$unpacked"
# By the <arch> of the file name: readelf's class, byte order and machine,
# and the emulator.
declare -A elf=(
    [x86_64]="ELF64 little Advanced Micro Devices X86-64"
    [aarch64]="ELF64 little AArch64"
    [armv7l]="ELF32 little ARM"
    [i686]="ELF32 little Intel 80386"
    [riscv64]="ELF64 little RISC-V"
    [s390x]="ELF64 big IBM S/390"
)
declare -A emulator=([x86_64]="" [aarch64]=qemu-aarch64 [armv7l]=qemu-arm [i686]=qemu-i386
    [riscv64]=qemu-riscv64 [s390x]=qemu-s390x)
for arch in "${!elf[@]}"; do
    tar -xzf "$dist/datewheel-$version-$arch-linux.tar.gz" -C "$unpacked"
    folder=$unpacked/datewheel-$version-$arch-linux
    diff <(printf '%s\n' LICENSE README.md datewheel datewheel.1) <(LC_ALL=C ls "$folder") ||
        fail "$arch tarball: not the program, its manual page, LICENSE and README.md"
    program=$folder/datewheel
    read -r class order machine <<<"${elf[$arch]}"
    header=$(readelf -hW "$program")
    grep -q "Class: *$class\$" <<<"$header" && grep -q "Data: .*$order endian" <<<"$header" &&
        grep -q "Machine: *$machine\$" <<<"$header" || fail "$arch: the program is not $class $order-endian $machine"
    if [[ $arch == armv7l ]]; then
        grep -q 'Flags:.*hard-float' <<<"$header" || fail "armv7l: not the hard-float ABI"
    fi
    expect_monday ${emulator[$arch]} "$program" 12/25/2000
    echo "$arch: $class $order-endian $machine, names 12/25/2000 a Monday${emulator[$arch]:+ under ${emulator[$arch]}}"
done
declare -A pe=([x86_64]=pei-x86-64 [i686]=pei-i386)
for arch in "${!pe[@]}"; do
    unzip -q "$dist/datewheel-$version-$arch-windows.zip" -d "$unpacked"
    folder=$unpacked/datewheel-$version-$arch-windows
    diff <(printf '%s\n' LICENSE.txt README.txt datewheel.exe) <(LC_ALL=C ls "$folder") ||
        fail "$arch zip: not datewheel.exe, LICENSE.txt and README.txt"
    for text in LICENSE.txt README.txt; do
        [[ $(grep -c $'\r$' "$folder/$text") == $(wc -l <"$folder/$text") ]] || fail "$arch zip: $text has a line without CRLF"
    done
    objdump -f "$folder/datewheel.exe" | grep -q "file format ${pe[$arch]}\$" || fail "$arch: datewheel.exe is not ${pe[$arch]}"
    expect_monday env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wine "$folder/datewheel.exe" 12/25/2000
    echo "$arch Windows: ${pe[$arch]}, names 12/25/2000 a Monday under wine"
done

echo "== the source tarball, unpacked elsewhere, passes the README's two commands"
mkdir "$CI_SCRATCH/unpacked-sources"
tar -xzf "$dist/datewheel-$version.tar.gz" -C "$CI_SCRATCH/unpacked-sources"
top=("$CI_SCRATCH"/unpacked-sources/*)
[[ ${#top[@]} -eq 1 && ${top[0]} == */datewheel-* && ! -e ${top[0]}/.git && ! -e ${top[0]}/build ]] ||
    fail "the tarball is not one datewheel-<version>/ folder of sources"
(cd "${top[0]}" && cmake --workflow --preset release && expect_monday build/release/datewheel 12/25/2000 &&
    cmake --workflow --preset test)

proved "dist.sh writes every release file reproducibly; every .deb is lintian-clean and every .rpm" \
    "rpmlint-clean; the amd64 .deb and x86_64 .rpm install; every program has the machine type of its name and names 12/25/2000 a Monday;" \
    "the source tarball builds and passes the tests"
