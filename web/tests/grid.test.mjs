// The month grid: a wall calendar of the date's month, Sunday first, with
// the date's cell marked; steps from year -1 to year 1 with no year 0, and
// stops at both ends of the calendar; a click on a day picks it.
import assert from "node:assert/strict";

import { pagesForTests, state, test, typeDate } from "./browser.mjs";

const pages = pagesForTests();

// The grid as rows of 7 cells ("" for the empty ones), the days selected,
// and which step buttons can be pressed.
function grid(page) {
    return page.evaluate(() => ({
        title: document.getElementById("month-title").textContent,
        rows: [...document.querySelectorAll("#month tbody tr")].map((row) =>
            [...row.cells].map((cell) => cell.textContent)),
        selected: [...document.querySelectorAll("#month td[data-picked]")].map((cell) => cell.textContent),
        enabled: ["previous-year", "previous-month", "next-month", "next-year"].filter(
            (id) => !document.getElementById(id).disabled),
    }));
}

// The column (0 = Sunday) of `day`, and the number of days, of a grid.
const columnOf = (shown, day) => shown.rows.find((row) => row.includes(String(day))).indexOf(String(day));
const daysIn = (shown) => shown.rows.flat().filter((cell) => cell !== "").length;

test("shows the month as a wall calendar, Sunday first, with the date marked", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const shown = await grid(page);
    assert.equal(shown.title, "December 2000");
    assert.deepEqual(shown.rows, [
        ["", "", "", "", "", "1", "2"],
        ["3", "4", "5", "6", "7", "8", "9"],
        ["10", "11", "12", "13", "14", "15", "16"],
        ["17", "18", "19", "20", "21", "22", "23"],
        ["24", "25", "26", "27", "28", "29", "30"],
        ["31", "", "", "", "", "", ""],
    ]);
    assert.deepEqual(shown.selected, ["25"]);
    const headers = await page.$$eval("#month th", (cells) => cells.map((cell) => cell.abbr));
    assert.deepEqual(headers, ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]);
    assert.deepEqual(problems, []);
});

test("has the months of the four-year rule: 29 days in February 1900 and of year -1", async () => {
    for (const [address, days] of [["#02/01/1900", 29], ["#02/01/1901", 28], ["#02/01/-1", 29], ["#02/01/-4", 28]]) {
        const { page } = await pages.open(`index.html${address}`);
        assert.equal(daysIn(await grid(page)), days, address);
        await page.close();
    }
});

test("turns to the month and year of a text whose day does not exist", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    // The text passes through 02/29/200, a date, on its way to 02/29/2001,
    // which is not one: the grid used to stay on February 200.
    await typeDate(page, "02/29/2001");
    let shown = await grid(page);
    assert.equal(shown.title, "February 2001");
    assert.deepEqual(shown.selected, []);
    assert.equal(daysIn(shown), 28);
    // Where the month or the year cannot be read, the grid shows the month
    // of the date last settled on: here, the one the page opened with.
    for (const text of ["hello", "13/01/2000", "02/29/0"]) {
        await typeDate(page, text);
        assert.equal((await grid(page)).title, "December 2000", text);
    }
    await typeDate(page, "04/31/-5");
    shown = await grid(page);
    assert.equal(shown.title, "April 5 BC (-5)");
    assert.deepEqual(shown.selected, []);
    assert.deepEqual(problems, []);
});

// The grid used to follow the last prefix of the text that named a month
// and a year: 12/25/1000000000, typed, left it on December 100,000,000,
// pasted, on the month before; 12/25/2,000 typed showed December 2 AD.
test("shows the same month for a text typed or pasted, and never a year the text does not name", async () => {
    const { page, problems } = await pages.open("index.html#07/04/1976");
    for (const text of ["12/25/1000000000", "12/25/2,000", "12/25/2000x"]) {
        await typeDate(page, text);
        const typed = (await grid(page)).title;
        await typeDate(page, "");
        await page.$eval("#date", (field, pasted) => {
            field.value = pasted;
            field.dispatchEvent(new Event("input", { bubbles: true }));
        }, text);
        const pasted = (await grid(page)).title;
        assert.deepEqual([typed, pasted], ["July 1976", "July 1976"], text);
    }
    // A date entered with Enter is settled on: from then on its month.
    await typeDate(page, "03/15/2024");
    await page.keyboard.press("Enter");
    await typeDate(page, "03/15/20244x");
    assert.equal((await grid(page)).title, "March 2024");
    assert.deepEqual(problems, []);
});

