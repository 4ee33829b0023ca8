"""Nanoseconds per call of the calendar for Python, beside Python's own
datetime on the same dates in the same run: datewheel.weekday_of(text)
against datetime.date.fromisoformat(iso_text).weekday(), and
datewheel.Date.from_serial(serial) against datetime.date.fromordinal(ordinal),
over dates spread evenly over the years that both name, 1 to 9999.

datetime counts in another calendar, the proleptic Gregorian one, so the two
name many of these dates differently: what is compared is the cost of the
calls, on the same year, month and day. Each is timed in turns with its
reference, and the best of the runs is kept, which is the least disturbed
by the rest of the machine.

    build/python/venv/bin/python bench/python_calendar.py [--dates N] [--runs N]
"""

from __future__ import annotations

import argparse
import datetime
import gc
import time
from collections.abc import Callable, Sequence
from typing import Any

import datewheel


def dates(count: int) -> list[datetime.date]:
    """`count` dates, evenly spaced from 01/01/1 to 12/31/9999."""
    first = datetime.date.min.toordinal()
    last = datetime.date.max.toordinal()
    step = (last - first) / (count - 1)
    return [datetime.date.fromordinal(first + round(i * step)) for i in range(count)]


def weekday_of_texts(texts: Sequence[str]) -> None:
    weekday_of = datewheel.weekday_of
    for text in texts:
        weekday_of(text)


def fromisoformat_weekdays(texts: Sequence[str]) -> None:
    fromisoformat = datetime.date.fromisoformat
    for text in texts:
        fromisoformat(text).weekday()


def from_serials(serials: Sequence[int]) -> None:
    from_serial = datewheel.Date.from_serial
    for serial in serials:
        from_serial(serial)


def fromordinals(ordinals: Sequence[int]) -> None:
    fromordinal = datetime.date.fromordinal
    for ordinal in ordinals:
        fromordinal(ordinal)


def best_times(runs: int, calls: Sequence[tuple[Callable[[Sequence[Any]], None], Sequence[Any]]]) -> list[float]:
    """The best time of each call over `runs` turns, in ns per item."""
    best = [float("inf")] * len(calls)
    gc.disable()
    try:
        for _ in range(runs):
            for i, (call, items) in enumerate(calls):
                started = time.perf_counter_ns()
                call(items)
                best[i] = min(best[i], (time.perf_counter_ns() - started) / len(items))
    finally:
        gc.enable()
    return best


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dates", type=int, default=100_000, help="dates to call each function on")
    parser.add_argument("--runs", type=int, default=15, help="turns of each function")
    options = parser.parse_args()

    sample = dates(options.dates)
    texts = [f"{d.month:02}/{d.day:02}/{d.year}" for d in sample]
    iso_texts = [d.isoformat() for d in sample]
    serials = [datewheel.Date(d.year, d.month, d.day).serial for d in sample]
    ordinals = [d.toordinal() for d in sample]

    pairs: list[tuple[str, Callable[[Sequence[Any]], None], Sequence[Any]]] = [
        ("datewheel.weekday_of(text)", weekday_of_texts, texts),
        ("datetime.date.fromisoformat(iso_text).weekday()", fromisoformat_weekdays, iso_texts),
        ("datewheel.Date.from_serial(serial)", from_serials, serials),
        ("datetime.date.fromordinal(ordinal)", fromordinals, ordinals),
    ]
    times = best_times(options.runs, [(call, items) for _, call, items in pairs])
    print(f"{options.dates:,} dates of years 1 to 9999, the best of {options.runs} runs each, in turns")
    for i, (name, _, _) in enumerate(pairs):
        ratio = f"  datewheel/datetime {times[i - 1] / times[i]:.2f}" if i % 2 == 1 else ""
        print(f"{name:<50} {times[i]:6.1f} ns{ratio}")


if __name__ == "__main__":
    main()
