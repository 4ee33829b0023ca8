# cppcheck's warnings, performance and portability checks over src/.
source checks/lib.sh

cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
    --std=c++20 --language=c++ -I src -I src/calendar/include --quiet src/ || fail "cppcheck finds problems"
echo "cppcheck is clean over src/"
