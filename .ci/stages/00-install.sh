# What a fresh Debian 12 lacks for the stages after this one.

# wine32, which runs 32-bit Windows programs, comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
packages=(
    cmake ninja-build git libgtest-dev googletest libbenchmark-dev valgrind time hyperfine
    clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev clang-tidy clang-format cppcheck
    man-db groff-base lintian rpm rpmlint zip unzip
    # What runs the programs of the other targets: Windows under wine, Linux
    # on other processors under qemu-user
    wine wine64 wine32:i386 qemu-user
    # The web page: clang for WebAssembly with its C and C++ libraries, and
    # the browsers for its tests
    lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 binaryen
    chromium firefox-esr webkit2gtk-driver xvfb python3
    # The screen reader that the page's tests listen through, the
    # accessibility bus it listens on, a session bus to carry it, and the
    # keyboard and mouse of a person in the X server (also Ctrl+plus on
    # WebKitGTK's window, for its text zoom)
    orca at-spi2-core dbus-daemon xdotool
    # The letters of Hindi, Chinese, Japanese and Korean in the page's screenshots
    fonts-noto-core fonts-noto-cjk
    # The calendar for Python: Python's own build with pybind11, and the
    # venv, pytest and mypy of its tests
    python3-dev python3-setuptools python3-wheel python3-build python3-pybind11 pybind11-dev
    python3-venv python3-pytest mypy
)
# Node.js and npm from Debian, unless a node of another origin (NodeSource's,
# which brings its own npm) is already here.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi
# The compiler of every target.
add_compiler() { packages+=("$compiler"); }
for_each_target add_compiler
packages+=(locales)
ensure_packages "${packages[@]}"

# The locales in which the web tests start WebKitGTK, which takes the
# languages it prefers from the locale.
for locale in de_DE ar_EG ja_JP; do
    locale -a | grep -qx "${locale}.utf8" || localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
proved "every package and locale the stages need is installed"
