# The README and docs/ against what they describe: every target list and
# table against cmake/targets.txt, and every figure of the build's output
# (the module's and the site's sizes, the number of the site's files and of
# tests, the version in the packages' names) against the build.

cmake --workflow --preset test >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
docs/update.sh --check

proved "the README and docs/ give the targets of cmake/targets.txt and the figures of this build"
