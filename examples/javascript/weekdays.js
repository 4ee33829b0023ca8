// A program of its own that uses the npm package datewheel-calendar: the
// example of docs/library.md, which CI runs with node in an empty project
// that the packed package is installed into, and compares with
// expected-output.txt.
import { loadCalendar } from "datewheel-calendar";

// In node the calendar reads its module from beside its script; in a
// browser or a bundle it fetches it from there.
const calendar = await loadCalendar();

// The reading of a date text: the weekday by name and number (0 for
// Sunday), the fields, and "none" for the problem.
console.log(`12/25/2000: ${JSON.stringify(calendar.read("12/25/2000"))}`);

// A text that is not a date: the first thing wrong with it, by the
// library's name, and the fields that stand in their places.
const { problem, month, year } = calendar.read("02/29/2001");
console.log(`02/29/2001: ${problem}, month ${month}, year ${year}`);

// Dates by numbers, in the order day, month, year: the weekday, 0 for
// Sunday, or -1 for no such date.
console.log(`01/01/1: weekday ${calendar.weekdayNumberOf(1, 1, 1)}; 02/29/2001: ${calendar.weekdayNumberOf(29, 2, 2001)}`);
console.log(`February 1900 has ${calendar.daysInMonth(2, 1900)} days`);
console.log(`the year after -1 is ${calendar.nextYear(-1)}`);

// What the calendar knows of itself.
const { minYear, maxYear } = calendar.limits;
console.log(`years ${minYear} to ${maxYear}, no year 0`);
console.log(`${calendar.problemNames.length} problem names: ${calendar.problemNames.slice(0, 4).join(", ")}, ...`);
console.log(calendar.usageLine);
