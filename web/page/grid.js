// The month grid (the section .month): a wall calendar of a month, six
// weeks tall, with the date's day picked and today marked, under its
// title, with its weekday headers; turned by its buttons and keys, and
// driven by keyboard as one Tab stop (the WAI-ARIA grid pattern). Its
// calendar facts are the module's (calendar.js); its names, those of the
// texts of the page's language (texts.js); its days, month.js's.
import { announcerOf } from "./announce.js";
import { dateText, dayStep, monthStep, today, yearStep } from "./dates.js";
import { fillDay } from "./day-cell.js";
import { dayFacts, monthLayout } from "./month.js";
import { showWeekdays } from "./weekday-headers.js";

// The step buttons, by id: the month each leads to from a month, or null.
// Their names are fixed words of the page (index.html), in its markup from
// the start: WebKitGTK tells a screen reader of no change of a name, and
// Orca named them by their text ("«") where the grid named them later.
const kSteps = {
    "previous-year": (calendar, month) => yearStep(calendar, month, -1),
    "previous-month": (calendar, month) => monthStep(calendar, month, -1),
    "next-month": (calendar, month) => monthStep(calendar, month, 1),
    "next-year": (calendar, month) => yearStep(calendar, month, 1),
};

// The parts of the grid's section, with its weekday headers in the language
// of `texts`; `title(text)` shows the grid's title.
function frameOf(section, texts) {
    const title = section.querySelector("#month-title");
    const table = section.querySelector("#month");
    const parts = {
        // The grid is named by the title itself, not by a reference to it:
        // Orca keeps the text of a referenced label from when it first read
        // it, and said a month turned by both its names ("December 2000
        // January 2001").
        title(text) {
            title.textContent = text;
            table.setAttribute("aria-label", text);
        },
        status: section.querySelector("#month-status"),
        table,
        steps: Object.fromEntries(Object.keys(kSteps).map((id) => [id, section.querySelector(`#${id}`)])),
    };
    showWeekdays(parts.table, texts);
    return parts;
}

// Nothing can be answered: the grid keeps its frame and weekdays, under a
// title that says why it is empty.
export function showFailedGrid(section, texts) {
    frameOf(section, texts).title(texts.text("failure.title"));
}

// Names the week of `weeks` that holds `cell` by it, and no other. When the
// focus comes into a grid while Orca is still in browse mode (by Tab), Orca
// (its script for web pages) reads the focused cell's whole row, or the
// row's name where it has one, and Chromium names a row by all its cells:
// the week of seven dates. Named by the day that Tab reaches, the week
// says that day alone.
function nameWeek(weeks, cell) {
    for (const week of weeks.rows) {
        if (!week.contains(cell)) {
            week.removeAttribute("aria-labelledby");
        } else if (week.getAttribute("aria-labelledby") !== cell.id) {
            week.setAttribute("aria-labelledby", cell.id);
        }
    }
}

