"""The calendar of datewheel, for Python.

The calendar has 365-day years and a 29 February in every fourth year, with
no exception for century years. There is no year 0: year -1 (1 BC) is
followed directly by year 1, and the week runs on without a break from
12/31/-1, a Saturday, to 01/01/1, a Sunday. Years run from MIN_YEAR to
MAX_YEAR, -999999999 to 999999999.

Everything here is datewheel's C++ library, compiled: the program's own
reading of a date text, its date values and its day counts.

>>> weekday_of("12/25/2000")
'Monday'
>>> Date(-1, 12, 31).add_days(1)
datewheel.Date(1, 1, 1)
>>> Date(-1, 12, 31).add_days(1).weekday
<Weekday.SUNDAY: 0>
>>> read("02/29/2001").problem
'leapDayInCommonYear'
"""

# The package's namespace holds its own names alone, those of __all__ (and
# the private ones, which start with "_"), so that nothing is imported here
# under a public name.
from dataclasses import dataclass as _dataclass

from ._calendar import (
    MAX_YEAR,
    MIN_YEAR,
    PROBLEMS,
    USAGE_LINE,
    Date,
    DateError,
    Weekday,
    __version__,
    _read,
    days_between,
    days_in_month,
    days_in_year,
    is_leap_year,
    weekday_of,
)

__all__ = [
    "MAX_YEAR",
    "MIN_YEAR",
    "PROBLEMS",
    "USAGE_LINE",
    "Date",
    "DateError",
    "Reading",
    "Weekday",
    "days_between",
    "days_in_month",
    "days_in_year",
    "is_leap_year",
    "read",
    "weekday_of",
]


@_dataclass(frozen=True)
class Reading:
    """A date text, read once from the left as a person reads it: the first
    thing wrong with it, the fields that stand in their places, and for a
    date its weekday and its Date.

    problem: the library's name of the first problem, one of PROBLEMS;
        'none' exactly for a date.
    month, day, year: the fields, each 0 where it cannot be read; day is
        not 0 exactly for a date.
    weekday, name, date: the Weekday, the program's English name of it and
        the Date, for a date; None for a text that is not one.

    >>> read("12/25/2000")  # doctest: +NORMALIZE_WHITESPACE
    Reading(problem='none', month=12, day=25, year=2000,
            weekday=<Weekday.MONDAY: 1>, name='Monday', date=datewheel.Date(2000, 12, 25))
    """

    problem: str
    month: int
    day: int
    year: int
    weekday: Weekday | None
    name: str | None
    date: Date | None


def read(text: str | bytes) -> Reading:
    """Reads a date text, mm/dd/year, as the program reads its argument, and
    stops at its first problem. A str is read as its UTF-8 bytes (a str from
    the command line, as in sys.argv, as the bytes it was decoded from), and
    bytes as they are; anything else is a TypeError.

    >>> read("02/29/2001")  # doctest: +NORMALIZE_WHITESPACE
    Reading(problem='leapDayInCommonYear', month=2, day=0, year=2001,
            weekday=None, name=None, date=None)
    >>> read(b"13/01/2000").problem
    'monthRange'
    """
    return Reading(*_read(text))
