// Dates as the page writes them, mm/dd/year as the program takes them, and
// today's date by the browser's clock.

export const pad = (number) => String(number).padStart(2, "0");

// { year, month, day } as mm/dd/year: "12/25/2000", "01/01/-1".
export const dateText = ({ year, month, day }) => `${pad(month)}/${pad(day)}/${year}`;

// Today by the browser's clock, { year, month, day }.
export function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}
