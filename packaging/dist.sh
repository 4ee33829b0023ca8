#!/usr/bin/env bash
# Builds datewheel for every target and writes the release files into DIR
# (default dist/):
#
#   packaging/dist.sh [DIR]
#
#   datewheel-<version>.tar.gz               the sources
#   datewheel_<version>_<debian-arch>.deb    amd64, arm64, armhf, i386, riscv64, s390x
#   datewheel-<version>-1.<rpm-arch>.rpm     x86_64, aarch64
#   datewheel-<version>-<arch>-linux.tar.gz  the program, its manual page, LICENSE
#                                            and README.md in one folder
#   datewheel-<version>-<arch>-windows.zip   datewheel.exe, LICENSE.txt and
#                                            README.txt (CRLF) in one folder
#   SHA256SUMS                               for `sha256sum -c SHA256SUMS`
#
# <arch> is what `uname -m` says on the target: x86_64, aarch64, armv7l,
# i686, riscv64, s390x; i686 and x86_64 for Windows.
#
# Every file is reproducible: the same sources give the same bytes in any
# folder, with every time stamp the time of the sources (SOURCE_DATE_EPOCH,
# else the last commit; see cmake/Packaging.cmake). The builds go to
# build/dist/. Needs the toolchains of the cross presets, rpmbuild and zip.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/dist}")
builds=$root/build/dist

# Each target's preset, then what is made of it.
targets=(
    "release        deb rpm linux"
    "linux-arm64    deb rpm linux"
    "linux-armhf    deb linux"
    "linux-i386     deb linux"
    "linux-riscv64  deb linux"
    "linux-s390x    deb linux"
    "windows        windows"
    "windows-i686   windows"
)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

mkdir -p "$out"
# Only what an earlier run wrote: DIR may hold other files.
rm -f "$out"/datewheel[-_]* "$out/SHA256SUMS"

# A release build of a preset's target, without its tests.
build() {
    local preset=$1 dir=$2
    cmake --preset "$preset" -B "$dir" --fresh -DCMAKE_BUILD_TYPE=Release \
        -DDATEWHEEL_TESTS=OFF -DDATEWHEEL_LIBRARY_ASSERTIONS=OFF -DDATEWHEEL_WERROR=ON >"$dir.log"
    cmake --build "$dir" >>"$dir.log"
}

# Packs the folder $stage/$1 into $out/$1.tar.gz: sorted, owned by root, every
# time stamp the time of the sources.
pack_tarball() {
    tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
        --format=gnu -cf - "$1" | gzip -9n >"$out/$1.tar.gz"
}

# Packs the files $2... of the folder $stage/$1 into $out/$1.zip, in that
# order. A zip stores local time, hence UTC; -X leaves out the owners and the
# extra time fields, -D the entry of the folder itself.
pack_zip() {
    local folder=$1 file paths=()
    shift
    for file in "$@"; do
        touch -d "@$SOURCE_DATE_EPOCH" "$stage/$folder/$file"
        paths+=("$folder/$file")
    done
    (cd "$stage" && TZ=UTC zip -q -X -D -9 "$out/$folder.zip" "${paths[@]}")
}

# A text file with Windows line ends.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }

mkdir -p "$builds"
for target in "${targets[@]}"; do
    read -r preset kinds <<<"$target"
    dir=$builds/$preset
    echo "-- $preset"
    build "$preset" "$dir"
    # version, source_date_epoch and processor
    # shellcheck source=/dev/null
    source "$dir/packaging/release.env"
    # Every later build, and the archives, take the time of the first.
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$source_date_epoch}

    if [[ $preset == release ]]; then
        (cd "$dir" && cpack --config CPackSourceConfig.cmake >>"$dir.log")
        mv "$dir/datewheel-$version.tar.gz" "$out/"
    fi
    installed=$stage/$preset
    cmake --install "$dir" --prefix "$installed" --strip >>"$dir.log"
    for kind in $kinds; do
        case $kind in
        deb | rpm)
            (cd "$dir" && cpack -G "${kind^^}" >>"$dir.log")
            mv "$dir"/datewheel*."$kind" "$out/"
            ;;
        linux)
            folder=datewheel-$version-$processor-linux
            mkdir "$stage/$folder"
            install -m 0755 "$installed/bin/datewheel" "$stage/$folder/"
            install -m 0644 "$root/man/datewheel.1" "$root/LICENSE" "$root/README.md" "$stage/$folder/"
            pack_tarball "$folder"
            ;;
        windows)
            folder=datewheel-$version-$processor-windows
            mkdir "$stage/$folder"
            install -m 0755 "$installed/bin/datewheel.exe" "$stage/$folder/"
            crlf "$root/LICENSE" "$stage/$folder/LICENSE.txt"
            crlf "$root/README.md" "$stage/$folder/README.txt"
            chmod 0644 "$stage/$folder"/*.txt
            pack_zip "$folder" datewheel.exe LICENSE.txt README.txt
            ;;
        esac
    done
done

cd "$out"
mapfile -t files < <(LC_ALL=C ls datewheel[-_]*)
sha256sum "${files[@]}" >SHA256SUMS
echo "-- in $out:"
LC_ALL=C ls -l "${files[@]}" SHA256SUMS | awk '{ printf "%9d  %s\n", $5, $9 }'
