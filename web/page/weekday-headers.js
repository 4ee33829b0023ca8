// The weekday headers of the month grid: each by its short name ("Wed"),
// or all by their narrow ones ("W") wherever a short one does not fit its
// column, with larger text, a narrower window, or a language's longer
// names.
const grid = document.getElementById("month");

// Keeps the headers fitted: measured whenever the headers or a short name
// change size (a language's names put in, say), once the browser has laid
// them out, by a ResizeObserver. A measure asked for in the task that
// changed them would make the browser lay out the whole page at once.
export function keepWeekdaysFitted() {
    const cells = [...grid.tHead.rows[0].cells];
    // The short names are laid out also while hidden, so that they can be
    // measured without laying the table out again.
    const fitted = () => {
        // A few pixels to spare, so that neighbouring names never touch.
        const overflows = cells.some((cell) =>
            cell.querySelector(".short").getBoundingClientRect().width > cell.clientWidth - 6);
        grid.classList.toggle("narrow-weekdays", overflows);
    };
    const watch = new ResizeObserver(fitted);
    watch.observe(grid.tHead);
    for (const cell of cells) {
        watch.observe(cell.querySelector(".short"));
    }
}
