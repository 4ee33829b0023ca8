# Turns on the C++ standard library's own precondition checks (an index past
# the end of a string or array, front() of an empty container, ...) for every
# target in the build, with the macro that the library in use reads. Which
# library that is, and which version of libc++, is found by compiling.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

function(_datewheel_libcxx_version_at_least result version)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("
#include <version>
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < ${version}
#error not libc++ ${version} or later
#endif
int main() { return 0; }" ${result})
endfunction()

# libstdc++ reads _GLIBCXX_ASSERTIONS. libc++ has renamed its switch twice:
# _LIBCPP_DEBUG=0 up to 14 (basic assertions, no change of ABI),
# _LIBCPP_ENABLE_ASSERTIONS=1 from 15, and a hardening mode from 18, which
# rejects the older names.
_datewheel_libcxx_version_at_least(DATEWHEEL_LIBCXX 1)
_datewheel_libcxx_version_at_least(DATEWHEEL_LIBCXX_15 15000)
_datewheel_libcxx_version_at_least(DATEWHEEL_LIBCXX_18 180000)
if(NOT DATEWHEEL_LIBCXX)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
elseif(DATEWHEEL_LIBCXX_18)
    add_compile_definitions(_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE)
elseif(DATEWHEEL_LIBCXX_15)
    add_compile_definitions(_LIBCPP_ENABLE_ASSERTIONS=1)
else()
    add_compile_definitions(_LIBCPP_DEBUG=0)
endif()
