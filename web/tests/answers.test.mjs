// The date field and its answer: the program's weekday for every date it
// accepts, and its usage line, with a hint beside it, for anything else.
import assert from "node:assert/strict";
import { test } from "node:test";

import { kUsage, pagesForTests, state, typeDate } from "./browser.mjs";

const pages = pagesForTests();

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

test("answers anything else with the usage line, and a hint outside the answer", async () => {
    const { page, problems } = await pages.open();
    const rejections = [
        "02/29/2001",  // not a leap year
        "02/29/-2",
        "1/1/1",       // one-digit month and day
        "12/25/",      // no year
        "12/25/-0",    // there is no year 0
        "12/25/0000",
        "12/25/1000000000",
        "13/01/2000",
        "12/25/2000 ",
        "\uFF11\uFF12/25/2000",  // full-width digits
        "12/25/\u22121",         // a minus sign, not a hyphen-minus
        "",
    ];
    for (const text of rejections) {
        await typeDate(page, text);
        const shown = await state(page);
        assert.equal(shown.field, text);
        assert.equal(shown.answer, kUsage, JSON.stringify(text));
        assert.equal(shown.hintShown, true, JSON.stringify(text));
    }
    const hint = await page.$eval("#hint", (hint) => ({
        inAnswer: document.getElementById("answer").contains(hint),
        text: hint.textContent,
    }));
    assert.equal(hint.inAnswer, false);
    assert.match(hint.text, /year is not 0/);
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

test("opens with today's date by the browser's clock when the address has none", async () => {
    const format = (now) =>
        `${String(now.getMonth() + 1).padStart(2, "0")}/${String(now.getDate()).padStart(2, "0")}/${now.getFullYear()}`;
    const before = format(new Date());
    const { page, problems } = await pages.open();
    const shown = await state(page);
    assert.ok([before, format(new Date())].includes(shown.field), shown.field);
    assert.notEqual(shown.answer, kUsage);
    assert.equal(shown.current, String(Number(shown.field.slice(3, 5))));
    assert.deepEqual(problems, []);
});
