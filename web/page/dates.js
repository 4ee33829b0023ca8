// Dates as the page writes them, mm/dd/year as the program takes them;
// today's date by the browser's clock; and the days, months and years
// before and after a date, by the calendar module's count of days and years.

export const pad = (number) => String(number).padStart(2, "0");

// { year, month, day } as mm/dd/year: "12/25/2000", "01/01/-1".
export const dateText = ({ year, month, day }) => `${pad(month)}/${pad(day)}/${year}`;

// Today by the browser's clock, { year, month, day }.
export function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The month a step (1 or -1) after or before { year, month }: the month of
// the day after its last day, or of the day before its first, as the
// calendar module (calendar.js) counts days, into the next or the previous
// year past its ends; null past the calendar's ends.
export function monthStep(calendar, { year, month }, step) {
    const next = calendar.addDays({ year, month, day: 1 }, step > 0 ? calendar.daysInMonth(month, year) : -1);
    return next === null ? null : { year: next.year, month: next.month };
}

// The same month a year after or before, by the module's years; null past
// the calendar's ends.
export function yearStep(calendar, { year, month }, step) {
    const next = step > 0 ? calendar.nextYear(year) : calendar.previousYear(year);
    return next === null ? null : { year: next, month };
}

// The day `days` days after { year, month, day } (before it, for a
// negative count), as the module counts days; null past the calendar's ends.
export function dayStep(calendar, { year, month, day }, days) {
    const next = calendar.addDays({ year, month, day }, days);
    return next === null ? null : { year: next.year, month: next.month, day: next.day };
}
