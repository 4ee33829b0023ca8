// The catalogs of the page's languages, in node: every catalog has every
// text of the English one, with the same placeholders, and a form for each
// plural category that its language gives the numbers the page counts;
// the plural forms of a month's days in Russian, Polish and Arabic; and
// each language's file within 4 KiB compressed. And, with every text filled
// in as the page fills it, the mistakes that a reader of each language
// would see: a doubled full stop, spaces in Chinese and Japanese, another
// language's colon, a name for the wrong character, weekday headers that
// repeat, a minus sign on the wrong side in right-to-left text; and no
// language's punctuation or spacing in the page's code or index.html.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import * as acorn from "acorn";

import { site } from "./browser.mjs";
import { namesOf } from "../site-build/names.mjs";
import { adviceFor } from "../page/advice.js";
import { fixedValues, textsOf, weekdayHeaders } from "../page/texts.js";

const { loadCalendar } = await import("../module/calendar.js");
const moduleFile = (await readdir(site)).find((file) => /^calendar\.[A-Z2-7]+\.wasm$/.test(file));
const calendar = await loadCalendar(await readFile(path.join(site, moduleFile)));

const folder = fileURLToPath(new URL("../catalogs", import.meta.url));
const catalogs = new Map();
for (const file of (await readdir(folder)).sort()) {
    catalogs.set(file.replace(/\.json$/, ""), JSON.parse(await readFile(path.join(folder, file), "utf8")));
}
const english = catalogs.get("en");
const placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort();
const kSettings = ["language", "dir", "order", "numbers"];
// The texts that the page puts together from its other texts.
const kComposed = ["languageChoice", "failure.message", "announcement.failure", "pickedDay"];

// The texts of a language, as the page gets them; each language's once.
const textsOfLanguages = new Map();
function textsFor(lang) {
    if (!textsOfLanguages.has(lang)) {
        textsOfLanguages.set(lang, textsOf(catalogs.get(lang), namesOf(lang, catalogs.get(lang).numbers)));
    }
    return textsOfLanguages.get(lang);
}

// Every text of the language `lang` as the page shows it, [key, text], each
// filled with the values that the page gives it: its fixed values, and for
// the hints every kind of year (of the common era, year 1, years before 1,
// the calendar's ends) with months of 28 to 31 days, dates on the first of
// a month and on days and in years that a language may read with a vowel
// first (Italian l’8, l’11, l’801), every character that the advice names,
// and the texts that the page puts together from others.
const filledTextsOfLanguages = new Map();
function filledTexts(lang) {
    if (filledTextsOfLanguages.has(lang)) {
        return filledTextsOfLanguages.get(lang);
    }
    const catalog = catalogs.get(lang);
    const texts = textsFor(lang);
    const { limits } = calendar;
    const common = {
        ...fixedValues(texts, limits),
        lastMonth: String(limits.monthsInYear).padStart(2, "0"),
        longestMonth: String(limits.longestMonth),
        first: texts.number(1),
        before: texts.number(calendar.previousYear(1)),
        file: texts.typed("calendar.0123456789.wasm"),
        status: 404,
        suggestion: texts.typed("12/25/-1"),
    };
    // The values that differ from case to case.
    const cases = [];
    for (const year of [2000, 2001, 1, 8, 11, 80, 801, 999, 1800, -1, -8, -45, limits.minYear, limits.maxYear]) {
        for (const month of [2, 4, 1, 8, 10, 12]) {
            const days = calendar.daysInMonth(month, year);
            for (const day of [1, 8, 11, 18, days]) {
                cases.push({ month: texts.monthInSentence(month, year), year: texts.yearName(year), days,
                    date: texts.date(day, month, year) });
            }
        }
    }
    const characters = [
        ...Object.keys(catalog).filter((key) => key.startsWith("character.")).map((key) => texts.text(key)),
        ...["\u2212", "\uff11", "\u2215"].map(texts.typed),
    ];
    const filled = new Map();  // text -> key
    const fill = (key, values) => {
        filled.set(texts.text(key, values), key);
        return texts.text(key, values);
    };
    for (const [key, entry] of Object.entries(catalog)) {
        // yearBC is filled in within every name of a year before 1; the
        // texts put together from others come below.
        if (kSettings.includes(key) || key === "yearBC" || kComposed.includes(key) || !(key in english)) {
            continue;
        }
        const names = placeholders(typeof entry === "string" ? entry : entry.other);
        for (const values of names.some((name) => ["month", "year", "days", "date"].includes(name)) ? cases : [{}]) {
            for (const character of names.includes("character") ? characters : [""]) {
                for (const before of names.includes("before") && !key.startsWith("hint.yearZero")
                    ? [texts.typed("12/25"), texts.typed("25.12.")] : [common.before]) {
                    fill(key, { ...common, ...values, character, before });
                }
            }
        }
    }
    // The texts that the page puts together from others.
    const has = (key) => key in catalog;
    if (has("languageChoice")) {
        fill("languageChoice", { language: texts.text("language") });
    }
    if (has("pickedDay")) {
        for (const text of ["12/25/2000", "01/01/-1", `12/31/${limits.maxYear}`]) {
            const { weekday, day, month, year } = calendar.read(text);
            fill("pickedDay", { day: texts.dayName(weekday, day, month, year) });
        }
    }
    if (has("failure.message")) {
        for (const key of ["failure.noAnswer", "failure.status", "failure.broken"]) {
            const message = fill("failure.message", { problem: texts.text(key, common),
                advice: texts.text("failure.advice", common) });
            fill("announcement.failure", { title: texts.text("failure.title"), message });
        }
    }
    filledTextsOfLanguages.set(lang, [...filled].map(([text, key]) => [key, text]));
    return filledTextsOfLanguages.get(lang);
}

