// The page's behaviour: the date field and its answer, the address that
// carries the date, and the month grid. Every calendar fact comes from the
// module (calendar.js); what is here is only how the page shows them.
import { loadCalendar } from "./calendar.js";

const kMonthNames = ["January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"];

const form = document.getElementById("ask");
const field = document.getElementById("date");
const answer = document.getElementById("answer");
const hint = document.getElementById("hint");
const announcement = document.getElementById("announcement");
const title = document.getElementById("month-title");
const grid = document.getElementById("month");
const weeks = grid.tBodies[0];
const kWeeks = 6;
// The grid's columns, Sunday first, by the weekday names in its header.
const columns = [...grid.tHead.rows[0].cells].map((cell) => cell.abbr);
const steps = {
    "previous-year": (month) => yearStep(month, -1),
    "previous-month": (month) => monthStep(month, -1),
    "next-month": (month) => monthStep(month, 1),
    "next-year": (month) => yearStep(month, 1),
};

let calendar = null;
// The month that the grid shows, { year, month }; the date of the field, when
// it holds one, { year, month, day }; and the day of the grid that Tab reaches.
let shown = null;
let date = null;
let focusDay = 1;
// Whether the address's current history entry holds a date the user is done
// with (opened, entered, picked): the next keystroke then makes a new entry,
// and the ones after it update that entry.
let settled = true;

const pad = (number) => String(number).padStart(2, "0");

// A number with its digits grouped: -999,999,999.
const grouped = (number) => number.toLocaleString("en-US");

// A year as a person reads it: 2000; 10,000 and beyond with commas; 1 AD to
// 999 AD; and before year 1 the year BC with the number typed beside it,
// "1 BC (-1)". Year -n is n BC: there is no year 0.
function yearName(year) {
    const number = (n) => (n < 10000 ? String(n) : grouped(n));
    if (year < 0) {
        return `${number(-year)} BC (-${number(-year)})`;
    }
    return year < 1000 ? `${year} AD` : number(year);
}
const monthName = (month, year) => `${kMonthNames[month - 1]} ${yearName(year)}`;
const dateText = ({ year, month, day }) => `${pad(month)}/${pad(day)}/${year}`;

// The year after `year` (step 1) or before it (step -1), or null past the
// calendar's ends.
const nextYear = (year, step) => (step > 0 ? calendar.nextYear(year) : calendar.previousYear(year));

function monthStep({ year, month }, step) {
    const months = calendar.limits.monthsInYear;
    if (month + step >= 1 && month + step <= months) {
        return { year, month: month + step };
    }
    const next = nextYear(year, step);
    return next === null ? null : { year: next, month: step > 0 ? 1 : months };
}

function yearStep({ year, month }, step) {
    const next = nextYear(year, step);
    return next === null ? null : { year: next, month };
}

// --- The address ----------------------------------------------------------

function textOfAddress() {
    const fragment = location.hash.slice(1);
    try {
        return decodeURIComponent(fragment);
    } catch {
        return fragment;  // a stray "%": taken as it stands
    }
}

// Today by the browser's clock, { year, month, day }.
function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The longest text the address carries. Every date of the calendar fits
// with room for leading zeros; a longer text (a paste gone wrong, say) is
// answered but leaves the address without a date, since writing a long
// address costs far more than answering.
const kLongestAddressText = 256;

// How long typing pauses before the address follows it. Browsers limit how
// often a page may change its address (WebKit refuses a 101st
// replaceState within 10 seconds), and the answer must never wait on it.
const kPauseBeforeAddress = 300;  // milliseconds
let addressing = 0;

// Puts `text` in the address: at once in a new history entry, or in the
// current one once typing pauses.
function setAddress(text, newEntry) {
    clearTimeout(addressing);
    if (newEntry) {
        writeAddress(text, true);
    } else {
        addressing = setTimeout(() => writeAddress(text, false), kPauseBeforeAddress);
    }
}

function writeAddress(text, newEntry) {
    clearTimeout(addressing);
    const carried = text !== "" && text.length <= kLongestAddressText;
    const address = carried ? `#${encodeURI(text)}` : location.pathname + location.search;
    try {
        if (newEntry) {
            history.pushState(null, "", address);
        } else {
            history.replaceState(null, "", address);
        }
    } catch {
        // Refused by the browser's limit: the address lags, nothing else.
    }
}

// --- The answer -----------------------------------------------------------

// A screen reader hears the answer for the text the person stopped at: the
// visible answer follows every keystroke, and the live region is told only
// after a pause in typing, or at once on Enter.
const kPauseBeforeAnnouncing = 700;  // milliseconds
let announcing = 0;

