"""The example of docs/library.md, examples/python/weekdays.py, run by the
venv's Python: it prints expected-output.txt, byte for byte, and nothing
else."""

from __future__ import annotations

import sys
from pathlib import Path

from conftest import run

EXAMPLE = Path(__file__).resolve().parents[2] / "examples" / "python"


def test_the_example_prints_its_expected_output(tmp_path: Path) -> None:
    result = run(sys.executable, EXAMPLE / "weekdays.py", cwd=tmp_path)
    expected = (EXAMPLE / "expected-output.txt").read_bytes()
    assert (result.returncode, result.stdout, result.stderr) == (0, expected, b"")
