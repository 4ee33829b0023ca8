# examples/cpp, the example of docs/library.md, builds against the library
# installed under a prefix, with find_package and with pkg-config.
source checks/lib.sh

cmake --install "$DATEWHEEL_BUILD_DIR" --prefix "$DATEWHEEL_WORK/prefix" >/dev/null
build_example_against "$DATEWHEEL_WORK/example" "$DATEWHEEL_WORK/prefix"
