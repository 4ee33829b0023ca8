// The weekday headers of the month grid: each by its short name ("Wed"),
// or all by their narrow ones ("W") wherever a short one does not fit its
// column, with larger text, a narrower window, or a language's longer
// names. The grid (grid.js) starts them. They are for the eye, hidden from
// screen readers (index.html): each day's name says its weekday, and Orca
// said both at each move ("Wed column header Wednesday, December 27, 2000").
import { weekdayHeaders } from "./texts.js";

// Puts the weekday names of `texts` (texts.js) into the header cells of
// `table`, the grid, and keeps them fitted: measured whenever the headers
// or a short name change size, once the browser has laid them out, by a
// ResizeObserver. A measure asked for in the task that changed them would
// make the browser lay out the whole page at once.
export function showWeekdays(table, texts) {
    const cells = [...table.tHead.rows[0].cells];
    weekdayHeaders(texts).forEach(({ abbr, short, narrow }, weekday) => {
        const shortName = document.createElement("span");
        shortName.className = "short";
        shortName.textContent = short;
        const narrowName = document.createElement("span");
        narrowName.className = "narrow";
        narrowName.textContent = narrow;
        cells[weekday].abbr = abbr;
        cells[weekday].replaceChildren(shortName, narrowName);
    });
    // The short names are laid out also while hidden, so that they can be
    // measured without laying the table out again.
    const shortNames = cells.map((cell) => cell.querySelector(".short"));
    const fitted = () => {
        // A few pixels to spare, so that neighbouring names never touch.
        const overflows = cells.some((cell, weekday) =>
            shortNames[weekday].getBoundingClientRect().width > cell.clientWidth - 6);
        table.classList.toggle("narrow-weekdays", overflows);
    };
    const watch = new ResizeObserver(fitted);
    watch.observe(table.tHead);
    for (const name of shortNames) {
        watch.observe(name);
    }
}
