// The names and numbers of a language, from Intl, for the site's build:
// its digits and how it groups them, its plural forms of the numbers the
// page's texts count, its weekday names, and the patterns in which it
// names a month, a year and a date, each with its month names and eras.
// The page fills these in (texts.js) and never calls Intl itself: the
// first use of Intl in a page costs it 30 to 110 ms here, before its first
// answer, and with the names taken at build time every browser shows the
// same ones.
//
// Intl counts in the Gregorian calendar, whose years end long before this
// calendar's and whose weekdays differ from it: it gives the patterns and
// the names only. The year, the day and the weekday are put in by the page.
// Where a language writes a name otherwise than Intl (an era's place or
// width, the first of a month, a month's case in a sentence), the names
// are adjusted here, once for every pattern. Every pattern is checked
// against Intl itself here, so adjusted, for dates that Intl can name, so
// that a language whose patterns these cannot hold fails the build
// instead of showing wrong names.

import { eraOf, filledNames } from "../page/texts.js";

// A date of the Gregorian calendar as Intl takes it, its year counted as
// here, with no year 0 (Intl's ISO year 0 is 1 BC, year -1 here).
function gregorian(year, month, day) {
    const date = new Date(Date.UTC(2000, month - 1, day));
    date.setUTCFullYear(year < 0 ? year + 1 : year);
    return date;
}

// A year of each kind for Intl to pattern: each kind named by the era that
// its name carries (eraOf, in texts.js).
const kEras = Object.fromEntries([2000, 500, -1].map((year) => [eraOf(year), year]));

// Where a language writes a name otherwise than Intl does, the same in
// every pattern of that language (namer):
// - the era beside the year, as the year alone has it: Hindi "5 ईसा-पूर्व"
//   and "1 मार्च 5 ईसा-पूर्व", where Intl's month of a year has "फ़रवरी
//   ईसा-पूर्व 5"; Turkish "MÖ 5" and "Şubat MÖ 5", where Intl has "MÖ Şubat
//   5" and "MÖ 1 Mart 5" (eraBesideYear);
// - its eras whole, where Intl abbreviates them: Korean 기원전 5년 and 서기
//   801년, as its texts say, where Intl writes "BC 5년" and "AD 801년";
const kEraWidths = { ko: "long" };
// - the first of a month as an ordinal, where Intl writes 1: "le 1er mars",
//   "il 1º marzo", "1º de março" (what follows the digit);
const kFirstOfMonth = { fr: "er", it: "º", "pt-BR": "º" };
// - a month of a year within a sentence in a case of its own, where Intl
//   names it only as a title: Russian "в феврале 2001 г." (prepositional),
//   beside the title "февраль 2001 г.".
const kMonthsInSentence = {
    ru: ["январе", "феврале", "марте", "апреле", "мае", "июне", "июле", "августе", "сентябре", "октябре", "ноябре",
        "декабре"],
};

const kPatterns = {
    year: { year: "numeric" },
    yearMonth: { year: "numeric", month: "long" },
    date: { year: "numeric", month: "long", day: "numeric" },
    weekdayDate: { weekday: "long", year: "numeric", month: "long", day: "numeric" },
};
const kPlaceholders = { year: "{y}", month: "{m}", day: "{d}", weekday: "{w}" };

// The narrow weekday names for the grid's headers, Sunday first: Intl's,
// unless two days of the week share one (English S M T W T F S, Turkish
// P P S Ç P C C). Then each day is headed by the beginning of its short
// name, all of one length, the shortest at which no two are alike: "Su Mo
// Tu", "Ni Po Wt" in Polish, capitalised as the narrow name is and without
// an abbreviation's full stop ("So" of "So."). A beginning that is no
// beginning of the day's whole name, but could shorten another day's, is
// not taken: Turkish "Pz" of "Pzt" (Pazartesi, Monday) reads as Pazar
// (Sunday), so Turkish keeps "Paz Pzt". Where no length will do, the short
// names themselves.
function distinctNarrow(lang, narrow, short, long) {
    if (new Set(narrow).size === narrow.length) {
        return narrow;
    }
    const segmenter = new Intl.Segmenter(lang, { granularity: "grapheme" });
    const letters = (text) => [...segmenter.segment(text)].map(({ segment }) => segment);
    const lower = (text) => text.toLocaleLowerCase(lang);
    // Whether `form` could shorten `name`: its first letter, then its other
    // letters in their order.
    const shortens = (form, name) => {
        const [first, ...rest] = letters(lower(form));
        let at = 0;
        const of = letters(lower(name));
        if (of[0] !== first) {
            return false;
        }
        for (const letter of rest) {
            at = of.indexOf(letter, at + 1);
            if (at === -1) {
                return false;
            }
        }
        return true;
    };
    const bare = short.map((name) => letters(name.endsWith(".") ? name.slice(0, -1) : name));
    const withCapital = (form, day) => {
        const [first] = letters(narrow[day]);
        return lower(first) === lower(form[0]) ? [first, ...form.slice(1)].join("") : form.join("");
    };
    const unmistakable = (form, day) => lower(long[day]).startsWith(lower(form))
        || long.every((name, other) => other === day || !shortens(form, name));
    for (let length = 1; length <= Math.max(...bare.map((name) => name.length)); ++length) {
        const forms = bare.map((name, day) => withCapital(name.slice(0, length), day));
        if (new Set(forms).size === forms.length && forms.every(unmistakable)) {
            return forms;
        }
    }
    return bare.map(withCapital);
}

