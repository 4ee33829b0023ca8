# Reads cmake/targets.txt, the one list of the machines that datewheel is
# released for (the columns are described there), each column by the name
# that the table's header line gives it. This is the table's one reader:
# CMake includes this file, and shell scripts take the table from it through
# cmake/targets.sh, which runs it as a script:
#
#   cmake -P cmake/Targets.cmake
#       prints the column names and then each target, one line each, the
#       columns separated by tabs
#
# For CMake:
#
#   datewheel_read_targets(<prefix>)
#       sets <prefix>_TARGETS to the targets' names in the table's order,
#       and for each target T and column C (in capitals): <prefix>_T_C, such
#       as <prefix>_linux-arm64_TRIPLE (- where the table has none)
#   datewheel_target(<prefix> <name>)
#       sets <prefix>_C for each column C of the target of that name; fails,
#       naming the targets, when there is none
include_guard(GLOBAL)

set(DATEWHEEL_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/targets.txt)

macro(datewheel_read_targets prefix)
    file(STRINGS ${DATEWHEEL_TARGETS_FILE} _datewheel_header REGEX "^# target  ")
    string(REGEX REPLACE "^# " "" _datewheel_header "${_datewheel_header}")
    string(REGEX REPLACE " +" ";" DATEWHEEL_TARGET_COLUMN_NAMES "${_datewheel_header}")
    string(TOUPPER "${DATEWHEEL_TARGET_COLUMN_NAMES}" DATEWHEEL_TARGET_COLUMNS)
    list(LENGTH DATEWHEEL_TARGET_COLUMNS _datewheel_count)
    file(STRINGS ${DATEWHEEL_TARGETS_FILE} _datewheel_lines REGEX "^[^#]")
    set(${prefix}_TARGETS)
    foreach(_datewheel_line IN LISTS _datewheel_lines)
        # Columns are separated by two spaces or more.
        string(REGEX REPLACE "   *" ";" _datewheel_values "${_datewheel_line}")
        list(LENGTH _datewheel_values _datewheel_length)
        if(NOT _datewheel_length EQUAL _datewheel_count)
            message(FATAL_ERROR "${DATEWHEEL_TARGETS_FILE}: not ${_datewheel_count} columns: \"${_datewheel_line}\"")
        endif()
        list(GET _datewheel_values 0 _datewheel_target)
        list(APPEND ${prefix}_TARGETS ${_datewheel_target})
        foreach(_datewheel_column _datewheel_value IN ZIP_LISTS DATEWHEEL_TARGET_COLUMNS _datewheel_values)
            set(${prefix}_${_datewheel_target}_${_datewheel_column} "${_datewheel_value}")
        endforeach()
    endforeach()
endmacro()

macro(datewheel_target prefix name)
    datewheel_read_targets(_datewheel_all)
    if(NOT "${name}" IN_LIST _datewheel_all_TARGETS)
        string(REPLACE ";" ", " _datewheel_names "${_datewheel_all_TARGETS}")
        message(FATAL_ERROR "DATEWHEEL_TARGET is \"${name}\", none of the targets in ${DATEWHEEL_TARGETS_FILE}: "
            "${_datewheel_names}")
    endif()
    foreach(_datewheel_column IN LISTS DATEWHEEL_TARGET_COLUMNS)
        set(${prefix}_${_datewheel_column} "${_datewheel_all_${name}_${_datewheel_column}}")
    endforeach()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    datewheel_read_targets(_datewheel_print)
    string(REPLACE ";" "\t" _datewheel_text "${DATEWHEEL_TARGET_COLUMN_NAMES}")
    string(APPEND _datewheel_text "\n")
    foreach(_datewheel_target IN LISTS _datewheel_print_TARGETS)
        set(_datewheel_separator "")
        foreach(_datewheel_column IN LISTS DATEWHEEL_TARGET_COLUMNS)
            string(APPEND _datewheel_text "${_datewheel_separator}${_datewheel_print_${_datewheel_target}_${_datewheel_column}}")
            set(_datewheel_separator "\t")
        endforeach()
        string(APPEND _datewheel_text "\n")
    endforeach()
    # To standard output, which message() is not.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${_datewheel_text}")
endif()
