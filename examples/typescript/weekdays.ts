// A TypeScript program of its own that uses the npm package
// datewheel-calendar: the example of docs/library.md, which CI checks with
// `tsc --strict --noEmit` in an empty project that the packed package is
// installed into.
import {
    loadCalendar,
    type Calendar,
    type CalendarDate,
    type DateFields,
    type DateProblem,
    type Reading,
    type WeekdayName,
} from "datewheel-calendar";

const calendar: Calendar = await loadCalendar();

// What to say of a reading. Its problem tells a date from a text that is
// not one: for a date, the name is a weekday's and the weekday a number
// from 0 to 6; otherwise they are "" and -1, and the problem is one of the
// library's names.
function describe(text: string, reading: Reading | null): string {
    if (reading === null) {
        return `${text.length} characters are more than the calendar can read`;
    }
    if (reading.problem === "none") {
        return `${text} is a ${reading.name}, weekday ${reading.weekday}`;
    }
    const problem: Exclude<DateProblem, "none"> = reading.problem;
    return `${text} is not a date: ${problem}`;
}

for (const text of ["12/25/2000", "02/29/2001"]) {
    console.log(describe(text, calendar.read(text)));
}

// A date by its named fields; null where the calendar has none, so that
// the type asks for the test.
const fields: DateFields = { year: 2000, month: 12, day: 25 };
const christmas: CalendarDate | null = calendar.date(fields);
if (christmas !== null) {
    const name: WeekdayName = christmas.name;
    // Null past either end of the calendar.
    const later: CalendarDate | null = calendar.addDays(christmas, 1000);
    // Between two of the calendar's dates, always a number.
    const days: number = later === null ? 0 : calendar.daysBetween(christmas, later);
    console.log(name, christmas.serial, christmas.dayOfYear, days);
    // A date changed by hand is fields of one's own, not a CalendarDate,
    // whose weekday and serial number would be the old date's: the
    // calendar makes the new date, or null for none.
    const changed: DateFields = { ...christmas, day: 26 };
    console.log(calendar.date(changed)?.name, calendar.daysBetween(christmas, changed));
}
// Between fields of one's own, null where either is no date.
const span: number | null = calendar.daysBetween(fields, { year: 2001, month: 2, day: 29 });
const leap: boolean = calendar.isLeapYear(1900);
console.log(span, leap, calendar.daysInYear(-1), calendar.dateOfSerial(1)?.name, calendar.weekdayNames[0]);

// -1 where the calendar has no such date.
const weekday: number = calendar.weekdayNumberOf(25, 12, 2000);
const names: readonly DateProblem[] = calendar.problemNames;
console.log(weekday, names.length, calendar.limits.maxYear, calendar.usageLine);
