// The page's behaviour: the date field and its answer, the address that
// carries the date, and the month grid. Every calendar fact comes from the
// module (calendar.js), every word from the catalog of the page's language
// (texts.js); what is here is only how the page shows them.
import { adviceFor } from "./advice.js";
import { loadCalendar } from "../module/calendar.js";
import { fixedValues, kExample, textsOf, weekdayHeaders } from "./texts.js";

const form = document.getElementById("ask");
const fieldGroup = document.getElementById("field");
const field = document.getElementById("date");
const answer = document.getElementById("answer");
const hint = document.getElementById("hint");
const hintText = document.getElementById("hint-text");
const suggestionBox = document.getElementById("suggestion");
const suggestionButton = document.getElementById("use-suggestion");
const announcement = document.getElementById("announcement");
const title = document.getElementById("month-title");
const monthStatus = document.getElementById("month-status");
const grid = document.getElementById("month");
const weeks = grid.tBodies[0];
const kWeeks = 6;
const steps = {
    "previous-year": (month) => yearStep(month, -1),
    "previous-month": (month) => monthStep(month, -1),
    "next-month": (month) => monthStep(month, 1),
    "next-year": (month) => yearStep(month, 1),
};

// The page's texts: English, as the build wrote them into the page, until
// the catalog of the page's language (choose-language.js) has come.
const english = JSON.parse(document.getElementById("language").textContent);
const languages = JSON.parse(document.getElementById("languages").textContent);
const lang = document.documentElement.lang;
let texts = textsOf(english.catalog, english.names);

let calendar = null;
// The month that the grid shows, { year, month }; the date of the field, when
// it holds one, { year, month, day }; and the day of the grid that Tab reaches.
let shown = null;
let date = null;
let focusDay = 1;
// The month of the last date the person settled on (opened, entered,
// picked): the grid shows it while the text names no whole month and year,
// so that the grid never depends on the way the text was typed.
let settledMonth = null;
// Whether the address's current history entry holds a date the user is done
// with (opened, entered, picked): the next keystroke then makes a new entry,
// and the ones after it update that entry.
let settled = true;
// The suggestion that the hint offers, or null.
let suggestion = null;

const pad = (number) => String(number).padStart(2, "0");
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
// often a page may change its address (WebKit refuses a 101st change
// within 10 seconds), and the answer must never wait on it.
const kPauseBeforeAddress = 300;  // milliseconds
// How long the page waits to try again when the browser refused a change.
const kRetryAddress = 1000;  // milliseconds
let addressing = 0;
// A change of the address that the browser refused, to be made once it
// allows it again: { newEntry }, or null.
let refused = null;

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
    // An entry that was refused is still owed: the text now goes into it.
    const asNewEntry = newEntry || (refused?.newEntry ?? false);
    const carried = text !== "" && text.length <= kLongestAddressText;
    const address = carried ? `#${encodeURI(text)}` : location.pathname + location.search;
    try {
        if (asNewEntry) {
            history.pushState(null, "", address);
        } else {
            history.replaceState(null, "", address);
        }
        refused = null;
    } catch {
        // Refused by the browser's limit: try again, with the field's text as
        // it is then, until the browser allows it.
        refused = { newEntry: asNewEntry };
        addressing = setTimeout(() => writeAddress(field.value, false), kRetryAddress);
    }
}

// --- The answer -----------------------------------------------------------

// A screen reader hears the answer for the text the person stopped at: the
// visible answer follows every keystroke, and the live region is told only
// after a pause in typing, or at once on Enter. A rejection is told by what
// is wrong first, then the usage line.
const kPauseBeforeAnnouncing = 700;  // milliseconds
let announcing = 0;

function announceNow() {
    clearTimeout(announcing);
    announcement.textContent = hint.hidden ? answer.value
        : texts.text("announcement.rejection", { hint: hintText.textContent, usage: answer.value });
}

function announceSoon() {
    clearTimeout(announcing);
    announcing = setTimeout(announceNow, kPauseBeforeAnnouncing);
}

