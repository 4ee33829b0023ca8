# Both clean clones' dist.sh, in folders of different names, wrote the same
# bytes: the same SHA256SUMS, which matches the files.
source checks/lib.sh

diff "$dist/SHA256SUMS" "$release_files/two/out/SHA256SUMS" || fail "two runs of dist.sh differ"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not match the files"
echo "identical SHA256SUMS from both runs, and sha256sum -c passes"
