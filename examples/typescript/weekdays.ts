// A TypeScript program of its own that uses the npm package
// datewheel-calendar: the example of docs/library.md, which CI checks with
// `tsc --strict --noEmit` in an empty project that the packed package is
// installed into.
import { loadCalendar, type Calendar, type DateProblem, type Reading } from "datewheel-calendar";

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

// -1 where the calendar has no such date.
const weekday: number = calendar.weekdayNumberOf(25, 12, 2000);
const names: readonly DateProblem[] = calendar.problemNames;
console.log(weekday, names.length, calendar.limits.maxYear, calendar.usageLine);
