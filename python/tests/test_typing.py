"""The package's types, as mypy --strict reads them from the installed
package (py.typed and the stub of its extension): right uses pass (one of
its own, the example, the benchmark and these tests, whose every "type:
ignore" must be needed), each wrong use of typing/refused_use.py is
refused with the error marked beside it, and the stub says what the
extension has (mypy's stubtest)."""

from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

from conftest import SOURCES, run

TESTS = Path(__file__).resolve().parent
TYPING = TESTS / "typing"
RIGHT_USES = [
    TYPING / "right_use.py",
    SOURCES / "examples" / "python" / "weekdays.py",
    SOURCES / "bench" / "python_calendar.py",
    *sorted(TESTS.glob("*.py")),
]


def mypy(*arguments: str | Path, cache: Path) -> subprocess.CompletedProcess[str]:
    return run(sys.executable, "-m", "mypy", "--strict", "--no-error-summary", "--cache-dir", cache, *arguments, text=True)


def test_a_right_use_passes(tmp_path: Path) -> None:
    result = mypy(*RIGHT_USES, cache=tmp_path)
    assert (result.returncode, result.stdout, result.stderr) == (0, "", "")


def test_each_wrong_use_is_refused(tmp_path: Path) -> None:
    source = TYPING / "refused_use.py"
    marked = {
        (number, code)
        for number, line in enumerate(source.read_text().splitlines(), start=1)
        for code in re.findall(r"# refused: ([a-z-]+)", line)
    }
    result = mypy(source, cache=tmp_path)
    found = {
        (int(number), code)
        for number, code in re.findall(r"^[^:]*refused_use\.py:(\d+): error: .*\[([a-z-]+)\]$", result.stdout, re.MULTILINE)
    }
    assert marked and result.returncode == 1
    assert found == marked, result.stdout


def test_the_stub_says_what_the_extension_has(tmp_path: Path) -> None:
    result = run(sys.executable, "-m", "mypy.stubtest", "--mypy-config-file", "/dev/null", "datewheel", text=True, cwd=tmp_path)
    assert result.returncode == 0, result.stdout + result.stderr