// The texts of every language that `wrong` finds wrong: [lang, key, text].
function wrongTexts(wrong, langs = [...catalogs.keys()]) {
    const found = [];
    for (const lang of langs) {
        for (const [key, text] of filledTexts(lang)) {
            if (wrong(text, lang)) {
                found.push([lang, key, text]);
            }
        }
    }
    return found;
}

test("has the sixteen languages", () => {
    assert.deepEqual([...catalogs.keys()].sort(), ["ar", "de", "en", "es", "fr", "he", "hi", "it", "ja", "ko", "nl", "pl",
        "pt-BR", "ru", "tr", "zh-CN"]);
});

test("has every text in every language, with the placeholders of the English one", () => {
    for (const [lang, catalog] of catalogs) {
        assert.deepEqual(Object.keys(catalog).sort(), Object.keys(english).sort(), lang);
        const names = namesOf(lang, catalog.numbers);
        // The plural categories of the numbers that the texts count.
        const categories = new Set(names.plurals);
        for (const [key, entry] of Object.entries(english)) {
            if (["language", "dir", "order", "numbers"].includes(key)) {
                continue;
            }
            const translated = catalog[key];
            if (typeof entry === "string") {
                assert.equal(typeof translated, "string", `${lang} ${key}`);
                assert.deepEqual(placeholders(translated), placeholders(entry), `${lang} ${key}`);
                continue;
            }
            assert.equal(translated.plural, entry.plural, `${lang} ${key}`);
            for (const category of categories) {
                assert.ok(category in translated, `${lang} ${key}: no form for "${category}"`);
            }
            // The "other" form says everything; the others may leave out the
            // number itself ("one day").
            assert.deepEqual(placeholders(translated.other), placeholders(entry.other), `${lang} ${key}`);
            for (const [category, text] of Object.entries(translated)) {
                if (category !== "plural") {
                    const missing = placeholders(entry.other).filter((name) => !placeholders(text).includes(name)
                        && name !== entry.plural);
                    assert.deepEqual(missing, [], `${lang} ${key} ${category}`);
                }
            }
        }
        assert.ok(["ltr", "rtl"].includes(catalog.dir), lang);
        assert.ok(["mdy", "dmy", "ymd"].includes(catalog.order), lang);
        assert.equal(catalog.numbers, "latn", lang);  // the digits that the field takes
    }
});

