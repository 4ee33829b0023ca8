"""The wheel and the sdist as a user meets them: what each holds; the wheel
installed into a fresh venv with no network and nothing else in it, where
the package answers; the sdist built and installed by pip; and both files
made again, elsewhere, byte for byte the same."""

from __future__ import annotations

import os
import shutil
import tarfile
import zipfile
from pathlib import Path
from typing import Any

import pytest
from conftest import BUILD_TIME_LIMIT, SOURCES, TIME_LIMIT, environment, run

# What a user checks first, in a venv of their own.
FIRST_USE = """
import datewheel
print(datewheel.weekday_of("12/25/2000"))
assert datewheel.Date(-1, 12, 31).add_days(1) == datewheel.Date(1, 1, 1)
assert datewheel.Date(-1, 12, 31).add_days(1).weekday is datewheel.Weekday.SUNDAY
try:
    datewheel.Date(2001, 2, 29)
except ValueError:
    pass
else:
    raise AssertionError("Date(2001, 2, 29) was taken")
"""


@pytest.fixture(scope="module")
def version() -> str:
    return environment("DATEWHEEL_VERSION")


@pytest.fixture(scope="module")
def wheel(version: str) -> Path:
    (found,) = Path(environment("DATEWHEEL_PYTHON_DIST")).glob(f"datewheel_calendar-{version}-*.whl")
    return found


@pytest.fixture(scope="module")
def sdist(version: str) -> Path:
    return Path(environment("DATEWHEEL_PYTHON_DIST")) / f"datewheel-calendar-{version}.tar.gz"


def succeed(*command: str | Path, limit: int = TIME_LIMIT, **options: Any) -> str:
    """The output of a command, which must succeed, in the environment of
    the tests without the settings of a build, so that each build here is
    made as a user's."""
    settings = {name: value for name, value in os.environ.items() if name not in {"CFLAGS", "SOURCE_DATE_EPOCH"}}
    result = run(*command, limit=limit, text=True, env=settings, **options)
    assert result.returncode == 0, result.stdout + result.stderr
    return str(result.stdout)


def venv(folder: Path, *options: str) -> Path:
    """A new venv at `folder`, and its Python."""
    succeed(environment("DATEWHEEL_BASE_PYTHON"), "-m", "venv", *options, folder)
    return folder / "bin" / "python"


def pip_install(python: Path, *arguments: str | Path, limit: int = TIME_LIMIT) -> None:
    succeed(python, "-m", "pip", "install", "--no-index", "--disable-pip-version-check", *arguments, limit=limit)


def test_the_wheel_holds_the_package_and_its_types(wheel: Path, version: str) -> None:
    with zipfile.ZipFile(wheel) as archive:
        names = sorted(archive.namelist())
        metadata = archive.read(f"datewheel_calendar-{version}.dist-info/METADATA").decode()
    (extension,) = [name for name in names if name.startswith("datewheel/_calendar.") and name.endswith(".so")]
    info = f"datewheel_calendar-{version}.dist-info"
    assert names == sorted(
        ["datewheel/__init__.py", extension, "datewheel/_calendar.pyi", "datewheel/py.typed"]
        + [f"{info}/{name}" for name in ["LICENSE", "METADATA", "RECORD", "WHEEL", "top_level.txt"]]
    )
    assert "Name: datewheel-calendar\n" in metadata and f"Version: {version}\n" in metadata


def test_a_fresh_venv_installs_the_wheel_offline(tmp_path: Path, wheel: Path) -> None:
    python = venv(tmp_path / "venv")
    pip_install(python, wheel)
    assert succeed(python, "-c", FIRST_USE, cwd=tmp_path) == "Monday\n"
    installed = succeed(python, "-m", "pip", "list", "--disable-pip-version-check", "--format=freeze").split()
    assert {line.split("==")[0] for line in installed} - {"pip", "setuptools"} == {"datewheel-calendar"}


def test_the_sdist_holds_what_it_is_built_from(sdist: Path, version: str) -> None:
    top = f"datewheel-calendar-{version}"
    with tarfile.open(sdist) as archive:
        names = {name.removeprefix(top + "/") for name in archive.getnames()}
    headers = {
        str(path.relative_to(SOURCES))
        for path in (SOURCES / "src" / "calendar" / "include").rglob("*.hpp")
    }
    extension = {str(path.relative_to(SOURCES)) for path in (SOURCES / "python" / "extension").glob("*.[ch]pp")}
    needed = {"pyproject.toml", "setup.py", "packaging/changelog", "LICENSE", "src/usage.hpp", "src/calendar/calendar.cpp"}
    package = {f"python/datewheel/{name}" for name in ["__init__.py", "_calendar.pyi", "py.typed"]}
    assert headers and needed | headers | extension | package <= names
    assert not any(name.startswith(("tests/", "web/", "python/tests/", "build/")) for name in names)


def test_the_sdist_builds_and_installs_with_pip(tmp_path: Path, sdist: Path) -> None:
    # Python's build and pybind11 from the system, as the sdist needs them.
    python = venv(tmp_path / "venv", "--system-site-packages")
    pip_install(python, "--no-build-isolation", sdist, limit=BUILD_TIME_LIMIT)
    assert succeed(python, "-c", FIRST_USE, cwd=tmp_path) == "Monday\n"


def test_both_files_are_made_again_the_same_elsewhere(tmp_path: Path, wheel: Path, sdist: Path) -> None:
    """From the sdist unpacked in another folder, with another name and new
    times: the same wheel, and from its files alone the same sdist."""
    with tarfile.open(sdist) as archive:
        archive.extractall(tmp_path / "unpacked")
    (unpacked,) = (tmp_path / "unpacked").iterdir()
    sources = tmp_path / "another-name"
    shutil.copytree(unpacked, sources, ignore=shutil.ignore_patterns("PKG-INFO", "setup.cfg", "*.egg-info"))
    build: list[str | Path] = [environment("DATEWHEEL_BASE_PYTHON"), "-m", "build", "--no-isolation", "--outdir", tmp_path / "out"]
    succeed(*build, "--sdist", sources, limit=BUILD_TIME_LIMIT)
    succeed(*build, "--wheel", unpacked, limit=BUILD_TIME_LIMIT)
    assert (tmp_path / "out" / sdist.name).read_bytes() == sdist.read_bytes()
    assert (tmp_path / "out" / wheel.name).read_bytes() == wheel.read_bytes()
