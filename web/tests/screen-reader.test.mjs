// What a person hears of the page through a real screen reader: Orca, over
// AT-SPI, in Chromium or Firefox on a desktop of the test's own (orca.mjs),
// with real key presses. Each test is a step of one visit, in order, and
// checks the exact phrases that Orca speaks after it, counted in its
// transcript. The transcript of each step is printed with the test.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { engine, serveSite } from "./browser.mjs";
import {
    clickOn, heard, heardAcross, lastKeyDown, press, screenReaderMissing, startScreenReader, tablesOf, type,
} from "./orca.mjs";

// How long the page waits for typing to pause before it announces.
const kPause = 700;  // milliseconds

let missing = screenReaderMissing();
let server = null;
let desktop = null;
before(async () => {
    if (missing) {
        return;
    }
    server = await serveSite({ own: true });
    try {
        desktop = await startScreenReader(server.origin, "index.html#12/24/2000");
        console.log(`started in ms: ${JSON.stringify(desktop.startup)}`);
    } catch (error) {
        if (!/^Xvfb /.test(error.message)) {
            throw error;
        }
        missing = `no X display: ${error.message}`;
    }
});
after(async () => {
    await desktop?.close();
    await server?.close();
    if (missing) {
        console.error(`NOT RUN: the screen-reader test in ${engine}: ${missing}`);
    }
});

// Each step of the visit: skipped where Orca cannot run, and after a step
// that failed (the visit is no longer where the next step expects it).
let broken = null;
function step(name, body) {
    test(name, { timeout: 60_000 }, async (context) => {
        if (missing || broken) {
            context.skip(missing ?? `the step before failed: ${broken}`);
            return;
        }
        const said = [];
        const listen = async (action, options) => {
            const utterances = (await heard(desktop, action, options)).map(({ text }) => text);
            said.push(...utterances);
            return utterances;
        };
        // The same, for an action that takes the browser to another page.
        listen.across = async (action, options) => {
            const utterances = (await heardAcross(desktop, action, options)).map(({ text }) => text);
            said.push(...utterances);
            return utterances;
        };
        try {
            await body(listen, context);
        } catch (error) {
            // A failed check leaves the visit where the next step expects it
            // (the keys went in, and the page followed them); a wait in vain
            // does not.
            if (!(error instanceof assert.AssertionError)) {
                broken = name;
            }
            throw error;
        } finally {
            context.diagnostic(`Orca said: ${JSON.stringify(said)}`);
        }
    });
}

