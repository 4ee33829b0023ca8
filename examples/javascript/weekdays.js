// A program of its own that uses the npm package datewheel-calendar: the
// example of docs/library.md, which CI runs with node in an empty project
// that the packed package is installed into, and compares with
// expected-output.txt.
import { loadCalendar } from "datewheel-calendar";

// In node the calendar reads its module from beside its script; in a
// browser or a bundle it fetches it from there.
const calendar = await loadCalendar();

// A date as the program takes it, mm/dd/year.
const pad = (number) => String(number).padStart(2, "0");
const textOf = ({ year, month, day }) => `${pad(month)}/${pad(day)}/${year}`;

// The reading of a date text: the weekday by name and number (0 for
// Sunday), the fields, "none" for the problem, and the date.
console.log(`12/25/2000: ${JSON.stringify(calendar.read("12/25/2000"))}`);

// A text that is not a date: the first thing wrong with it, by the
// library's name, and the fields that stand in their places.
const { problem, month, year, date } = calendar.read("02/29/2001");
console.log(`02/29/2001: ${problem}, month ${month}, year ${year}, date ${date}`);

// A date by its fields, named so that no two can be swapped: a frozen
// object, or null where the calendar has no such date.
const lastOfOneBC = calendar.date({ year: -1, month: 12, day: 31 });
console.log(`${textOf(lastOfOneBC)}: ${lastOfOneBC.name}, serial ${lastOfOneBC.serial}, day ${lastOfOneBC.dayOfYear} of its year`);
console.log(`02/29/2001: ${calendar.date({ year: 2001, month: 2, day: 29 })}`);

// Counting days. The day after 12/31/-1 is 01/01/1; the serial numbers skip
// 0, so addDays, not serial + 1, finds the next day.
console.log(`the day after 12/31/-1: ${JSON.stringify(calendar.addDays(lastOfOneBC, 1))}`);
const christmas = calendar.date({ year: 2000, month: 12, day: 25 });
const later = calendar.addDays(christmas, 1000);
console.log(`1000 days after 12/25/2000: ${textOf(later)}, a ${later.name}`);
console.log(`from 01/01/1 to 12/25/2000: ${calendar.daysBetween(calendar.dateOfSerial(1), christmas)} days`);
console.log(`serial ${christmas.serial}: ${calendar.dateOfSerial(christmas.serial).name}; serial 0: ${calendar.dateOfSerial(0)}`);

// Years: every fourth has a 29 February, 1900 too; -1 is followed by 1.
console.log(`1900: leap ${calendar.isLeapYear(1900)}, ${calendar.daysInYear(1900)} days; the year after -1 is ${calendar.nextYear(-1)}`);

// A number that is not an integer is refused, by the argument's name.
try {
    calendar.date({ year: "2000", month: 1, day: 1 });
} catch (error) {
    console.log(`${error.name}: ${error.message}`);
}

// Dates by their numbers, in the order day, month, year, as in 1.1: the
// weekday, 0 for Sunday, or -1 for no such date; the days of a month.
console.log(`01/01/1: weekday ${calendar.weekdayNumberOf(1, 1, 1)}; 02/29/2001: ${calendar.weekdayNumberOf(29, 2, 2001)}`);
console.log(`February 1900 has ${calendar.daysInMonth(2, 1900)} days`);

// What the calendar knows of itself.
const { minYear, maxYear } = calendar.limits;
console.log(`years ${minYear} to ${maxYear}, no year 0`);
console.log(calendar.weekdayNames.join(", "));
console.log(`${calendar.problemNames.length} problem names: ${calendar.problemNames.slice(0, 4).join(", ")}, ...`);
console.log(calendar.usageLine);
