# A right use of the package, which mypy --strict passes (test_typing.py).
from __future__ import annotations

import datewheel
from datewheel import Date, DateError, Reading, Weekday

reading: Reading = datewheel.read("12/25/2000")
if reading.date is not None:
    later: Date = reading.date.add_days(7)
    print(later.year + later.month + later.day, later.serial, later.day_of_year)
name: str | None = datewheel.weekday_of(b"12/25/2000")
weekday: Weekday = Date(year=2000, month=12, day=25).weekday
number: int = weekday.iso + weekday + datewheel.days_between(Date.from_serial(1), Date.parse("12/31/-1"))
days: int = datewheel.days_in_month(2000, 2) + datewheel.days_in_year(-1)
leap: bool = datewheel.is_leap_year(1900) and Date(1, 1, 1) < Date(2, 1, 1)
first: str = datewheel.PROBLEMS[0] + datewheel.USAGE_LINE + weekday.name_en
limits: tuple[int, int] = (datewheel.MIN_YEAR, datewheel.MAX_YEAR)
try:
    Date(2001, 2, 29)
except DateError as error:
    print(error.problem)
made: str | None = DateError("no such date", problem="dayZero").problem
dates: set[Date] = {Date(2000, 12, 25)}
