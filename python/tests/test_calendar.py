"""The calendar's years and months by numbers, and what it knows of itself:
is_leap_year, days_in_year and days_in_month, each answering for any int
and refusing what is no int; MIN_YEAR, MAX_YEAR and PROBLEMS."""

from __future__ import annotations

from collections.abc import Callable

import pytest

import datewheel
from datewheel import MAX_YEAR, MIN_YEAR, Date, days_in_month, days_in_year, is_leap_year

INT64 = 2**63


@pytest.mark.parametrize(
    ("year", "leap"),
    [
        (2000, True),
        (1900, True),  # no century exception
        (2100, True),
        (2001, False),
        (4, True),
        (1, False),
        (-1, True),  # 1 BC, and every fourth year before it
        (-5, True),
        (-4, False),
        (-2, False),
        (MAX_YEAR, False),
        (MAX_YEAR - 3, True),
        (MIN_YEAR, False),
        (MIN_YEAR + 2, True),
        # Years that the calendar lacks.
        (0, False),
        (MAX_YEAR + 1, False),
        (MIN_YEAR - 1, False),
        (2**32 + 2000, False),  # never 2000, cut to 32 bits
        (INT64 - 1, False),
        (-INT64, False),
    ],
)
def test_leap_years_and_their_days(year: int, leap: bool) -> None:
    assert is_leap_year(year) is leap
    assert is_leap_year(year=year) is leap
    exists = year != 0 and MIN_YEAR <= year <= MAX_YEAR
    assert days_in_year(year) == (366 if leap else 365 if exists else 0)
    assert days_in_month(year, 2) == (29 if leap else 28 if exists else 0)


@pytest.mark.parametrize("year", [2000, 2001, 1900, -1, -2, 1, MIN_YEAR, MAX_YEAR])
def test_the_months_hold_the_days_that_dates_have(year: int) -> None:
    for month in range(1, 13):
        days = days_in_month(year, month)
        assert days_in_month(year=year, month=month) == days
        assert Date(year, month, days).day == days
        with pytest.raises(datewheel.DateError):
            Date(year, month, days + 1)
    total = sum(days_in_month(year, month) for month in range(1, 13))
    assert total == days_in_year(year) == Date(year, 12, 31).day_of_year


@pytest.mark.parametrize("month", [0, 13, -1, 2**32 + 2, INT64 - 1, -INT64])
def test_a_month_that_the_calendar_lacks_has_no_days(month: int) -> None:
    assert days_in_month(2000, month) == 0


@pytest.mark.parametrize("number", [True, False, 2000.0, "2000", None, INT64, -INT64 - 1])
def test_what_is_no_64_bit_integer_is_refused(number: object) -> None:
    error = OverflowError if isinstance(number, int) and not isinstance(number, bool) else TypeError
    with pytest.raises(error):
        is_leap_year(number)  # type: ignore[arg-type]
    with pytest.raises(error):
        days_in_year(number)  # type: ignore[arg-type]
    with pytest.raises(error):
        days_in_month(number, 2)  # type: ignore[arg-type]
    with pytest.raises(error):
        days_in_month(2000, number)  # type: ignore[arg-type]


def test_days_in_month_takes_the_year_first_and_both() -> None:
    assert days_in_month(1900, 2) == 29
    with pytest.raises(TypeError):
        days_in_month(12)  # type: ignore[call-arg]
    # Each argument named in its error, the first first.
    with pytest.raises(TypeError, match="^year must be an int, not float$"):
        days_in_month(1900.0, 2.0)  # type: ignore[arg-type]
    with pytest.raises(TypeError, match="^month must be an int, not bool$"):
        days_in_month(1900, True)
    with pytest.raises(TypeError, match="^start must be a datewheel.Date, not NoneType$"):
        datewheel.days_between(None, None)  # type: ignore[arg-type]


@pytest.mark.parametrize(
    ("function", "arguments", "keywords", "message"),
    [
        (days_in_month, (12,), {}, r"days_in_month\(\) missing required argument 'month'"),
        (days_in_month, (1900, 2, 1), {}, r"days_in_month\(\) takes at most 2 arguments \(3 given\)"),
        (days_in_month, (), {"year": 1900, "mon": 2}, r"days_in_month\(\) missing required argument 'month'"),
        (is_leap_year, (), {}, r"is_leap_year\(\) missing required argument 'year'"),
        (days_in_year, (1900, 2), {}, r"days_in_year\(\) takes at most 1 argument \(2 given\)"),
        (datewheel.days_between, (Date(1, 1, 1),), {}, r"days_between\(\) missing required argument 'end'"),
        (datewheel.days_between, (), {"end": Date(1, 1, 1)}, r"days_between\(\) missing required argument 'start'"),
        # As Date itself refuses them.
        (Date, (2000, 12), {}, r"Date\(\) missing required argument 'day'"),
    ],
)
def test_a_call_with_an_argument_missing_or_one_too_many_names_it(
    function: Callable[..., object], arguments: tuple[object, ...], keywords: dict[str, object], message: str
) -> None:
    with pytest.raises(TypeError, match=f"^{message}"):
        function(*arguments, **keywords)


def test_the_limits_are_the_calendars() -> None:
    assert (MIN_YEAR, MAX_YEAR) == (-999_999_999, 999_999_999)
    for year, error in [(MIN_YEAR - 1, "yearTooEarly"), (MAX_YEAR + 1, "yearTooLate")]:
        with pytest.raises(datewheel.DateError) as refused:
            Date(year, 1, 1)
        assert refused.value.problem == error


def test_the_problems_are_the_librarys_in_its_order() -> None:
    problems = datewheel.PROBLEMS
    assert isinstance(problems, tuple) and len(set(problems)) == len(problems) == 17
    assert problems[:4] == ("none", "empty", "spaceAtStart", "spaceAtEnd")
    assert problems[-2:] == ("leapDayInCommonYear", "dayPastMonthEnd")


def test_the_package_gives_out_its_own_names_alone() -> None:
    given = [name for name in dir(datewheel) if not name.startswith("_")]
    assert given == sorted(datewheel.__all__)
    everything: dict[str, object] = {}
    exec("from datewheel import *", everything)
    assert sorted(name for name in everything if name != "__builtins__") == sorted(datewheel.__all__)
