# Writes cmake/presets/targets.json, the presets of the cross-built targets,
# from cmake/targets.txt:
#
#   cmake -P cmake/WriteTargetPresets.cmake
#
# For each target but the build machine's own, a preset of the target's name
# that builds it with the test suite and runs the tests under its runner,
# and one named <name>-release that builds its release; each is a workflow
# too. CI checks that the file is what this script writes.
include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
datewheel_read_targets(target)

set(configure "")
set(build "")
set(test "")
set(workflow "")
set(separator "")
foreach(preset IN LISTS target_PRESETS)
    set(triple ${target_${preset}_TRIPLE})
    set(runner ${target_${preset}_RUNNER})
    if(runner STREQUAL "native")
        continue()
    endif()
    set(system "${target_${preset}_SYSTEM}")
    set(compiler "${target_${preset}_COMPILER}")
    if(triple MATCHES "-mingw32$")
        set(toolchain mingw-w64.cmake)
    else()
        set(toolchain linux-cross.cmake)
    endif()
    string(APPEND configure "${separator}
    {
      \"name\": \"${preset}\",
      \"displayName\": \"${system}: the test suite, cross-built with ${compiler} and run under ${runner}\",
      \"inherits\": [\"base\", \"test-settings\"],
      \"toolchainFile\": \"\${sourceDir}/cmake/${toolchain}\",
      \"cacheVariables\": { \"DATEWHEEL_TRIPLE\": \"${triple}\" }
    },
    {
      \"name\": \"${preset}-release\",
      \"displayName\": \"${system}: the release, cross-built with ${compiler}\",
      \"inherits\": [\"base\", \"release-settings\"],
      \"toolchainFile\": \"\${sourceDir}/cmake/${toolchain}\",
      \"cacheVariables\": { \"DATEWHEEL_TRIPLE\": \"${triple}\" }
    }")
    string(APPEND build "${separator}
    { \"name\": \"${preset}\", \"configurePreset\": \"${preset}\" },
    { \"name\": \"${preset}-release\", \"configurePreset\": \"${preset}-release\" }")
    string(APPEND test "${separator}
    { \"name\": \"${preset}\", \"inherits\": \"base-test\", \"configurePreset\": \"${preset}\" }")
    string(APPEND workflow "${separator}
    {
      \"name\": \"${preset}\",
      \"steps\": [
        { \"type\": \"configure\", \"name\": \"${preset}\" },
        { \"type\": \"build\", \"name\": \"${preset}\" },
        { \"type\": \"test\", \"name\": \"${preset}\" }
      ]
    },
    {
      \"name\": \"${preset}-release\",
      \"steps\": [
        { \"type\": \"configure\", \"name\": \"${preset}-release\" },
        { \"type\": \"build\", \"name\": \"${preset}-release\" }
      ]
    }")
    set(separator ",")
endforeach()

file(WRITE ${CMAKE_CURRENT_LIST_DIR}/presets/targets.json "{
  \"version\": 6,
  \"include\": [\"common.json\"],
  \"configurePresets\": [${configure}
  ],
  \"buildPresets\": [${build}
  ],
  \"testPresets\": [${test}
  ],
  \"workflowPresets\": [${workflow}
  ]
}
")
