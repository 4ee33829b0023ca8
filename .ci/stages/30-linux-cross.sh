# Linux on other processors: cross-built with Debian's cross compilers, the
# whole test suite run under qemu-user.

presets=(linux-arm64 linux-armhf linux-i386 linux-riscv64 linux-s390x)
for preset in "${presets[@]}"; do
    echo "== $preset: cross build, tests under qemu"
    cmake --workflow --preset "$preset" --fresh
done

proved "the test suite passes under qemu on ${presets[*]}"