// The grid in `section`, of the calendar `calendar`, in the language of
// `texts`. `pick(text)` takes a day picked in the grid, as mm/dd/year.
export function gridOf(section, { calendar, texts }, pick) {
    const { title, status, table, steps } = frameOf(section, texts);
    const weeks = table.tBodies[0];
    const cells = [...weeks.rows].flatMap((row) => [...row.cells]);
    // An id for each day's cell, by which its week is named (nameWeek).
    cells.forEach((cell, index) => {
        cell.id = `day-${index}`;
    });
    const announceMonth = announcerOf(status);
    // The month shown, { year, month }; the date of the field, when it holds
    // one, { year, month, day }; and the day of the grid that Tab reaches.
    let shown = { year: today().year, month: today().month };
    let picked = null;
    let focusDay = 1;
    // What the cells show now: the month, the day picked and the day of the
    // focus, and today; null before the first drawing.
    let drawn = null;
    // The month of the last date the person settled on (opened, entered,
    // picked): the grid shows it while the text names no whole month and
    // year, so that the grid never depends on the way the text was typed.
    let settledMonth = shown;

    const cellOf = (day) => cells[monthLayout(calendar, shown).first + day - 1];

    // Draws the month `shown` into the cells that are there: a screen reader
    // meets no cell removed and none added, and the focus moves from one
    // cell to another. Within the month drawn, only the days whose facts
    // change are drawn again: a text that leaves the month, its day picked
    // and the focus as they are changes nothing. With `announce`, a screen
    // reader hears the month's name, for the changes that the grid's buttons
    // make, and its keys, unless the focus is in the grid: then the day it
    // moves to says its month, and the month's name after it was heard twice.
    // Gives whether it moved the focus to another day, which a screen reader
    // then reads.
    function draw({ announce = false } = {}) {
        const { first, days } = monthLayout(calendar, shown);
        focusDay = Math.min(Math.max(focusDay, 1), days);
        const now = today();
        const sameMonth = drawn !== null && drawn.shown.year === shown.year && drawn.shown.month === shown.month
            && dateText(drawn.now) === dateText(now);
        const hadFocus = weeks.contains(document.activeElement);
        const focused = document.activeElement;
        // A step button with the focus, which may lose it as it is disabled
        // below (some browsers move the focus to the body at once).
        const focusedStep = Object.values(steps).find((button) => button === document.activeElement) ?? null;
        const facts = { picked, focusDay, now };
        const fill = (day) => fillDay(cells[first + day - 1], dayFacts(texts, shown, day, (first + day - 1) % 7, facts));
        if (sameMonth) {
            // The days picked and focused, before and now, that lie in it.
            const pickedDay = (date) => (date !== null && date.year === shown.year && date.month === shown.month
                ? date.day : null);
            const changed = new Set();
            if (pickedDay(drawn.picked) !== pickedDay(picked)) {
                changed.add(pickedDay(drawn.picked)).add(pickedDay(picked));
            }
            if (drawn.focusDay !== focusDay) {
                changed.add(drawn.focusDay).add(focusDay);
            }
            changed.delete(null);
            // The day to have the focus first, and focused, so that the cell
            // that had it never loses it to the page.
            for (const day of [...changed].sort((a, b) => (b === focusDay) - (a === focusDay))) {
                fill(day);
                if (day === focusDay && hadFocus) {
                    cells[first + day - 1].focus();
                }
            }
        } else {
            const monthName = texts.monthTitle(shown.month, shown.year);
            title(monthName);
            if (announce && !hadFocus) {
                announceMonth(monthName);
            }
            fill(focusDay);
            if (hadFocus) {
                cells[first + focusDay - 1].focus();
            }
            cells.forEach((cell, index) => {
                const day = index - first + 1;
                if (day !== focusDay) {
                    if (day >= 1 && day <= days) {
                        fill(day);
                    } else {
                        fillDay(cell, null);
                    }
                }
            });
            for (const [id, button] of Object.entries(steps)) {
                button.disabled = kSteps[id](calendar, shown) === null;
            }
        }
        drawn = { shown, picked, focusDay, now };
        nameWeek(weeks, cellOf(focusDay));
        // A step button that has just reached the calendar's end passes its
        // focus to the grid, which can still move.
        if (focusedStep?.disabled) {
            cellOf(focusDay).focus();
        }
        return hadFocus && document.activeElement !== focused;
    }

    // Moves the grid's focus to `day` of the month shown, which may lie
    // before or after it: then to the neighbouring month. Stays put at the
    // calendar's ends.
    function moveFocus(day) {
        const target = dayStep(calendar, { ...shown, day: 1 }, day - 1);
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
        const next = kSteps[id](calendar, shown);
        if (next !== null) {
            shown = next;
            draw({ announce: true });
        }
    }

    const pickDay = (day) => pick(dateText({ ...shown, day }));

    function onKey(event) {
        const cell = event.target.closest("td[data-day]");
        // Alt, Ctrl and Meta with a key are the browser's (Alt+Left is Back).
        if (cell === null || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const day = Number(cell.dataset.day);
        const column = cell.cellIndex;
        // Left and right as the reader sees them: in a right-to-left page
        // the next day lies to the left.
        const forward = getComputedStyle(table).direction === "rtl" ? -1 : 1;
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
    for (const [id, button] of Object.entries(steps)) {
        button.addEventListener("click", () => turn(id));
    }
    // On the table, not its body: Firefox makes an element that listens to
    // clicks an object of its own for screen readers, between the table
    // and its rows.
    table.addEventListener("click", (event) => {
        const cell = event.target.closest("td[data-day]");
        if (cell !== null) {
            pickDay(Number(cell.dataset.day));
        }
    });
    table.addEventListener("keydown", onKey);

    return {
        // Shows `month`, the month of a reply (reply.js's: { year, month },
        // or null where the text names none, for the month of the last date
        // settled on), with `date`, the date of the field or null, picked.
        // Gives whether the focus, in the grid, moved to the date's day,
        // which a screen reader then reads by its whole date.
        follow(month, date) {
            shown = month ?? settledMonth;
            picked = date;
            if (date !== null) {
                focusDay = date.day;
            }
            return draw();
        },
        // The month of a date the person is done with, or null: the grid
        // keeps it while the text names none.
        settle(month) {
            settledMonth = month ?? settledMonth;
        },
    };
}