// What is wrong with a text that is not a date, and how to mend it: the
// page's own advice where it has some, else the hint for the library's
// name for the first thing wrong with it. `reading` is calendar.read's.
function hintFor(text, reading) {
    const { problem, month, year } = reading;
    const advice = adviceFor(text, problem, calendar, texts.order);
    if (advice !== null) {
        const values = Object.fromEntries(Object.entries(advice.values).map(([name, value]) => [name, texts.typed(value)]));
        for (const [name, key] of Object.entries(advice.named)) {
            values[name] = texts.text(key);
        }
        if (advice.date !== null) {
            const { day, month: dateMonth, year: dateYear } = advice.date;
            values.date = texts.date(day, dateMonth, dateYear);
        }
        return { text: texts.text(advice.key, values), suggestion: advice.suggestion };
    }
    const { limits } = calendar;
    const values = {
        example: texts.typed(kExample),
        lastMonth: pad(limits.monthsInYear),
        longestMonth: pad(limits.longestMonth),
        minYear: texts.number(limits.minYear),
        maxYear: texts.number(limits.maxYear),
        // The year after the missing year 0, and the module's year before it.
        first: texts.number(1),
        before: texts.number(calendar.previousYear(1)),
    };
    if (month !== 0 && year !== 0) {
        Object.assign(values, {
            month: texts.monthTitle(month, year),
            year: texts.yearName(year),
            days: calendar.daysInMonth(month, year),
        });
    }
    return { text: texts.text(`hint.${problem}`, values), suggestion: null };
}

// Answers the text of the field: the weekday name, or the usage line and the
// hint.
function answerField() {
    const reading = calendar.read(field.value) ?? { name: "", month: 0, day: 0, year: 0, problem: "empty" };
    const { name, problem, weekday, ...fields } = reading;
    const valid = name !== "";
    // The weekday in the page's language; the program's exact output, in
    // English, for scripts. The usage line is the program's in every
    // language, read and written as English.
    answer.value = valid && lang !== "en" ? texts.weekdayName(weekday) : name || calendar.usageLine;
    answer.dataset.output = name || calendar.usageLine;
    answer.lang = valid ? "" : "en";
    answer.dir = valid ? "" : "ltr";
    answer.classList.toggle("usage", !valid);
    fieldGroup.classList.toggle("invalid", !valid);
    hint.hidden = valid;
    suggestion = null;
    if (valid) {
        field.removeAttribute("aria-invalid");
    } else {
        const found = hintFor(field.value, reading);
        hintText.textContent = found.text;
        suggestion = found.suggestion;
        field.setAttribute("aria-invalid", "true");
    }
    suggestionBox.hidden = suggestion === null;
    if (suggestion !== null) {
        suggestionButton.textContent = texts.text("suggestion", { suggestion: texts.typed(suggestion) });
    }
    // The field is described by its hint only while there is a problem: a
    // hidden hint that it still pointed to was read out all the same.
    const described = ["format", ...(valid ? [] : ["hint"]), ...(suggestion === null ? [] : ["suggestion"])];
    field.setAttribute("aria-describedby", described.join(" "));
    announceSoon();
    // The grid turns to the month and year of the text wherever both can be
    // read, also when the day cannot (02/29/2001 shows February 2001), and
    // otherwise to the month of the last date settled on.
    shown = fields.month !== 0 && fields.year !== 0 ? { year: fields.year, month: fields.month } : settledMonth;
    if (valid) {
        date = { ...fields };
        focusDay = date.day;
    } else {
        date = null;
    }
    drawMonth();
}

// The text of the field is a date the person is done with: the grid keeps
// its month while the text names none.
function settle() {
    settled = true;
    const { month, year } = calendar.read(field.value) ?? { month: 0, year: 0 };
    if (month !== 0 && year !== 0) {
        settledMonth = { year, month };
    }
}

// --- The month grid -------------------------------------------------------

