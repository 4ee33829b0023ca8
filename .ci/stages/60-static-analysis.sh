# ESLint over web/, and clang-tidy, cppcheck and clang-format over the
# sources (ctest --preset static-analysis, checks/static-analysis/).

cmake --preset release >/dev/null
ctest --preset static-analysis

proved "ESLint is clean over web/; clang-tidy, cppcheck and clang-format are clean"
