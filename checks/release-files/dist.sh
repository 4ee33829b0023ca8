# packaging/dist.sh in a clean clone of this checkout's last commit, with
# nothing done first: `one` in checks/release-files/one/datewheel, writing
# its dist/; `two` in another folder of another name, writing into a folder
# given. The checks of the release files read what `one` made, and compare
# the two. Uncommitted changes are not in the clones.
source checks/lib.sh

case $1 in
one) clone=$release_files/one/datewheel out="" ;;
two) clone=$release_files/two/another-name out=$release_files/two/out ;;
*) fail "dist.sh: one or two, not $1" ;;
esac
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "NOTE: the clone holds the last commit, $(git rev-parse --short HEAD); the uncommitted changes here are not in it"
fi
rm -rf "$(dirname "$clone")"
git clone -q "$PWD" "$clone"
cd "$clone"
env -u SOURCE_DATE_EPOCH packaging/dist.sh ${out:+"$out"}
