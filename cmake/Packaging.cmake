# Installation, and the packages made from it: Debian packages, RPMs where
# rpmbuild is installed, and the source tarball, all from
# `cmake --workflow --preset package` (or cpack in a build directory). Each
# of the program and the library for other programs (cmake/LibraryPackage.cmake)
# has a package of its own: datewheel and libdatewheel-dev, datewheel and
# datewheel-devel.
#
# The packages are reproducible: their time stamps come from
# SOURCE_DATE_EPOCH when it is set, otherwise from the last commit, otherwise
# (in an unpacked source tarball) from the file SOURCE_DATE_EPOCH that the
# tarball carries, and otherwise from the newest release in the changelog.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(DATEWHEEL_MAINTAINER "The datewheel developers <maintainers@datewheel.invalid>"
    CACHE STRING "Maintainer named in the packages and their changelogs")

set(generated ${PROJECT_BINARY_DIR}/packaging)

# --- The time of the sources -----------------------------------------------
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(DATEWHEEL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(DATEWHEEL_SOURCE_DATE_EPOCH "")
    find_package(Git QUIET)
    if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE DATEWHEEL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_failed ERROR_QUIET)
        if(git_failed)
            set(DATEWHEEL_SOURCE_DATE_EPOCH "")
        endif()
    endif()
    if(DATEWHEEL_SOURCE_DATE_EPOCH STREQUAL "" AND EXISTS ${PROJECT_SOURCE_DIR}/SOURCE_DATE_EPOCH)
        file(STRINGS ${PROJECT_SOURCE_DIR}/SOURCE_DATE_EPOCH DATEWHEEL_SOURCE_DATE_EPOCH LIMIT_COUNT 1)
    endif()
    if(DATEWHEEL_SOURCE_DATE_EPOCH STREQUAL "")
        set(DATEWHEEL_SOURCE_DATE_EPOCH ${DATEWHEEL_RELEASE_EPOCH})
    endif()
endif()
if(NOT DATEWHEEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${DATEWHEEL_SOURCE_DATE_EPOCH}\", not a number of seconds")
endif()