// The parts of Intl's name of `date` in `format`, [{ type, value }]. V8's
// format() writes a plain space where its formatToParts() has a narrow
// no-break one (Russian "2000 г."): the parts follow format(), which is
// what a page would show.
function partsOf(format, date) {
    const shown = format.format(date);
    const plainSpaces = !shown.includes("\u202f");
    const parts = format.formatToParts(date).map(({ type, value }) =>
        ({ type, value: plainSpaces ? value.replace(/\u202f/g, () => " ") : value }));
    if (parts.map(({ value }) => value).join("") !== shown) {
        throw new Error(`${format.resolvedOptions().locale}: the parts of "${shown}" are not what it shows`);
    }
    return parts;
}

// Where `parts` (partsOf) have their era: { before: whether it comes before
// the year, join: what stands between the two }, or null.
function placeOfEra(parts) {
    const era = parts.findIndex((part) => part.type === "era");
    const year = parts.findIndex((part) => part.type === "year");
    if (era === -1) {
        return null;
    }
    const between = parts.slice(Math.min(era, year) + 1, Math.max(era, year));
    return { before: era < year, join: between.map(({ value }) => value).join("") };
}

// `parts` with their era at `place` (placeOfEra), beside the year, where
// Intl has it elsewhere: out with the text that joined it to the rest, and
// in beside the year ("फ़रवरी ईसा-पूर्व 5" becomes "फ़रवरी 5 ईसा-पूर्व", and
// "MÖ Şubat 5" "Şubat MÖ 5").
function eraBesideYear(parts, place) {
    const now = placeOfEra(parts);
    if (now === null || place === null || (now.before === place.before && now.join === place.join)) {
        return parts;
    }
    const era = parts.findIndex((part) => part.type === "era");
    const joint = now.before ? era + 1 : era - 1;
    const rest = parts.filter((part, index) => index !== era && !(index === joint && part.type === "literal"));
    const year = rest.findIndex((part) => part.type === "year");
    const join = { type: "literal", value: place.join };
    rest.splice(place.before ? year : year + 1, 0, ...(place.before ? [parts[era], join] : [join, parts[era]]));
    return rest;
}

// The names of the language `lang` (a BCP 47 tag), with the digits of the
// numbering system `numbering` ("latn" for 0 to 9): chosen by each catalog,
// so that no version of Intl's data changes them (Arabic's default went
// from its own digits to 0 to 9 between ICU 72 and 74).
export function namesOf(lang, numbering) {
    const locale = `${lang}-u-nu-${numbering}`;
    const dates = (options) => new Intl.DateTimeFormat(locale, { ...options, calendar: "gregory", timeZone: "UTC" });
    const numbers = new Intl.NumberFormat(locale);
    const named = namer(lang, dates);

    // Digits, and how they are grouped: seen in a number of ten digits.
    const digits = [...Array(10).keys()].map((digit) => numbers.format(digit)).join("");
    const groups = numbers.formatToParts(1234567890).filter((part) => part.type === "integer");
    const separator = (format) => format.formatToParts(1234567890).find((part) => part.type === "group")?.value ?? "";
    const grouping = {
        separator: separator(numbers),
        // As a year is typed, in ASCII digits.
        typedSeparator: separator(new Intl.NumberFormat(`${lang}-u-nu-latn`)),
        // What comes before a negative number's digits: the minus sign, and
        // in some languages a mark of direction.
        minus: numbers.formatToParts(-1).slice(0, numbers.formatToParts(-1).findIndex((part) => part.type === "integer"))
            .map((part) => part.value).join(""),
        primary: groups.at(-1).value.length,
        secondary: groups.length > 2 ? groups.at(-2).value.length : groups.at(-1).value.length,
        // Four digits are not grouped, five are, in every language: a year
        // reads as 2000, and as 10,000. (Intl's useGrouping "min2", which
        // Node 18 does not know yet.)
        minimum: 2,
    };

    // Month names, each list once: most patterns of a language share one.
    const monthLists = [];
    const listOf = (months) => {
        const index = monthLists.findIndex((list) => JSON.stringify(list) === JSON.stringify(months));
        return index === -1 ? monthLists.push(months) - 1 : index;
    };
    const patterns = {};
    for (const name of Object.keys(kPatterns)) {
        patterns[name] = {};
        for (const [era, year] of Object.entries(kEras)) {
            const skeleton = (month) => named(name, year, month, 1)
                .map((part) => kPlaceholders[part.type] ?? part.value);
            const parts = skeleton(1);
            for (let month = 2; month <= 12; ++month) {
                if (JSON.stringify(skeleton(month)) !== JSON.stringify(parts)) {
                    throw new Error(`${lang}: the ${name} pattern differs from month to month`);
                }
            }
            const months = [...Array(12).keys()].map((month) => named(name, year, month + 1, 1)
                .find((part) => part.type === "month")?.value);
            patterns[name][era] = "month" in kPatterns[name] ? { parts, months: listOf(months) } : { parts };
        }
    }
    // A month of a year within a sentence, where it is not as its title:
    // the title's pattern, with the month in the case that the language's
    // sentences put it in.
    if (lang in kMonthsInSentence) {
        patterns.monthInSentence = Object.fromEntries(Object.entries(patterns.yearMonth).map(([era, { parts }]) =>
            [era, { parts, months: listOf(kMonthsInSentence[lang]) }]));
    }
    // Weekday names: alone, as the grid's headers have them, and as the
    // whole date's pattern has them. 2 January 2000 was a Sunday.
    const weekdays = (width) => [...Array(7).keys()].map((weekday) =>
        dates({ weekday: width }).format(gregorian(2000, 1, 2 + weekday)));
    const inDate = [...Array(7).keys()].map((weekday) => dates(kPatterns.weekdayDate)
        .formatToParts(gregorian(2000, 1, 2 + weekday)).find((part) => part.type === "weekday").value);

    const plural = new Intl.PluralRules(locale);
    const long = weekdays("long");
    const short = weekdays("short");
    const names = {
        lang,
        digits,
        grouping,
        // The plural category of each number from 0 to 31: the page's texts
        // count days, and months have 28 to 31.
        plurals: [...Array(32).keys()].map((count) => plural.select(count)),
        weekdays: { long, short, narrow: distinctNarrow(lang, weekdays("narrow"), short, long), inDate },
        months: monthLists,
        patterns,
        // The first day of a month, as a date names it: "1", "1er".
        firstOfMonth: numbers.format(1) + (kFirstOfMonth[lang] ?? ""),
    };
    check(names, locale, named);
    return names;
}

