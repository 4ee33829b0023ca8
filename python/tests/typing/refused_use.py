# Wrong uses of the package, each of which mypy --strict refuses with the
# error code marked beside it, and no other (test_typing.py).
import datewheel
from datewheel import Date

Date("2000", 12, 25)  # refused: arg-type
datewheel.days_in_month(12)  # refused: call-arg
Date(2000, 12)  # refused: call-arg
Date(2000, 12, 25.0)  # refused: arg-type
datewheel.weekday_of(20001225)  # refused: arg-type
Date(2000, 12, 25).add_days("1")  # refused: arg-type
Date(2000, 12, 25).year = 2001  # refused: misc
datewheel.read("12/25/2000").date.weekday  # refused: union-attr
name: str = datewheel.weekday_of("12/25/2000")  # refused: assignment
datewheel.days_between(Date(2000, 12, 25), "12/25/2000")  # refused: arg-type
Date(2000, 12, 25) < "12/25/2000"  # refused: operator
datewheel.DateError("no such date").problem.upper()  # refused: union-attr
