// The page by keyboard alone: every control in reach of Tab, a visible
// focus on each, and the grid driven by arrow keys, Page Up and Page Down.
import assert from "node:assert/strict";

import { pagesForTests, state, test } from "./browser.mjs";
import { faultsOfTodayAndFocus, looksOfTodayAndFocus } from "./pixels.mjs";

const pages = pagesForTests();

// What has the focus, and whether it is shown: an outline of at least 2 px.
function focused(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        const style = getComputedStyle(element);
        return {
            id: element.dataset.day ? `day ${element.dataset.day}` : element.id || element.tagName,
            visible: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2,
        };
    });
}

async function tab(page, shift = false) {
    if (shift) {
        await page.keyboard.down("Shift");
    }
    await page.keyboard.press("Tab");
    if (shift) {
        await page.keyboard.up("Shift");
    }
    return focused(page);
}

test("reaches every control with Tab, each with a visible focus", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const order = [];
    for (let i = 0; i < 7; ++i) {
        const now = await tab(page);
        assert.ok(now.visible, `no visible focus on ${now.id}`);
        order.push(now.id);
    }
    // The choice of language first; the grid is one stop, on the date's day.
    assert.deepEqual(order, ["language-choice", "date", "previous-year", "previous-month", "next-month", "next-year",
        "day 25"]);
    assert.deepEqual(problems, []);
});

test("types a date, turns the month, and picks a day, all by keyboard", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    assert.equal((await tab(page)).id, "language-choice");
    assert.equal((await tab(page)).id, "date");
    await page.keyboard.down("Control");
    await page.keyboard.press("a");
    await page.keyboard.up("Control");
    await page.keyboard.type("02/28/2000");
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).answer, "Monday");

    // The next-month button, by Enter, then back by Space.
    for (let i = 0; i < 3; ++i) {
        await tab(page);
    }
    assert.equal((await focused(page)).id, "next-month");
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).title, "March 2000");
    assert.equal((await tab(page, true)).id, "previous-month");
    await page.keyboard.press(" ");
    assert.equal((await state(page)).title, "February 2000");

    // Into the grid, on the date's day; across the month's end by arrows.
    assert.equal((await tab(page)).id, "next-month");
    assert.equal((await tab(page)).id, "next-year");
    assert.deepEqual(await tab(page), { id: "day 28", visible: true });
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await focused(page), { id: "day 29", visible: true });  // a leap year
    await page.keyboard.press("ArrowRight");
    assert.equal((await focused(page)).id, "day 1");
    assert.equal((await state(page)).title, "March 2000");
    await page.keyboard.press("ArrowUp");
    assert.equal((await focused(page)).id, "day 23");
    assert.equal((await state(page)).title, "February 2000");
    await page.keyboard.press("Home");  // 23 February 2000 is a Wednesday
    assert.equal((await focused(page)).id, "day 20");
    await page.keyboard.press("PageDown");
    assert.equal((await state(page)).title, "March 2000");
    assert.equal((await focused(page)).id, "day 20");
    await page.keyboard.down("Shift");
    await page.keyboard.press("PageUp");
    await page.keyboard.up("Shift");
    assert.equal((await state(page)).title, "March 1999");

    await page.keyboard.press("Enter");
    let shown = await state(page);
    assert.equal(shown.field, "03/20/1999");
    assert.equal(shown.answer, "Saturday");
    assert.equal(shown.selected, "20");
    assert.equal((await focused(page)).id, "day 20");  // the focus stays on the day picked
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press(" ");
    shown = await state(page);
    assert.equal(shown.field, "03/27/1999");
    assert.equal(shown.answer, "Saturday");
    assert.deepEqual(problems, []);
});

test("steps by keyboard from 1 January of year 1 to 31 December of year -1", async () => {
    const { page, problems } = await pages.open("index.html#01/01/1");
    await page.focus('#month td[data-day="1"]');
    await page.keyboard.press("ArrowLeft");
    assert.equal((await focused(page)).id, "day 31");
    assert.equal((await state(page)).title, "December 1 BC (-1)");
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).answer, "Saturday");
    assert.deepEqual(problems, []);
});

// Today and the focused day had rings of one shape, size and place, told
// apart by colour alone. Seen in the pixels drawn: today is a bar under its
// number, the focus a ring around the cell (and forced colours in
// reflow.test.mjs).
test("tells today from the focused day by their shapes: a bar under today's number, a ring around the focus",
    async () => {
        const { page, problems } = await pages.open("index.html", { width: 600, height: 900 });
        // A picked day five days from today, within the month.
        await page.evaluate(() => {
            const today = Number(document.querySelector('#month td[aria-current="date"]').dataset.day);
            document.querySelector(`#month td[data-day="${today >= 15 ? today - 5 : today + 5}"]`).click();
        });
        const looks = await looksOfTodayAndFocus(page);
        assert.deepEqual(faultsOfTodayAndFocus(looks), [], JSON.stringify(looks));
        assert.deepEqual(problems, []);
    });

// At 320 px the open list of languages lay over the date field, and stayed
// open when Tab moved the focus past its last language into the field,
// hiding it (WCAG 2.4.11). It closes when the focus leaves it, and on
// Escape, which gives the focus back to its button.
test("closes the list of languages when the focus leaves it and on Escape, never covering the focus", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000", { width: 320, height: 700 });
    const list = () => page.evaluate(() => {
        const field = document.getElementById("date").getBoundingClientRect();
        const seen = document.elementFromPoint(field.x + field.width / 2, field.y + field.height / 2);
        return {
            open: document.getElementById("language-choice").getAttribute("aria-expanded") === "true"
                && !document.getElementById("language-list").hidden,
            focus: document.activeElement.id || document.activeElement.getAttribute("hreflang"),
            fieldCovered: seen !== document.getElementById("date"),
        };
    });
    assert.equal((await tab(page)).id, "language-choice");
    await page.keyboard.press("Enter");
    const languages = await page.$$eval(".languages a", (links) => links.map((link) => link.hreflang));
    assert.deepEqual(await list(), { open: true, focus: "language-choice", fieldCovered: true });
    for (const lang of languages) {
        assert.equal((await tab(page)).id, "A", `the focus left the list before ${lang}`);
    }
    // Past the last language, into the field.
    assert.deepEqual(await tab(page), { id: "date", visible: true });
    assert.deepEqual(await list(), { open: false, focus: "date", fieldCovered: false });

    // Back to the button, open, into the list, and Escape.
    assert.equal((await tab(page, true)).id, "language-choice");
    await page.keyboard.press("Enter");
    await tab(page);
    assert.deepEqual(await list(), { open: true, focus: languages[0], fieldCovered: true });
    await page.keyboard.press("Escape");
    assert.deepEqual(await list(), { open: false, focus: "language-choice", fieldCovered: false });
    assert.deepEqual(problems, []);
});
