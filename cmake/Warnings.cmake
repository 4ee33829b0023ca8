# datewheel::warnings, an interface target that every target of ours links
# privately: MSVC's warning options, or those of GCC, Clang and the compilers
# that follow them, and with DATEWHEEL_WERROR every warning an error. MSVC
# also reads the sources, and writes their strings, as UTF-8, as the others do.
include_guard(GLOBAL)

# GCC's and Clang's, which the build of the Python package gives its
# compiler too (python/CMakeLists.txt).
set(DATEWHEEL_GNU_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
set(_datewheel_msvc $<CXX_COMPILER_ID:MSVC>)
add_library(datewheel_warnings INTERFACE)
add_library(datewheel::warnings ALIAS datewheel_warnings)
target_compile_options(datewheel_warnings INTERFACE
    "$<${_datewheel_msvc}:/W4;/permissive-;/utf-8>"
    "$<$<NOT:${_datewheel_msvc}>:${DATEWHEEL_GNU_WARNINGS}>"
    "$<$<BOOL:${DATEWHEEL_WERROR}>:$<IF:${_datewheel_msvc},/WX,-Werror>>"
    # GCC's notes that 32-bit ARM passes some structures differently since
    # GCC 7.1: nothing here is linked with code that old.
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-psabi>")