// 28 days take another form of the word than 31 in each of these.
test("counts a month's days in the forms of Russian, Polish and Arabic", () => {
    const expected = {
        ru: ["В феврале 2001 г. 28 дней.", "В феврале 2000 г. 29 дней.", "В апреле 2000 г. 30 дней.",
            "В январе 2000 г. 31 день."],
        pl: ["Miesiąc luty 2001 ma 28 dni.", "Miesiąc luty 2000 ma 29 dni.", "Miesiąc kwiecień 2000 ma 30 dni.",
            "Miesiąc styczeń 2000 ma 31 dni."],
        ar: ["عدد أيام فبراير 2001 هو 28 يومًا فقط.", "عدد أيام فبراير 2000 هو 29 يومًا فقط.",
            "عدد أيام أبريل 2000 هو 30 يومًا فقط.", "عدد أيام يناير 2000 هو 31 يومًا فقط."],
    };
    for (const [lang, sentences] of Object.entries(expected)) {
        const texts = textsOf(catalogs.get(lang), namesOf(lang, catalogs.get(lang).numbers));
        const months = [[2, 2001, 28], [2, 2000, 29], [4, 2000, 30], [1, 2000, 31]];
        const said = months.map(([month, year, days]) =>
            texts.text("hint.dayPastMonthEnd", { month: texts.monthInSentence(month, year), days }));
        assert.deepEqual(said, sentences, lang);
    }
});

test("fetches each language but English within 4 KiB compressed, and only as it is chosen", async () => {
    const files = (await readdir(site)).filter((file) => file.startsWith("texts-"));
    assert.equal(files.length, catalogs.size);  // the fifteen and the pseudo-language
    for (const file of files) {
        const size = zlib.gzipSync(await readFile(path.join(site, file)), { level: 9 }).length;
        assert.ok(size <= 4096, `${file}: ${size} bytes compressed`);
    }
    const worker = await readFile(path.join(site, "sw.js"), "utf8");
    const kept = JSON.parse(worker.match(/const kFiles = (\[.*\]);/)[1]);
    assert.deepEqual(kept.filter((file) => file.startsWith("texts-")), []);
});

// The format text ended with the date of its example before year 1, whose
// era ends in a full stop: "v. Chr..", "av. J.-C..", "до н. э..".
test("ends no sentence with a doubled full stop, in any language", () => {
    assert.deepEqual(wrongTexts((text) => /\.\.|。。|।।|[.。।][.。।]/u.test(text)), []);
});

// Hindi ends a sentence with a danda, Chinese and Japanese with 。, and
// neither takes a space after it before the next sentence.
test("ends Hindi, Chinese and Japanese sentences with their own full stop", () => {
    const wrong = (text, lang) => (lang === "hi" ? /\p{Script=Devanagari}\./u.test(text)
        : /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]\.|。 /u.test(text));
    assert.deepEqual(wrongTexts(wrong, ["hi", "zh-CN", "ja"]), []);
});

// Chinese and Japanese put no space between their characters, nor between
// a number and the characters around it, as Intl writes 2001年2月: the
// texts had "即 公元前", "は 紀元前… です" and "2 月 29 日". Latin words
// (JavaScript, Page Up) keep a space on either side.
test("writes Chinese and Japanese without spaces between characters, or beside a number", () => {
    const cjk = "\\p{Script=Han}\\p{Script=Hiragana}\\p{Script=Katakana}ー\\u3000-\\u303f\\uff01-\\uff60";
    const spaced = new RegExp(`[${cjk}]\\s+[${cjk}]|[${cjk}]\\s+-?\\d|\\d\\s+[${cjk}]|[\\u3000-\\u303f\\uff01-\\uff60]\\s`
        + `|\\s[\\u3001\\u3002\\uff09\\uff0c\\uff1a\\uff1b]`, "u");
    assert.deepEqual(wrongTexts((text) => spaced.test(text), ["zh-CN", "ja"]), []);
});

