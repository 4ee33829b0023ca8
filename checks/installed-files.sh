# The files that an install and each package hold, each path under its
# prefix (/usr in a package), for the checks of checks/release-build and
# checks/release-files. This is the one list of them: a file added to an
# install or a package is added here.
#
#   installed_files WHAT [LIBRARY_DIR]
#
# prints the files of WHAT, one a line:
#   install        what `cmake --install` puts under its prefix
#   program        what `cmake --install --component program` puts there
#   library        what `cmake --install --component library` puts there
#   deb            the program's .deb (datewheel)
#   deb-library    the library's .deb (libdatewheel-dev)
#   rpm            the program's .rpm (datewheel)
#   rpm-library    the library's .rpm (datewheel-devel)
# with the library in LIBRARY_DIR: the build's library_dir for an install
# and a .deb, its rpm_library_dir for an .rpm (packaging/release.env).

program_files=(bin/datewheel share/man/man1/datewheel.1.gz share/doc/datewheel/changelog.gz
    share/doc/datewheel/copyright)
# The Debian package's alone: no other install carries lintian's overrides.
lintian_files=(share/lintian/overrides/datewheel)
library_headers=(include/datewheel/calendar.hpp include/datewheel/version.hpp
    include/datewheel/date.hpp include/datewheel/date_parts.hpp include/datewheel/reading.hpp
    include/datewheel/steps.hpp include/datewheel/weekday.hpp include/datewheel/detail/cxx20.hpp
    include/datewheel/detail/date_text.hpp include/datewheel/detail/day_arithmetic.hpp
    include/datewheel/detail/precondition.hpp)

library_files() {  # library folder
    printf '%s\n' "${library_headers[@]}" "$1/libdatewheel.a" \
        "$1/cmake/datewheel/datewheelConfig.cmake" "$1/cmake/datewheel/datewheelConfigVersion.cmake" \
        "$1/cmake/datewheel/datewheelTargets.cmake" "$1/cmake/datewheel/datewheelTargets-release.cmake" \
        "$1/pkgconfig/datewheel.pc"
}

installed_files() {
    case $1 in
    install) printf '%s\n' "${program_files[@]}" && library_files "$2" ;;
    program) printf '%s\n' "${program_files[@]}" ;;
    library) library_files "$2" ;;
    deb) printf '%s\n' "${program_files[@]}" "${lintian_files[@]}" ;;
    deb-library) library_files "$2" && printf '%s\n' share/doc/libdatewheel-dev/{changelog.gz,copyright} ;;
    rpm) printf '%s\n' "${program_files[@]}" ;;
    rpm-library) library_files "$2" && printf '%s\n' share/doc/datewheel-devel/{changelog.gz,copyright} ;;
    *) echo "installed_files: no such install or package: $1" >&2 && return 1 ;;
    esac
}
