# The calendar for Python: its sdist, and the wheel built from it, as
# Python's own build makes them (python3 -m build, offline), and the
# package's tests in a venv of that wheel (ctest -L python): against the
# program on the same texts, its refusals, its doctests, mypy --strict, a
# fresh venv with no network, the sdist through pip, and both files made
# again byte for byte.

cmake --workflow --preset python --fresh

proved "the Python package builds as its users build it, and its tests pass in a venv of its wheel:" \
    "the program's answers, the refusals, the doctests, its types, a fresh venv offline, the sdist, and" \
    "the wheel and sdist made again the same"