// Intl's names in the language `lang` from `dates` (options => a format),
// as the page writes them: `named(pattern, year, month, day)` gives the
// parts (partsOf) of that date in one of kPatterns, with the era that the
// kind of year calls for (eraOf), as wide as the language writes it, and
// beside the year as the year alone has it.
function namer(lang, dates) {
    const formats = new Map();
    const formatOf = (pattern, era) => {
        const key = `${pattern} ${era}`;
        if (!formats.has(key)) {
            formats.set(key, dates(era === "" ? kPatterns[pattern]
                : { ...kPatterns[pattern], era: kEraWidths[lang] ?? "short" }));
        }
        return formats.get(key);
    };
    const places = Object.fromEntries(Object.entries(kEras).map(([era, year]) =>
        [era, placeOfEra(partsOf(formatOf("year", era), gregorian(year, 1, 1)))]));
    return (pattern, year, month, day) => eraBesideYear(partsOf(formatOf(pattern, eraOf(year)),
        gregorian(year, month, day)), places[eraOf(year)]);
}

// Fails unless the names, filled in as texts.js fills them, give what Intl
// gives for every number and date that Intl can name (`named`: its names
// as the page writes them, namer).
function check(names, lang, named) {
    const filled = filledNames(names);
    const grouped = new Intl.NumberFormat(lang);
    const ungrouped = new Intl.NumberFormat(lang, { useGrouping: false });
    for (const number of [0, 7, 31, 999, 1000, 9999, 10000, 99999, 123456, 1234567, 99999999, 999999999,
        -1, -999999999]) {
        const expected = (Math.abs(number) < 10000 ? ungrouped : grouped).format(number);
        if (filled.number(number) !== expected) {
            throw new Error(`${lang}: ${number} is "${filled.number(number)}", Intl says "${expected}"`);
        }
    }
    // Years of every kind, at the ends of each.
    for (const year of [1, 999, 1000, 2000, 9999, -1, -9]) {
        for (const month of [1, 2, 6, 12]) {
            const day = month === 2 ? 28 : 30;
            const weekday = gregorian(year, month, day).getUTCDay();
            const expected = Object.fromEntries(Object.keys(kPatterns).map((pattern) =>
                [pattern, named(pattern, year, month, day).map(({ value }) => value).join("")]));
            const actual = {
                year: filled.pattern("year", year),
                yearMonth: filled.pattern("yearMonth", year, month),
                date: filled.pattern("date", year, month, day),
                weekdayDate: filled.pattern("weekdayDate", year, month, day, weekday),
            };
            for (const name of Object.keys(expected)) {
                if (actual[name] !== expected[name]) {
                    throw new Error(`${lang}: ${name} of ${year}-${month}-${day} is "${actual[name]}", `
                        + `Intl says "${expected[name]}"`);
                }
            }
        }
    }
}
