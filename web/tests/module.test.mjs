// The WebAssembly module against the native calendar library, in node: the
// same answer, fields and date for every text of every date of the years
// -3,000 to 3,000 and for a sample across the whole range, the same dates by
// their fields, by serial numbers and by counts of days, and the month
// lengths that the grid draws, the fields it reads and the years it steps
// to; and every argument that is not an integer refused. The native answers
// come from datewheel_reference_names and datewheel_reference_dates.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { site } from "./browser.mjs";

// The module as the site serves it, loaded by the site's loader. That is
// taken from web/, whose package.json tells node that it is an ES module;
// the site's copy is the same file.
const { loadCalendar } = await import("../module/calendar.js");
const module = (await readdir(site)).find((file) => /^calendar\.[A-Z2-7]+\.wasm$/.test(file));
const calendar = await loadCalendar(await readFile(path.join(site, module)));

// The answer of the native program `program` for each line of `lines`
// (none may hold a line end): its lines.
function nativeLines(program, lines) {
    const run = spawnSync(program, { input: `${lines.join("\n")}\n`, maxBuffer: 1 << 30, timeout: 120_000 });
    assert.equal(run.status, 0, `${program}: ${run.error ?? run.stderr}`);
    const answers = run.stdout.toString("latin1").split("\n");
    answers.pop();
    assert.equal(answers.length, lines.length);
    return answers;
}

// The native library's answer for each text: { name, fields: [month, day,
// year], problem, serial, dayOfYear }.
function nativeAnswers(texts) {
    return nativeLines(process.env.DATEWHEEL_REFERENCE_NAMES, texts).map((line) => {
        const [name, month, day, year, problem, serial, dayOfYear] = line.split("\t");
        return { name, fields: [month, day, year].map(Number), problem, serial: Number(serial), dayOfYear: Number(dayOfYear) };
    });
}

// The date that a reading should hold, by the native answer: null for none.
function expectedDate({ name, fields: [month, day, year], problem, serial, dayOfYear }) {
    if (problem !== "none") {
        return null;
    }
    return { year, month, day, weekday: calendar.weekdayNames.indexOf(name), name, serial, dayOfYear };
}

// Asserts that the module answers each text as the native library does, its
// weekday name, its fields, its problem and its date; answers the native
// names.
function expectSameAnswers(texts) {
    const answers = nativeAnswers(texts);
    const differences = [];
    for (let i = 0; i < texts.length && differences.length < 10; ++i) {
        const { name, month, day, year, problem, date } = calendar.read(texts[i]);
        const expected = answers[i];
        if (name !== expected.name || String([month, day, year]) !== String(expected.fields)
            || problem !== expected.problem || JSON.stringify(date) !== JSON.stringify(expectedDate(expected))
            || (date !== null && !Object.isFrozen(date))) {
            differences.push(`${JSON.stringify(texts[i])}: module "${name}" ${[month, day, year]} ${problem} `
                + `${JSON.stringify(date)}, library "${expected.name}" ${expected.fields} ${expected.problem} `
                + `${JSON.stringify(expectedDate(expected))}`);
        }
    }
    assert.deepEqual(differences, []);
    return answers.map((answer) => answer.name);
}

const pad = (number) => String(number).padStart(2, "0");

test("names every date of the years -3000 to 3000 as the library does, with the same months", () => {
    const texts = [];
    for (let year = -3000; year <= 3000; ++year) {
        for (let month = 1; month <= 12; ++month) {
            for (let day = 1; day <= 31; ++day) {
                texts.push(`${pad(month)}/${pad(day)}/${year}`);  // with year 0 and days past the month's end
            }
        }
    }
    const names = expectSameAnswers(texts);
    // The month lengths the grid draws: the days that the library accepts.
    for (let i = 0; i < texts.length; i += 31) {
        const [month, , year] = texts[i].split("/").map(Number);
        const accepted = names.slice(i, i + 31).filter((name) => name !== "").length;
        assert.equal(calendar.daysInMonth(month, year), accepted, texts[i]);
    }
});

