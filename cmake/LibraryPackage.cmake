# The calendar library installed for other programs, as the install component
# `library`: its headers under include/datewheel/, libdatewheel.a, a CMake
# package (find_package(datewheel 1.2 CONFIG) gives the target
# datewheel::calendar) and datewheel.pc for pkg-config. Both say only what a
# program needs to use the library: C++20, the include folder and the
# library; none of this project's warnings or hardening flags.
#
# Where the library goes depends on the system that installs it:
#   DATEWHEEL_LIBRARY_DIR  an install and the Debian package: Debian's
#                          multiarch folder (lib/x86_64-linux-gnu) where the
#                          compiler names one, as pkg-config and CMake look
#                          there, also in a cross build; GNUInstallDirs'
#                          choice elsewhere
#   DATEWHEEL_RPM_LIBRARY_DIR  the RPM (component `rpmlibrary`, left out of
#                          a plain install): %{_libdir} of Fedora and
#                          openSUSE, lib64 on a 64-bit machine
# Included by cmake/Packaging.cmake.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
    OUTPUT_VARIABLE _datewheel_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _datewheel_failed)
if(NOT _datewheel_failed AND _datewheel_multiarch MATCHES "^[a-z0-9_]+-[a-z0-9_]+-[a-z0-9_]+$")
    set(DATEWHEEL_LIBRARY_DIR lib/${_datewheel_multiarch})
else()
    set(DATEWHEEL_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR})
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(DATEWHEEL_RPM_LIBRARY_DIR lib64)
else()
    set(DATEWHEEL_RPM_LIBRARY_DIR lib)
endif()

# For packaging/dist.sh and CI, beside what cmake/Packaging.cmake wrote.
file(APPEND ${PROJECT_BINARY_DIR}/packaging/release.env "library_dir=${DATEWHEEL_LIBRARY_DIR}
rpm_library_dir=${DATEWHEEL_RPM_LIBRARY_DIR}
")

set(_datewheel_package ${PROJECT_BINARY_DIR}/packaging/library)
write_basic_package_version_file(${_datewheel_package}/datewheelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)

# Installs the library with its CMake package and pkg-config file into
# <libdir>, as install component <component> (EXCLUDE_FROM_ALL: only when
# that component is asked for).
function(_datewheel_install_library component libdir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "EXCLUDE_FROM_ALL" "" "")
    set(exclude)
    if(arg_EXCLUDE_FROM_ALL)
        set(exclude EXCLUDE_FROM_ALL)
    endif()
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/calendar/include/datewheel ${DATEWHEEL_GENERATED_INCLUDE}/datewheel
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT ${component} ${exclude}
        FILES_MATCHING PATTERN "*.hpp")
    install(TARGETS datewheel_calendar EXPORT datewheel-${component}
        ARCHIVE DESTINATION ${libdir} COMPONENT ${component} ${exclude})
    # The compilers' version strings (.comment) out of a stripped install, as
    # Debian's tools strip a static library.
    if(CMAKE_OBJCOPY)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${libdir}/$<TARGET_FILE_NAME:datewheel_calendar>\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()" COMPONENT ${component} ${exclude})
    endif()

    set(config_dir ${libdir}/cmake/datewheel)
    install(EXPORT datewheel-${component} NAMESPACE datewheel:: FILE datewheelTargets.cmake
        DESTINATION ${config_dir} COMPONENT ${component} ${exclude})
    set(written ${_datewheel_package}/${component})
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/datewheelConfig.cmake.in
        ${written}/datewheelConfig.cmake INSTALL_DESTINATION ${config_dir})
    install(FILES ${written}/datewheelConfig.cmake ${_datewheel_package}/datewheelConfigVersion.cmake
        DESTINATION ${config_dir} COMPONENT ${component} ${exclude})

    # The prefix is the install's own, written when it installs, so that the
    # same build serves an install under any prefix and the packages (/usr),
    # and pkg-config, which takes the paths as written, gives them plainly:
    # no "..", no "//". (A prefix found from the file's place, ${pcfiledir},
    # comes out as <libdir>/pkgconfig/../../..)
    set(pc ${libdir}/pkgconfig/datewheel.pc)
    install(CODE "
        cmake_path(SET DATEWHEEL_PC_PREFIX NORMALIZE \"\${CMAKE_INSTALL_PREFIX}\")
        string(REGEX REPLACE \"/$\" \"\" DATEWHEEL_PC_PREFIX \"\${DATEWHEEL_PC_PREFIX}\")
        set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
        set(DATEWHEEL_PC_LIBRARY_DIR \"${libdir}\")
        set(PROJECT_VERSION \"${PROJECT_VERSION}\")
        message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${pc}\")
        configure_file(\"${PROJECT_SOURCE_DIR}/packaging/datewheel.pc.in\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${pc}\" @ONLY)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${pc}\")
        " COMPONENT ${component} ${exclude})
endfunction()

_datewheel_install_library(library ${DATEWHEEL_LIBRARY_DIR})
_datewheel_install_library(rpmlibrary ${DATEWHEEL_RPM_LIBRARY_DIR} EXCLUDE_FROM_ALL)