const page = () => desktop.page;
const fieldHolds = (text) => page().evaluate((typed) => document.getElementById("date").value === typed, text);
const count = (said, phrase) => said.join("\n").split(phrase).length - 1;
// Any weekday's name.
const kWeekday = /\b(?:Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day\b/;
// How often a weekday is said alone ("Monday"), as the answer.
const weekdayAlone = (said, weekday) => said.filter((text) => text === weekday).length;

// Whether the page has had its pause since its last key, and some time
// more to announce.
const paused = async () => Date.now() - await lastKeyDown(desktop) > kPause + 300;

// Replaces the field's text (selected with Ctrl+A and deleted) by `text`,
// typed key by key; resolves to what Orca said once the page has had its
// pause, and to the time at which the page got the last key.
async function retype(listen, text) {
    const said = await listen(async () => {
        await press(desktop, "ctrl+a", "BackSpace");
        await type(desktop, text);
    }, { until: async () => await fieldHolds(text) && await paused() });
    return { said, last: await lastKeyDown(desktop) };
}

step("opening the page: what Orca says of a page, and no weekday", async (listen) => {
    // From the address typed and Enter, until the page has answered and had
    // its pause, and some time more to announce, and Orca has told the
    // page's loading (which it may tell after the page's first answer).
    const loaded = () => desktop.transcript.some(({ text }) => text.startsWith("Finished loading"));
    const said = (await desktop.refresh()).map(({ text }) => text);
    said.push(...await listen(async () => {}, {
        until: async () => loaded() && page().evaluate((wait) => {
            const [answered] = performance.getEntriesByName("datewheel:first-answer");
            return answered !== undefined && performance.now() - answered.startTime > wait;
        }, kPause + 300),
    }));
    assert.ok(said.some((text) => text.startsWith("Finished loading")), "the page's loading is heard");
    // Neither the answer alone nor a day of the grid, which Orca read when it
    // followed the grid's selection away from the page's start.
    assert.deepEqual(said.filter((text) => kWeekday.test(text)), []);
    // Orca parked on the choice of languages, the page's first element, a
    // widget that it reads in focus mode, and the first Tab was silent.
    assert.ok(!said.includes("Focus mode"), "Orca starts on the page's content, in browse mode");
});

step("the first Tab: the choice of languages", async (listen) => {
    const said = await listen(() => press(desktop, "Tab"),
        { until: async () => page().evaluate(() => document.activeElement.id === "language-choice") });
    assert.ok(said.some((text) => text.includes("Language: English")), "the choice of languages heard");
});

step("a date typed: its weekday, once, after the pause", async (listen) => {
    // Orca says the field, or in Firefox at times only its line, as a click
    // that moves the caret there.
    await listen(() => clickOn(desktop, "#date"), {
        until: async () => page().evaluate(() => document.activeElement.id === "date"),
    });
    const from = desktop.transcript.length;
    const { last } = await retype(listen, "12/25/2000");
    const mondays = desktop.transcript.slice(from).filter(({ text }) => /\bMonday\b/.test(text));
    assert.equal(mondays.length, 1, "Monday heard once");
    assert.ok(mondays[0].time >= last + kPause - 50, `Monday heard ${Math.round(mondays[0].time - last)} ms after the last key`);
});

step("Enter: the weekday at once, once", async (listen) => {
    // On the date already answered, and on one typed and entered at once.
    const again = await listen(() => press(desktop, "Return"), { until: paused });
    const said = await listen(async () => {
        await press(desktop, "ctrl+a", "BackSpace");
        await type(desktop, "12/24/2000");
        await press(desktop, "Return");
    }, { until: async () => await fieldHolds("12/24/2000") && await paused() });
    assert.equal(count(again, "Monday"), 1, "Enter on 12/25/2000");
    assert.equal(count(said, "Sunday"), 1, "Enter on 12/24/2000 typed");
});

step("a wrong date typed: the problem, once, and the format not at every keystroke", async (listen) => {
    const { said } = await retype(listen, "02/29/2001");
    assert.equal(count(said, "2001 is not a leap year: February 2001 has 28 days."), 1);
    // The field's description, as the page shows it, so that the count
    // follows the catalog's wording rather than a copy of it.
    const format = await page().evaluate(() => document.getElementById("format").textContent);
    assert.ok(format.length > 0, "the page shows the format");
    assert.ok(count(said, format) <= 1, `the format heard ${count(said, format)} times`);
});

step("a date mended: its weekday", async (listen) => {
    // 02/29/2001 becomes 02/28/2001: the day and the rest deleted and typed again.
    const said = await listen(async () => {
        await press(desktop, ...Array(6).fill("BackSpace"));
        await type(desktop, "8/2001");
    }, { until: async () => await fieldHolds("02/28/2001") && await paused() });
    assert.equal(count(said, "Wednesday"), 1);
});

step("an offer taken: its weekday", async (listen) => {
    await retype(listen, "2000-12-25");
    await listen(() => press(desktop, "Tab"), {
        until: async (said) => said.some((text) => text.startsWith("Use 12/25/2000")),
    });
    const said = await listen(() => press(desktop, "Return"),
        { until: async () => await fieldHolds("12/25/2000") && await paused() });
    assert.equal(count(said, "Monday"), 1);
});

const inGrid = () => page().evaluate(() => document.activeElement.closest("#month") !== null);
const focusedDay = () => page().evaluate(() => document.activeElement.getAttribute("aria-label"));

// A day as Orca may speak a cell: by its whole date, or by its number
// alone ("26.", "Tue column header 26.").
const kDayHeard = /\b(?:Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday), \w+ \d+, -?\d+|(?:^|header )\d{1,2}\.?$/;
// The days that Orca said, each by what it said of it.
const daysHeard = (said) => said.filter((text) => kDayHeard.test(text)).map((text) => text.match(kDayHeard)[0]);

// Tab into the grid read the whole week of the day it reached, seven dates.
step("the grid: the picked day by its whole date, and selected, and no other day", async (listen) => {
    // From the field, by Tab past the four buttons that step the month and
    // the year.
    const said = await listen(() => press(desktop, ...Array(5).fill("Tab")), { until: inGrid });
    assert.equal(await focusedDay(), "Monday, December 25, 2000, selected");
    assert.ok(said.some((text) => text.includes("Monday, December 25, 2000, selected")),
        "the day's whole date, and selected");
    assert.deepEqual(daysHeard(said), ["Monday, December 25, 2000"]);
    // The grid's section, a landmark named by the month.
    assert.ok(said.includes("region December 2000"), "the section heard as the month's region");
});

// What is heard of a move in the grid but `expected`: neither a key's echo
// ("page down") nor where the day lies in the grid ("row 5.", "column 3.",
// "row 4 column 5."), which Orca says of each cell it moves to in any grid,
// wherever the row or the column changed (docs/web.md).
const besides = (said, ...expected) => said.filter((text) => !expected.includes(text)
    && !/^(?:page (?:up|down)|home|end)$/.test(text) && !/^(?:row \d+|column \d+|row \d+ column \d+)\.$/.test(text));

// Each move said its weekday twice, by the column's header and in the day's
// name: "Wed column header Wednesday, December 27, 2000"; and the month after
// the day, where it turned.
step("the grid: each day moved to heard as its whole date, once, and nothing else", async (listen) => {
    // Down and Up cross into another month, which the day says.
    const moves = [["Right", "Tuesday, December 26, 2000"], ["Down", "Tuesday, January 2, 2001"],
        ["Up", "Tuesday, December 26, 2000"], ["Left", "Monday, December 25, 2000, selected"]];
    const heardFirst = [];
    const headers = [];
    const more = [];
    for (const [key, day] of moves) {
        const said = await listen(() => press(desktop, key), { until: async () => await focusedDay() === day });
        heardFirst.push(said.find((text) => kDayHeard.test(text))?.match(kDayHeard)[0]);
        assert.equal(count(said, day), 1, `${day} heard once`);
        headers.push(...said.filter((text) => text.includes("column header")));
        more.push(...besides(said, `${day}.`));
    }
    assert.deepEqual(heardFirst, moves.map(([, day]) => day.replace(", selected", "")));
    assert.deepEqual(headers, []);
    assert.deepEqual(more, []);
});

// A month turned by a key in the grid was heard twice: in the day the
// focus moved to, and announced after it.
step("the grid: a month turned by Page Down heard as the day moved to", async (listen) => {
    const said = await listen(() => press(desktop, "Page_Down"),
        { until: async () => await focusedDay() === "Thursday, January 25, 2001" });
    assert.deepEqual(besides(said, "Thursday, January 25, 2001."), []);
});

// Orca kept the grid's name from before the month turned, and said both:
// "December 2000 January 2001".
step("the grid's buttons: each month turned heard, and the grid entered again by the month it shows", async (listen) => {
    const onButton = (id) => async () => page().evaluate((button) => document.activeElement.id === button, id);
    await listen(() => press(desktop, "shift+Tab"), { until: onButton("next-year") });
    const nextYear = await listen(() => press(desktop, "Return"),
        { until: async (heardThere) => heardThere.includes("January 2002") });
    await listen(() => press(desktop, ...Array(3).fill("shift+Tab")), { until: onButton("previous-year") });
    const previousYear = await listen(() => press(desktop, "Return"),
        { until: async (heardThere) => heardThere.includes("January 2001") });
    const said = await listen(() => press(desktop, ...Array(4).fill("Tab")),
        { until: async () => await focusedDay() === "Thursday, January 25, 2001" });
    assert.equal(count(nextYear, "January 2002"), 1);
    assert.equal(count(previousYear, "January 2001"), 1);
    assert.deepEqual(said.filter((text) => /\b20\d\d\.$/.test(text) && !kDayHeard.test(text)), ["January 2001."]);
    assert.deepEqual(daysHeard(said), ["Thursday, January 25, 2001"]);
});

step("the grid: a day picked with Enter, its weekday", async (listen) => {
    const said = await listen(() => press(desktop, "Return"),
        { until: async () => await fieldHolds("01/25/2001") && await paused() });
    assert.equal(weekdayAlone(said, "Thursday"), 1);
});

// Alt+Left in the grid moved a day instead of going back, and Back was heard
// as a weekday alone, never saying which date the page is on now.
// Then the date was heard twice: the day that the grid's focus moved to, and
// the date told after it.
step("Alt+Left from a day of the grid: back to the date before, heard whole, once", async (listen) => {
    const said = await listen(() => press(desktop, "alt+Left"),
        { until: async () => await fieldHolds("12/25/2000") && await paused() });
    assert.ok(said.some((text) => text.includes("Monday, December 25, 2000")), "the date and its weekday heard");
    assert.equal(count(said, "Monday, December 25, 2000"), 1);
});

// In Firefox, the grid of the Arabic page was a table of one row, its 42
// days under its body; and every hint was heard with the program's usage
// line, in English.
step("the page in Arabic: its grid a table of its weeks, a problem heard in Arabic", async (listen) => {
    const opened = await listen.across(() => desktop.typeAddress("index.html?lang=ar#01/26/2001"), {
        arrived: () => document.documentElement.lang === "ar" && !document.documentElement.classList.contains("translating")
            && document.getElementById("answer").value !== "",
        then: () => clickOn(desktop, "#date"),
        until: async () => page().evaluate(() => document.activeElement.id === "date"),
    });
    // Chromium offered to translate the page, as an alert that Orca spoke
    // (the browser's, not the page's: launchBrowser turns it off).
    assert.deepEqual(opened.filter((text) => /translate/i.test(text)), []);
    const [grid] = await tablesOf(desktop);
    assert.deepEqual({ rows: grid.rows, columns: grid.columns, children: grid.children.map(({ role, children }) =>
        [role, children.length]) }, { rows: 6, columns: 7, children: Array(6).fill(["table row", 7]) });
    const { said } = await retype(listen, "02/29/2001");
    const hint = await page().$eval("#hint-text", (element) => element.textContent);
    assert.match(hint, /\p{Script=Arabic}/u);
    assert.equal(count(said, hint), 1, "the hint heard once");
    assert.equal(count(said, "Usage"), 0, "no English usage line");
});

step("Back in the Arabic page, and from it to the English one: the date shown, heard whole", async (listen) => {
    // First to the date that the Arabic page opened at.
    const said = await listen(() => press(desktop, "alt+Left"),
        { until: async () => await fieldHolds("01/26/2001") && await paused() });
    const told = await page().$eval("#announcement", (region) => region.textContent.trim());
    assert.match(told, /\p{Script=Arabic}.*2001/u);
    assert.equal(count(said, told), 1, "the date and its weekday heard, in Arabic");
    // Then to the English page: Chromium's as it was left, Firefox's opened anew.
    await listen.across(() => press(desktop, "alt+Left"), {
        arrived: () => document.documentElement.lang === "en" && document.getElementById("answer").value === "Monday",
        until: async (heardThere) => heardThere.some((text) => text.includes("Monday, December 25, 2000")),
    });
});

test("no problem on the page", { skip: missing ?? false }, () => {
    if (desktop) {
        assert.deepEqual(desktop.problems, []);
    }
});
