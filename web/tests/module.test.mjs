// The WebAssembly module against the native calendar library, in node: the
// same answer and fields for every text of every date of the years -3,000 to
// 3,000 and for a sample across the whole range, and the month lengths that the grid
// draws, the fields it reads and the years it steps to. The native answers
// come from datewheel_reference_names.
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

// The native library's answer for each text (none may hold a line end):
// { name, fields: [month, day, year], problem }.
function nativeAnswers(texts) {
    const run = spawnSync(process.env.DATEWHEEL_REFERENCE_NAMES, {
        input: `${texts.join("\n")}\n`,
        maxBuffer: 1 << 30,
        timeout: 120_000,
    });
    assert.equal(run.status, 0, `${process.env.DATEWHEEL_REFERENCE_NAMES}: ${run.error ?? run.stderr}`);
    const lines = run.stdout.toString("latin1").split("\n");
    lines.pop();
    assert.equal(lines.length, texts.length);
    return lines.map((line) => {
        const [name, month, day, year, problem] = line.split("\t");
        return { name, fields: [month, day, year].map(Number), problem };
    });
}

// Asserts that the module answers each text as the native library does, its
// weekday name, its fields and its problem; answers the native names.
function expectSameAnswers(texts) {
    const answers = nativeAnswers(texts);
    const differences = [];
    for (let i = 0; i < texts.length && differences.length < 10; ++i) {
        const { name, month, day, year, problem } = calendar.read(texts[i]);
        const expected = answers[i];
        if (name !== expected.name || String([month, day, year]) !== String(expected.fields)
            || problem !== expected.problem) {
            differences.push(`${JSON.stringify(texts[i])}: module "${name}" ${[month, day, year]} ${problem}, `
                + `library "${expected.name}" ${expected.fields} ${expected.problem}`);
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
    texts.push(`12/25/${"0".repeat(100_000)}2000`, `12/25/${"9".repeat(100_000)}`);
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
    for (const year of [0, 1_000_000_000, -1_000_000_000, 2 ** 31 - 1, -(2 ** 31), 2 ** 32 + 2000, 2000.5]) {
        assert.equal(calendar.daysInMonth(1, year), 0, String(year));
    }
    for (const month of [0, 13, -1, 2 ** 32 + 1, 1.5]) {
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
        [1, 1, 2 ** 32 + 2000], [1.5, 1, 2000]]) {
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

test("answers through its functions taken apart from it", () => {
    const { read, weekdayNumberOf, daysInMonth, nextYear, previousYear } = calendar;
    assert.deepEqual([read("12/25/2000").name, weekdayNumberOf(25, 12, 2000), daysInMonth(2, 1900), nextYear(-1),
        previousYear(1)], ["Monday", 1, 29, 1, -1]);
});