// The label's colon as each language writes it: index.html typed ": " after
// every language's "Language", where French wants a no-break space before
// it, and Chinese and Japanese the full-width colon.
test("writes the colon as each language writes it", () => {
    const expected = {
        ar: "اللغة: العربية", de: "Sprache: Deutsch", en: "Language: English", es: "Idioma: Español",
        fr: "Langue\u00a0: Français", he: "שפה: עברית", hi: "भाषा: हिन्दी", it: "Lingua: Italiano", ja: "言語：日本語",
        ko: "언어: 한국어", nl: "Taal: Nederlands", pl: "Język: Polski", "pt-BR": "Idioma: Português (Brasil)",
        ru: "Язык: Русский", tr: "Dil: Türkçe", "zh-CN": "语言：简体中文",
    };
    const choices = Object.fromEntries([...catalogs.keys()].map((lang) =>
        [lang, textsFor(lang).text("languageChoice", { language: catalogs.get(lang).language })]));
    assert.deepEqual(choices, expected);
    // Every colon of every text. The program's usage line is English in
    // every language, and is left out.
    const wrong = (text, lang) => {
        const own = text.replace(calendar.usageLine, "");
        switch (lang) {
        case "fr":
            // A no-break space before a colon; a narrow one before ; ! ?
            return /(?<!\u00a0):|(?<!\u202f)[;!?]/u.test(own);
        case "zh-CN":
        case "ja":
            return /:/u.test(own) || /\s：|：\s/u.test(own);
        default:
            return /\s:|:(?!\s|$)|：/u.test(own);
        }
    };
    assert.deepEqual(wrongTexts(wrong), []);
});

// U+200C, the zero-width NON-joiner, was named a joiner in every language.
test("names the zero-width non-joiner as what it is, in every language", () => {
    const nonJoiner = {
        ar: "مانع وصل", de: "Nichtverbinder", en: "non-joiner", es: "no unión", fr: "antiliant", he: "מונע חיבור",
        hi: "गैर-जोड़क", it: "non unione", ja: "非接合子", ko: "비결합자", nl: "niet-verbinder", pl: "niełączący",
        "pt-BR": "não junção", ru: "разъединитель", tr: "birleştirmeyici", "zh-CN": "非连接符",
    };
    // The hint for the character, within a text.
    const named = (texts, character) => adviceFor(`12/25${character}/2000`, calendar, texts).hint;
    const names = {};
    for (const lang of catalogs.keys()) {
        const texts = textsFor(lang);
        const [nonJoinerName, joinerName] = [named(texts, "\u200c"), named(texts, "\u200d")];
        names[lang] = [nonJoinerName.includes(nonJoiner[lang]), joinerName.includes(nonJoiner[lang])];
    }
    assert.deepEqual(names, Object.fromEntries([...catalogs.keys()].map((lang) => [lang, [true, false]])));
});

// Turkish showed "P P S Ç P C C" over the grid, and Polish, English and
// German narrow headers repeat too.
test("heads each day of the week by a narrow name of its own, in every language", () => {
    const repeated = [];
    for (const lang of catalogs.keys()) {
        const narrow = weekdayHeaders(textsFor(lang)).map((header) => header.narrow);
        if (new Set(narrow).size !== 7) {
            repeated.push([lang, narrow.join(" ")]);
        }
    }
    assert.deepEqual(repeated, []);
    // Turkish "Pz" would read as Pazar (Sunday), not Pazartesi (Monday).
    assert.deepEqual(weekdayHeaders(textsFor("tr")).map((header) => header.narrow),
        ["Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"]);
});

