// What the page shows and says for a text, in node, with the site's module
// (reply.js, and the advice of advice.js within it): the program's weekday
// for every date it accepts and its usage line for anything else, the hint
// that says what is wrong and the text it offers instead, what a screen
// reader is told, and the month that the grid shows; in English, and in
// every language what is told in that language.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { kUsage, site } from "./browser.mjs";
import { loadCalendar } from "../module/calendar.js";
import { adviceFor } from "../page/advice.js";
import { replyTo } from "../page/reply.js";
import { textsOf } from "../page/texts.js";
import { namesOf } from "../site-build/names.mjs";

const module = (await readdir(site)).find((file) => /^calendar\.[A-Z2-7]+\.wasm$/.test(file));
const calendar = await loadCalendar(await readFile(path.join(site, module)));
const catalogs = fileURLToPath(new URL("../catalogs", import.meta.url));
const textsFor = async (lang) => {
    const catalog = JSON.parse(await readFile(path.join(catalogs, `${lang}.json`), "utf8"));
    return textsOf(catalog, namesOf(lang, catalog.numbers));
};
const english = await textsFor("en");
const reply = (text, texts = english) => replyTo(text, calendar, texts);

test("names the weekday of every date of the program's table, and tells it", () => {
    const table = [
        ["12/25/2000", "Monday"],
        ["01/01/2000", "Saturday"],
        ["05/04/2012", "Friday"],
        ["02/29/1900", "Wednesday"],
        ["01/01/1900", "Sunday"],  // a Monday on a wall calendar
        ["03/01/1900", "Thursday"],
        ["02/29/2100", "Monday"],
        ["01/01/1", "Sunday"],
        ["01/01/0001", "Sunday"],
        ["01/07/1", "Saturday"],
        ["12/31/-1", "Saturday"],
        ["12/25/-1", "Sunday"],
        ["02/29/-1", "Monday"],
        ["01/01/-1", "Friday"],
        ["12/31/-2", "Thursday"],
        ["12/25/000000000000000000002000", "Monday"],
        ["01/01/999999999", "Monday"],
        ["12/31/999999999", "Monday"],
        ["01/01/-999999999", "Thursday"],
    ];
    for (const [text, name] of table) {
        const { answer, output, isDate, hint, offer, told } = reply(text);
        assert.deepEqual({ answer, output, isDate, hint, offer, told },
            { answer: name, output: name, isDate: true, hint: null, offer: null, told: name }, text);
    }
    // Heard after Back, where the person did not type it: the whole date.
    assert.equal(reply("12/31/-1").toldWhole, "Saturday, December 31, 1 BC");
});

test("answers anything else with the usage line, and a hint that says what is wrong", () => {
    const rejections = [
        ["02/29/2001", "2001 is not a leap year: February 2001 has 28 days."],
        ["02/29/-2", "2 BC (-2) is not a leap year: February 2 BC (-2) has 28 days."],
        ["04/31/2000", "April 2000 has 30 days."],
        ["02/30/2000", "February 2000 has 29 days."],
        ["12/00/2000", "In December 2000, the day must be from 01 to 31."],
        ["12/25/", "The year must come after the second slash, for example 12/25/2000."],
        ["12/25/-0", "The year must not be 0: the year before 1 is -1."],
        ["12/25/0000", "The year must not be 0: the year before 1 is -1."],
        ["12/25/1000000000", "The year must be 999,999,999 or earlier."],
        ["12/25/-1000000000", "The year must be -999,999,999 or later."],
        ["13/13/2000", "The month must be from 01 to 12."],
        ["1a/01/2000", "The month must have 2 digits, from 01 to 12."],
        ["12/2x/2000", "The day must have 2 digits, from 01 to 31."],
        ["12/25 2000", "There must be a slash after the day, for example 12/25/2000."],
        ["12/25/+5", "The year must have only digits, with a minus sign before a year BC."],
        ["", "Enter a date as mm/dd/year, for example 12/25/2000."],
    ];
    for (const [text, hint] of rejections) {
        const shown = reply(text);
        assert.deepEqual([shown.answer, shown.output, shown.isDate, shown.date], [kUsage, kUsage, false, null],
            JSON.stringify(text));
        // What is wrong, and no more: the usage line is English, and says
        // the year may be left out, which it may not.
        assert.deepEqual([shown.hint, shown.told, shown.toldWhole], [hint, hint, hint], JSON.stringify(text));
    }
    // A text too long for the module to hold (read's null).
    const tooLong = replyTo("12/25/2000", { ...calendar, read: () => null }, english);
    assert.deepEqual([tooLong.answer, tooLong.hint, tooLong.suggestion, tooLong.month],
        [kUsage, "The text is too long to read. Enter a date as mm/dd/year, for example 12/25/2000.", null, null]);
});

