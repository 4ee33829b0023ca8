"""Dates as values: made from their numbers, serial numbers and texts, and
refused where the calendar lacks them; counted on and between across the
missing year 0 and up to both ends; compared, hashed, copied and kept
immutable; and checked day by day against datetime where the two calendars
agree."""

from __future__ import annotations

import copy
import datetime
import pickle
import random

import pytest

import datewheel
from datewheel import MAX_YEAR, MIN_YEAR, Date, DateError, Weekday, days_between

FIRST = Date(MIN_YEAR, 1, 1)
LAST = Date(MAX_YEAR, 12, 31)
INT64 = 2**63


class Index:
    """An integer of another type, as numpy's are: taken by its __index__."""

    def __init__(self, value: int) -> None:
        self.value = value

    def __index__(self) -> int:
        return self.value


def test_fields_by_position_and_by_keyword() -> None:
    date = Date(2000, 12, 25)
    assert date == Date(year=2000, month=12, day=25) == Date(2000, day=25, month=12) == Date(Index(2000), 12, 25)
    assert (date.year, date.month, date.day) == (2000, 12, 25)
    assert (date.weekday, date.serial, date.day_of_year) == (Weekday.MONDAY, 730_494, 360)
    assert date.weekday is Weekday.MONDAY


@pytest.mark.parametrize(
    ("numbers", "problem", "message"),
    [
        ((2001, 2, 29), "leapDayInCommonYear", "2001 is not a leap year: February 2001 has 28 days"),
        ((-4, 2, 29), "leapDayInCommonYear", "-4 is not a leap year: February -4 has 28 days"),
        ((1900, 2, 30), "dayPastMonthEnd", "day 30 is past the end of month 2, which has 29 days in 1900"),
        ((2000, 4, 31), "dayPastMonthEnd", "day 31 is past the end of month 4, which has 30 days in 2000"),
        ((2000, 1, 2**32 + 1), "dayPastMonthEnd", None),  # never day 1, cut to 32 bits
        ((2000, 1, 0), "dayZero", "day 0 is before the first of the month"),
        ((2000, 1, -1), "dayZero", "day -1 is before the first of the month"),
        ((2000, 13, 1), "monthRange", "month 13 is not in 1 to 12"),
        ((2000, 0, 1), "monthRange", None),
        ((2000, -1, 1), "monthRange", None),
        ((2000, 2**32 + 12, 1), "monthRange", None),
        ((0, 1, 1), "yearZero", "there is no year 0: year -1 is followed by year 1"),
        ((MAX_YEAR + 1, 1, 1), "yearTooLate", "year 1000000000 is after 999999999, the calendar's last"),
        ((MIN_YEAR - 1, 1, 1), "yearTooEarly", "year -1000000000 is before -999999999, the calendar's first"),
        ((2**32 + 2000, 1, 1), "yearTooLate", None),  # never 2000, cut to 32 bits
        ((INT64 - 1, 1, 1), "yearTooLate", None),
        ((-INT64, 1, 1), "yearTooEarly", None),
        # In the order in which the program reads a text: the month, the
        # year, and then the day.
        ((0, 13, 0), "monthRange", None),
        ((0, 2, 30), "yearZero", None),
        ((2001, 2, 0), "dayZero", None),
    ],
)
def test_a_date_the_calendar_lacks_is_refused_with_its_problem(
    numbers: tuple[int, int, int], problem: str, message: str | None
) -> None:
    with pytest.raises(DateError) as refused:
        Date(*numbers)
    assert isinstance(refused.value, ValueError)
    assert refused.value.problem == problem
    if message is not None:
        assert str(refused.value) == message
    # The same problem as the reading finds in the text, where one writes it,
    # and the same message after the text.
    year, month, day = numbers
    if 0 <= month <= 99 and 0 <= day <= 99:
        text = f"{month:02}/{day:02}/{year}"
        assert datewheel.read(text).problem == problem
        with pytest.raises(DateError) as parsed:
            Date.parse(text)
        assert (parsed.value.problem, str(parsed.value)) == (problem, f"{text!r} is not a date: {refused.value}")


