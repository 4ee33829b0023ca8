# What `cmake --install` puts under a prefix, exactly, and each of its
# components (program, library) alone; the installed program
# names 12/25/2000 a Monday; and the installed CMake package and pkg-config
# file ask a program for C++20, the include folder and the library, and for
# no flag of this build's own.
source checks/lib.sh
# library_dir, as the build chose it
source "$DATEWHEEL_BUILD_DIR/packaging/release.env"

prefix=$DATEWHEEL_WORK/prefix
cmake --install "$DATEWHEEL_BUILD_DIR" --prefix "$prefix" >/dev/null
expect_lines "the install under a prefix does not hold exactly these files (<) but these (>)" \
    <(installed_files install "$library_dir") <(cd "$prefix" && find . ! -type d | sed 's|^\./||')
expect_monday "$prefix/bin/datewheel" 12/25/2000
# Each component alone, exactly: the program with its documents, or the library.
for component in program library; do
    cmake --install "$DATEWHEEL_BUILD_DIR" --prefix "$DATEWHEEL_WORK/$component" --component "$component" >/dev/null
    expect_lines "--component $component does not install exactly these files (<) but these (>)" \
        <(installed_files "$component" "$library_dir") \
        <(cd "$DATEWHEEL_WORK/$component" && find . ! -type d | sed 's|^\./||')
done
if grep -E -- 'INTERFACE_(LINK|COMPILE)_OPTIONS|(^|[[:space:]";])-[fWD][A-Za-z_]' \
    "$prefix/$library_dir/cmake/datewheel/"*.cmake "$prefix/$library_dir/pkgconfig/datewheel.pc"; then
    fail "the installed CMake package or datewheel.pc passes on flags of this project's build"
fi
echo "the install and each of its components hold what they should, its program names 12/25/2000 a Monday, and its CMake package and" \
    "datewheel.pc pass on no flag of this build"
