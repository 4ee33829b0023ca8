# Every C++ file that git tracks is as clang-format (.clang-format) writes it.
source checks/lib.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run --Werror "${sources[@]}" || fail "clang-format would change the files above"
echo "clang-format leaves all ${#sources[@]} C++ files as they are"
