"""The package against the program of the same build, run as a process, on
the same texts: where the program names a weekday, weekday_of, read and
Date.parse name the same; where it prints its usage line, they find no
date."""

from __future__ import annotations

import os
import random

import pytest
from conftest import run_program

import datewheel

USAGE = b"\n" + datewheel.USAGE_LINE.encode() + b"\n"

# Every way a text can be a date or fail to be one, in bytes, as the
# program gets them: the ends of the calendar and of its years, the leap
# rule, the missing year 0, the layout, white space, signs and leading
# zeros, and bytes beyond ASCII.
TEXTS = [
    b"12/25/2000",
    b"01/01/1",
    b"12/31/-1",
    b"01/01/-1",
    b"02/29/1900",
    b"02/29/2100",
    b"02/29/2000",
    b"02/29/2001",
    b"02/29/-1",
    b"02/29/-5",
    b"02/29/-4",
    b"02/28/-4",
    b"01/01/999999999",
    b"12/31/999999999",
    b"01/01/-999999999",
    b"12/31/-999999999",
    b"01/01/1000000000",
    b"01/01/-1000000000",
    b"01/01/0",
    b"01/01/-0",
    b"01/01/0000",
    b"01/01/0001",
    b"01/01/-0001",
    b"01/01/000002000",
    b"01/01/99999999999999999999999",
    b"01/01/-99999999999999999999999",
    b"04/31/2000",
    b"04/30/2000",
    b"01/32/2000",
    b"01/00/2000",
    b"00/01/2000",
    b"13/01/2000",
    b"1/01/2000",
    b"01/1/2000",
    b"01-01-2000",
    b"01/01/",
    b"01/01/-",
    b"01/01/--1",
    b"01/01/+1",
    b"01/01/2000/",
    b"01/01/20 00",
    b" 01/01/2000",
    b"01/01/2000 ",
    b"01/01/2000\n",
    b"\t01/01/2000",
    b"",
    b"/",
    b"12/25/2000x",
    b"12/25/2000\xff",
    b"\xef\xbc\x91\xef\xbc\x92/25/2000",  # full-width digits
    b"12/25/\xe2\x88\x922000",  # a minus sign, not a hyphen
    b"12/25/-2000\xc3\xa9",
]


def random_texts(count: int) -> list[bytes]:
    """Texts across the whole calendar, most of them dates or nearly: every
    month, days around the months' ends, years of every length and sign."""
    chooser = random.Random(20001225)
    texts = []
    for _ in range(count):
        month = chooser.randint(0, 13)
        day = chooser.choice([chooser.randint(1, 28), chooser.randint(28, 32), 0])
        digits = chooser.randint(1, 9)
        year = chooser.randint(1, 10**digits - 1) * chooser.choice([1, -1])
        texts.append(f"{month:02}/{day:02}/{year}".encode())
    return texts


def program_name(text: bytes) -> str | None:
    output = run_program(text)
    if output == USAGE:
        return None
    assert output.startswith(b"\n") and output.endswith(b"\n"), output
    return output[1:-1].decode()


@pytest.mark.parametrize("text", TEXTS + random_texts(200), ids=repr)
def test_names_the_weekday_the_program_names(text: bytes) -> None:
    name = program_name(text)
    as_str = os.fsdecode(text)  # as sys.argv would hold the argument
    assert datewheel.weekday_of(text) == name
    assert datewheel.weekday_of(as_str) == name
    reading = datewheel.read(text)
    assert reading == datewheel.read(as_str)
    assert reading.name == name
    assert (reading.problem == "none") == (name is not None)
    if name is None:
        with pytest.raises(datewheel.DateError) as refused:
            datewheel.Date.parse(text)
        assert refused.value.problem == reading.problem
    else:
        date = datewheel.Date.parse(text)
        assert (date, date.weekday.name_en, str(date)) == (reading.date, name, str(reading.date))
        assert program_name(str(date).encode()) == name


def test_the_usage_line_is_the_programs() -> None:
    assert run_program(b"no date") == USAGE