// Arabic showed year -1 as "1-" in the note on the calendar: a minus sign
// and its digits are kept left to right only within an isolate, with no
// right-to-left letter or mark in it before them.
test("keeps every negative number left to right in Arabic and Hebrew", () => {
    const wrong = (text) => [...text.matchAll(/[-\u2212](?=[\d\u0660-\u0669])/gu)].some(({ index }) => {
        const opened = text.lastIndexOf("\u2066", index);
        return opened === -1 || text.slice(opened, index).includes("\u2069")
            || /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc\u061c\u200f]/u.test(text.slice(opened, index));
    });
    assert.deepEqual(wrongTexts(wrong, ["ar", "he"]), []);
});

// Italian elides the article before a word that is read with a vowel
// first, and a number is such a word where it is read so: l’8 (otto),
// l’11 (undici), l’801 (ottocentouno), but il 18, il 1º (primo). The texts
// had "Si legge come il 8 dicembre 2000", "Il 801 d.C." and "Il 11 d.C.".
test("elides the Italian article before a number read with a vowel first, and only there", () => {
    // Whether Italian reads `digits` (grouped by full stops) with a vowel
    // first: its first group of three is 8, 11, 80 to 89 or 800 to 899
    // (otto, undici, ottanta, ottocento), or 1 unless it is 1000 to 1999
    // (uno, un milione; mille).
    const readWithVowel = (digits) => {
        let first = Number(digits.replace(/\./g, ""));
        let thousands = 0;
        for (; first >= 1000; first = Math.floor(first / 1000)) {
            ++thousands;
        }
        return [8, 11].includes(first) || Math.floor(first / 10) === 8 || Math.floor(first / 100) === 8
            || (first === 1 && thousands !== 1);
    };
    // A masculine article, or a preposition joined to one, before a number
    // (not an ordinal: 1º): whole, then elided.
    const number = String.raw`(\d+(?:\.\d{3})*)(?![\dº°])`;
    const whole = new RegExp(String.raw`(?<!\p{L})(?:il|lo|del|dello|al|allo|dal|dallo|nel|nello|sul|sullo)\s+${number}`,
        "giu");
    const elided = new RegExp(String.raw`(?<!\p{L})(?:l|dell|all|dall|nell|sull)[’']\s*${number}`, "giu");
    const wrong = (text) => [...text.matchAll(whole)].some((match) => readWithVowel(match[1]))
        || [...text.matchAll(elided)].some((match) => !readWithVowel(match[1]));
    assert.deepEqual(wrongTexts(wrong, ["it"]), []);
});

// Dutch "{month} heeft {days} dagen." began with the month's name as Intl
// writes it within a sentence: "februari 2000 heeft 29 dagen."
test("begins every sentence with a capital letter, in every language that has them", () => {
    assert.deepEqual(wrongTexts((text) => /^\p{Ll}/u.test(text) && /[.!?]$/u.test(text)), []);
});

// A year before 1 is named with the year as it is typed in parentheses,
// "kwiecień 5 p.n.e. (-5)", and Polish put that name in parentheses:
// "Ten miesiąc (kwiecień 5 p.n.e. (-5)) ma 30 dni."
test("nests no parentheses in any language, for any year", () => {
    const nested = (text) => {
        let depth = 0;
        for (const character of text) {
            depth += "(（".includes(character) ? 1 : ")）".includes(character) ? -1 : 0;
            if (depth > 1) {
                return true;
            }
        }
        return false;
    };
    assert.deepEqual(wrongTexts(nested), []);
});

