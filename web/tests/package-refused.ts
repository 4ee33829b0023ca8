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
calendar.date(2000, 12, 25);  // TS2554: a date's fields, named, in one object
calendar.date({ year: 2000, month: 12 });  // TS2345: all three of them
calendar.date({ year: "2000", month: 12, day: 25 });  // TS2322: each a number
const christmas = calendar.date({ year: 2000, month: 12, day: 25 })!;
calendar.addDays(christmas, "1");  // TS2345: a count of days is a number
christmas.day = 26;  // TS2540: a date is frozen
export const next: typeof christmas = calendar.addDays(christmas, 1);  // TS2322: null past the calendar's ends
export const days: number = calendar.daysBetween(christmas, { year: 2001, month: 2, day: 29 });  // TS2322: fields of one's own may be no date
export const boxingDay: typeof christmas = { ...christmas, day: 26 };  // TS2741: only the calendar makes its dates
export const forged: typeof christmas = { year: 2000, month: 12, day: 26, weekday: 1, name: "Monday", serial: 730495, dayOfYear: 361 };  // TS2741: not even with every field
export const span: number = calendar.daysBetween({ ...christmas, day: 32 }, christmas);  // TS2322: a date changed by hand may be no date
calendar.dateOfSerial(730494n);  // TS2345: a serial number is a number, not a BigInt
calendar.weekdayNames[7];  // TS2493: seven weekdays, Sunday first
