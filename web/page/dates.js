// Dates as the page writes them, mm/dd/year as the program takes them;
// today's date by the browser's clock; and the months before and after a
// month, by the calendar module's years.

export const pad = (number) => String(number).padStart(2, "0");

// { year, month, day } as mm/dd/year: "12/25/2000", "01/01/-1".
export const dateText = ({ year, month, day }) => `${pad(month)}/${pad(day)}/${year}`;

// Today by the browser's clock, { year, month, day }.
export function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The year after `year` (step 1) or before it (step -1) in the calendar
// `calendar` (calendar.js), or null past the calendar's ends.
const nextYear = (calendar, year, step) => (step > 0 ? calendar.nextYear(year) : calendar.previousYear(year));

// The month a step (1 or -1) after or before { year, month }, into the
// next or the previous year past its ends; null past the calendar's ends.
export function monthStep(calendar, { year, month }, step) {
    const months = calendar.limits.monthsInYear;
    if (month + step >= 1 && month + step <= months) {
        return { year, month: month + step };
    }
    const next = nextYear(calendar, year, step);
    return next === null ? null : { year: next, month: step > 0 ? 1 : months };
}

// The same month a year after or before; null past the calendar's ends.
export function yearStep(calendar, { year, month }, step) {
    const next = nextYear(calendar, year, step);
    return next === null ? null : { year: next, month };
}
