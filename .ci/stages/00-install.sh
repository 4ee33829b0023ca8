# What a fresh Debian 12 lacks for the stages after this one.

# wine32, which runs 32-bit Windows programs, comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
packages=(
    cmake ninja-build g++ git libgtest-dev googletest libbenchmark-dev valgrind time hyperfine
    clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev clang-tidy clang-format cppcheck
    man-db groff-base lintian rpm rpmlint zip unzip
    # Windows, under wine
    g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine wine64 wine32:i386
    # Linux on other processors, under qemu-user
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu g++-riscv64-linux-gnu
    g++-s390x-linux-gnu qemu-user
    # The web page: clang for WebAssembly with its C and C++ libraries, and
    # the browsers for its tests
    lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 binaryen
    chromium firefox-esr webkit2gtk-driver xvfb python3
)
# Node.js and npm from Debian, unless a node of another origin (NodeSource's,
# which brings its own npm) is already here.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi
ensure_packages "${packages[@]}"
proved "every package the stages need is installed"