test("names a sample across the whole range as the library does", () => {
    // A fixed seed: a difference found is found again on every run.
    let seed = 20261215;
    const random = (n) => {
        seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
        return Math.floor((seed / 2 ** 32) * n);
    };
    const texts = [];
    for (const year of [-999999999, -999999998, -2, -1, 1, 2, 999999998, 999999999, 0, 1000000000, -1000000000]) {
        for (let month = 0; month <= 13; ++month) {
            for (let day = 0; day <= 32; ++day) {
                texts.push(`${pad(month)}/${pad(day)}/${year}`);
            }
        }
    }
    for (let i = 0; i < 300_000; ++i) {
        const year = random(2_000_000_001) - 1_000_000_000;
        const zeros = "0".repeat(random(4));
        const sign = year < 0 ? "-" : "";
        texts.push(`${pad(random(14))}/${pad(random(33))}/${sign}${zeros}${Math.abs(year)}`);
    }
    // Texts that are not dates, and near misses: bytes the parser must turn away.
    const alphabet = ["0", "1", "2", "9", "/", "-", "+", " ", "\u00e9", "\uFF11", "\u2212", "\ud800"];
    for (let i = 0; i < 100_000; ++i) {
        let text = "";
        for (let length = random(14); length > 0; --length) {
            text += alphabet[random(alphabet.length)];
        }
        texts.push(text);
    }
    // Texts about as long as the loader's own room for them (256 bytes),
    // in ASCII and not (3 bytes of UTF-8 for each UTF-16 unit at most); and
    // texts that the module has to make room for, growing its memory, and a
    // text read after them.
    for (const length of [255, 256, 257]) {
        texts.push(`12/25/${"0".repeat(length - 10)}2000`);
    }
    for (const length of [85, 86]) {
        texts.push(`12/25/2000${"\u00e9".repeat(length - 10)}`, `12/25/${"\u00e9".repeat(length - 6)}`);
    }
    texts.push(`12/25/${"0".repeat(100_000)}2000`, `12/25/${"9".repeat(100_000)}`, "\u00e9".repeat(200_000), "12/25/2000");
    expectSameAnswers(texts);
});

test("gives the program's usage line, exactly as the program prints it", () => {
    const run = spawnSync(process.env.DATEWHEEL_PROGRAM, ["02/29/2001"], { timeout: 10_000 });
    assert.equal(run.status, 0, `${process.env.DATEWHEEL_PROGRAM}: ${run.error ?? run.stderr}`);
    assert.equal(run.stdout.toString(), `\n${calendar.usageLine}\n`);
});

// The limits that the page's texts state are the library's: each is checked
// by what the module answers at it and just past it.
test("gives the limits of the calendar", () => {
    const { minYear, maxYear, monthsInYear, longestMonth } = calendar.limits;
    assert.equal(calendar.read(`12/31/${maxYear}`).problem, "none");
    assert.equal(calendar.read(`12/31/${maxYear + 1}`).problem, "yearTooLate");
    assert.equal(calendar.read(`01/01/${minYear}`).problem, "none");
    assert.equal(calendar.read(`01/01/${minYear - 1}`).problem, "yearTooEarly");
    assert.equal(calendar.read(`${pad(monthsInYear)}/01/2000`).problem, "none");
    assert.equal(calendar.read(`${pad(monthsInYear + 1)}/01/2000`).problem, "monthRange");
    const lengths = Array.from({ length: monthsInYear }, (_, month) => calendar.daysInMonth(month + 1, 2000));
    assert.equal(Math.max(...lengths), longestMonth);
    assert.ok(Object.isFrozen(calendar.limits));
});

// The record that readText fills has room for the longest name of each
// kind, whatever the library's longest names are: every name arrives whole.
test("reads every weekday name and every problem name whole", () => {
    const names = new Set(expectSameAnswers(["12/25/2000", "12/26/2000", "12/27/2000", "12/28/2000",
        "12/29/2000", "12/30/2000", "12/31/2000"]));
    assert.equal(names.size, 7);
    const problems = ["12/25/2000", "", " 1", "1 ", "1", "13", "12-", "12/1", "12/25-", "12/25/", "12/25/x",
        "12/25/0", "12/25/1000000000", "12/25/-1000000000", "12/00/2000", "02/29/2001", "02/30/2000"];
    const named = problems.map((text) => calendar.read(text).problem);
    assert.equal(new Set(named).size, problems.length, String(named));
    expectSameAnswers(problems);
});