@pytest.mark.parametrize(
    ("text", "message"),
    [
        # The numbers as a person writes them, whatever the zeros in front.
        ("02/29/02001", "2001 is not a leap year: February 2001 has 28 days"),
        ("04/31/0002000", "day 31 is past the end of month 4, which has 30 days in 2000"),
        ("00/01/2000", "month 0 is not in 1 to 12"),
        ("12/00/2000", "day 0 is before the first of the month"),
        ("12/25/-0000", "there is no year 0: year -1 is followed by year 1"),
        ("12/25/-0001000000000", "year -1000000000 is before -999999999, the calendar's first"),
        ("12/25/" + "0" * 1000 + "1000000000", "year 1000000000 is after 999999999, the calendar's last"),
        # A year beyond 64 bits, as it is written.
        ("12/25/" + "9" * 30, f"year {'9' * 30} is after 999999999, the calendar's last"),
        # What only a text can have wrong.
        ("", "it is empty"),
        ("12/25/20x0", "the year is not digits alone, with at most a '-' in front"),
    ],
    ids=lambda value: str(value)[:20],
)
def test_a_text_is_refused_with_the_message_of_its_problem(text: str, message: str) -> None:
    forms: list[str | bytes] = [text, text.encode()]
    for form in forms:
        with pytest.raises(DateError) as refused:
            Date.parse(form)
        assert str(refused.value) == f"{form!r} is not a date: {message}"
        assert refused.value.problem == datewheel.read(form).problem


@pytest.mark.parametrize(
    ("arguments", "error"),
    [
        ((True, 1, 1), TypeError),
        ((2000, False, 1), TypeError),
        ((2000, 1, True), TypeError),
        ((2000.0, 1, 1), TypeError),
        ((2000, 1, 1.5), TypeError),
        (("2000", 12, 25), TypeError),
        ((2000, 12, None), TypeError),
        ((2000, 12), TypeError),
        ((2000, 12, 25, 1), TypeError),
        ((INT64, 1, 1), OverflowError),
        ((2000, -INT64 - 1, 1), OverflowError),
        ((2000, 1, 2**100), OverflowError),
    ],
)
def test_what_is_no_integer_is_refused_before_the_calendar_is_asked(
    arguments: tuple[object, ...], error: type[Exception]
) -> None:
    with pytest.raises(error) as refused:
        Date(*arguments)  # type: ignore[arg-type]
    assert not isinstance(refused.value, ValueError)


def test_unknown_keywords_are_refused() -> None:
    with pytest.raises(TypeError):
        Date(2000, 12, 25, hour=1)  # type: ignore[call-arg]


@pytest.mark.parametrize(
    ("serial", "date"),
    [
        (1, Date(1, 1, 1)),
        (-1, Date(-1, 12, 31)),
        (366, Date(2, 1, 1)),
        (-366, Date(-1, 1, 1)),  # -1 is a leap year
        (730_494, Date(2000, 12, 25)),
        (-365_249_999_635, FIRST),
        (365_249_999_634, LAST),
    ],
)
def test_serial_numbers_skip_0(serial: int, date: Date) -> None:
    assert Date.from_serial(serial) == date
    assert date.serial == serial


@pytest.mark.parametrize(
    ("serial", "error"),
    [
        (0, ValueError),
        (LAST.serial + 1, ValueError),
        (FIRST.serial - 1, ValueError),
        (INT64 - 1, ValueError),
        (INT64, OverflowError),
        (True, TypeError),
        (1.0, TypeError),
        ("1", TypeError),
    ],
)
def test_from_serial_refuses_what_no_date_has(serial: object, error: type[Exception]) -> None:
    with pytest.raises(error):
        Date.from_serial(serial)  # type: ignore[arg-type]


@pytest.mark.parametrize(
    ("start", "days", "end"),
    [
        (Date(-1, 12, 31), 1, Date(1, 1, 1)),
        (Date(1, 1, 1), -1, Date(-1, 12, 31)),
        (Date(-1, 1, 1), 366, Date(1, 1, 1)),
        (Date(-5, 3, 1), 8 * 365 + 2, Date(4, 3, 1)),  # 29 February of -1 and of 4
        (Date(2000, 12, 25), 0, Date(2000, 12, 25)),
        (Date(1900, 2, 28), 1, Date(1900, 2, 29)),
        (Date(2100, 2, 28), 2, Date(2100, 3, 1)),
        (FIRST, LAST.serial - FIRST.serial - 1, LAST),
        (LAST, FIRST.serial - LAST.serial + 1, FIRST),
    ],
)
def test_counting_days_steps_over_the_missing_year_0(start: Date, days: int, end: Date) -> None:
    assert start.add_days(days) == end
    assert end.add_days(-days) == start
    assert days_between(start, end) == days
    assert days_between(end, start) == -days


