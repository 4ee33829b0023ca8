# Every other target of cmake/targets.txt, two at a time: Linux on other
# processors, cross-built with Debian's cross compilers and the whole test
# suite run under qemu-user; Windows, cross-built with MinGW-w64 and the
# whole test suite run under wine64 (64-bit) or wine32 (32-bit, where the
# kernel can run 32-bit x86 code), arguments passed as UTF-16 (ctest
# --preset cross-targets, checks/cross/). A target that nothing here can run
# is built, and said loudly not to be run. (A machine with wine64 but no
# wine32 is tried among the other toolchains, in stage 10.)

cmake --preset release >/dev/null
ctest --preset cross-targets
report_not_run build/release

proved "the test suite passes on every other target of cmake/targets.txt${not_run:+ but for those NOT run}"