test("steps from year -1 to year 1 and stops at both ends", () => {
    const steps = [
        [2000, 2001, 1999],
        [1, 2, -1],
        [-1, 1, -2],
        [999999999, null, 999999998],
        [-999999999, -999999998, null],
        [0, null, null],
        // No year of the calendar, though a 32-bit parameter would take it
        // for 2000.
        [2 ** 32 + 2000, null, null],
    ];
    for (const [year, next, previous] of steps) {
        assert.equal(calendar.nextYear(year), next, String(year));
        assert.equal(calendar.previousYear(year), previous, String(year));
    }
});

test("has no month in year 0 or beyond the range", () => {
    for (const year of [0, 1_000_000_000, -1_000_000_000, 2 ** 31 - 1, -(2 ** 31), 2 ** 32 + 2000]) {
        assert.equal(calendar.daysInMonth(1, year), 0, String(year));
    }
    for (const month of [0, 13, -1, 2 ** 32 + 1]) {
        assert.equal(calendar.daysInMonth(month, 2000), 0, String(month));
    }
});

// The library's problem names, as the loader gives them, and the weekday
// of a date given by its numbers.
test("gives the library's problem names and the weekday of a date by its numbers", async () => {
    const names = calendar.problemNames;
    // Every problem that a text can have, "none" first, each once.
    const texts = ["12/25/2000", "", " 1", "1 ", "1", "13", "12-", "12/1", "12/25-", "12/25/", "12/25/x",
        "12/25/0", "12/25/1000000000", "12/25/-1000000000", "12/00/2000", "02/29/2001", "02/30/2000"];
    assert.deepEqual(new Set(names), new Set(texts.map((text) => calendar.read(text).problem)));
    assert.equal(names.length, texts.length);
    assert.equal(names[0], "none");
    assert.ok(Object.isFrozen(names) && Object.isFrozen(calendar));
    // Past the last name, the module gives none.
    const { instance } = await WebAssembly.instantiate(await readFile(path.join(site, module)), {});
    instance.exports._initialize();
    assert.equal(instance.exports.problemName(names.length), 0);
    assert.equal(instance.exports.problemNameLength(names.length), 0);

    for (let year = -30; year <= 30; ++year) {
        for (let month = 0; month <= 13; ++month) {
            for (let day = 0; day <= 32; ++day) {
                const text = `${pad(month)}/${pad(day)}/${year}`;
                assert.equal(calendar.weekdayNumberOf(day, month, year), calendar.read(text).weekday, text);
            }
        }
    }
    // No dates, though 32-bit parameters would take the last two for
    // 01/01/2000, a Saturday.
    for (const [day, month, year] of [[1, 1, 1_000_000_000], [1, 1, -(2 ** 31)], [2 ** 31 - 1, 1, 2000],
        [1, 1, 2 ** 32 + 2000]]) {
        assert.equal(calendar.weekdayNumberOf(day, month, year), -1, `${day} ${month} ${year}`);
    }
});

// A caller without types that passes a number, 12/25/2000 written as
// digits, is told so rather than answered for the text "20001225".
test("reads only texts", () => {
    for (const value of [20001225, null, undefined, ["12/25/2000"]]) {
        assert.throws(() => calendar.read(value), TypeError, String(value));
    }
});

// Bytes that are no WebAssembly module, or a module that is not the
// calendar's, are refused as not the calendar's module, with the engine's
// error as the cause where it gave one, from every kind of source that
// holds bytes.
test("refuses bytes that are not the calendar's module, with the engine's error as the cause", async () => {
    const header = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
    // A module that imports a function, env.f: a type section of one
    // function type, () -> (), and an import section of one function of it.
    const importing = [...header, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
        0x02, 0x09, 0x01, 0x03, 0x65, 0x6e, 0x76, 0x01, 0x66, 0x00, 0x00];
    const notAModule = [0x31, 0x32, 0x2f, 0x32, 0x35];
    const wasm = { headers: { "Content-Type": "application/wasm" } };
    const cases = [
        ["an empty module", new Uint8Array(header), "it has no function _initialize", undefined],
        ["an empty module's ArrayBuffer", new Uint8Array(header).buffer, "it has no function _initialize", undefined],
        ["a module that imports", new Uint8Array(importing), "it imports env.f, and the calendar's imports nothing",
            undefined],
        ["bytes of no module", new Uint8Array(notAModule), "they are no WebAssembly module", WebAssembly.CompileError],
        ["no bytes", new Uint8Array(), "they are no WebAssembly module", WebAssembly.CompileError],
        ["a Response of no module", new Response(new Uint8Array(notAModule)), "they are no WebAssembly module",
            WebAssembly.CompileError],
        ["a Response of application/wasm", new Response(new Uint8Array(notAModule), wasm),
            "they are no WebAssembly module", WebAssembly.CompileError],
        ["a Response of an empty module", new Response(new Uint8Array(header), wasm), "it has no function _initialize",
            undefined],
    ];
    for (const [what, source, how, cause] of cases) {
        await assert.rejects(loadCalendar(source), (error) => {
            assert.equal(error.constructor, Error, what);
            assert.equal(error.message, `the bytes are not the calendar's module, calendar.wasm: ${how}`, what);
            assert.equal(error.cause?.constructor, cause, what);
            return true;
        });
    }
});