// Intl writes the first of a month as any other day, "1 mars", where French
// writes "1er mars", Italian "1º marzo" and Brazilian Portuguese "1º de
// março", as each catalog's note on the calendar does ("du 1er mars 1900
// au 28 février 2100").
test("writes the first of a month in every date as the note on the calendar writes it, in every language", () => {
    const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
    const wrong = [];
    for (const lang of catalogs.keys()) {
        const texts = textsFor(lang);
        // The note names 1 March 1900: as the names write 28 March 1900, up
        // to the year (Russian writes "1900 года" in a sentence, "1900 г."
        // in a date) or, where the day comes after the year, to its end.
        const date = texts.date(28, 3, 1900);
        const end = date.indexOf("28") > date.indexOf("1900") ? date.length : date.indexOf("1900") + 4;
        const first = new RegExp(escaped(date.slice(0, end)).replace("28", String.raw`(\p{Nd}+\S*?)`), "u")
            .exec(texts.text("about"))?.[1];
        assert.ok(first !== undefined, `${lang}: the note on the calendar names no 1 March 1900`);
        // Every date of a first, in every kind of year: as the 28th of its
        // month, with the day written so.
        for (const year of [2000, 801, -5]) {
            for (let month = 1; month <= 12; ++month) {
                for (const [firstOf, twentyEighth] of [
                    [texts.date(1, month, year), texts.date(28, month, year)],
                    [texts.dayName(3, 1, month, year), texts.dayName(3, 28, month, year)],
                ]) {
                    if (firstOf !== twentyEighth.replace(texts.number(28), first)) {
                        wrong.push([lang, first, firstOf]);
                    }
                }
            }
        }
    }
    assert.deepEqual(wrong, []);
});

// Hindi wrote the era after the year in a year's name and in a date, and
// before it in a month's ("5 ईसा-पूर्व (-5) अधिवर्ष नहीं है: फ़रवरी
// ईसा-पूर्व 5 (-5) में…"); Turkish put it before the month ("MÖ Şubat 5")
// where it writes "Şubat MÖ 5".
test("keeps the era beside its year as the year alone has it, in every name of a date", () => {
    const apart = [];
    for (const lang of catalogs.keys()) {
        const texts = textsFor(lang);
        for (const year of [801, -5]) {
            // The year's name, without the year as it is typed.
            const typed = texts.text("yearBC", { name: "", typed: texts.typed(String(year)) });
            const name = texts.yearName(year).replace(typed, "");
            for (let month = 1; month <= 12; ++month) {
                for (const named of [texts.monthTitle(month, year), texts.monthInSentence(month, year),
                    texts.date(28, month, year), texts.dayName(3, 28, month, year)]) {
                    if (!named.includes(name)) {
                        apart.push([lang, name, named]);
                    }
                }
            }
        }
    }
    assert.deepEqual(apart, []);
});

