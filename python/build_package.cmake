# Builds the Python package as its users do, and installs it where its tests
# run (python/CMakeLists.txt):
#
#   cmake -DPYTHON=<python3> -DSOURCE=<checkout> -DDIST=<folder> -DVENV=<folder>
#         -DVERSION=<version> -DCFLAGS=<compiler options> -DLOG=<file> -P build_package.cmake
#
# 1. `python3 -m build --no-isolation`, offline, writes the sdist into DIST
#    and the wheel built from it;
# 2. a venv at VENV, which also sees the packages of PYTHON (pytest, mypy),
#    gets the wheel installed from DIST, offline.
#
# Each step's output goes to LOG; where a step fails, its end is shown.
function(run what)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    file(APPEND ${LOG} "== ${what}\n${output}")
    if(failed)
        string(REGEX REPLACE "\n$" "" output "${output}")
        string(REPLACE "\n" ";" lines "${output}")
        list(LENGTH lines count)
        math(EXPR start "${count} > 40 ? ${count} - 40 : 0")
        list(SUBLIST lines ${start} -1 tail)
        list(JOIN tail "\n" tail)
        message(FATAL_ERROR "${what} failed (${failed}); the end of its output, all of it in ${LOG}:\n${tail}")
    endif()
endfunction()

file(REMOVE_RECURSE ${DIST} ${VENV} ${LOG})
set(ENV{CFLAGS} "${CFLAGS}")
run("python3 -m build" ${PYTHON} -m build --no-isolation --outdir ${DIST} ${SOURCE})
run("python3 -m venv" ${PYTHON} -m venv --system-site-packages ${VENV})
run("pip install" ${VENV}/bin/python -m pip install --no-index --no-deps --disable-pip-version-check
    --find-links ${DIST} datewheel-calendar==${VERSION})
file(TOUCH ${VENV}/installed)