test("answers through its functions taken apart from it", () => {
    const { read, weekdayNumberOf, daysInMonth, nextYear, previousYear, date, dateOfSerial, addDays, daysBetween,
        isLeapYear, daysInYear } = calendar;
    const christmas = date({ year: 2000, month: 12, day: 25 });
    assert.deepEqual([read("12/25/2000").name, weekdayNumberOf(25, 12, 2000), daysInMonth(2, 1900), nextYear(-1),
        previousYear(1), christmas.name, dateOfSerial(1).name, addDays(christmas, 7).name,
        daysBetween(christmas, dateOfSerial(1)), isLeapYear(1900), daysInYear(-1)],
    ["Monday", 1, 29, 1, -1, "Monday", "Sunday", "Monday", -730493, true, 366]);
});

// The first and the last serial number, of 01/01/-999999999 and of
// 12/31/999999999: beyond 32 bits, within a double's exact integers.
const kFirstSerial = -365_249_999_635;
const kLastSerial = 365_249_999_634;

// A date as the native program writes it, "none" for null.
const dateLine = (date) => (date === null ? "none"
    : `${date.year} ${date.month} ${date.day} ${date.weekday} ${date.serial} ${date.dayOfYear}`);

test("gives the library's dates by their fields, by serial numbers and by counts of days", () => {
    // A fixed seed: a difference found is found again on every run.
    let seed = 20270101;
    const random = (n) => {
        seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
        return Math.floor((seed / 2 ** 32) * n);
    };
    const anySerial = () => kFirstSerial - 3 + random(2 ** 20) * 2 ** 20 % (kLastSerial - kFirstSerial + 7) + random(2 ** 20);
    const questions = [];  // [the native program's question, the module's answer]
    const ask = (question, answer) => questions.push([question, answer]);
    const askDate = (year, month, day) => ask(`date ${day} ${month} ${year}`, dateLine(calendar.date({ year, month, day })));
    const years = [-999_999_999, -999_999_998, 999_999_998, 999_999_999, 0, 1_000_000_000, -1_000_000_000,
        2 ** 31 - 1, -(2 ** 31), 2 ** 32 + 2000, -(2 ** 32) + 2000];
    for (let year = -30; year <= 30; ++year) {
        years.push(year);
    }
    for (const year of years) {
        for (let month = 0; month <= 13; ++month) {
            for (let day = 0; day <= 32; ++day) {
                askDate(year, month, day);
            }
        }
        ask(`year ${year}`, `${calendar.isLeapYear(year) ? 1 : 0} ${calendar.daysInYear(year)}`);
    }
    askDate(2000, 2 ** 32 + 1, 1);
    askDate(2000, 1, 2 ** 32 + 1);
    const serials = [0, kFirstSerial, kLastSerial, 2 ** 53, -(2 ** 53), 2 ** 31, -(2 ** 31) - 1, 2 ** 32 + 1];
    for (let serial = -1000; serial <= 1000; ++serial) {
        serials.push(serial, kFirstSerial - 3 + serial % 7, kLastSerial + 3 - serial % 7);
    }
    for (let i = 0; i < 50_000; ++i) {
        serials.push(anySerial());
    }
    for (const serial of serials) {
        ask(`serial ${serial}`, dateLine(calendar.dateOfSerial(serial)));
    }
    // Counts of days from dates across the calendar: short and long, to
    // both ends and one past them, and past any date.
    const first = calendar.dateOfSerial(kFirstSerial);
    const last = calendar.dateOfSerial(kLastSerial);
    const counts = [0, 1, -1, 365, -366, 1461, kLastSerial - kFirstSerial - 1, kLastSerial - kFirstSerial,
        -(kLastSerial - kFirstSerial - 1), 2 ** 53, -(2 ** 53)];
    const froms = [first, last, calendar.date({ year: -1, month: 12, day: 31 }), calendar.date({ year: 1, month: 1, day: 1 })];
    for (let i = 0; i < 20_000; ++i) {
        froms.push(calendar.dateOfSerial(anySerial()));
        counts.push(random(2001) - 1000, anySerial() - anySerial());
    }
    const dates = froms.filter((date) => date !== null);
    for (let i = 0; i < counts.length; ++i) {
        const { year, month, day } = dates[i % dates.length];
        ask(`add ${day} ${month} ${year} ${counts[i]}`, dateLine(calendar.addDays(dates[i % dates.length], counts[i])));
        const to = dates[(i * 7 + 3) % dates.length];
        ask(`between ${day} ${month} ${year} ${to.day} ${to.month} ${to.year}`,
            String(calendar.daysBetween(dates[i % dates.length], to) ?? "none"));
    }
    // Fields of one's own that name no date: no date after them, and no
    // count of days between them and a date.
    for (const fields of [{ year: 2001, month: 2, day: 29 }, { year: 0, month: 1, day: 1 },
        { year: 2 ** 32 + 2000, month: 1, day: 1 }, { year: 2000, month: 13, day: 1 }]) {
        const { year, month, day } = fields;
        ask(`add ${day} ${month} ${year} 1`, dateLine(calendar.addDays(fields, 1)));
        ask(`between ${day} ${month} ${year} 1 1 1`, String(calendar.daysBetween(fields, { year: 1, month: 1, day: 1 }) ?? "none"));
        ask(`between 1 1 1 ${day} ${month} ${year}`, String(calendar.daysBetween({ year: 1, month: 1, day: 1 }, fields) ?? "none"));
    }
    const native = nativeLines(process.env.DATEWHEEL_REFERENCE_DATES, questions.map(([question]) => question));
    const differences = questions.flatMap(([question, answer], i) =>
        (answer === native[i] ? [] : [`${question}: module ${answer}, library ${native[i]}`])).slice(0, 10);
    assert.deepEqual(differences, []);
    assert.ok(native.filter((line) => line === "none").length < native.length / 2);
});