// One word for each idea in each language: every text whose English names
// the idea names it by the word of the language's glossary, and by none of
// the words that the glossary keeps out; and the era before year 1 is the
// one that the names write. Arabic called a character رمز in some texts and
// حرف in others, Japanese the calendar 暦 and カレンダー, Chinese the day
// of a date 日期 (the date) once, and Korean wrote 기원전 where its names
// had "BC 1년".
const kIdeas = {
    calendar: /\bcalendar\b/i,
    character: /\bcharacter\b/,
    day: /\bthe day\b(?! of the week)/i,
    slash: /\bslash/i,
    minus: /\bminus sign\b/,
    beforeChrist: /\bBC\b/,
};
const kGlossaries = {
    ar: { calendar: /التقويم/, character: { word: /حرف/, not: /رمز/ }, day: /اليوم/, slash: /شرط(?:ة|ات) (?:ال)?مائلة/,
        minus: /ناقص/, beforeChrist: /ق\.م|قبل الميلاد/ },
    de: { calendar: /Kalender/, character: /Zeichen/, day: /Tag/, slash: /Schrägstrich/, minus: /Minuszeichen/,
        beforeChrist: /v\. Chr\.|vor Christus/ },
    en: { calendar: /calendar/, character: /character/, day: /day/, slash: /slash/, minus: /minus sign/, beforeChrist: /\bBC\b/ },
    es: { calendar: /calendario/, character: /carácter/, day: /día/, slash: /barra/, minus: /signo menos/,
        beforeChrist: /a\. C\.|antes de Cristo/ },
    fr: { calendar: /calendrier/, character: /caractère/, day: /jour/, slash: /barre oblique|barres obliques/,
        minus: /signe moins/, beforeChrist: /av\. J\.-C\.|avant Jésus-Christ/ },
    he: { calendar: /לוח (?:ה)?שנה/, character: /(?<![\u05d0-\u05ea])ב?תו(?![\u05d0-\u05ea])/u, day: /יום/, slash: /לוכס[ןנ]/,
        minus: /מינוס/, beforeChrist: /לפנה״ס|לפני הספירה/ },
    hi: { calendar: /कैलेंडर/, character: /वर्ण/, day: /दिन/, slash: /स्लैश/, minus: /ऋण चिह्न/, beforeChrist: /ईसा-पूर्व/ },
    it: { calendar: /calendario/, character: /carattere/, day: /giorno/, slash: /barr[ae]/, minus: /meno/,
        beforeChrist: /a\.C\.|avanti Cristo/ },
    ja: { calendar: { word: /カレンダー/, not: /暦/ }, character: /文字/, day: /(?<!曜)日(?!付)/, slash: /スラッシュ/,
        minus: /マイナス/, beforeChrist: /紀元前/ },
    ko: { calendar: /달력/, character: /문자/, day: /(?<![가-힣])일/, slash: /슬래시/, minus: /마이너스/,
        beforeChrist: { word: /기원전/, not: /\bBC\b/ } },
    nl: { calendar: /kalender/, character: /teken/, day: /dag/, slash: /schuine stre(?:ep|pen)/, minus: /minteken/,
        beforeChrist: /v\.Chr\.|voor Christus/ },
    pl: { calendar: /[Kk]alendar/, character: /znak/, day: /[Dd]zień|dni/, slash: /ukośnik/, minus: /minus/,
        beforeChrist: /p\.n\.e\.|przed naszą erą/ },
    "pt-BR": { calendar: /calendário/, character: /caractere/, day: /dia/, slash: /barra/, minus: /sinal de menos/,
        beforeChrist: /a\.C\.|antes de Cristo/ },
    ru: { calendar: /[Кк]алендар/, character: /символ/, day: /[Дд]ень|дня/, slash: /кос(?:ая|ой|ую) черт/, minus: /минус/,
        beforeChrist: /до н\. э\.|до нашей эры/ },
    tr: { calendar: /[Tt]akvim/, character: /karakter/, day: /[Gg]ün/, slash: /eğik çizgi/, minus: /eksi/,
        beforeChrist: /MÖ|[Mm]ilattan önce/ },
    // 历法 for the calendar's rules, 挂历 for a wall calendar, 日历 for the
    // calendar that loads: one word, 历.
    "zh-CN": { calendar: /历/, character: /字符/, day: { word: /日(?!期)/, not: /日期/ }, slash: /斜杠/, minus: /负号/,
        beforeChrist: /公元前/ },
};
test("names each idea by one word of its language's glossary, in every language", () => {
    assert.deepEqual(Object.keys(kGlossaries).sort(), [...catalogs.keys()].sort());
    const forms = (entry) => (typeof entry === "string" ? [entry]
        : Object.entries(entry).filter(([name]) => name !== "plural").map(([, text]) => text));
    const words = (text) => text.replace(/\{\w+\}/g, "");
    const wrong = [];
    for (const [lang, glossary] of Object.entries(kGlossaries)) {
        const catalog = catalogs.get(lang);
        for (const [idea, naming] of Object.entries(kIdeas)) {
            const { word, not } = glossary[idea] instanceof RegExp ? { word: glossary[idea] } : glossary[idea];
            for (const key of Object.keys(english).filter((name) => !kSettings.includes(name)
                && forms(english[name]).some((text) => naming.test(words(text))))) {
                for (const text of forms(catalog[key]).map(words)) {
                    if (!word.test(text) || not?.test(text)) {
                        wrong.push([lang, idea, key, text]);
                    }
                }
            }
        }
        const beforeChrist = glossary.beforeChrist.word ?? glossary.beforeChrist;
        if (!beforeChrist.test(textsFor(lang).yearName(-1))) {
            wrong.push([lang, "beforeChrist", "yearName", textsFor(lang).yearName(-1)]);
        }
    }
    assert.deepEqual(wrong, []);
});

