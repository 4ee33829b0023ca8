# Linux on other processors, each target of cmake/targets.txt that runs
# under qemu-user: cross-built with Debian's cross compilers, the whole test
# suite run under qemu.

test_cross_targets 'qemu-*'
