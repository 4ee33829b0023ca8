#!/usr/bin/env bash
# Builds datewheel for every target and writes the release files into DIR
# (default dist/):
#
#   packaging/dist.sh [DIR]
#
#   datewheel-<version>.tar.gz               the sources
#   datewheel_<version>_<debian-arch>.deb    for each target with a Debian architecture,
#   libdatewheel-dev_<version>_<debian-arch>.deb  with the library for C++ beside it
#   datewheel-<version>-1.<rpm-arch>.rpm     for each target marked rpm,
#   datewheel-devel-<version>-1.<rpm-arch>.rpm    with the library for C++ beside it
#   datewheel-<version>-<arch>-linux.tar.gz  the program, its manual page, LICENSE
#                                            and README.md in one folder
#   datewheel-<version>-<arch>-windows.zip   datewheel.exe, LICENSE.txt and
#                                            README.txt (CRLF) in one folder
#   datewheel-<version>-web.zip              the web page's site in one folder
#   datewheel-calendar-<version>.tgz         the calendar for JavaScript, an npm
#                                            package (npm install ./<file>)
#   datewheel_calendar-<version>-<tags>.whl  the calendar for Python, a wheel for
#                                            this machine's Python (pip install ./<file>)
#   datewheel-calendar-<version>.tar.gz      its sdist, which pip builds where a
#                                            compiler and pybind11 are
#   SHA256SUMS                               for `sha256sum -c SHA256SUMS`
#
# for every target of cmake/targets.txt, each built with its release preset:
# `release` for the build machine's own, `cross-release` for the others.
# <arch> is what `uname -m` says on the target. The build machine's own
# target (the table's first line) is built natively, so this runs on a host
# of that kind only, and says so elsewhere.
#
# Every file is reproducible: the same sources give the same bytes in any
# folder, with every time stamp the time of the sources (SOURCE_DATE_EPOCH,
# else the last commit; see cmake/Packaging.cmake). The builds go to
# build/dist/. Needs the toolchains of the cross presets and of the web
# preset, of the python preset (Python's build, pybind11 and pytest),
# rpmbuild and zip; it installs web/'s pinned npm packages itself
# (web/install-packages.sh), so that a clean clone needs nothing done first.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/dist}")
builds=$root/build/dist

# The targets, from cmake/targets.txt. The first is the build machine's own.
source "$root/cmake/targets.sh"
native() { native_triple=$triple native_uname=$uname; }
for_each_target --first native
host_triple=$(cc -dumpmachine 2>/dev/null || true)
if [[ $(uname -m) != "$native_uname" || $host_triple != "$native_triple" ]]; then
    echo "dist.sh: the release files are made on a $native_uname host ($native_triple), which builds" >&2
    echo "its own files natively and cross-builds the others; this host is $(uname -m) (${host_triple:-no cc})." >&2
    exit 2
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

mkdir -p "$out"
# Only what an earlier run wrote: DIR may hold other files.
rm -f "$out"/datewheel[-_]* "$out"/libdatewheel-dev_* "$out/SHA256SUMS"

# A build with the preset $1 (for the target $3, if any) in the folder $2. On
# failure, the end of its log.
build() {
    local preset=$1 dir=$2 target=${3:-}
    if ! { DATEWHEEL_TARGET=$target cmake --preset "$preset" -B "$dir" --fresh && cmake --build "$dir"; } \
        >"$dir.log" 2>&1; then
        echo "dist.sh: the build of $preset${target:+ for $target} failed; the end of $dir.log:" >&2
        tail -n 30 "$dir.log" >&2
        exit 1
    fi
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

# The release files of one target.
release_files() {
    dir=$builds/$target
    echo "-- $target"
    if [[ $runner == native ]]; then build release "$dir"; else build cross-release "$dir" "$target"; fi
    # version, source_date_epoch and processor
    # shellcheck source=/dev/null
    source "$dir/packaging/release.env"
    # Every later build, and the archives, take the time of the first.
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$source_date_epoch}

    if [[ $runner == native ]]; then
        (cd "$dir" && cpack --config CPackSourceConfig.cmake >>"$dir.log")
        mv "$dir/datewheel-$version.tar.gz" "$out/"
    fi
    installed=$stage/$target
    cmake --install "$dir" --prefix "$installed" --strip >>"$dir.log"
    kinds=()
    [[ $debian == - ]] || kinds+=(deb)
    [[ $rpm == - ]] || kinds+=(rpm)
    if [[ $triple == *-mingw32 ]]; then kinds+=(windows); else kinds+=(linux); fi
    for kind in "${kinds[@]}"; do
        case $kind in
        deb | rpm)
            (cd "$dir" && cpack -G "${kind^^}" >>"$dir.log")
            mv "$dir"/*."$kind" "$out/"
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
}
mkdir -p "$builds"
for_each_target release_files

# The web page, for any static host: the site in one folder.
echo "-- web"
"$root/web/install-packages.sh" >"$builds/web-packages.log" 2>&1 ||
    { tail -n 30 "$builds/web-packages.log" >&2; echo "dist.sh: npm ci in web/ failed" >&2; exit 1; }
build web "$builds/web"
folder=datewheel-$version-web
mkdir "$stage/$folder"
mapfile -t site < <(cd "$builds/web/site" && LC_ALL=C ls)
for file in "${site[@]}"; do
    install -m 0644 "$builds/web/site/$file" "$stage/$folder/"
done
pack_zip "$folder" "${site[@]}"
# The calendar for JavaScript, as the web build packs it.
cp "$builds/web/datewheel-calendar-$version.tgz" "$out/"

# The calendar for Python, as Python's own build makes it in the python
# preset: the sdist, and the wheel built from it.
echo "-- python"
build python "$builds/python"
cp "$builds/python/dist/datewheel-calendar-$version.tar.gz" "$builds/python/dist/datewheel_calendar-$version"-*.whl "$out/"

cd "$out"
mapfile -t files < <(LC_ALL=C ls datewheel[-_]* libdatewheel-dev_*)
sha256sum "${files[@]}" >SHA256SUMS
echo "-- in $out:"
LC_ALL=C ls -l "${files[@]}" SHA256SUMS | awk '{ printf "%9d  %s\n", $5, $9 }'
