# Whether this machine can run 32-bit x86 programs. Some x86-64 kernels boot
# with their 32-bit emulation off, and then refuse every i386 program: wine's
# 32-bit loader among them, so 32-bit Windows programs cannot run under wine
# there. (qemu-i386 needs no help from the kernel, so linux-i386 runs on any.)
#
#   datewheel_runs_32bit_x86(<result> <reason> <i386 program>)
#       runs the program (an i386 ELF that answers --version, such as wine's
#       32-bit loader) and sets <result> to ON when it runs, else OFF with
#       <reason> saying why, in words for a person: also where the program
#       is missing or is no i386 ELF (Debian's /usr/bin/wine, a script,
#       where wine32 is not installed)
#
# The environment variable DATEWHEEL_32BIT_X86 overrides the answer: "no"
# (as on a kernel that cannot, to try that path) or "yes".
include_guard(GLOBAL)

function(datewheel_runs_32bit_x86 result reason program)
    set(${reason} "" PARENT_SCOPE)
    if("$ENV{DATEWHEEL_32BIT_X86}" STREQUAL "no")
        set(${result} OFF PARENT_SCOPE)
        set(${reason} "DATEWHEEL_32BIT_X86=no: taken as a machine that cannot run 32-bit x86 programs" PARENT_SCOPE)
        return()
    elseif("$ENV{DATEWHEEL_32BIT_X86}" STREQUAL "yes")
        set(${result} ON PARENT_SCOPE)
        return()
    elseif(NOT "$ENV{DATEWHEEL_32BIT_X86}" STREQUAL "")
        message(FATAL_ERROR "DATEWHEEL_32BIT_X86 is \"$ENV{DATEWHEEL_32BIT_X86}\": yes, no, or unset to find out")
    endif()
    if(NOT EXISTS "${program}")
        set(${result} OFF PARENT_SCOPE)
        set(${reason} "there is no ${program} (for wine: apt-get install wine32:i386)" PARENT_SCOPE)
        return()
    endif()
    # An ELF whose class is 32-bit (byte 4: 01) and whose machine is i386
    # (bytes 18-19: 03 00).
    file(READ "${program}" header LIMIT 20 HEX)
    string(SUBSTRING "${header}" 0 10 identification)
    string(SUBSTRING "${header}" 36 4 machine)
    if(NOT identification STREQUAL "7f454c4601" OR NOT machine STREQUAL "0300")
        set(${result} OFF PARENT_SCOPE)
        set(${reason} "${program} is not a 32-bit x86 program (for wine, the loader of wine32: apt-get install wine32:i386)" PARENT_SCOPE)
        return()
    endif()
    # A kernel that refuses it answers ENOEXEC, and the shell that
    # execute_process then falls back on fails on the binary.
    execute_process(COMMAND "${program}" --version
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET TIMEOUT 30)
    if(failed)
        set(${result} OFF PARENT_SCOPE)
        set(${reason} "this kernel cannot run 32-bit x86 programs (its 32-bit emulation is off): ${program} does not start" PARENT_SCOPE)
    else()
        set(${result} ON PARENT_SCOPE)
    endif()
endfunction()
