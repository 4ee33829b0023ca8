// The page's own advice for a text that is not a date, finer than the
// library's first problem: a character that looks like one of the date's
// but is not (a minus sign for the hyphen-minus, a full-width digit), one
// that does not show at all, and a date written in another order or
// another form, which it offers rewritten. Advice only: the calendar's
// rules, and the answer, stay the library's.
import { dateText } from "./dates.js";

// Characters that do not show, by the name of the catalog that names them.
const kInvisible = new Map([
    ["\u00a0", "noBreakSpace"],
    ["\u202f", "noBreakSpace"],
    ["\u2007", "noBreakSpace"],
    ["\u200b", "zeroWidthSpace"],
    ["\u200c", "zeroWidthNonJoiner"],
    ["\u200d", "zeroWidthJoiner"],
    ["\u2060", "wordJoiner"],
    ["\ufeff", "byteOrderMark"],
    ["\u00ad", "softHyphen"],
    ["\u200e", "directionMark"],
    ["\u200f", "directionMark"],
    ["\u061c", "directionMark"],
    ["\u202a", "directionMark"],
    ["\u202b", "directionMark"],
    ["\u202c", "directionMark"],
    ["\u2066", "directionMark"],
    ["\u2067", "directionMark"],
    ["\u2068", "directionMark"],
    ["\u2069", "directionMark"],
]);

// Dashes and minus signs that look like the hyphen-minus.
const kMinusLike = /[\u2010-\u2015\u2212\ufe58\ufe63\uff0d]/u;
// Slashes that look like the solidus.
const kSlashLike = /[\u2044\u2215\u29f8\uff0f]/u;
// Digits of other scripts and widths: full-width, Arabic-Indic, Persian,
// Devanagari, and the rest of Unicode's decimal digits.
const kDigitLike = /(?![0-9])\p{Nd}/u;

// The first code point of the ten digits of the scripts whose digits do not
// fold to ASCII by compatibility (NFKC, which folds the full-width and the
// mathematical ones): Arabic-Indic, Persian, N'Ko, Devanagari, Bengali and
// the other scripts of India, Thai, Lao, Tibetan, Myanmar, Khmer, Mongolian.
const kZeros = [0x0660, 0x06f0, 0x07c0, 0x0966, 0x09e6, 0x0a66, 0x0ae6, 0x0b66, 0x0be6, 0x0c66, 0x0ce6,
    0x0d66, 0x0de6, 0x0e50, 0x0ed0, 0x0f20, 0x1040, 0x1090, 0x17e0, 0x1810];

// The ASCII digit that a digit of another script or width stands for, or
// the character itself where it is none of them.
function asciiDigit(character) {
    const folded = character.normalize("NFKC");
    if (/^[0-9]$/.test(folded)) {
        return folded;
    }
    const code = character.codePointAt(0);
    const zero = kZeros.find((first) => code >= first && code < first + 10);
    return zero === undefined ? character : String(code - zero);
}

// The text with every look-alike made ASCII and every invisible character
// and white space at its ends taken out: what the person most likely meant.
function plainly(text) {
    let plain = "";
    for (const character of text) {
        if (kInvisible.has(character)) {
            continue;
        }
        if (kMinusLike.test(character)) {
            plain += "-";
        } else if (kSlashLike.test(character)) {
            plain += "/";
        } else if (kDigitLike.test(character)) {
            plain += asciiDigit(character);
        } else {
            plain += character;
        }
    }
    return plain.trim();
}

// Whether `reading` (calendar.read's, or null) is the reading of a date.
const isDate = (reading) => Boolean(reading?.name);