# What packaging/dist.sh and CI need to know of this build, as bash
# assignments: the version, the time of the sources, the target's processor
# as `uname -m` names it there, and the words that run its programs on this
# machine (none for a native build; none either, with the reason, where
# nothing here can run them).
set(emulator "")
foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND emulator " '${word}'")
endforeach()
file(WRITE ${generated}/release.env "version=${PROJECT_VERSION}
source_date_epoch=${DATEWHEEL_SOURCE_DATE_EPOCH}
processor=${CMAKE_SYSTEM_PROCESSOR}
emulator=(${emulator})
runs=${DATEWHEEL_TARGET_RUNS}
not_run_reason='${DATEWHEEL_NOT_RUN_REASON}'
")

# --- Documents: changelogs and copyright ------------------------------------
set(CPACK_RPM_PACKAGE_RELEASE 1)
datewheel_write_changelogs(${generated}/changelog ${generated}/changelog.rpm
    datewheel ${CPACK_RPM_PACKAGE_RELEASE} "${DATEWHEEL_MAINTAINER}")

# The licence in the machine-readable copyright format: its text indented by
# one space, an empty line written as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(POP_FRONT license_lines)  # "MIT License": the format names it Expat
set(DATEWHEEL_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
    if(line STREQUAL "")
        string(APPEND DATEWHEEL_LICENSE_TEXT " .\n")
    else()
        string(APPEND DATEWHEEL_LICENSE_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" DATEWHEEL_LICENSE_TEXT "${DATEWHEEL_LICENSE_TEXT}")
string(REGEX REPLACE "\n$" "" DATEWHEEL_LICENSE_TEXT "${DATEWHEEL_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${generated}/copyright @ONLY)

# Compressed as Debian's tools compress: the best compression, and no file
# name or time in the header, so the same text always gives the same bytes.
find_program(DATEWHEEL_GZIP gzip)
if(DATEWHEEL_GZIP)
    add_custom_command(
        OUTPUT ${generated}/datewheel.1.gz ${generated}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/man/datewheel.1 ${generated}/datewheel.1
        COMMAND ${DATEWHEEL_GZIP} -9nf ${generated}/datewheel.1
        COMMAND ${DATEWHEEL_GZIP} -9nkf ${generated}/changelog
        DEPENDS ${PROJECT_SOURCE_DIR}/man/datewheel.1 ${generated}/changelog
        COMMENT "Compressing the manual page and the changelog"
        VERBATIM)
    add_custom_target(datewheel_documents ALL DEPENDS ${generated}/datewheel.1.gz ${generated}/changelog.gz)
    set(manual_page ${generated}/datewheel.1.gz)
    set(changelog ${generated}/changelog.gz)
else()
    set(manual_page ${PROJECT_SOURCE_DIR}/man/datewheel.1)
    set(changelog ${generated}/changelog)
endif()

# --- What is installed --------------------------------------------------------
# In components, from which the packages are put together (see the end of
# this file): the program with its documents (program) and the library
# (library), which a plain install writes, and for the packages alone
# lintian's overrides for the program (lintian), the library for the RPM
# (rpmlibrary) and the Debian documents of its package (librarydocs).
# `cmake --install <build> --component program` (or library) installs one.
install(TARGETS datewheel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# A stripped install (and so every package) also loses the sections that
# Debian's tools remove: the compilers' version strings.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:datewheel>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()" COMPONENT program)
endif()
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES ${changelog} ${generated}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
# Each package has its own folder of them.
install(FILES ${changelog} ${generated}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libdatewheel-dev
    COMPONENT librarydocs EXCLUDE_FROM_ALL)
install(FILES ${changelog} ${generated}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/datewheel-devel
    COMPONENT rpmlibrary EXCLUDE_FROM_ALL)
include(LibraryPackage)
# Lintian takes a static program for a mistake; the override of its link
# mode (static-pie or static) says why it is not. A dynamic one needs none.
# Only the Debian package carries it (CPackProjectConfig): a plain install
# leaves it out, as it does the other packages' documents.
set(lintian_overrides ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.${DATEWHEEL_LINK_MODE})
if(EXISTS ${lintian_overrides})
    install(FILES ${lintian_overrides}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME datewheel
        COMPONENT lintian EXCLUDE_FROM_ALL)
endif()

# --- Packages -------------------------------------------------------------------
# The values below reach cpack exactly as written, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)
# One package for each group of components, as CPackProjectConfig puts them
# together for each kind of package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(DATEWHEEL_LIBRARY_DESCRIPTION
    "The calendar of datewheel as a C++20 library: the reading of a date text
(mm/dd/year) and the weekday of a date, for years from -999999999 to
999999999, in a calendar with a leap day in every fourth year, no year 0
and one unbroken week across 1 BC to AD 1. Mostly constexpr headers, a
static library, a CMake package (find_package(datewheel)) and a pkg-config
file.")
set(CPACK_PACKAGE_NAME datewheel)
set(CPACK_PACKAGE_VENDOR "The datewheel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "name the day of the week of a date")
set(CPACK_PACKAGE_DESCRIPTION
    "datewheel writes the English name of the weekday of a date given as
mm/dd/year, for years from -999999999 to 999999999. Its calendar has a leap
day in every fourth year with no exception for centuries, no year 0, and one
unbroken week across 1 BC to AD 1. Its names agree with the Gregorian
calendar from 1 March 1900 to 28 February 2100.")
set(CPACK_PACKAGE_CONTACT "${DATEWHEEL_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB)
    find_program(DATEWHEEL_RPMBUILD rpmbuild)
    if(DATEWHEEL_RPMBUILD)
        list(APPEND CPACK_GENERATOR RPM)
    else()
        message(STATUS "datewheel: no rpmbuild, so the packages are made without an RPM")
    endif()
endif()
# Read by cpack for each package: the time stamps, the Debian-only files and
# the untracked files.
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in ${generated}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${generated}/CPackProjectConfig.cmake)

# A cross build names the architecture of its target (from the toolchain
# file); cpack would otherwise name the build machine's.
if(CMAKE_CROSSCOMPILING AND DATEWHEEL_DEBIAN_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DATEWHEEL_DEBIAN_ARCHITECTURE})
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DATEWHEEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME datewheel)
if(DATEWHEEL_LINK_MODE STREQUAL "dynamic")
    # A dynamically linked program depends on the C and C++ libraries.
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libdatewheel-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# (Its first line is the summary of both packages.)
set(CPACK_DEBIAN_DEV_DESCRIPTION "${DATEWHEEL_LIBRARY_DESCRIPTION}")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_SUMMARY "Name the day of the week of a date")
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Productivity")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE ${generated}/changelog.rpm)
set(CPACK_RPM_MAIN_COMPONENT program)
set(CPACK_RPM_DEVEL_PACKAGE_SUMMARY "The weekday of a date: the calendar of datewheel as a C++ library")
set(CPACK_RPM_DEVEL_PACKAGE_GROUP "Development/Libraries")
set(CPACK_RPM_DEVEL_PACKAGE_DESCRIPTION "${DATEWHEEL_LIBRARY_DESCRIPTION}")
# The packager; the build's time and host from SOURCE_DATE_EPOCH and a fixed
# name, so that two builds give the same package; and no /usr/lib/.build-id
# links, which belong in a debuginfo package.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${DATEWHEEL_MAINTAINER}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define _build_id_links none")
# The packages own their own folders (under doc, include/datewheel, cmake/datewheel),
# not the standard ones.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/${CMAKE_INSTALL_MANDIR} /usr/${CMAKE_INSTALL_MANDIR}/man1
    /usr/${DATEWHEEL_RPM_LIBRARY_DIR}/cmake /usr/${DATEWHEEL_RPM_LIBRARY_DIR}/pkgconfig)

# The source tarball: datewheel-<version>/ with the sources and the time of
# the sources, without git, the build trees, web/'s npm packages and (see
# CPackProjectConfig) any file that git does not track.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME datewheel-${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackPreBuild.cmake.in ${generated}/CPackPreBuild.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${generated}/CPackPreBuild.cmake)
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_pattern}/\\.git/"
    "^${source_pattern}/\\.git$"
    "^${source_pattern}/build/"
    "^${source_pattern}/dist/"
    "^${source_pattern}/web/node_modules(/|$)"
    "/(crash|leak|timeout|oom)-[^/]*$")

include(CPack)
