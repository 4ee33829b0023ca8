# The README's release build and packages on this machine: a hardened static
# PIE, its installation, its manual page and what its packages hold; the
# library for C++, installed, and a program of its own built against it
# (ctest --preset release-build, checks/release-build/).

env -u SOURCE_DATE_EPOCH cmake --workflow --preset package
ctest --preset release-build
report_not_run build/release

proved "the release program is a hardened static PIE; it installs with its manual page," \
    "changelog, copyright and lintian overrides; its packages hold exactly their files; the library installs" \
    "with its headers, CMake package and datewheel.pc, and the example program builds against the installed" \
    "tree with find_package and with pkg-config, and prints what it should"
