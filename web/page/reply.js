// The page's reply to a text in the date field: the answer, the hint that
// says what is wrong and the text it offers to take instead, what a
// screen reader is told, and the month that the grid shows. One function
// of the text, the calendar module and the texts of the page's language,
// with no DOM: the views show what it gives (answer.js, field.js,
// announcement.js, grid.js).
import { adviceFor } from "./advice.js";
import { pad } from "./dates.js";
import { kExample } from "./texts.js";

// The reading of a text too long for the module to hold (calendar.read's
// null): no date, and a hint of its own, with no advice on its characters.
const kTooLong = { name: "", month: 0, day: 0, year: 0, weekday: -1, problem: "tooLong" };

// The hint for the library's name for the first thing wrong with a text,
// from `reading`, calendar.read's.
function problemHint(calendar, texts, { problem, month, year }) {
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
    return texts.text(texts.has(`hint.${problem}`) ? `hint.${problem}` : "hint.empty", values);
}

// The reply to `text` by the calendar module `calendar` (calendar.js), in
// the language of `texts` (texts.js). The text is read once, and the
// advice reads it rewritten (advice.js). Gives:
// - `answer`: what the page shows, the weekday in the page's language or
//   the program's usage line, which is English in every language;
//   `output`, the program's exact output, the weekday in English or the
//   usage line; `isDate`, whether the text is a date;
// - `date`, the date, { year, month, day }, or null;
// - `hint`, what is wrong and how to mend it, or null for a date;
// - `suggestion`, the text rewritten as a date to take instead, and
//   `offer`, the words of the button that takes it; both null where there
//   is none;
// - `told`, what a screen reader is told of a text the person typed: the
//   answer, or what is wrong, in the page's language (the usage line,
//   English, says nothing more); `toldWhole`, what it is told of a text
//   the person did not type (after Back): the whole date with its weekday,
//   or what is wrong;
// - `month`, the month that the grid shows, { year, month }, wherever the
//   text names one (02/29/2001 names February 2001), else null: the grid
//   then keeps the month of the date last settled on.
export function replyTo(text, calendar, texts) {
    const reading = calendar.read(text) ?? kTooLong;
    const { name, weekday, month, day, year } = reading;
    const shownMonth = month !== 0 && year !== 0 ? { year, month } : null;
    if (name !== "") {
        // The weekday in the page's language; in English, the program's own.
        const answer = texts.lang === "en" ? name : texts.weekdayName(weekday);
        return { answer, output: name, isDate: true, date: { year, month, day }, hint: null, suggestion: null,
            offer: null, told: answer, toldWhole: texts.dayName(weekday, day, month, year), month: shownMonth };
    }
    const advice = reading === kTooLong ? null : adviceFor(text, calendar, texts);
    const hint = advice?.hint ?? problemHint(calendar, texts, reading);
    const suggestion = advice?.suggestion ?? null;
    return {
        answer: calendar.usageLine,
        output: calendar.usageLine,
        isDate: false,
        date: null,
        hint,
        suggestion,
        offer: suggestion === null ? null : texts.text("suggestion", { suggestion: texts.typed(suggestion) }),
        told: hint,
        toldWhole: hint,
        month: shownMonth,
    };
}