// The joins that the page's code made itself: the failure and its advice
// with a space, the spoken failure with ". " ("。 " in Chinese), the
// problem and the usage line with a space, and ": " after "Language" in
// index.html. What the page writes comes from the catalogs; the page
// holds only markup, and the code only placeholders and the program's
// own notation (12/25/2000).
test("keeps every language's punctuation and spacing out of index.html and the page's code", async () => {
    const page = fileURLToPath(new URL("../page", import.meta.url));
    const html = await readFile(path.join(page, "index.html"), "utf8");
    const words = html.replace(/<!--[\s\S]*?-->|<(script|style)\b[\s\S]*?<\/\1>/g, "")
        .replace(/<[^>]*>/g, " ").replace(/&#?\w+;/g, " ").split(/\s+/).filter(Boolean);
    assert.deepEqual(words, ["datewheel"], "the text of index.html");
    // Words for people in an attribute, rather than from the catalog by
    // data-text-ATTRIBUTE.
    assert.doesNotMatch(html, /\s(title|alt|placeholder|aria-label|aria-description)="[^"]*\p{L}/u,
        "an attribute of index.html holds words");

    const sentence = /[.,:;!?。，、：；！？।]\s|\s[.,:;!?。，、：；！？।]/u;
    const found = [];
    for (const file of (await readdir(page)).filter((name) => name.endsWith(".js"))) {
        const code = await readFile(path.join(page, file), "utf8");
        const tree = acorn.parse(code, { ecmaVersion: "latest", sourceType: "module", locations: true });
        // Each node with the nodes around it, outermost first.
        const walk = (node, around) => {
            if (node === null || typeof node !== "object") {
                return;
            }
            if (Array.isArray(node)) {
                node.forEach((child) => walk(child, around));
                return;
            }
            if (typeof node.type !== "string") {
                return;
            }
            const inside = [...around, node];
            // A developer's message, in an error or on the console, never
            // shown to a reader.
            const forDevelopers = around.some((outer) => outer.type === "ThrowStatement"
                || (outer.type === "NewExpression" && outer.callee.name === "Error")
                || (outer.type === "CallExpression" && outer.callee.object?.name === "console"));
            // White space that joins texts: an argument of join() or a
            // term of +. (Not the list of ids of aria-describedby.)
            const parent = around.at(-1);
            const joins = parent?.type === "BinaryExpression"
                || (parent?.type === "CallExpression" && parent.callee.property?.name === "join");
            const ids = around.some((outer) => outer.type === "CallExpression"
                && outer.callee.property?.name === "setAttribute" && outer.arguments[0]?.value === "aria-describedby");
            const at = `${file}:${node.loc.start.line}`;
            if (!forDevelopers && node.type === "Literal" && typeof node.value === "string") {
                if (sentence.test(node.value) || (/^\s+$/.test(node.value) && joins && !ids)) {
                    found.push(`${at}: ${JSON.stringify(node.value)}`);
                }
            }
            if (!forDevelopers && node.type === "TemplateLiteral") {
                node.quasis.forEach((quasi, index) => {
                    const between = index > 0 && index < node.quasis.length - 1;
                    if (sentence.test(quasi.value.cooked) || (between && /[\s.,:;!?。，、：；！？।]/u.test(quasi.value.cooked))) {
                        found.push(`${at}: \`${quasi.value.cooked}\``);
                    }
                });
            }
            for (const [name, child] of Object.entries(node)) {
                if (name !== "loc") {
                    walk(child, inside);
                }
            }
        };
        walk(tree, []);
    }
    assert.deepEqual(found, []);
});
