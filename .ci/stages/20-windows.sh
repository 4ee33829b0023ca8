# Windows, each target of cmake/targets.txt that runs under wine: cross-built
# with MinGW-w64, the whole test suite run under wine64 (64-bit) or wine32
# (32-bit, where the kernel can run 32-bit x86 code), arguments passed as
# UTF-16. (A machine with wine64 but no wine32 is tried among the other
# toolchains, in stage 10.)

test_cross_targets 'wine*'