test("steps from December of year -1 to January of year 1, with no year 0", async () => {
    const { page, problems } = await pages.open("index.html#12/31/-1");
    let shown = await grid(page);
    assert.equal(shown.title, "December 1 BC (-1)");
    assert.equal(columnOf(shown, 31), 6);  // a Saturday
    assert.deepEqual(shown.selected, ["31"]);

    await page.click("#next-month");
    shown = await grid(page);
    assert.equal(shown.title, "January 1 AD");
    assert.equal(columnOf(shown, 1), 0);  // the Sunday after it
    assert.deepEqual(shown.selected, []);
    assert.equal((await state(page)).field, "12/31/-1");  // stepping only turns the page

    await page.click("#previous-year");
    assert.equal((await grid(page)).title, "January 1 BC (-1)");
    await page.click("#next-year");
    assert.equal((await grid(page)).title, "January 1 AD");
    await page.click("#previous-month");
    assert.equal((await grid(page)).title, "December 1 BC (-1)");
    assert.deepEqual((await grid(page)).selected, ["31"]);
    assert.deepEqual(problems, []);
});

test("stops at January of -999,999,999 and December of 999,999,999", async () => {
    const ends = [
        ["#01/01/-999999999", "January 999,999,999 BC (-999,999,999)", 4, ["next-month", "next-year"]],  // a Thursday
        ["#12/31/999999999", "December 999,999,999", 1, ["previous-year", "previous-month"]],  // a Monday
    ];
    for (const [address, title, column, enabled] of ends) {
        const { page, problems } = await pages.open(`index.html${address}`);
        const shown = await grid(page);
        assert.equal(shown.title, title);
        assert.equal(columnOf(shown, address.slice(4, 6) === "01" ? 1 : 31), column);
        assert.deepEqual(shown.enabled, enabled);
        await page.click(enabled[0] === "next-month" ? "#previous-month" : "#next-month");  // disabled: nothing
        assert.equal((await grid(page)).title, title);
        assert.deepEqual(problems, []);
        await page.close();
    }
    // One step in from the end, the year buttons stop as the month buttons do.
    const { page } = await pages.open("index.html#06/15/-999999998");
    await page.click("#previous-year");
    assert.equal((await grid(page)).title, "June 999,999,999 BC (-999,999,999)");
    assert.deepEqual((await grid(page)).enabled, ["previous-month", "next-month", "next-year"]);
});

// A button that disabled itself used to drop the focus on the page's body.
test("moves the focus into the grid when a step button reaches the end", async () => {
    for (const [address, button] of [
        ["#06/15/999999998", "next-year"],
        ["#06/15/-999999998", "previous-year"],
        ["#11/15/999999999", "next-month"],
        ["#02/15/-999999999", "previous-month"],
    ]) {
        const { page, problems } = await pages.open(`index.html${address}`);
        await page.focus(`#${button}`);
        await page.keyboard.press("Enter");
        const focus = await page.evaluate(() => ({
            disabled: document.activeElement.disabled ?? false,
            day: document.activeElement.dataset?.day ?? null,
        }));
        assert.deepEqual(focus, { disabled: false, day: "15" }, button);
        assert.deepEqual(problems, []);
        await page.close();
    }
});

test("picks the date of a day that is clicked", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await page.click("#next-month");
    await page.click('#month td[data-day="1"]');
    const shown = await state(page);
    assert.equal(shown.field, "01/01/2001");
    assert.equal(shown.answer, "Monday");
    assert.equal(shown.hash, "#01/01/2001");
    assert.deepEqual((await grid(page)).selected, ["1"]);
    // An empty cell picks nothing.
    await page.click("#month tbody tr:first-child td:first-child");
    assert.equal((await state(page)).field, "01/01/2001");
    assert.deepEqual(problems, []);
});

// Each key drew the grid's body anew, so that a screen reader met cells
// removed and added, the focused one among them, and read old days first.
test("draws each month into the same cells, the focus moving from one cell to the next", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await page.focus('#month td[data-day="25"]');
    await page.evaluate(() => {
        window.testGrid = { cells: [...document.querySelectorAll("#month td")], focusLost: 0 };
        document.getElementById("month").addEventListener("focusout", (event) => {
            window.testGrid.focusLost += event.relatedTarget === null ? 1 : 0;
        });
    });
    for (const key of ["ArrowDown", "PageDown", "ArrowUp"]) {  // to January 1, February 1, January 25
        await page.keyboard.press(key);
    }
    const after = await page.evaluate(() => ({
        title: document.getElementById("month-title").textContent,
        focused: document.activeElement.getAttribute("aria-label"),
        sameCells: [...document.querySelectorAll("#month td")].every((cell, index) => cell === window.testGrid.cells[index]),
        focusLost: window.testGrid.focusLost,
    }));
    assert.deepEqual(after, { title: "January 2001", focused: "Thursday, January 25, 2001", sameCells: true, focusLost: 0 });
    assert.deepEqual(problems, []);
});
