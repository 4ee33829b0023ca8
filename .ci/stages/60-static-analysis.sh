# ESLint over web/, and clang-tidy, cppcheck and clang-format over the sources.

# The page, the module's loader, the site's build, the tests and the
# benchmarks: ESLint's rules of web/lint/eslint.config.mjs, no warning let
# pass.
web_packages
(cd web && npm run --silent lint)

# The test build's compile commands, for clang-tidy; configuring is enough.
cmake --preset test -B "$CI_SCRATCH/tidy" --fresh >/dev/null
clang-tidy -p "$CI_SCRATCH/tidy" --quiet src/*.cpp src/calendar/*.cpp
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
    --std=c++20 --language=c++ -I src -I src/calendar/include --quiet src/
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run --Werror "${sources[@]}"

proved "ESLint is clean over web/; clang-tidy, cppcheck and clang-format are clean"
