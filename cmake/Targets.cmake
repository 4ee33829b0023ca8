# Reads cmake/targets.txt, the one list of the machines that datewheel is
# released for (the columns are described there), each column by the name
# that the table's header line gives it.
#
#   datewheel_read_targets(<prefix>)
#       sets <prefix>_PRESETS to the presets in the table's order, and for
#       each preset P and column C (in capitals): <prefix>_P_C, such as
#       <prefix>_linux-arm64_TRIPLE (- where the table has none)
#   datewheel_target_of_triple(<prefix> <triple>)
#       sets <prefix>_PRESET and <prefix>_C for each column C of the target
#       of that triple; fails when there is none
include_guard(GLOBAL)

set(DATEWHEEL_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/targets.txt)

macro(datewheel_read_targets prefix)
    file(STRINGS ${DATEWHEEL_TARGETS_FILE} _datewheel_header REGEX "^# preset  ")
    string(REGEX REPLACE "^# " "" _datewheel_header "${_datewheel_header}")
    string(TOUPPER "${_datewheel_header}" _datewheel_header)
    string(REGEX REPLACE " +" ";" DATEWHEEL_TARGET_COLUMNS "${_datewheel_header}")
    list(LENGTH DATEWHEEL_TARGET_COLUMNS _datewheel_count)
    file(STRINGS ${DATEWHEEL_TARGETS_FILE} _datewheel_lines REGEX "^[^#]")
    set(${prefix}_PRESETS)
    foreach(_datewheel_line IN LISTS _datewheel_lines)
        # Columns are separated by two spaces or more.
        string(REGEX REPLACE "   *" ";" _datewheel_values "${_datewheel_line}")
        list(LENGTH _datewheel_values _datewheel_length)
        if(NOT _datewheel_length EQUAL _datewheel_count)
            message(FATAL_ERROR "${DATEWHEEL_TARGETS_FILE}: not ${_datewheel_count} columns: \"${_datewheel_line}\"")
        endif()
        list(GET _datewheel_values 0 _datewheel_preset)
        list(APPEND ${prefix}_PRESETS ${_datewheel_preset})
        foreach(_datewheel_column _datewheel_value IN ZIP_LISTS DATEWHEEL_TARGET_COLUMNS _datewheel_values)
            set(${prefix}_${_datewheel_preset}_${_datewheel_column} "${_datewheel_value}")
        endforeach()
    endforeach()
endmacro()

macro(datewheel_target_of_triple prefix triple)
    datewheel_read_targets(_datewheel_all)
    set(${prefix}_PRESET "")
    foreach(_datewheel_preset IN LISTS _datewheel_all_PRESETS)
        if(_datewheel_all_${_datewheel_preset}_TRIPLE STREQUAL "${triple}")
            set(${prefix}_PRESET ${_datewheel_preset})
            foreach(_datewheel_column IN LISTS DATEWHEEL_TARGET_COLUMNS)
                set(${prefix}_${_datewheel_column} "${_datewheel_all_${_datewheel_preset}_${_datewheel_column}}")
            endforeach()
        endif()
    endforeach()
    if(${prefix}_PRESET STREQUAL "")
        message(FATAL_ERROR "DATEWHEEL_TRIPLE is \"${triple}\", none of the targets in ${DATEWHEEL_TARGETS_FILE}")
    endif()
endmacro()
