# Compiles for WebAssembly (wasm32-wasi) with clang and Debian's wasi-libc and
# libc++ for wasm32. The web build starts a build of its own with this file
# (see web/CMakeLists.txt), which makes only the calendar library and the
# module around it.
#
# Debian puts the wasm32 headers and libraries beside the host's own, in
# /usr/{include,lib}/wasm32-wasi. A sysroot of links to just those keeps the
# host's headers (its libc++'s among them) out of the search path.
# -DDATEWHEEL_WASI_SYSROOT=<path> uses another, such as wasi-sdk's.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)

if(NOT DATEWHEEL_WASI_SYSROOT)
    foreach(_datewheel_file IN ITEMS /usr/lib/wasm32-wasi/libc.a /usr/lib/wasm32-wasi/libc++.a
                                     /usr/lib/wasm32-wasi/libc++abi.a)
        if(NOT EXISTS ${_datewheel_file})
            message(FATAL_ERROR "There is no ${_datewheel_file}. On Debian 12: apt-get install wasi-libc "
                "libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 lld")
        endif()
    endforeach()
    set(DATEWHEEL_WASI_SYSROOT ${CMAKE_BINARY_DIR}/wasi-sysroot)
    foreach(_datewheel_part IN ITEMS include lib)
        file(MAKE_DIRECTORY ${DATEWHEEL_WASI_SYSROOT}/${_datewheel_part})
        file(CREATE_LINK /usr/${_datewheel_part}/wasm32-wasi
            ${DATEWHEEL_WASI_SYSROOT}/${_datewheel_part}/wasm32-wasi SYMBOLIC)
    endforeach()
endif()
set(CMAKE_SYSROOT ${DATEWHEEL_WASI_SYSROOT})
# The checks that CMake compiles at configure time read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DATEWHEEL_WASI_SYSROOT)

# Nothing here throws, and no path of this machine goes into the module.
get_filename_component(_datewheel_sources ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -ffile-prefix-map=${_datewheel_sources}=.")

set(CMAKE_FIND_ROOT_PATH ${DATEWHEEL_WASI_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
