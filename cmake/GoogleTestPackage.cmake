# GoogleTest for the tests, as target GTest::gtest_main: the installed package
# where there is one, otherwise built from source with the rest of the build.
#
# The sources come from FETCHCONTENT_SOURCE_DIR_GOOGLETEST when it is set,
# from Debian's googletest package (/usr/src/googletest) when that is
# installed, and otherwise from a pinned release, downloaded and checked
# against its SHA-256. -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON skips the
# installed package, as on a machine that has none.
include_guard(GLOBAL)

# A cross build finds only packages for its target, never the host's.
find_package(GTest 1.10 QUIET)
if(NOT TARGET GTest::gtest_main)
    include(FetchContent)
    if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND EXISTS /usr/src/googletest/CMakeLists.txt)
        set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)
    endif()
    FetchContent_Declare(googletest
        URL https://github.com/google/googletest/archive/refs/tags/v1.15.2.tar.gz
        URL_HASH SHA256=7b42b4d6ed48810c5362c265a17faebe90dc2373c885e5216439d37927f02926
        DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
    # Only the test library, built like everything else here (with MSVC, on
    # the same runtime library), and nothing of it installed.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    FetchContent_MakeAvailable(googletest)
    if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
        message(STATUS "datewheel: GoogleTest built from ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
    else()
        message(STATUS "datewheel: GoogleTest built from its v1.15.2 release")
    endif()
endif()