@pytest.mark.parametrize(
    ("start", "days", "error"),
    [
        (LAST, 1, OverflowError),
        (FIRST, -1, OverflowError),
        (FIRST, LAST.serial - FIRST.serial, OverflowError),
        (Date(2000, 12, 25), INT64 - 1, OverflowError),
        (Date(2000, 12, 25), -INT64, OverflowError),
        (Date(2000, 12, 25), INT64, OverflowError),
        (Date(2000, 12, 25), True, TypeError),
        (Date(2000, 12, 25), 1.0, TypeError),
    ],
)
def test_add_days_refuses_past_the_ends(start: Date, days: object, error: type[Exception]) -> None:
    with pytest.raises(error):
        start.add_days(days)  # type: ignore[arg-type]


@pytest.mark.parametrize("other", [None, "12/25/2000", 730_494, datetime.date(2000, 12, 25)])
def test_days_between_takes_dates_alone(other: object) -> None:
    with pytest.raises(TypeError):
        days_between(Date(2000, 12, 25), other)  # type: ignore[arg-type]
    with pytest.raises(TypeError):
        days_between(other, Date(2000, 12, 25))  # type: ignore[arg-type]


def sample_serials() -> list[int]:
    """Serial numbers around 0 and both ends, and across the calendar."""
    chooser = random.Random(20001225)
    near = [n for n in range(-800, 801) if n != 0]
    ends = [FIRST.serial + n for n in range(800)] + [LAST.serial - n for n in range(800)]
    return near + ends + [chooser.choice([-1, 1]) * chooser.randint(1, LAST.serial) for _ in range(3000)]


def test_round_trips() -> None:
    for serial in sample_serials():
        date = Date.from_serial(serial)
        assert date.serial == serial
        assert Date(date.year, date.month, date.day) == date
        assert Date.parse(str(date)) == date
        assert eval(repr(date), {"datewheel": datewheel}) == date
        assert pickle.loads(pickle.dumps(date)) == date
        assert copy.deepcopy(date) == date
        if date != LAST:
            after = date.add_days(1)
            assert after.serial == (1 if serial == -1 else serial + 1)
            assert days_between(date, after) == 1
            assert after.weekday == (date.weekday + 1) % 7


def test_every_day_agrees_with_datetime_where_the_calendars_do() -> None:
    """From 03/01/1900 to 02/28/2100 the calendar names every date as the
    Gregorian calendar does, and counts its days alike (but in 1900, which
    has a 29 February here)."""
    first = datetime.date(1900, 3, 1)
    offset = Date(1900, 3, 1).serial - first.toordinal()
    for ordinal in range(first.toordinal(), datetime.date(2100, 2, 28).toordinal() + 1):
        gregorian = datetime.date.fromordinal(ordinal)
        date = Date(gregorian.year, gregorian.month, gregorian.day)
        assert date.serial == ordinal + offset
        assert date.weekday.iso == gregorian.isoweekday()
        assert date.weekday.iso - 1 == gregorian.weekday()  # the number of datetime and calendar
        assert date.day_of_year == gregorian.timetuple().tm_yday + (gregorian.year == 1900)
        assert Date.from_serial(ordinal + offset) == date


def test_dates_are_ordered_as_their_serial_numbers() -> None:
    dates = [Date.from_serial(serial) for serial in sample_serials()]
    assert sorted(dates) == sorted(dates, key=lambda date: date.serial)
    assert Date(-1, 12, 31) < Date(1, 1, 1) <= Date(1, 1, 1) < Date(1, 1, 2) > Date(-1, 1, 1) >= Date(-1, 1, 1)
    assert Date(-2, 1, 1) < Date(-1, 1, 1)


def test_dates_are_hashable_values() -> None:
    assert hash(Date(2000, 12, 25)) == hash(Date.parse("12/25/2000"))
    assert len({Date(2000, 12, 25), Date.from_serial(730_494), Date(2000, 12, 26)}) == 2
    assert len({Date.from_serial(serial) for serial in sample_serials()}) == len(set(sample_serials()))


@pytest.mark.parametrize("other", [None, 730_494, "12/25/2000", datetime.date(2000, 12, 25), (2000, 12, 25)])
def test_a_date_equals_no_other_kind_of_value(other: object) -> None:
    assert Date(2000, 12, 25) != other
    with pytest.raises(TypeError):
        Date(2000, 12, 25) < other  # type: ignore[operator]


