# How the program is compiled and linked: as a static position-independent
# executable where the toolchain can link one, with the usual hardening flags
# where the compiler and linker take them. Every choice for the program is
# made by trying it on this toolchain, never from its name or platform.
#
# Defines:
#   datewheel_check_links(<result> [COMPILE <flags>...] [LINK <flags>...] [PRELUDE <code>])
#   datewheel_harden_program(<target>)   link mode and hardening for the program
#   datewheel_harden_library(<target>)   compile hardening, and -fPIC, for a library
#   datewheel::runtime                    how the build's other programs link
# and the cache results DATEWHEEL_LINKS_* and DATEWHEEL_CXX_HAS_*.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# A small C++ program that uses the standard library, so that a static link
# also needs the static C++ library, and a function that the C library
# fortifies.
set(_datewheel_probe [=[
#include <cstring>
#include <string>
int main(int argc, char** argv) {
    char copy[16] = {};
    const std::string text(argv[0]);
    std::memcpy(copy, text.data(), text.size() < sizeof copy ? text.size() : sizeof copy - 1);
    return copy[0] == 0 ? argc : 0;
}
]=])

# Sets <result> (a cache entry) to whether the probe, preceded by PRELUDE,
# compiles with the COMPILE flags and links with the LINK flags. A flag that
# the compiler or linker only warns about and ignores (as MSVC does with
# options it does not know) counts as not taken.
function(datewheel_check_links result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRELUDE" "COMPILE;LINK")
    list(JOIN arg_COMPILE " " CMAKE_REQUIRED_FLAGS)
    set(CMAKE_REQUIRED_LINK_OPTIONS ${arg_LINK})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("${arg_PRELUDE}\n${_datewheel_probe}" ${result}
        FAIL_REGEX "unrecognized" "unknown" "ignored" "ignoring" "not supported" "D9002" "LNK4044")
endfunction()

# Configurations that optimise: _FORTIFY_SOURCE does nothing without it, and
# glibc warns.
set(_datewheel_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

# Compile hardening, for the program and every library it links:
#   -fstack-protector-strong  a canary in each frame with arrays or address-taken locals
#   -fstack-clash-protection  large frames probe each page, never skip the guard page
#   -fcf-protection           x86 control-flow enforcement markers (CET)
#   -D_FORTIFY_SOURCE=3       the C library's checked string and memory functions
# The -f flags also go to the link of whatever links a hardened target, where
# the compiler adds what they need (MinGW's stack protector lives in libssp).
# Each is tried on an optimised build of the probe with a function that does
# not return, as the program has: x86-64 MinGW-w64 GCC 12 crashes on one with
# -fstack-clash-protection when optimising ("internal compiler error: in
# seh_emit_stackalloc"), so it takes no stack-clash protection, which Windows
# has anyway (large frames call __chkstk to touch each page).
set(_datewheel_hardening_flags)
foreach(_datewheel_flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "DATEWHEEL_CXX_HAS${_datewheel_flag}" _datewheel_has_flag)
    datewheel_check_links(${_datewheel_has_flag} COMPILE -O2 ${_datewheel_flag} PRELUDE [=[
#include <cstdlib>
[[noreturn]] void probeExit(int status) { std::exit(status); }
]=])
    if(${_datewheel_has_flag})
        list(APPEND _datewheel_hardening_flags ${_datewheel_flag})
    endif()
endforeach()
set(_datewheel_compile_hardening ${_datewheel_hardening_flags})
# Undefined first, since some compilers define it themselves when optimising.
foreach(_datewheel_level IN ITEMS 3 2)
    datewheel_check_links(DATEWHEEL_LINKS_FORTIFY_${_datewheel_level}
        COMPILE -O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${_datewheel_level})
    if(DATEWHEEL_LINKS_FORTIFY_${_datewheel_level})
        list(APPEND _datewheel_compile_hardening
            "$<${_datewheel_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${_datewheel_level}>")
        break()
    endif()
endforeach()

# Builds in different folders give the same objects: no source path in the
# debugging information or in __FILE__.
check_cxx_compiler_flag("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." DATEWHEEL_CXX_HAS_FILE_PREFIX_MAP)
if(DATEWHEEL_CXX_HAS_FILE_PREFIX_MAP)
    set(_datewheel_reproducible "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
endif()

# The link mode. A static program skips the dynamic loader, which is most of
# what a run of it costs; a static PIE also keeps address randomisation.
set(_datewheel_link_mode dynamic)
datewheel_check_links(DATEWHEEL_LINKS_STATIC LINK -static)
if(DATEWHEEL_STATIC)
    # A static PIE starts from the C library's rcrt1.o. A toolchain without
    # one either fails the link or, as MinGW does, takes -static-pie without
    # complaint and links the C++ runtime dynamically.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=rcrt1.o
        OUTPUT_VARIABLE _datewheel_rcrt1 OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(IS_ABSOLUTE "${_datewheel_rcrt1}")
        datewheel_check_links(DATEWHEEL_LINKS_STATIC_PIE COMPILE -fPIE LINK -static-pie)
    endif()
    if(DATEWHEEL_LINKS_STATIC_PIE)
        set(_datewheel_link_mode static-pie)
        set(_datewheel_link_flags -static-pie)
    elseif(DATEWHEEL_LINKS_STATIC)
        set(_datewheel_link_mode static)
        set(_datewheel_link_flags -static)
    endif()
endif()
# The other programs of the build (the tests and their helpers) link
# datewheel::runtime. On Windows it links them statically too, as programs
# built with MinGW usually are: wine finds no C++ runtime DLLs beside them.
add_library(datewheel_runtime INTERFACE)
add_library(datewheel::runtime ALIAS datewheel_runtime)
if(MINGW AND DATEWHEEL_LINKS_STATIC)
    target_link_options(datewheel_runtime INTERFACE -static)
endif()

if(_datewheel_link_mode STREQUAL "dynamic")
    check_pie_supported(OUTPUT_VARIABLE _datewheel_pie_output LANGUAGES CXX)
endif()
if(_datewheel_link_mode STREQUAL "static")
    set(_datewheel_pie OFF)
else()
    set(_datewheel_pie ON)
endif()
set(DATEWHEEL_LINK_MODE ${_datewheel_link_mode})

# Link hardening, each tried together with the link mode:
#   -z relro, -z now           relocations done at start, then made read-only
#   -z pack-relative-relocs    relative relocations packed (DT_RELR): a
#                              shorter table for a static PIE to walk at
#                              start, about 5,500 instructions fewer a run
#                              here. Only where glibc 2.36 or later applies
#                              them, which a static link cannot check.
set(_datewheel_link_hardening)
if(DATEWHEEL_HARDEN)
    set(_datewheel_mode_compile)
    if(_datewheel_pie)
        set(_datewheel_mode_compile -fPIE)
    endif()
    foreach(_datewheel_option IN ITEMS relro now)
        string(MAKE_C_IDENTIFIER "DATEWHEEL_LINKS_${_datewheel_link_mode}_Z_${_datewheel_option}" _datewheel_links)
        datewheel_check_links(${_datewheel_links}
            COMPILE ${_datewheel_mode_compile}
            LINK ${_datewheel_link_flags} -Wl,-z,${_datewheel_option})
        if(${_datewheel_links})
            list(APPEND _datewheel_link_hardening -Wl,-z,${_datewheel_option})
        endif()
    endforeach()
    string(MAKE_C_IDENTIFIER "DATEWHEEL_LINKS_${_datewheel_link_mode}_PACKED_RELOCATIONS" _datewheel_links)
    datewheel_check_links(${_datewheel_links}
        COMPILE ${_datewheel_mode_compile}
        LINK ${_datewheel_link_flags} -Wl,-z,pack-relative-relocs
        PRELUDE [=[
#include <cstddef>
#if !defined(__GLIBC__) || __GLIBC__ < 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ < 36)
#error "packed relative relocations need glibc 2.36 or later"
#endif
]=])
    if(${_datewheel_links})
        list(APPEND _datewheel_link_hardening -Wl,-z,pack-relative-relocs)
    endif()
endif()

# The compile hardening of a target, and the flags that keep its objects
# the same from any build folder.
function(_datewheel_harden_compile target)
    target_compile_options(${target} PRIVATE ${_datewheel_reproducible})
    if(DATEWHEEL_HARDEN)
        target_compile_options(${target} PRIVATE ${_datewheel_compile_hardening})
        # Whatever links the target in this build links what these flags
        # need; a program that links the installed library chooses its own.
        target_link_options(${target} INTERFACE "$<BUILD_INTERFACE:${_datewheel_hardening_flags}>")
    endif()
endfunction()

# A library is compiled as for a shared library (-fPIC), so that another
# project's shared library may link it too, also in a debug build. What the
# calendar library holds is only the report of a broken precondition; its
# functions are inline in the headers, and compiled as the program that
# includes them is.
function(datewheel_harden_library target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    _datewheel_harden_compile(${target})
endfunction()

function(datewheel_harden_program target)
    if(_datewheel_pie)
        target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    endif()
    _datewheel_harden_compile(${target})
    # Where the program links dynamically, CMake adds -pie as the check found.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ${_datewheel_pie})
    target_link_options(${target} PRIVATE ${_datewheel_link_flags} ${_datewheel_link_hardening})
endfunction()

if(_datewheel_link_mode STREQUAL "dynamic" AND DATEWHEEL_STATIC)
    message(STATUS "datewheel: this toolchain cannot link a static program, so the program is "
                   "linked dynamically (a run then costs the dynamic loader's work)")
else()
    list(JOIN _datewheel_link_hardening " " _datewheel_shown)
    message(STATUS "datewheel: program linked ${_datewheel_link_mode} ${_datewheel_shown}")
endif()
