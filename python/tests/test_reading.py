"""The reading of a text: every problem of PROBLEMS where the program
finds it, with the fields that stand in their places; the kinds of text it
takes; and Reading, a frozen value."""

from __future__ import annotations

import dataclasses

import pytest

import datewheel
from datewheel import Date, Reading, Weekday

# Each problem, with the month, day and year that stand where they are.
READINGS = [
    ("12/25/2000", "none", 12, 25, 2000),
    ("", "empty", 0, 0, 0),
    (" 12/25/2000", "spaceAtStart", 0, 0, 0),
    ("12/25/2000\t", "spaceAtEnd", 12, 0, 0),
    ("1/25/2000", "monthDigits", 0, 0, 0),
    ("13/01/2000", "monthRange", 0, 0, 2000),
    ("12-25-2000", "slashAfterMonth", 0, 0, 0),
    ("12/5/2000", "dayDigits", 12, 0, 0),
    ("12/25-2000", "slashAfterDay", 12, 0, 0),
    ("12/25/", "yearMissing", 12, 0, 0),
    ("12/25/-", "yearMissing", 12, 0, 0),
    ("12/25/20x0", "yearDigits", 12, 0, 0),
    ("12/25/2000\0", "yearDigits", 12, 0, 0),
    ("12/25/0", "yearZero", 12, 0, 0),
    ("12/25/1000000000", "yearTooLate", 12, 0, 0),
    ("12/25/-1000000000", "yearTooEarly", 12, 0, 0),
    ("12/00/2000", "dayZero", 12, 0, 2000),
    ("02/29/2001", "leapDayInCommonYear", 2, 0, 2001),
    ("04/31/2000", "dayPastMonthEnd", 4, 0, 2000),
    ("01/01/" + "0" * 1_000_000 + "1", "none", 1, 1, 1),
]


def test_every_problem_is_read_here() -> None:
    assert sorted({problem for _, problem, *_ in READINGS}) == sorted(datewheel.PROBLEMS)


@pytest.mark.parametrize(("text", "problem", "month", "day", "year"), READINGS, ids=lambda value: repr(value)[:20])
def test_the_first_problem_and_the_fields(text: str, problem: str, month: int, day: int, year: int) -> None:
    forms: list[str | bytes] = [text, text.encode()]
    for form in forms:
        reading = datewheel.read(form)
        assert (reading.problem, reading.month, reading.day, reading.year) == (problem, month, day, year)
        if problem == "none":
            assert reading.date == Date(year, month, day)
            assert reading.weekday == reading.date.weekday
            assert reading.name == reading.date.weekday.name_en == datewheel.weekday_of(form)
        else:
            assert (reading.weekday, reading.name, reading.date) == (None, None, None)
            assert datewheel.weekday_of(form) is None


def test_a_reading_is_a_frozen_value() -> None:
    reading = datewheel.read("12/25/2000")
    assert reading == Reading("none", 12, 25, 2000, Weekday.MONDAY, "Monday", Date(2000, 12, 25))
    assert reading == datewheel.read(b"12/25/2000") != datewheel.read("12/26/2000")
    with pytest.raises(dataclasses.FrozenInstanceError):
        reading.problem = "empty"  # type: ignore[misc]
    assert hash(reading) == hash(datewheel.read("12/25/2000"))


def test_a_str_is_read_as_its_utf8_bytes() -> None:
    # "é" is two bytes, so the year starts where the program finds it.
    assert datewheel.read("é/25/2000") == datewheel.read("é/25/2000".encode())
    assert datewheel.read("12/é/2000").problem == "dayDigits"
    # A lone surrogate of surrogateescape is the byte it stands for.
    assert datewheel.read("12/25/2000\udcff") == datewheel.read(b"12/25/2000\xff")


def test_a_str_that_no_bytes_write_is_refused() -> None:
    for function in [datewheel.read, datewheel.weekday_of, Date.parse]:
        with pytest.raises(UnicodeEncodeError):
            function("12/25/2000\ud800")


@pytest.mark.parametrize(
    "text", [None, 20001225, bytearray(b"12/25/2000"), memoryview(b"12/25/2000"), ["12/25/2000"], Date(2000, 12, 25)]
)
def test_anything_but_str_and_bytes_is_refused(text: object) -> None:
    for function in [datewheel.read, datewheel.weekday_of, Date.parse]:
        with pytest.raises(TypeError):
            function(text)  # type: ignore[arg-type]