// Draws the month `shown`; with `announce`, a screen reader hears its name,
// for the changes that the grid's own keys and buttons make.
function drawMonth({ announce = false } = {}) {
    const { year, month } = shown;
    const days = calendar.daysInMonth(month, year);
    const first = calendar.read(dateText({ year, month, day: 1 })).weekday;
    focusDay = Math.min(Math.max(focusDay, 1), days);
    const hadFocus = weeks.contains(document.activeElement);
    // A step button with the focus, which may lose it as it is disabled
    // below (some browsers move the focus to the body at once).
    const focusedStep = Object.hasOwn(steps, document.activeElement?.id) ? document.activeElement : null;

    const monthName = texts.monthTitle(month, year);
    if (title.textContent !== monthName) {
        title.textContent = monthName;
        if (announce) {
            monthStatus.textContent = monthName;
        }
    }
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
            cell.textContent = texts.number(day);
            cell.dataset.day = day;
            // Heard as the whole date, so that moving by arrow keys says where.
            cell.setAttribute("aria-label", texts.dayName(cell.cellIndex, day, month, year));
            cell.tabIndex = day === focusDay ? 0 : -1;
            const picked = date !== null && date.year === year && date.month === month && date.day === day;
            cell.setAttribute("aria-selected", String(picked));
            if (now.year === year && now.month === month && now.day === day) {
                cell.setAttribute("aria-current", "date");
                cell.title = texts.text("today");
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

// The weekday headers by their short names ("Wed"), or by their narrow ones
// ("W") wherever a short one does not fit its column: with larger text or a
// narrower window, and in languages with longer short names. Measured
// again whenever the headers change size.
function fitWeekdays() {
    // The short names are laid out also while hidden, so that they can be
    // measured without laying the table out again.
    const cells = [...grid.tHead.rows[0].cells];
    // A few pixels to spare, so that neighbouring names never touch.
    const overflows = cells.some((cell) =>
        cell.querySelector(".short").getBoundingClientRect().width > cell.clientWidth - 6);
    grid.classList.toggle("narrow-weekdays", overflows);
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
    drawMonth({ announce: true });  // which keeps the focus in the grid, now on focusDay
}

// Shows the month that `step` leads to, keeping the day of the focus.
function turnMonth(step) {
    const next = step(shown);
    if (next !== null) {
        shown = next;
        drawMonth({ announce: true });
    }
}

// The date of the field, from a day of the grid. The day already picked
// adds no step to the history, so that Back always leads somewhere else.
function pick(day) {
    const text = dateText({ ...shown, day });
    const again = text === field.value && settled;
    field.value = text;
    if (!again) {
        setAddress(field.value, true);
    }
    settle();
    answerField();
}

function onGridKey(event) {
    const cell = event.target.closest("td[data-day]");
    if (cell === null) {
        return;
    }
    const day = Number(cell.dataset.day);
    const column = cell.cellIndex;
    // Left and right as the reader sees them: in a right-to-left page the
    // next day lies to the left.
    const forward = getComputedStyle(grid).direction === "rtl" ? -1 : 1;
    const byKey = {
        ArrowLeft: () => moveFocus(day - forward),
        ArrowRight: () => moveFocus(day + forward),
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

// The calendar module; on failure, what failed: { key, values } of its text.
async function fetchCalendar() {
    const url = new URL("calendar.wasm", import.meta.url);
    const file = url.pathname.split("/").pop();
    let response;
    try {
        response = await fetch(url);
    } catch {
        throw { key: "failure.noAnswer", values: { file } };
    }
    if (!response.ok) {
        throw { key: "failure.status", values: { status: response.status, file } };
    }
    try {
        return await loadCalendar(response);
    } catch {
        throw { key: "failure.broken", values: { file } };
    }
}

// Nothing can be answered: say what failed and what to do, next to the
// field, and leave nothing that looks as if it worked. The page keeps its
// shape: the grid its frame and weekdays, under a title that says why it
// is empty.
function showFailure({ key, values }) {
    const file = texts.typed(values.file);
    hintText.textContent = texts.text("failure.message",
        { problem: texts.text(key, { ...values, file }), advice: texts.text("failure.advice", { file }) });
    hint.hidden = false;
    fieldGroup.classList.add("invalid", "failed");
    field.disabled = true;
    field.setAttribute("aria-describedby", "format hint");
    title.textContent = texts.text("failure.title");
    announcement.textContent = texts.text("announcement.failure",
        { title: texts.text("failure.title"), message: hintText.textContent });
}

// Puts the page's fixed texts and its weekday headers in the language of
// `texts`.
function applyTexts() {
    const values = fixedValues(texts, english.limits);
    for (const element of document.querySelectorAll("[data-text]")) {
        element.textContent = texts.text(element.dataset.text, values);
    }
    for (const element of document.querySelectorAll("*")) {
        for (const attribute of element.getAttributeNames().filter((name) => name.startsWith("data-text-"))) {
            element.setAttribute(attribute.slice("data-text-".length), texts.text(element.getAttribute(attribute), values));
        }
    }
    const headers = grid.tHead.rows[0].cells;
    weekdayHeaders(texts).forEach(({ abbr, short, narrow }, weekday) => {
        headers[weekday].abbr = abbr;
        headers[weekday].querySelector(".short").textContent = short;
        headers[weekday].querySelector(".narrow").textContent = narrow;
    });
    fitWeekdays();
}

// The page's language, where it is not English: its catalog fetched and
// put in. Where it cannot be fetched (offline, before the worker kept it),
// the page stays in English.
async function loadLanguage() {
    const root = document.documentElement;
    if (lang === "en") {
        return;
    }
    try {
        const response = await fetch(languages[lang].file);
        const { catalog, names } = await response.json();
        texts = textsOf(catalog, names);
        applyTexts();
    } catch {
        root.lang = "en";
        root.dir = "ltr";
    } finally {
        root.classList.remove("translating");
    }
}

async function start() {
    new ResizeObserver(fitWeekdays).observe(grid.tHead);
    const [module] = await Promise.allSettled([fetchCalendar(), loadLanguage()]);
    if (module.status === "rejected") {
        showFailure(module.reason);
        return;
    }
    calendar = module.value;
    field.value = textOfAddress() || dateText(today());
    // Until the person settles on a month, the grid shows this one.
    settledMonth = { year: today().year, month: today().month };
    settle();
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
        settle();
        answerField();
        announceNow();
        writeAddress(field.value, false);  // now, not after the pause
    });
    suggestionButton.addEventListener("click", () => {
        field.value = suggestion;
        setAddress(field.value, true);
        settle();
        answerField();
        announceNow();
        field.focus();
    });
    window.addEventListener("popstate", () => {
        clearTimeout(addressing);
        refused = null;
        field.value = textOfAddress() || dateText(today());
        settle();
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

    // The choice of language is kept, and the date goes with it.
    document.querySelector("[data-languages]").addEventListener("click", (event) => {
        const link = event.target.closest("a[hreflang]");
        if (link === null) {
            return;
        }
        try {
            localStorage.setItem("datewheel-language", link.hreflang);
        } catch {
            // Storage refused: the address carries the choice.
        }
        link.hash = location.hash;
    });

    // What makes the page installable as an app, which its first paint and
    // answer do not wait for.
    const manifest = document.createElement("link");
    Object.assign(manifest, { rel: "manifest", href: "manifest.webmanifest" });
    document.head.append(manifest);

    // Keeps the site for reloads and new tabs without the server, once the
    // page has loaded and the browser is idle: installing the worker takes
    // work of the browser's that the first answer should not wait for.
    // Where the browser allows no service worker (a private window, say),
    // the page works as before and is simply not kept.
    const register = () => navigator.serviceWorker?.register("sw.js").catch(() => {});
    const whenIdle = () => (window.requestIdleCallback ?? setTimeout)(register, { timeout: 2000 });
    if (document.readyState === "complete") {
        whenIdle();
    } else {
        window.addEventListener("load", whenIdle, { once: true });
    }
}

start();
