# GoogleTest for the tests, as target GTest::gtest_main: the installed package
# where there is one, otherwise built from source with the rest of the build.
#
# The sources come from FETCHCONTENT_SOURCE_DIR_GOOGLETEST when it is set
# (and then the installed package is not looked for), from Debian's
# googletest package (/usr/src/googletest) when that is installed, and
# otherwise from a pinned release, downloaded and checked against its
# SHA-256. -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON skips the installed
# package, as on a machine that has none. A cross build finds only packages
# for its target, never the host's.
include_guard(GLOBAL)
include(FetchContent)

# Debian's sources where they are installed, otherwise the pinned release.
if(EXISTS /usr/src/googletest/CMakeLists.txt)
    set(_datewheel_googletest_sources SOURCE_DIR /usr/src/googletest)
else()
    set(_datewheel_googletest_sources
        URL https://github.com/google/googletest/archive/refs/tags/v1.15.2.tar.gz
        URL_HASH SHA256=7b42b4d6ed48810c5362c265a17faebe90dc2373c885e5216439d37927f02926
        DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
endif()
# The installed package first (find_package(GTest 1.10)); these sources
# where there is none, or where FETCHCONTENT_SOURCE_DIR_GOOGLETEST names
# others, which always wins.
# find_package() is called for the content's name, so the switch for GTest
# is passed on to it.
if(CMAKE_DISABLE_FIND_PACKAGE_GTest)
    set(CMAKE_DISABLE_FIND_PACKAGE_googletest ON)
endif()
FetchContent_Declare(googletest ${_datewheel_googletest_sources} FIND_PACKAGE_ARGS 1.10 NAMES GTest)
# Where it is built: only the test library, built like everything else here
# (with MSVC, on the same runtime library), and nothing of it installed.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(googletest)

if(googletest_FOUND)
    message(STATUS "datewheel: GoogleTest ${googletest_VERSION}, installed (${googletest_DIR})")
else()
    message(STATUS "datewheel: GoogleTest built from ${googletest_SOURCE_DIR}")
endif()
