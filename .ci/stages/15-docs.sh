# The README and docs/ against what they describe: every target list and
# table against cmake/targets.txt, every example program included from
# examples/, and the version in the release files' names; and every shell
# example whose output they show, run (ctest --preset docs: those with the
# release build's program here; the verifier's run in stage 40 and the
# benchmarks' in stage 95).

cmake --preset release >/dev/null
ctest --preset docs

proved "the README and docs/ give the targets of cmake/targets.txt, the example programs and the version" \
    "as they are, and their shell examples print what they show"