// What the calendar's rules give by themselves, whatever the library says:
// the two sides of year 1, the ends of the calendar, a leap year's
// Christmas, each weekday from its serial number by plain counting (serial 1
// a Sunday, serial -1 the Saturday before it), and each date frozen, its
// name its weekday's, read or made.
test("gives each date its fields, weekday, serial number and day of the year", () => {
    const known = [
        [{ year: 2000, month: 12, day: 25 }, 730_494, 360],
        [{ year: 1, month: 1, day: 1 }, 1, 1],
        [{ year: -1, month: 12, day: 31 }, -1, 366],
        [{ year: -1, month: 1, day: 1 }, -366, 1],
        [{ year: -2, month: 12, day: 31 }, -367, 365],
        [{ year: 999_999_999, month: 12, day: 31 }, kLastSerial, 365],
        [{ year: -999_999_999, month: 1, day: 1 }, kFirstSerial, 1],
    ];
    const weekdayOf = (serial) => (serial > 0 ? (serial - 1) % 7 : ((serial % 7) + 7) % 7);
    for (const [fields, serial, dayOfYear] of known) {
        const weekday = weekdayOf(serial);
        const expected = { ...fields, weekday, name: calendar.weekdayNames[weekday], serial, dayOfYear };
        const text = `${pad(fields.month)}/${pad(fields.day)}/${fields.year}`;
        for (const date of [calendar.date(fields), calendar.dateOfSerial(serial), calendar.read(text).date]) {
            assert.deepStrictEqual(date, expected, text);
            assert.ok(Object.isFrozen(date), text);
        }
    }
    assert.deepStrictEqual(calendar.weekdayNames, ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday"]);
    assert.ok(Object.isFrozen(calendar.weekdayNames));
});

test("counts days across year -1 to 1 and stops at the calendar's ends", () => {
    const lastOfYearMinus1 = calendar.date({ year: -1, month: 12, day: 31 });
    const firstOfYear1 = calendar.addDays(lastOfYearMinus1, 1);
    assert.deepStrictEqual(firstOfYear1, calendar.date({ year: 1, month: 1, day: 1 }));
    assert.equal(firstOfYear1.name, "Sunday");
    assert.deepStrictEqual(calendar.addDays(firstOfYear1, -1), lastOfYearMinus1);
    assert.equal(calendar.daysBetween(lastOfYearMinus1, firstOfYear1), 1);
    assert.equal(calendar.daysBetween(firstOfYear1, lastOfYearMinus1), -1);
    const first = calendar.dateOfSerial(kFirstSerial);
    const last = calendar.dateOfSerial(kLastSerial);
    const span = calendar.daysBetween(first, last);
    assert.equal(span, kLastSerial - kFirstSerial - 1);
    assert.deepStrictEqual(calendar.addDays(first, span), last);
    for (const [date, days] of [[first, -1], [last, 1], [first, span + 1], [last, -span - 1], [first, 2 ** 53]]) {
        assert.equal(calendar.addDays(date, days), null, `${date.year} ${days}`);
    }
    for (const serial of [0, kFirstSerial - 1, kLastSerial + 1, 2 ** 53]) {
        assert.equal(calendar.dateOfSerial(serial), null, String(serial));
    }
    assert.equal(calendar.date({ year: 2001, month: 2, day: 29 }), null);
});

// Every number that a function takes, given a value that is no integer:
// refused by name, a TypeError for no number and a RangeError for a number
// that is no integer; and every object of fields, given something else.
test("refuses every argument that is not an integer number, naming it", () => {
    const date = calendar.date({ year: 2000, month: 12, day: 25 });
    const fields = (name, value) => ({ year: 2000, month: 12, day: 25, [name]: value });
    const withoutField = (name) => Object.fromEntries(Object.entries(fields()).filter(([key]) => key !== name));
    const calls = [
        ...["year", "month", "day"].flatMap((name) => [
            [`date: fields.${name}`, (value) => calendar.date(fields(name, value))],
            [`addDays: date.${name}`, (value) => calendar.addDays(fields(name, value), 1)],
            [`daysBetween: from.${name}`, (value) => calendar.daysBetween(fields(name, value), date)],
            [`daysBetween: to.${name}`, (value) => calendar.daysBetween(date, fields(name, value))],
        ]),
        ["dateOfSerial: serial", (value) => calendar.dateOfSerial(value)],
        ["addDays: days", (value) => calendar.addDays(date, value)],
        ["isLeapYear: year", (value) => calendar.isLeapYear(value)],
        ["daysInYear: year", (value) => calendar.daysInYear(value)],
        ["weekdayNumberOf: day", (value) => calendar.weekdayNumberOf(value, 12, 2000)],
        ["weekdayNumberOf: month", (value) => calendar.weekdayNumberOf(25, value, 2000)],
        ["weekdayNumberOf: year", (value) => calendar.weekdayNumberOf(25, 12, value)],
        ["daysInMonth: month", (value) => calendar.daysInMonth(value, 2000)],
        ["daysInMonth: year", (value) => calendar.daysInMonth(2, value)],
        ["nextYear: year", (value) => calendar.nextYear(value)],
        ["previousYear: year", (value) => calendar.previousYear(value)],
    ];
    const values = [["2000", TypeError], [2000n, TypeError], [undefined, TypeError], [null, TypeError],
        [true, TypeError], [[2000], TypeError], [NaN, RangeError], [1.5, RangeError], [2000.5, RangeError],
        [Infinity, RangeError], [-Infinity, RangeError]];
    for (const [name, call] of calls) {
        for (const [value, error] of values) {
            assert.throws(() => call(value), (thrown) => thrown instanceof error && thrown.message.startsWith(`${name} must be`),
                `${name}: ${typeof value} ${String(value)}`);
        }
    }
    // A missing field is undefined, and said so.
    assert.throws(() => calendar.date(withoutField("day")), /^TypeError: date: fields\.day must be an integer number, not undefined$/);
    for (const [name, call] of [["date: fields", (value) => calendar.date(value)],
        ["addDays: date", (value) => calendar.addDays(value, 1)],
        ["daysBetween: from", (value) => calendar.daysBetween(value, date)],
        ["daysBetween: to", (value) => calendar.daysBetween(date, value)]]) {
        for (const value of [20001225, "12/25/2000", null, undefined, 2000n]) {
            assert.throws(() => call(value), (thrown) => thrown instanceof TypeError && thrown.message.startsWith(`${name} must be an object`),
                `${name}: ${String(value)}`);
        }
    }
});
