# The README and docs/ against what they describe: every target list and
# table against cmake/targets.txt, every figure of the build's output (the
# module's, the site's and the npm package's sizes, the number of the site's
# files and of tests, the version in the packages' names) and every example
# program included from examples/ against the build and the files; and
# every shell example whose output they show, run (docs/run-examples.sh:
# those of this stage here, the verifier's in stage 40 and the benchmarks'
# in stage 95).
#
# The test suite itself is stage 10's: here the test preset is built only,
# for its program and the number of its tests; and the python preset, for
# the venv of its wheel, in which the README's Python example runs.

cmake --preset test >/dev/null
cmake --build --preset test >/dev/null
web_packages
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
cmake --preset python >/dev/null
cmake --build --preset python >/dev/null
docs/update.sh --check
docs/run-examples.sh docs

proved "the README and docs/ give the targets of cmake/targets.txt, the figures of this build and the example" \
    "programs as they are, and their shell examples print what they show"
