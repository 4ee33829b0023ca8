// The answer: the weekday of the field's text, or the program's usage line
// with a hint that says what is wrong and, where the page can tell, the
// text rewritten as a date to take; what a screen reader hears of it; and
// the message that says why nothing can be answered.
import { adviceFor } from "./advice.js";
import { announcerOf } from "./announce.js";
import { pad } from "./dates.js";
import { kExample } from "./texts.js";

const fieldGroup = document.getElementById("field");
const field = document.getElementById("date");
const answer = document.getElementById("answer");
const hint = document.getElementById("hint");
const hintText = document.getElementById("hint-text");
const suggestionBox = document.getElementById("suggestion");
const suggestionButton = document.getElementById("use-suggestion");
const announcement = document.getElementById("announcement");

// A screen reader hears the answer for the text the person stopped at: the
// visible answer follows every keystroke and is no live region (an
// <output> is one, even with aria-live="off", so it has role="none"), and the
// announcement is told only after a pause in typing, or at once on Enter.
// A rejection is told by what is wrong first, then the usage line. The
// field's description stays its format, which a screen reader reads again
// whole at each change of it: the hint, which changes with nearly every
// keystroke, is not part of it.
const kPauseBeforeAnnouncing = 700;  // milliseconds

// The reading of a text too long for the module to hold (calendar.read's
// null): no date, and a hint of its own, with no advice on its characters.
const kTooLong = { name: "", month: 0, day: 0, year: 0, weekday: -1, problem: "tooLong" };

// What is wrong with a text that is not a date, and how to mend it: the
// page's own advice where it has some, else the hint for the library's
// name for the first thing wrong with it, with the page's offer where it
// has one. `reading` is calendar.read's.
function hintFor({ calendar, texts }, text, reading) {
    const { problem, month, year } = reading;
    const advice = reading === kTooLong ? null : adviceFor(text, calendar, texts.order);
    if (advice !== null && advice.key !== null) {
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
            month: texts.monthInSentence(month, year),
            year: texts.yearName(year),
            days: calendar.daysInMonth(month, year),
        });
    }
    // A problem that the catalog has no hint for (which the site's build
    // refuses) gets the format alone.
    const key = texts.has(`hint.${problem}`) ? `hint.${problem}` : "hint.empty";
    return { text: texts.text(key, values), suggestion: advice?.suggestion ?? null };
}

// The answer of `page` ({ calendar, texts, lang }: its module and the texts
// and tag of its language, read as they are at each use).
export function answerOf(page) {
    const announce = announcerOf(announcement);
    let announcing = 0;
    // The text that the hint offers to take instead, or null.
    let suggestion = null;

    // Tells a screen reader the answer shown, at once. A problem told is the
    // field's error message, which a screen reader reads with the field when
    // it comes back to it; until then the field has none, rather than one
    // for a text it no longer holds.
    function announceNow() {
        clearTimeout(announcing);
        announce(hint.hidden ? answer.value
            : page.texts.text("announcement.rejection", { hint: hintText.textContent, usage: answer.value }));
        if (!hint.hidden) {
            field.setAttribute("aria-errormessage", announcement.id);
        }
    }

    return {
        announceNow,
        // Tells a screen reader the answer shown once typing pauses.
        announceSoon() {
            clearTimeout(announcing);
            announcing = setTimeout(announceNow, kPauseBeforeAnnouncing);
        },
        suggestion: () => suggestion,
        // The reading of the field's text (calendar.read's, or kTooLong).
        read: () => page.calendar.read(field.value) ?? kTooLong,
        // Answers the text of the field, on screen, from `reading`, its
        // reading: the weekday name, or the usage line and the hint. Gives
        // `reading`.
        show(reading) {
            const { calendar, texts, lang } = page;
            const { name, weekday } = reading;
            const valid = name !== "";
            // The weekday in the page's language; the program's exact output,
            // in English, for scripts. The usage line is the program's in
            // every language, read and written as English.
            answer.value = valid && lang !== "en" ? texts.weekdayName(weekday) : name || calendar.usageLine;
            answer.dataset.output = name || calendar.usageLine;
            answer.lang = valid ? "" : "en";
            answer.dir = valid ? "" : "ltr";
            answer.classList.toggle("usage", !valid);
            fieldGroup.classList.toggle("invalid", !valid);
            hint.hidden = valid;
            suggestion = null;
            field.removeAttribute("aria-errormessage");
            if (valid) {
                field.removeAttribute("aria-invalid");
            } else {
                const found = hintFor(page, field.value, reading);
                hintText.textContent = found.text;
                suggestion = found.suggestion;
                field.setAttribute("aria-invalid", "true");
            }
            suggestionBox.hidden = suggestion === null;
            if (suggestion !== null) {
                suggestionButton.textContent = texts.text("suggestion", { suggestion: texts.typed(suggestion) });
            }
            return reading;
        },
    };
}

// Nothing can be answered: says what failed and what to do, next to the
// field, and leaves nothing that looks as if it worked. The page keeps its
// shape: the grid its frame and weekdays, under a title that says why it
// is empty. `failure` is { key, values } of its text in `texts`.
export function showFailure(texts, { key, values }) {
    const file = texts.typed(values.file);
    hintText.textContent = texts.text("failure.message",
        { problem: texts.text(key, { ...values, file }), advice: texts.text("failure.advice", { file }) });
    hint.hidden = false;
    fieldGroup.classList.add("invalid", "failed");
    field.disabled = true;
    field.setAttribute("aria-describedby", "format hint");
    document.getElementById("month-title").textContent = texts.text("failure.title");
    announcement.textContent = texts.text("announcement.failure",
        { title: texts.text("failure.title"), message: hintText.textContent });
}