function announceNow() {
    clearTimeout(announcing);
    announcement.textContent = hint.hidden ? answer.value : `${answer.value}. ${hint.textContent}`;
}

function announceSoon() {
    clearTimeout(announcing);
    announcing = setTimeout(announceNow, kPauseBeforeAnnouncing);
}

const kExample = "12/25/2000";

// What is wrong with a text that is not a date, and how to mend it, by the
// library's name for the first thing wrong with it. `fields` are the text's
// month and year where they can be read. Every limit comes from the module.
const kHints = {
    empty: () => `Type a date as mm/dd/year, for example ${kExample}.`,
    spaceAtStart: () => "The text has a space at its start.",
    spaceAtEnd: () => "The text has a space at its end.",
    monthDigits: () => `The month has two digits, 01 to ${pad(calendar.limits.monthsInYear)}.`,
    monthRange: () => `The month runs from 01 to ${pad(calendar.limits.monthsInYear)}.`,
    slashAfterMonth: () => `A slash follows the month: ${kExample}.`,
    dayDigits: () => `The day has two digits, 01 to ${pad(calendar.limits.longestMonth)}.`,
    slashAfterDay: () => `A slash follows the day: ${kExample}.`,
    yearMissing: () => `The year follows the second slash: ${kExample}.`,
    yearDigits: () => "The year has digits only, with a minus sign in front for years BC.",
    yearZero: () => `There is no year 0: the year before 1 is ${calendar.previousYear(1)}.`,
    yearTooLate: () => `The year must be at most ${grouped(calendar.limits.maxYear)}.`,
    yearTooEarly: () => `The year must be at least ${grouped(calendar.limits.minYear)}.`,
    dayZero: ({ month, year }) =>
        `The day runs from 01 to ${calendar.daysInMonth(month, year)} in ${monthName(month, year)}.`,
    dayPastMonthEnd: ({ month, year }) =>
        `${monthName(month, year)} has ${calendar.daysInMonth(month, year)} days.`,
    leapDayInCommonYear: ({ month, year }) =>
        `${yearName(year)} is not a leap year: ${monthName(month, year)} has ${calendar.daysInMonth(month, year)} days.`,
};

function hintFor(problem, fields) {
    const hint = kHints[problem];
    return hint ? hint(fields) : "That is not a date of this calendar.";
}

// Answers the text of the field: the weekday name, or the usage line and the
// hint.
function answerField() {
    const reading = calendar.read(field.value) ?? { name: "", month: 0, day: 0, year: 0, problem: null };
    const { name, problem, ...fields } = reading;
    answer.value = name || calendar.usageLine;
    answer.classList.toggle("usage", name === "");
    hint.hidden = name !== "";
    if (name) {
        field.removeAttribute("aria-invalid");
    } else {
        hint.textContent = hintFor(problem, fields);
        field.setAttribute("aria-invalid", "true");
    }
    announceSoon();
    // The grid turns to the month and year of the text wherever both can be
    // read, also when the day cannot (02/29/2001 shows February 2001).
    if (fields.month !== 0 && fields.year !== 0) {
        shown = { year: fields.year, month: fields.month };
    }
    if (name) {
        date = { ...fields };
        focusDay = date.day;
    } else {
        date = null;
    }
    drawMonth();
}

// --- The month grid -------------------------------------------------------

function drawMonth() {
    const { year, month } = shown;
    const days = calendar.daysInMonth(month, year);
    const first = columns.indexOf(calendar.weekdayOf(dateText({ year, month, day: 1 })));
    focusDay = Math.min(Math.max(focusDay, 1), days);
    const hadFocus = weeks.contains(document.activeElement);
    // A step button with the focus, which may lose it as it is disabled
    // below (some browsers move the focus to the body at once).
    const focusedStep = Object.hasOwn(steps, document.activeElement?.id) ? document.activeElement : null;

    title.textContent = monthName(month, year);
    const now = today();
    const rows = [];
    // Always six weeks, the most a month spans, so that the grid keeps its
    // height from month to month.
    for (let start = 1 - first; rows.length < kWeeks; start += 7) {
        const row = document.createElement("tr");
        for (let day = start; day < start + 7; ++day) {
            const cell = row.insertCell();
            if (day < 1 || day > days) {
                continue;
            }
            cell.textContent = day;
            cell.dataset.day = day;
            cell.tabIndex = day === focusDay ? 0 : -1;
            const picked = date !== null && date.year === year && date.month === month && date.day === day;
            cell.setAttribute("aria-selected", String(picked));
            if (now.year === year && now.month === month && now.day === day) {
                cell.setAttribute("aria-current", "date");
                cell.title = "Today";
            }
        }
        rows.push(row);
    }
    weeks.replaceChildren(...rows);
    if (hadFocus) {
        focusedCell().focus();
    }
    for (const [id, step] of Object.entries(steps)) {
        document.getElementById(id).disabled = step(shown) === null;
    }
    // A step button that has just reached the calendar's end passes its
    // focus to the grid, which can still move.
    if (focusedStep?.disabled) {
        focusedCell().focus();
    }
}

