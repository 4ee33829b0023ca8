// The date field and its answer: the program's weekday for every date it
// accepts, and its usage line, with a hint beside it, for anything else.
import assert from "node:assert/strict";
import { test } from "node:test";

import { cannot, kUsage, pagesForTests, state, typeDate, waitFor } from "./browser.mjs";

const pages = pagesForTests();

// Typed key by key, these are some 200 keystrokes in a few seconds. WebKit
// refuses a page's 101st change of its address within 10 seconds, and the
// page used to change it at every keystroke before answering: from the
// tenth date on, WebKit showed the usage line.
test("names the weekday of every date of the program's table", async () => {
    const { page, problems } = await pages.open();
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
    for (const [date, name] of table) {
        await typeDate(page, date);
        const shown = await state(page);
        assert.equal(shown.answer, name, date);
        assert.equal(shown.hintShown, false, date);
    }
    assert.deepEqual(problems, []);
});

test("answers anything else with the usage line, and a hint that says what is wrong", async () => {
    const { page, problems } = await pages.open();
    const rejections = [
        ["02/29/2001", "2001 is not a leap year: February 2001 has 28 days."],
        ["02/29/-2", "2 BC (-2) is not a leap year: February 2 BC (-2) has 28 days."],
        ["04/31/2000", "April 2000 has 30 days."],
        ["12/00/2000", "The day runs from 01 to 31 in December 2000."],
        ["1/1/1", "The month has two digits, 01 to 12."],
        ["12/25/", "The year follows the second slash: 12/25/2000."],
        ["12/25/-0", "There is no year 0: the year before 1 is -1."],
        ["12/25/0000", "There is no year 0: the year before 1 is -1."],
        ["12/25/1000000000", "The year must be at most 999,999,999."],
        ["12/25/-1000000000", "The year must be at least -999,999,999."],
        ["13/01/2000", "The month runs from 01 to 12."],
        ["12-25-2000", "A slash follows the month: 12/25/2000."],
        ["12/2/2000", "The day has two digits, 01 to 31."],
        ["12/25 2000", "A slash follows the day: 12/25/2000."],
        ["12/25/2000 ", "The text has a space at its end."],
        [" 12/25/2000", "The text has a space at its start."],
        ["\uFF11\uFF12/25/2000", "The month has two digits, 01 to 12."],  // full-width digits
        ["12/25/\u22121", "The year has digits only, with a minus sign in front for years BC."],
        ["", "Type a date as mm/dd/year, for example 12/25/2000."],
    ];
    for (const [text, hint] of rejections) {
        await typeDate(page, text);
        const shown = await state(page);
        assert.equal(shown.field, text);
        assert.equal(shown.answer, kUsage, JSON.stringify(text));
        assert.equal(shown.hintShown, true, JSON.stringify(text));
        assert.equal(shown.hint, hint, JSON.stringify(text));
    }
    const placed = await page.$eval("#hint", (hint) => ({
        inAnswer: document.getElementById("answer").contains(hint),
        describesField: document.getElementById("date").getAttribute("aria-describedby").split(" ").includes("hint"),
    }));
    assert.deepEqual(placed, { inAnswer: false, describesField: true });
    assert.deepEqual(problems, []);
});

test("follows every keystroke, and Enter", async () => {
    const { page, problems } = await pages.open();
    await typeDate(page, "12/25/200");
    assert.equal((await state(page)).answer, "Friday");  // the year 200
    await page.keyboard.type("0");
    assert.equal((await state(page)).answer, "Monday");
    await page.keyboard.press("Backspace");
    assert.equal((await state(page)).answer, "Friday");
    await page.keyboard.press("Backspace");
    assert.equal((await state(page)).answer, "Thursday");  // the year 20
    await page.keyboard.press("Enter");
    const shown = await state(page);
    assert.equal(shown.answer, "Thursday");
    assert.equal(shown.field, "12/25/20");  // Enter keeps the text and the page
    assert.deepEqual(problems, []);
});

test("marks the field invalid exactly while its text is not a date", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    assert.equal((await state(page)).invalid, null);
    for (const [text, invalid] of [["02/29/2001", "true"], ["02/29/2000", null], ["", "true"], ["12/31/-1", null]]) {
        await typeDate(page, text);
        assert.equal((await state(page)).invalid, invalid, text);
    }
    assert.deepEqual(problems, []);
});

// The live region used to read out every half-typed date: typing 07/04/1776
// announced the usage line and four weekdays on the way.
test("announces the answer for the text typed once typing pauses, or at once on Enter", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await waitFor(page, () => document.getElementById("announcement").textContent === "Monday");
    await typeDate(page, "07/04/1776");
    const typed = await state(page);
    assert.notEqual(typed.announcement, typed.answer);  // not yet: the typing has not paused
    await waitFor(page, () => document.getElementById("announcement").textContent === document.getElementById("answer").value);
    await typeDate(page, "02/29/2001");
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).announcement,
        "Usage: datewheel mm/dd/[year]. 2001 is not a leap year: February 2001 has 28 days.");
    assert.deepEqual(problems, []);
});

test("says what failed when the calendar cannot be loaded, and offers nothing that cannot work",
    { skip: cannot("intercept") }, async () => {
    const notFound = async (page) => {
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            if (request.url().endsWith("/calendar.wasm")) {
                request.respond({ status: 404, body: "" });
            } else {
                request.continue();
            }
        });
    };
    const { page } = await pages.open("index.html#12/25/2000", { fresh: true, beforeLoad: notFound });
    const shown = await page.evaluate(() => ({
        answer: document.getElementById("answer").value,
        fieldDisabled: document.getElementById("date").disabled,
        enabledButtons: [...document.querySelectorAll("button")].filter((button) => !button.disabled).length,
    }));
    assert.deepEqual(shown, {
        answer: "The calendar (calendar.wasm) could not be loaded: the server answered 404.",
        fieldDisabled: true,
        enabledButtons: 0,
    });
});

test("opens with today's date by the browser's clock when the address has none", async () => {
    const format = (now) =>
        `${String(now.getMonth() + 1).padStart(2, "0")}/${String(now.getDate()).padStart(2, "0")}/${now.getFullYear()}`;
    const before = format(new Date());
    const { page, problems } = await pages.open();
    const shown = await state(page);
    assert.ok([before, format(new Date())].includes(shown.field), shown.field);
    assert.notEqual(shown.answer, kUsage);
    assert.equal(shown.selected, String(Number(shown.field.slice(3, 5))));
    assert.equal(shown.today, shown.selected);  // today is marked as today, and picked
    assert.deepEqual(problems, []);
});
