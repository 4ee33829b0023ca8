"""The build of datewheel-calendar, the calendar for Python (pyproject.toml):
its extension, datewheel._calendar, compiled from the C++ library's headers
with pybind11, and its version, the newest release in packaging/changelog.

Every file that it makes is reproducible: the same sources give the same
wheel and sdist in any folder. Their time stamps are SOURCE_DATE_EPOCH, or
where that is not set (or empty) the date of the newest release.
"""

from __future__ import annotations

import calendar
import gzip
import os
import re
import tarfile
from pathlib import Path

from pybind11.setup_helpers import Pybind11Extension
from setuptools import setup
from setuptools.command.sdist import sdist

# A release line of packaging/changelog, as cmake/Changelog.cmake reads it:
# "VERSION (YYYY-MM-DD)". The first is the newest.
RELEASE = re.compile(r"^(\d+\.\d+\.\d+) \((\d{4})-(\d\d)-(\d\d)\)$", re.MULTILINE)


def newest_release() -> tuple[str, int]:
    """The version and the date (00:00 UTC, in seconds since 1970) of the
    newest release."""
    text = Path("packaging/changelog").read_text(encoding="utf-8")
    found = RELEASE.search(text)
    if found is None:
        raise SystemExit("packaging/changelog: no release found")
    version, year, month, day = found.groups()
    return version, calendar.timegm((int(year), int(month), int(day), 0, 0, 0))


VERSION, RELEASE_EPOCH = newest_release()
# Read by the wheel's writer for the time of every file in it.
if not os.environ.get("SOURCE_DATE_EPOCH"):
    os.environ["SOURCE_DATE_EPOCH"] = str(RELEASE_EPOCH)


class ReproducibleSdist(sdist):
    """An sdist whose tarball is the same for the same files: sorted, owned
    by root, every time stamp SOURCE_DATE_EPOCH, none in the gzip header."""

    def make_archive(self, base_name, format, root_dir=None, base_dir=None, owner=None, group=None):
        if format != "gztar" or root_dir is not None:
            return super().make_archive(base_name, format, root_dir, base_dir, owner, group)
        epoch = int(os.environ["SOURCE_DATE_EPOCH"])

        def normalised(info: tarfile.TarInfo) -> tarfile.TarInfo:
            info.mtime = epoch
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            info.mode = 0o755 if info.isdir() or info.mode & 0o100 else 0o644
            return info

        paths = [base_dir]
        for folder, folders, files in os.walk(base_dir):
            folders.sort()
            paths += [os.path.join(folder, name) for name in folders + sorted(files)]
        paths[1:] = sorted(paths[1:])
        archive = base_name + ".tar.gz"
        with open(archive, "wb") as file, gzip.GzipFile(
            filename="", mode="wb", fileobj=file, mtime=0, compresslevel=9
        ) as zipped, tarfile.open(fileobj=zipped, mode="w", format=tarfile.PAX_FORMAT) as tar:
            for path in paths:
                tar.add(path, recursive=False, filter=normalised)
        return archive


setup(
    version=VERSION,
    # Here rather than in pyproject.toml, where setuptools before 68 calls
    # them a beta.
    package_dir={"": "python"},
    packages=["datewheel"],
    package_data={"datewheel": ["py.typed", "*.pyi"]},
    license_files=["LICENSE"],
    cmdclass={"sdist": ReproducibleSdist},
    ext_modules=[
        Pybind11Extension(
            "datewheel._calendar",
            sorted(str(path) for path in Path("python/extension").glob("*.cpp")) + ["src/calendar/calendar.cpp"],
            include_dirs=["src/calendar/include", "src"],
            define_macros=[("DATEWHEEL_VERSION_TEXT", f'"{VERSION}"')],
            cxx_std=20,
        )
    ],
)
