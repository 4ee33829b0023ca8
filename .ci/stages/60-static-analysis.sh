# clang-tidy, cppcheck and clang-format over the sources.

clang-tidy -p build/test --quiet src/*.cpp
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
    --std=c++20 --language=c++ -I src --quiet src/
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run --Werror "${sources[@]}"

proved "clang-tidy, cppcheck and clang-format are clean"
