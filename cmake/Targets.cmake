# Reads cmake/targets.txt, the one list of the machines that datewheel is
# released for (the columns are described there).
#
#   datewheel_read_targets(<prefix>)
#       sets <prefix>_PRESETS to the presets in the table's order, and for
#       each preset P: <prefix>_P_TRIPLE, _RUNNER, _UNAME, _DEBIAN, _RPM and
#       _MACHINE (- where the table has none)
#   datewheel_target_of_triple(<prefix> <triple>)
#       sets <prefix>_PRESET, _TRIPLE, _RUNNER, _UNAME, _DEBIAN, _RPM and
#       _MACHINE for the target of that triple; fails when there is none
include_guard(GLOBAL)

set(DATEWHEEL_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/targets.txt)

macro(datewheel_read_targets prefix)
    file(STRINGS ${DATEWHEEL_TARGETS_FILE} _datewheel_lines REGEX "^[^#]")
    set(${prefix}_PRESETS)
    foreach(_datewheel_line IN LISTS _datewheel_lines)
        if(NOT _datewheel_line MATCHES "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +(.+)$")
            message(FATAL_ERROR "${DATEWHEEL_TARGETS_FILE}: cannot read the line \"${_datewheel_line}\"")
        endif()
        list(APPEND ${prefix}_PRESETS ${CMAKE_MATCH_1})
        set(${prefix}_${CMAKE_MATCH_1}_TRIPLE ${CMAKE_MATCH_2})
        set(${prefix}_${CMAKE_MATCH_1}_RUNNER ${CMAKE_MATCH_3})
        set(${prefix}_${CMAKE_MATCH_1}_UNAME ${CMAKE_MATCH_4})
        set(${prefix}_${CMAKE_MATCH_1}_DEBIAN ${CMAKE_MATCH_5})
        set(${prefix}_${CMAKE_MATCH_1}_RPM ${CMAKE_MATCH_6})
        set(${prefix}_${CMAKE_MATCH_1}_MACHINE "${CMAKE_MATCH_7}")
    endforeach()
endmacro()

macro(datewheel_target_of_triple prefix triple)
    datewheel_read_targets(_datewheel_all)
    set(${prefix}_PRESET "")
    foreach(_datewheel_preset IN LISTS _datewheel_all_PRESETS)
        if(_datewheel_all_${_datewheel_preset}_TRIPLE STREQUAL "${triple}")
            set(${prefix}_PRESET ${_datewheel_preset})
            foreach(_datewheel_column IN ITEMS TRIPLE RUNNER UNAME DEBIAN RPM MACHINE)
                set(${prefix}_${_datewheel_column} "${_datewheel_all_${_datewheel_preset}_${_datewheel_column}}")
            endforeach()
        endif()
    endforeach()
    if(${prefix}_PRESET STREQUAL "")
        message(FATAL_ERROR "DATEWHEEL_TRIPLE is \"${triple}\", none of the targets in ${DATEWHEEL_TARGETS_FILE}")
    endif()
endmacro()