// The hints used to name the library's first problem only: a minus sign
// typed for the hyphen-minus was told to put "a minus sign in front",
// which it had; a no-break space at the end, that the year has digits
// only; 2000-12-25, that the month runs from 01 to 12.
test("names the real mistake, and offers the text rewritten as a date", () => {
    const rejections = [
        ["12/25/\u22121", "Type the minus sign before the year with the - key: the text has “\u2212” instead.",
            "12/25/-1"],
        ["12/25/\u20131", "Type the minus sign before the year with the - key: the text has “\u2013” instead.",
            "12/25/-1"],
        ["\uFF11\uFF12/25/2000", "Type the digits with the 0 to 9 keys: “\uFF11” looks like a digit, but it is a different character.",
            "12/25/2000"],
        ["12\u221525/2000", "Type the slashes with the / key: “\u2215” looks like a slash, but it is a different character.",
            "12/25/2000"],
        ["12/25/2000\u00a0", "The text ends with an invisible character, a no-break space: delete it.", "12/25/2000"],
        ["\u200b12/25/2000", "The text starts with an invisible character, a zero-width space: delete it.",
            "12/25/2000"],
        ["12/25\u200b/2000", "The text has an invisible character, a zero-width space, after “12/25”: delete it.",
            "12/25/2000"],
        ["12/25/2000 ", "The date must end with the year: delete the space after it.", "12/25/2000"],
        [" 12/25/2000", "The date must start with the month: delete the space before it.", "12/25/2000"],
        ["2000-12-25", "That looks like December 25, 2000, written with the year first. Here the month must come first: "
            + "12/25/2000.", "12/25/2000"],
        ["2000/12/25", "That looks like December 25, 2000, written with the year first. Here the month must come first: "
            + "12/25/2000.", "12/25/2000"],
        ["25/12/2000", "That looks like December 25, 2000, written with the day first. Here the month must come first: "
            + "12/25/2000.", "12/25/2000"],
        ["25.12.2000", "That looks like December 25, 2000, written with the day first. Here the month must come first: "
            + "12/25/2000.", "12/25/2000"],
        ["13/01/2000", "That looks like January 13, 2000, written with the day first. Here the month must come first: "
            + "01/13/2000.", "01/13/2000"],
        ["1/5/2000", "The month and the day must have 2 digits each, with slashes between them: 01/05/2000.",
            "01/05/2000"],
        ["12-25-2000", "The month and the day must have 2 digits each, with slashes between them: 12/25/2000.",
            "12/25/2000"],
        // Rewritten, it would still be no date: no offer.
        ["2001-02-29", "The month must be from 01 to 12.", null],
    ];
    for (const [text, hint, offered] of rejections) {
        const shown = reply(text);
        assert.equal(shown.answer, kUsage, JSON.stringify(text));
        assert.equal(shown.hint, hint, JSON.stringify(text));
        assert.deepEqual([shown.suggestion, shown.offer], [offered, offered === null ? null : `Use ${offered}`],
            JSON.stringify(text));
    }
    // 05/06/2000 reads both ways, and is a date already: no advice at all.
    assert.deepEqual([reply("05/06/2000").hint, reply("05/06/2000").offer], [null, null]);
});

// The keys of the hints as texts, so that which hint the advice chose is
// seen whatever its words: a stand-in for a language's texts, with the
// reader's order of the fields.
const keysOf = (order) => ({ order, text: (key) => key, typed: (text) => text, date: () => "" });

