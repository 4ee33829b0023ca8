"""What the tests share: the package as the wheel installed it, the program
of the same build, run as a process, and what the build gives them to know
(python/CMakeLists.txt sets it in the environment)."""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path
from typing import Any

import pytest

import datewheel

# No process that a test starts runs longer.
TIME_LIMIT = 60
# Building the package compiles its extension.
BUILD_TIME_LIMIT = 300

SOURCES = Path(__file__).resolve().parents[2]


def environment(name: str) -> str:
    """A setting of the build; the test is an error without it."""
    value = os.environ.get(name)
    if not value:
        pytest.fail(f"{name} is not set: run the tests through ctest (ctest --preset python)")
    return value


@pytest.fixture(autouse=True, scope="session")
def the_package_is_the_installed_wheel() -> None:
    """What is tested is what the wheel installed, not the sources beside
    the tests."""
    installed = Path(datewheel.__file__).resolve()
    assert installed.is_relative_to(Path(sys.prefix).resolve()), installed
    assert not installed.is_relative_to(SOURCES / "python"), installed


def run(
    *command: str | bytes | Path, limit: int = TIME_LIMIT, **options: Any
) -> subprocess.CompletedProcess[Any]:
    """A command run to its end, within `limit` seconds, with its output."""
    return subprocess.run(
        [os.fspath(part) for part in command], capture_output=True, timeout=limit, check=False, **options
    )


def run_program(argument: bytes) -> bytes:
    """What the program of this build prints for one argument, which it must
    print on standard output alone, with status 0."""
    result = run(environment("DATEWHEEL_PROGRAM"), argument)
    assert (result.returncode, result.stderr) == (0, b""), argument
    output: bytes = result.stdout
    return output