def test_dates_are_immutable_and_final() -> None:
    date = Date(2000, 12, 25)
    for name in ["year", "month", "day", "weekday", "serial", "day_of_year", "other"]:
        with pytest.raises(AttributeError):
            setattr(date, name, 1)
    with pytest.raises(TypeError):
        type("Later", (Date,), {})
    assert date == Date(2000, 12, 25)


@pytest.mark.parametrize(
    ("date", "text", "representation"),
    [
        (Date(2000, 12, 25), "12/25/2000", "datewheel.Date(2000, 12, 25)"),
        (Date(1, 1, 1), "01/01/1", "datewheel.Date(1, 1, 1)"),
        (Date(-1, 12, 31), "12/31/-1", "datewheel.Date(-1, 12, 31)"),
        (FIRST, "01/01/-999999999", "datewheel.Date(-999999999, 1, 1)"),
        (LAST, "12/31/999999999", "datewheel.Date(999999999, 12, 31)"),
    ],
)
def test_str_is_the_programs_text_and_repr_the_call(date: Date, text: str, representation: str) -> None:
    assert (str(date), repr(date), f"{date}") == (text, representation, text)


@pytest.mark.parametrize(
    ("date", "day_of_year"),
    [
        (Date(2000, 1, 1), 1),
        (Date(2000, 12, 31), 366),
        (Date(2001, 12, 31), 365),
        (Date(1900, 3, 1), 61),
        (Date(-1, 12, 31), 366),
        (Date(-2, 3, 1), 60),
    ],
)
def test_day_of_year(date: Date, day_of_year: int) -> None:
    assert date.day_of_year == day_of_year


def test_weekdays_count_as_the_program_does() -> None:
    assert [(day.name, int(day), day.name_en, day.iso) for day in Weekday] == [
        ("SUNDAY", 0, "Sunday", 7),
        ("MONDAY", 1, "Monday", 1),
        ("TUESDAY", 2, "Tuesday", 2),
        ("WEDNESDAY", 3, "Wednesday", 3),
        ("THURSDAY", 4, "Thursday", 4),
        ("FRIDAY", 5, "Friday", 5),
        ("SATURDAY", 6, "Saturday", 6),
    ]
    assert Weekday(1) is Weekday.MONDAY and isinstance(Weekday.MONDAY, int)
    assert pickle.loads(pickle.dumps(Weekday.FRIDAY)) is Weekday.FRIDAY
    assert Date(-1, 12, 31).weekday is Weekday.SATURDAY and Date(1, 1, 1).weekday is Weekday.SUNDAY


def test_a_date_error_keeps_its_problem_when_pickled() -> None:
    with pytest.raises(DateError) as refused:
        Date(2001, 2, 29)
    again = pickle.loads(pickle.dumps(refused.value))
    assert (type(again), str(again), again.problem) == (DateError, str(refused.value), "leapDayInCommonYear")


class LaterError(DateError):
    """A DateError of one's own, whose __init__ does not call DateError's."""

    def __init__(self, *args: object) -> None:
        Exception.__init__(self, *args)


@pytest.mark.parametrize(
    ("kind", "arguments", "keywords", "problem"),
    [
        (DateError, ("no such date",), {}, None),
        (DateError, (), {}, None),
        (DateError, ("no such date",), {"problem": "dayZero"}, "dayZero"),
        (DateError, (), {"problem": "leapDayInCommonYear"}, "leapDayInCommonYear"),
        (LaterError, ("later",), {}, None),
    ],
)
def test_a_date_error_made_by_hand_has_a_problem_too(
    kind: type[DateError], arguments: tuple[str, ...], keywords: dict[str, str], problem: str | None
) -> None:
    error = kind(*arguments, **keywords)
    text = "".join(arguments)
    assert (str(error), error.args, error.problem) == (text, arguments, problem)
    again = pickle.loads(pickle.dumps(error))
    assert (type(again), str(again), again.problem) == (type(error), text, problem)


@pytest.mark.parametrize(
    ("problem", "error"),
    [("none", ValueError), ("dayzero", ValueError), ("", ValueError), (14, TypeError), (b"dayZero", TypeError)],
)
def test_a_date_error_names_a_problem_of_the_calendar(problem: object, error: type[Exception]) -> None:
    with pytest.raises(error, match="^problem must be"):
        DateError("no such date", problem=problem)  # type: ignore[arg-type]
    with pytest.raises(TypeError):
        DateError("no such date", reason="dayZero")  # type: ignore[call-arg]
