// Wrong uses of datewheel-calendar, which its types refuse: each line that
// ends in a code must get exactly that error from tsc --strict, and no
// other line any. web/tests/package.test.mjs checks them in a project that
// the packed package is installed into, with ES's declarations alone.
import { loadCalendar } from "datewheel-calendar";

const calendar = await loadCalendar();
calendar.read(20001225);  // TS2345: a date text is a string
const reading = calendar.read("12/25/2000");
export const name = reading.name;  // TS18047: null for a text too long to read
if (reading !== null && reading.problem !== "none") {
    const day: 25 = reading.day;  // TS2322: a text that is not a date has no day
}
calendar.weekdayNumberOf(25, 12);  // TS2554: the day, the month and the year
export const monday: 1 = calendar.weekdayNumberOf(25, 12, 2000);  // TS2322: or -1, for no such date
calendar.limits.maxYear = 0;  // TS2540: the calendar's limits are its own
calendar.problemNames.push("none");  // TS2339: and so are its problem names
export const problem: "leapDayInCommonYear" = calendar.problemNames[0];  // TS2322: any of them
await loadCalendar(42);  // TS2345: not a source of the module
