// The page's texts in one language: the words from its catalog
// (catalogs/<language>.json), and the names and numbers that a language
// writes its own way (months, weekdays, eras, digits, plural forms), from
// the names that the site's build takes from Intl (names.mjs) and puts
// beside the catalog. Filling them in calls no Intl at all.

// The era that the name of `year` carries, by which its pattern is chosen
// (names.mjs): none from 1000 on ("2000"), the era after Christ from 1 to
// 999 ("1 AD"), and the era before it before 1 ("1 BC").
export const eraOf = (year) => (year < 0 ? "BC" : year < 1000 ? "AD" : "");

// The names of a language (names.mjs), filled in: numbers as the language
// writes them, and the patterns of dates with this calendar's years and
// weekdays in them.
export function filledNames(names) {
    const { digits, grouping } = names;
    const localDigits = [...digits];

    // The digits of `number` (not negative), grouped as the language groups
    // them, with `separator` between the groups.
    function grouped(number, separator) {
        const text = String(number);
        if (text.length < grouping.primary + grouping.minimum) {
            return text;
        }
        const groups = [text.slice(-grouping.primary)];
        for (let end = text.length - grouping.primary; end > 0; end -= grouping.secondary) {
            groups.unshift(text.slice(Math.max(0, end - grouping.secondary), end));
        }
        return groups.join(separator);
    }
    const number = (value) => (value < 0 ? grouping.minus : "")
        + grouped(Math.abs(value), grouping.separator).replace(/[0-9]/g, (digit) => localDigits[digit]);

    // A pattern (names.mjs) for a date, with the era its year calls for
    // (eraOf); the month, the day and this calendar's weekday (0 for Sunday).
    function pattern(name, year, month = 1, day = 1, weekday = 0) {
        const { parts, months } = names.patterns[name][eraOf(year)];  // months: which of names.months
        return parts.map((part) => {
            switch (part) {
            case "{y}":
                return number(Math.abs(year));
            case "{m}":
                return names.months[months][month - 1];
            case "{d}":
                return day === 1 ? names.firstOfMonth : number(day);
            case "{w}":
                return names.weekdays.inDate[weekday];
            default:
                return part;
            }
        }).join("");
    }

    return {
        number,
        // A year as it is typed, beside its name: ASCII digits, grouped.
        typed: (year) => (year < 0 ? "-" : "") + grouped(Math.abs(year), grouping.typedSeparator),
        pattern,
        // The plural form of a count from 0 to 31 ("one", "few", "other"...).
        plural: (count) => names.plurals[count] ?? "other",
        // A weekday's name, 0 for Sunday: "long", "short" or "narrow".
        weekdayName: (weekday, width = "long") => names.weekdays[width][weekday],
    };
}

// The texts of `catalog`, a language's catalog, with `names`, its names.
export function textsOf(catalog, names) {
    const filled = filledNames(names);

    // The text of `key` with each {name} replaced by values[name]. A text
    // that differs by a number has a form for each plural category, chosen
    // by the value that its "plural" entry names.
    function text(key, values = {}) {
        let entry = catalog[key];
        if (entry !== null && typeof entry === "object") {
            const count = values[entry.plural];
            entry = entry[filled.plural(count)] ?? entry.other;
            values = { ...values, [catalog[key].plural]: filled.number(count) };
        }
        if (typeof entry !== "string") {
            throw new Error(`no text "${key}" in the catalog of ${names.lang}`);
        }
        const filledIn = entry.replace(/\{(\w+)\}/g, (_, name) => {
            if (!(name in values)) {
                throw new Error(`no value for {${name}} in the text "${key}" of ${names.lang}`);
            }
            return values[name];
        });
        // A sentence that opens with a value opens with a capital letter:
        // "Februari 2000 heeft 29 dagen." (the month's name "februari").
        return /^\{\w+\}.*[.!?]$/su.test(entry)
            ? filledIn.replace(/^\p{Ll}/u, (letter) => letter.toLocaleUpperCase(names.lang)) : filledIn;
    }

    // Text as it is typed (a date, the usage line), kept left to right
    // within the words of a right-to-left language.
    const rtl = catalog.dir === "rtl";
    const typed = (value) => (rtl ? `\u2066${value}\u2069` : value);

    // Before year 1, the year as it is typed follows its name: "1 BC (-1)".
    const withTyped = (name, year) => (year < 0 ? text("yearBC", { name, typed: typed(filled.typed(year)) }) : name);

    return {
        lang: names.lang,
        dir: catalog.dir ?? "ltr",
        // The order in which the language's readers write a date's numbers:
        // "mdy", "dmy" or "ymd".
        order: catalog.order,
        text,
        // Whether the catalog has a text for `key`.
        has: (key) => Object.hasOwn(catalog, key),
        typed,
        // A number, as the language writes it; a negative one kept whole
        // within the words of a right-to-left language.
        number: (value) => (value < 0 ? typed(filled.number(value)) : filled.number(value)),
        // A year: "2000", "999,999,999", "1 AD", "1 BC (-1)".
        yearName: (year) => withTyped(filled.pattern("year", year), year),
        // A month of a year, as a calendar's title: "December 2000".
        monthTitle: (month, year) => withTyped(filled.pattern("yearMonth", year, month), year),
        // A month of a year within a sentence, in the case that the
        // language's sentences put it in: "феврале 2001 г." for the title
        // "февраль 2001 г.", elsewhere as the title.
        monthInSentence: (month, year) => withTyped(filled.pattern("monthInSentence" in names.patterns
            ? "monthInSentence" : "yearMonth", year, month), year),
        // A date: "December 25, 2000".
        date: (day, month, year) => filled.pattern("date", year, month, day),
        // A whole date with this calendar's weekday: "Monday, December 25, 2000".
        dayName: (weekday, day, month, year) => filled.pattern("weekdayDate", year, month, day, weekday),
        weekdayName: filled.weekdayName,
    };
}

// The example dates that the page's texts give: one of the common era, and
// one before year 1.
export const kExample = "12/25/2000";
export const kExampleBC = "12/25/-1";

// The values that the page's fixed texts need, in the language of `texts`,
// from the calendar's `limits` (calendar.js): for the site's build, which
// writes them into the page, and for the page, which writes them in
// another language. The language's name is among them, for the choice of
// languages ("Language: English").
export function fixedValues(texts, limits) {
    return {
        language: texts.text("language"),
        minYear: texts.number(limits.minYear),
        maxYear: texts.number(limits.maxYear),
        example: texts.typed(kExample),
        exampleBC: texts.typed(kExampleBC),
        exampleBCName: texts.date(25, 12, -1),
    };
}

// The grid's column headers, Sunday first: { abbr, short, narrow } for each,
// the whole name for screen readers, and the short and the narrow name for
// wide and narrow grids.
export function weekdayHeaders(texts) {
    return [0, 1, 2, 3, 4, 5, 6].map((weekday) => ({
        abbr: texts.weekdayName(weekday, "long"),
        short: texts.weekdayName(weekday, "short"),
        narrow: texts.weekdayName(weekday, "narrow"),
    }));
}
