# packaging/dist.sh in two clean clones with nothing done first: every
# release file, reproducible, clean under lintian and rpmlint, each program
# built for the machine its name says and naming 12/25/2000 a Monday there,
# this machine's packages installing into roots of their own, the web zip and
# the npm package holding what the web build made, and the source tarball
# building on its own (ctest --preset release-files, checks/release-files/).

cmake --preset release >/dev/null
ctest --preset release-files
report_not_run build/release

proved "dist.sh writes every release file reproducibly; every .deb is lintian-clean and every .rpm" \
    "rpmlint-clean; this machine's .deb and .rpm install; every libdatewheel-dev and datewheel-devel holds" \
    "the library, and this machine's serves the example program; every program has the machine type of its" \
    "name and names 12/25/2000 a Monday${not_run:+ but for those NOT run}; the web zip holds the site, and the" \
    "npm package its module; the source tarball builds and passes the tests"