// [text, the reader's order, the hint's key (null: the library's hint
// stands), the date offered]
test("reads a dotted date day first for every reader, and two numbers that could each be the month in the reader's order", () => {
    const table = [
        ["05.06.2000", "mdy", "hint.dayFirst", "06/05/2000"],
        ["05.06.2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["05.06.2000", "ymd", "hint.dayFirst", "06/05/2000"],
        ["05-06-2000", "mdy", "hint.twoDigitsAndSlashes", "05/06/2000"],
        ["05-06-2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["05-06-2000", "ymd", "hint.twoDigitsAndSlashes", "05/06/2000"],
        ["5/6/2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["5/6/2000", "mdy", "hint.twoDigitsAndSlashes", "05/06/2000"],
        // A first number that cannot be a month is the day for every reader.
        ["13-06-2000", "mdy", "hint.dayFirst", "06/13/2000"],
        // White space at the ends of a date: the library's hint, and the
        // date offered. Around a date written another way: the advice for
        // that, and the date.
        [" 12/25/2000", "mdy", null, "12/25/2000"],
        ["12/25/2000\t", "dmy", null, "12/25/2000"],
        ["\u300012/25/2000", "ymd", null, "12/25/2000"],
        [" 2000-12-25", "mdy", "hint.yearFirst", "12/25/2000"],
    ];
    for (const [text, order, key, suggestion] of table) {
        const advice = adviceFor(text, calendar, keysOf(order));
        assert.deepEqual([advice?.hint, advice?.suggestion], [key, suggestion], `${JSON.stringify(text)} ${order}`);
    }
    // Nothing to add, and nothing to offer: no date, however it is read.
    assert.equal(adviceFor(" 13/45/2000", calendar, keysOf("mdy")), null);
});

// The grid used to stay on February 200 for 02/29/2001, a prefix of which
// was a date; and to follow the last prefix that named a month and a year.
test("gives the month of a text wherever it names a month and a year, and none where it does not", () => {
    const table = [
        ["12/25/2000", { year: 2000, month: 12 }],
        ["02/29/2001", { year: 2001, month: 2 }],
        ["04/31/-5", { year: -5, month: 4 }],
        ["12/25/000000000000000000002000", { year: 2000, month: 12 }],
        ["hello", null],
        ["13/01/2000", null],
        ["02/29/0", null],
        ["12/25/1000000000", null],
        ["12/25/2,000", null],
        ["12/25/2000x", null],
        ["", null],
    ];
    for (const [text, month] of table) {
        assert.deepEqual(reply(text).month, month, JSON.stringify(text));
    }
    assert.deepEqual(reply("02/29/2000").date, { year: 2000, month: 2, day: 29 });
});

// Every hint was heard with the program's usage line after it, in English
// in every language: an Arabic voice read English.
test("shows the weekday in the page's language and tells every problem in it, with the program's output beside", async () => {
    const langs = (await readdir(catalogs)).map((file) => path.basename(file, ".json"));
    const heard = {};
    for (const lang of langs) {
        const texts = await textsFor(lang);
        const date = reply("12/25/2000", texts);
        const rejected = ["02/29/2001", "2000-12-25", "12/25/\u22121", "", "13/13/2000"].map((text) => reply(text, texts));
        heard[lang] = {
            output: date.output,
            answer: date.answer === texts.weekdayName(1),
            told: date.told === date.answer,
            rejectedTold: rejected.every(({ told, hint }) => told === hint && !told.includes(kUsage)),
            rejectedShown: rejected.every(({ answer }) => answer === kUsage),
        };
    }
    assert.deepEqual(heard, Object.fromEntries(langs.map((lang) =>
        [lang, { output: "Monday", answer: true, told: true, rejectedTold: true, rejectedShown: true }])));
    const german = await textsFor("de");
    assert.deepEqual([reply("12/25/2000", german).answer, reply("02/29/2001", german).told],
        ["Montag", "2001 ist kein Schaltjahr: Der Februar 2001 hat 28 Tage."]);
});
