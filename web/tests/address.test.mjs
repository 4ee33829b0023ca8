// The address carries the date: it opens the page on that date, follows
// typing, and Back and Forward step through the dates before.
import assert from "node:assert/strict";

import { kUsage, pagesForTests, state, test, typeDate, waitFor, waitWithin } from "./browser.mjs";

const pages = pagesForTests();

test("opens with the date of the address", async () => {
    for (const [address, field, answer] of [
        ["index.html#12/25/2000", "12/25/2000", "Monday"],
        ["index.html#12/31/-1", "12/31/-1", "Saturday"],
        ["index.html#12%2F25%2F-1", "12/25/-1", "Sunday"],  // written out by some other page
        ["index.html#02/29/2001", "02/29/2001", kUsage],
        ["index.html#100%", "100%", kUsage],  // not an escape
    ]) {
        const { page, problems } = await pages.open(address);
        const shown = await state(page);
        assert.equal(shown.field, field, address);
        assert.equal(shown.answer, answer, address);
        assert.deepEqual(problems, []);
        await page.close();
    }
});

test("typing updates the address; Back and Forward step through the dates", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await typeDate(page, "01/01/2000");
    // The address follows once typing pauses.
    await waitFor(page, () => location.hash === "#01/01/2000");
    await page.keyboard.press("Enter");
    await page.click('#month td[data-day="15"]');
    let shown = await state(page);
    assert.equal(shown.hash, "#01/15/2000");
    assert.equal(shown.field, "01/15/2000");
    assert.equal(shown.answer, "Saturday");

    // Each finished date is a step of its own; the keystrokes in between are not.
    const steps = [
        ["#01/01/2000", "Saturday"],
        ["#12/25/2000", "Monday"],
    ];
    for (const [hash, answer] of steps) {
        await page.goBack();
        shown = await state(page);
        assert.equal(shown.hash, hash);
        assert.equal(shown.field, hash.slice(1));
        assert.equal(shown.answer, answer);
    }
    await page.goForward();
    shown = await state(page);
    assert.equal(shown.field, "01/01/2000");
    assert.equal(shown.answer, "Saturday");
    assert.equal(shown.title, "January 2000");

    // Typing after Back starts a new step from there.
    await typeDate(page, "07/04/1976");
    await page.goBack();
    assert.equal((await state(page)).field, "01/01/2000");
    assert.deepEqual(problems, []);
});

test("keeps any text in the address, and gives it back unchanged", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const text = "12/25/2000 #%? \u00e9\uFF11";
    await typeDate(page, text);
    await page.keyboard.press("Enter");  // the address follows at once
    const address = await page.evaluate(() => location.href);
    const { page: reopened } = await pages.open(address.slice(address.indexOf("index.html")));
    assert.equal((await state(reopened)).field, text);
    assert.deepEqual(problems, []);
});

// A pasted megabyte used to freeze the tab for seconds, most of it spent
// writing the address.
test("answers a text of a million characters, and leaves it out of the address", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const kept = await page.$eval("#date", (field) => {
        const text = `12/25/${"0".repeat(1_000_000)}2000`;
        field.value = text;
        field.dispatchEvent(new Event("input", { bubbles: true }));
        return field.value === text;
    });
    const shown = await state(page);
    // WebKit keeps at most 524,288 characters in a field, which cuts the
    // year off; the answer is then the program's for what the field holds.
    assert.equal(shown.answer, kept ? "Monday" : kUsage);
    assert.equal(shown.hash, "");
    await page.$eval("#date", (field) => {
        field.value = "x".repeat(1_000_000);
        field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.equal((await state(page)).answer, kUsage);
    assert.deepEqual(problems, []);
});

// Picking the day that was already picked added a history entry each time,
// so that Back seemed to do nothing.
test("adds no step to the history for the day that is already picked", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const length = await page.evaluate(() => history.length);
    await page.click('#month td[data-day="25"]');
    await page.click('#month td[data-day="25"]');
    assert.equal(await page.evaluate(() => history.length), length);
    await page.click('#month td[data-day="26"]');
    await page.click('#month td[data-day="26"]');
    assert.equal(await page.evaluate(() => history.length), length + 1);
    await page.goBack();
    assert.equal((await state(page)).field, "12/25/2000");
    assert.deepEqual(problems, []);
});

// WebKit refuses a page's 101st change of its address within 10 seconds.
// After a run of fast picks the address stopped following the field, and a
// date entered then was never recorded.
test("brings the address back in step once the browser allows it again", async () => {
    const { page, problems } = await pages.open("index.html#05/01/2001");
    // 120 picks at once: more than WebKit allows, fewer than the others'
    // limits (200 changes in 10 seconds), which they would warn about.
    await page.evaluate(() => {
        for (let i = 0; i < 120; ++i) {
            document.querySelector(`#month td[data-day="${i % 2 === 0 ? 24 : 4}"]`).click();
        }
    });
    assert.equal((await state(page)).field, "05/04/2001");
    await waitWithin(15_000, page, () => location.hash === "#05/04/2001");
    await typeDate(page, "07/20/1969");
    await page.keyboard.press("Enter");
    await waitWithin(15_000, page, () => location.hash === "#07/20/1969");
    assert.deepEqual(problems, []);
});