// The ways of writing a date that the advice recognises, each read into
// { year, month, day, order }. The year keeps its digits as written.
const kForms = [
    // 2000-12-25, 2000/12/25, 2000.12.25: the year first.
    { pattern: /^(-?\d{3,})[-/.](\d{1,2})[-/.](\d{1,2})$/, read: (m) => ({ year: m[1], month: m[2], day: m[3], order: "yearFirst" }) },
    // 2000. 12. 25., as Korean writes it.
    { pattern: /^(-?\d{3,})\.\s+(\d{1,2})\.\s+(\d{1,2})\.?$/, read: (m) => ({ year: m[1], month: m[2], day: m[3], order: "yearFirst" }) },
    // 2000年12月25日, 2000년 12월 25일.
    { pattern: /^(-?\d+)\s*[年년]\s*(\d{1,2})\s*[月월]\s*(\d{1,2})\s*[日일]?$/u, read: (m) => ({ year: m[1], month: m[2], day: m[3], order: "yearFirst" }) },
    // 25.12.2000: the day first, as the dotted form always is.
    { pattern: /^(\d{1,2})\.(\d{1,2})\.(-?\d+)$/, read: (m) => ({ year: m[3], month: m[2], day: m[1], order: "dayFirst" }) },
    // 25/12/2000 and 25-12-2000: the day first where the first number
    // cannot be a month, or where it can be either and the reader's
    // language writes the day first; otherwise the month first, as here.
    {
        pattern: /^(\d{1,2})([-/])(\d{1,2})\2(-?\d+)$/,
        read: (m, order) => ((Number(m[1]) > 12 || order === "dmy") && Number(m[3]) <= 12
            ? { year: m[4], month: m[3], day: m[1], order: "dayFirst" }
            : { year: m[4], month: m[1], day: m[3], order: "twoDigitsAndSlashes" }),
    },
];

// The date that `plain` (see plainly) is most likely meant to be, rewritten
// as mm/dd/year, with the order it was written in; null where it is none or
// where the calendar has no such date. `readersOrder` is the order in which
// the reader's language writes dates: "mdy", "dmy" or "ymd".
function rewritten(plain, calendar, readersOrder) {
    for (const { pattern, read } of kForms) {
        const match = plain.match(pattern);
        if (match === null) {
            continue;
        }
        const { year, month, day, order } = read(match, readersOrder);
        // The year keeps its digits as written.
        const suggestion = dateText({ month: Number(month), day: Number(day), year });
        const reading = calendar.read(suggestion);
        return isDate(reading) ? { suggestion, order, reading } : null;
    }
    return null;
}

// The page's advice for `text`, which the library says is not a date, in
// the language of `texts` (texts.js), by the calendar `calendar`
// (calendar.js): { hint, suggestion }, the hint that says what is wrong
// (null where the library's hint for its problem stands and the page only
// offers the suggestion), and the text rewritten as a date of the
// calendar, or null. Null where the page has nothing to add. It reads the
// text rewritten: once without its look-alike and invisible characters,
// where it has any, and once more in another order, where that is what
// it may be.
export function adviceFor(text, calendar, texts) {
    const plain = plainly(text);
    const whole = plain === text ? null : calendar.read(plain);
    const other = isDate(whole) ? null : rewritten(plain, calendar, texts.order);
    const suggestion = isDate(whole) ? plain : other?.suggestion ?? null;
    const advice = (key, values = {}) => ({ hint: key === null ? null : texts.text(key, values), suggestion });

    const characters = [...text];
    const invisible = characters.findIndex((character) => kInvisible.has(character));
    if (invisible !== -1) {
        const character = texts.text(`character.${kInvisible.get(characters[invisible])}`);
        if (invisible === 0) {
            return advice("hint.invisibleAtStart", { character });
        }
        if (invisible === characters.length - 1) {
            return advice("hint.invisibleAtEnd", { character });
        }
        return advice("hint.invisibleAfter", { character, before: texts.typed(characters.slice(0, invisible).join("")) });
    }
    for (const [lookalike, key] of [[kMinusLike, "hint.minusLookalike"], [kSlashLike, "hint.slashLookalike"],
        [kDigitLike, "hint.digitLookalike"]]) {
        const found = characters.find((character) => lookalike.test(character));
        if (found !== undefined) {
            return advice(key, { character: texts.typed(found) });
        }
    }
    // White space at its ends is all that keeps the text from being a
    // date: the library's hint says what it finds first, and the page
    // offers the date.
    if (isDate(whole)) {
        return advice(null);
    }
    if (other !== null) {
        const { month, day, year } = other.reading;
        return advice(`hint.${other.order}`, { suggestion: texts.typed(suggestion), date: texts.date(day, month, year) });
    }
    return null;
}
