// The month grid: a wall calendar of a month, six weeks tall, with the
// date's day picked and today marked; turned by its buttons and keys, and
// driven by keyboard as one Tab stop (the WAI-ARIA grid pattern). Its
// calendar facts are the module's; its names, the texts of the page's
// language.
import { announcerOf } from "./announce.js";
import { dateText, dayStep, monthStep, today, yearStep } from "./dates.js";
import { fillDay } from "./day-cell.js";

const title = document.getElementById("month-title");
const monthStatus = document.getElementById("month-status");
const grid = document.getElementById("month");
const weeks = grid.tBodies[0];
const announceMonth = announcerOf(monthStatus);

// The step buttons, by id: the month each leads to from a month, or null.
const kSteps = {
    "previous-year": (calendar, month) => yearStep(calendar, month, -1),
    "previous-month": (calendar, month) => monthStep(calendar, month, -1),
    "next-month": (calendar, month) => monthStep(calendar, month, 1),
    "next-year": (calendar, month) => yearStep(calendar, month, 1),
};

// The grid of `page` ({ calendar, texts }: its module and the texts of its
// language, read as they are at each use). `pick(text)` takes a day picked
// in the grid, as mm/dd/year.
export function gridOf(page, pick) {
    // The month shown, { year, month }; the date of the field, when it holds
    // one, { year, month, day }; and the day of the grid that Tab reaches.
    let shown = null;
    let date = null;
    let focusDay = 1;
    // The month of the last date the person settled on (opened, entered,
    // picked): the grid shows it while the text names no whole month and
    // year, so that the grid never depends on the way the text was typed.
    let settledMonth = { year: today().year, month: today().month };

    const focusedCell = () => weeks.querySelector(`td[data-day="${focusDay}"]`);

    // Draws the month `shown` into the cells that are there: a screen reader
    // meets no cell removed and none added, and the focus moves from one
    // cell to another. With `announce`, a screen reader hears the month's
    // name, for the changes that the grid's own keys and buttons make.
    function draw({ announce = false } = {}) {
        const { calendar, texts } = page;
        const { year, month } = shown;
        const days = calendar.daysInMonth(month, year);
        const first = calendar.weekdayNumberOf(1, month, year);
        focusDay = Math.min(Math.max(focusDay, 1), days);
        const hadFocus = weeks.contains(document.activeElement);
        // A step button with the focus, which may lose it as it is disabled
        // below (some browsers move the focus to the body at once).
        const focusedStep = Object.hasOwn(kSteps, document.activeElement?.id) ? document.activeElement : null;

        const monthName = texts.monthTitle(month, year);
        if (title.textContent !== monthName) {
            title.textContent = monthName;
            if (announce) {
                announceMonth(monthName);
            }
        }
        // Always six weeks, the most a month spans, so that the grid keeps
        // its height from month to month. The day to have the focus first,
        // and focused, so that the cell that had it never loses it to the
        // page.
        const cells = [...weeks.rows].flatMap((row) => [...row.cells]);
        const focusIndex = first + focusDay - 1;
        const facts = { texts, shown, picked: date, focusDay, now: today() };
        fillDay(cells[focusIndex], focusDay, facts);
        if (hadFocus) {
            cells[focusIndex].focus();
        }
        cells.forEach((cell, index) => {
            const day = index - first + 1;
            if (index !== focusIndex) {
                fillDay(cell, day >= 1 && day <= days ? day : null, facts);
            }
        });
        for (const [id, step] of Object.entries(kSteps)) {
            document.getElementById(id).disabled = step(calendar, shown) === null;
        }
        // A step button that has just reached the calendar's end passes its
        // focus to the grid, which can still move.
        if (focusedStep?.disabled) {
            focusedCell().focus();
        }
    }

    // Moves the grid's focus to `day` of the month shown, which may lie
    // before or after it: then to the neighbouring month. Stays put at the
    // calendar's ends.
    function moveFocus(day) {
        const target = dayStep(page.calendar, { ...shown, day: 1 }, day - 1);
        if (target === null) {
            return;
        }
        shown = { year: target.year, month: target.month };
        focusDay = target.day;
        draw({ announce: true });  // which keeps the focus in the grid, now on focusDay
    }

    // Shows the month that the step button `id` leads to, keeping the day
    // of the focus.
    function turn(id) {
        const next = kSteps[id](page.calendar, shown);
        if (next !== null) {
            shown = next;
            draw({ announce: true });
        }
    }

    const pickDay = (day) => pick(dateText({ ...shown, day }));

    function onKey(event) {
        const cell = event.target.closest("td[data-day]");
        if (cell === null) {
            return;
        }
        const day = Number(cell.dataset.day);
        const column = cell.cellIndex;
        // Left and right as the reader sees them: in a right-to-left page
        // the next day lies to the left.
        const forward = getComputedStyle(grid).direction === "rtl" ? -1 : 1;
        const byKey = {
            ArrowLeft: () => moveFocus(day - forward),
            ArrowRight: () => moveFocus(day + forward),
            ArrowUp: () => moveFocus(day - 7),
            ArrowDown: () => moveFocus(day + 7),
            Home: () => moveFocus(day - column),
            End: () => moveFocus(day + 6 - column),
            PageUp: () => turn(event.shiftKey ? "previous-year" : "previous-month"),
            PageDown: () => turn(event.shiftKey ? "next-year" : "next-month"),
            Enter: () => pickDay(day),
            " ": () => pickDay(day),
        };
        if (event.key in byKey) {
            event.preventDefault();
            byKey[event.key]();
        }
    }

    // The buttons and the days answer clicks, the days keys too.
    for (const id of Object.keys(kSteps)) {
        document.getElementById(id).addEventListener("click", () => turn(id));
    }
    weeks.addEventListener("click", (event) => {
        const cell = event.target.closest("td[data-day]");
        if (cell !== null) {
            pickDay(Number(cell.dataset.day));
        }
    });
    weeks.addEventListener("keydown", onKey);

    return {
        // Shows the month of a reading of the field (calendar.read's): its
        // month and year wherever both can be read, also when the day
        // cannot (02/29/2001 shows February 2001), and otherwise the month
        // of the last date settled on; its day picked when it is a date.
        follow({ name, month, day, year }) {
            shown = month !== 0 && year !== 0 ? { year, month } : settledMonth;
            if (name !== "") {
                date = { year, month, day };
                focusDay = day;
            } else {
                date = null;
            }
            draw();
        },
        // The reading of a date the person is done with: the grid keeps its
        // month while the text names none.
        settle({ month, year }) {
            if (month !== 0 && year !== 0) {
                settledMonth = { year, month };
            }
        },
    };
}
