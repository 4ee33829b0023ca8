# Compiles each header given, alone, as C++17 and C++14, and fails unless the
# compiler says exactly one error, and that it names C++20: the headers' own
# #error, with nothing of the C++20 behind it.
#
#   cmake -DCOMPILER=<c++> -DINCLUDES=<dir;dir> -DHEADERS=<datewheel/x.hpp;...> -DWORK=<dir> -P cxx17_refused.cmake
set(flags)
foreach(dir IN LISTS INCLUDES)
    list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK})
set(failed)
foreach(header IN LISTS HEADERS)
    string(MAKE_C_IDENTIFIER ${header} name)
    file(WRITE ${WORK}/${name}.cpp "#include <${header}>\n")
    foreach(standard IN ITEMS c++17 c++14)
        execute_process(COMMAND ${COMPILER} -std=${standard} -fsyntax-only ${flags} ${WORK}/${name}.cpp
            OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status TIMEOUT 60)
        string(REGEX MATCHALL "error:[^\n]*" errors "${out}")
        list(LENGTH errors count)
        if(status EQUAL 0 OR NOT count EQUAL 1 OR NOT errors MATCHES "C\\+\\+20")
            list(APPEND failed "${header} as ${standard}: ${count} errors:\n${out}")
        endif()
    endforeach()
endforeach()
if(failed)
    list(JOIN failed "\n" failed)
    message(FATAL_ERROR "${failed}")
endif()
list(LENGTH HEADERS n)
message(STATUS "each of the ${n} headers, alone as C++17 and as C++14, gives one error, which names C++20")
