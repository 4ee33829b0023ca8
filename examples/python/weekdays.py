"""A program of its own that uses the Python package datewheel-calendar: the
example of docs/library.md, which the tests run in a venv that the built
wheel is installed into, compare with expected-output.txt, and check with
mypy --strict."""

import datewheel
from datewheel import Date

# The weekday of a date text, as the program names it; None for a text that
# is not a date.
print("12/25/2000:", datewheel.weekday_of("12/25/2000"))
print("02/29/2001:", datewheel.weekday_of("02/29/2001"))

# The reading of a text: the first thing wrong with it, by the library's
# name, and the fields that stand in their places.
reading = datewheel.read("02/29/2001")
print(f"02/29/2001: {reading.problem}, month {reading.month}, year {reading.year}")

# Dates are values, in the order of datetime.date: year, month, day.
christmas = Date(2000, 12, 25)
print(repr(christmas), christmas, christmas.weekday.name_en, christmas.weekday.iso)

# Counting days steps over the missing year 0: the day after 12/31/-1 is
# 01/01/1, and serial numbers skip 0.
new_year = Date(-1, 12, 31).add_days(1)
print(new_year, repr(new_year.weekday), new_year.serial, Date.from_serial(-1))
print("days from 01/01/1 to 12/25/2000:", datewheel.days_between(Date(1, 1, 1), christmas))

# A date that the calendar lacks is a DateError, a ValueError that names
# the problem.
try:
    Date(2001, 2, 29)
except datewheel.DateError as error:
    print(f"Date(2001, 2, 29): {error} ({error.problem})")

# The calendar's years and months, in the order of calendar.monthrange.
print(f"February 1900 has {datewheel.days_in_month(1900, 2)} days; a leap year: {datewheel.is_leap_year(1900)}")
print(f"years {datewheel.MIN_YEAR} to {datewheel.MAX_YEAR}, no year 0")
print(len(datewheel.PROBLEMS), "problem names:", ", ".join(datewheel.PROBLEMS[:4]), "...")
print(datewheel.USAGE_LINE)