function focusedCell() {
    return weeks.querySelector(`td[data-day="${focusDay}"]`);
}

// Moves the grid's focus to `day` of the month shown, which may lie before
// or after it: then to the neighbouring month. Stays put at the calendar's ends.
function moveFocus(day) {
    const days = calendar.daysInMonth(shown.month, shown.year);
    let target = { ...shown, day };
    if (day < 1 || day > days) {
        const next = monthStep(shown, day < 1 ? -1 : 1);
        if (next === null) {
            return;
        }
        const nextDay = day < 1 ? calendar.daysInMonth(next.month, next.year) + day : day - days;
        target = { ...next, day: nextDay };
    }
    shown = { year: target.year, month: target.month };
    focusDay = target.day;
    drawMonth();  // which keeps the focus in the grid, now on focusDay
}

// Shows the month that `step` leads to, keeping the day of the focus.
function turnMonth(step) {
    const next = step(shown);
    if (next !== null) {
        shown = next;
        drawMonth();
    }
}

// The date of the field, from a day of the grid.
function pick(day) {
    field.value = dateText({ ...shown, day });
    setAddress(field.value, true);
    settled = true;
    answerField();
}

function onGridKey(event) {
    const cell = event.target.closest("td[data-day]");
    if (cell === null) {
        return;
    }
    const day = Number(cell.dataset.day);
    const column = cell.cellIndex;
    const byKey = {
        ArrowLeft: () => moveFocus(day - 1),
        ArrowRight: () => moveFocus(day + 1),
        ArrowUp: () => moveFocus(day - 7),
        ArrowDown: () => moveFocus(day + 7),
        Home: () => moveFocus(day - column),
        End: () => moveFocus(day + 6 - column),
        PageUp: () => turnMonth(event.shiftKey ? steps["previous-year"] : steps["previous-month"]),
        PageDown: () => turnMonth(event.shiftKey ? steps["next-year"] : steps["next-month"]),
        Enter: () => pick(day),
        " ": () => pick(day),
    };
    if (event.key in byKey) {
        event.preventDefault();
        byKey[event.key]();
    }
}

// --- Start ------------------------------------------------------------------

// The calendar module, or an Error that says what failed.
async function fetchCalendar() {
    const url = new URL("calendar.wasm", import.meta.url);
    let response;
    try {
        response = await fetch(url);
    } catch {
        throw new Error("The calendar (calendar.wasm) could not be loaded: the server did not answer.");
    }
    if (!response.ok) {
        throw new Error(`The calendar (calendar.wasm) could not be loaded: the server answered ${response.status}.`);
    }
    try {
        return await loadCalendar(response);
    } catch {
        throw new Error("The calendar (calendar.wasm) could not be started: the file is not a module of this page.");
    }
}

async function start() {
    try {
        calendar = await fetchCalendar();
    } catch (error) {
        // Nothing can be answered: say what failed, and leave nothing that
        // looks as if it worked.
        answer.value = error.message;
        announcement.textContent = error.message;
        field.disabled = true;
        return;
    }
    // Until the field holds a date, the grid shows this month.
    shown = { year: today().year, month: today().month };
    field.value = textOfAddress() || dateText(today());
    answerField();
    // When the page first answered, on the clock that starts at navigation:
    // for the timing benchmark, in any browser.
    performance.mark("datewheel:first-answer");

    field.addEventListener("input", () => {
        answerField();
        setAddress(field.value, settled);
        settled = false;
    });
    form.addEventListener("submit", (event) => {
        event.preventDefault();
        settled = true;
        answerField();
        announceNow();
        writeAddress(field.value, false);  // now, not after the pause
    });
    window.addEventListener("popstate", () => {
        clearTimeout(addressing);
        field.value = textOfAddress() || dateText(today());
        settled = true;
        answerField();
    });
    for (const id of Object.keys(steps)) {
        document.getElementById(id).addEventListener("click", () => turnMonth(steps[id]));
    }
    weeks.addEventListener("click", (event) => {
        const cell = event.target.closest("td[data-day]");
        if (cell !== null) {
            pick(Number(cell.dataset.day));
        }
    });
    weeks.addEventListener("keydown", onGridKey);

    // Keeps the site for reloads and new tabs without the server. Where the
    // browser allows no service worker (a private window, say), the page
    // works as before and is simply not kept.
    navigator.serviceWorker?.register("sw.js").catch(() => {});
}

start();
