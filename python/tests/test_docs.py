"""The examples of the docstrings and of the package's README, as the wheel
installed them, run by doctest; and every function and class that the
package gives out has one."""

from __future__ import annotations

import doctest
import importlib.metadata
import inspect
import re

import pytest

import datewheel

TESTS = {test.name: test for test in doctest.DocTestFinder().find(datewheel, globs=vars(datewheel)) if test.examples}


def run(test: doctest.DocTest) -> None:
    output: list[str] = []
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    runner.run(test, out=output.append)
    assert runner.failures == 0, "".join(output)


@pytest.mark.parametrize("name", sorted(TESTS))
def test_docstring_examples(name: str) -> None:
    run(TESTS[name])


def test_every_function_and_class_has_an_example() -> None:
    given = [name for name in datewheel.__all__ if callable(getattr(datewheel, name))]
    given += [f"Date.{name}" for name, _ in inspect.getmembers(datewheel.Date, callable) if not name.startswith("_")]
    assert sorted(f"datewheel.{name}" for name in given if f"datewheel.{name}" not in TESTS) == []


def test_the_readme_examples() -> None:
    """The README as the wheel's metadata holds it, PyPI's page of it."""
    readme = importlib.metadata.metadata("datewheel-calendar").get_payload()  # type: ignore[attr-defined]
    blocks = re.findall(r"```python\n(.*?)```", readme, re.DOTALL)
    assert blocks
    for number, block in enumerate(blocks):
        run(doctest.DocTestParser().get_doctest(block, {}, f"README block {number + 1}", "README.md", 0))
