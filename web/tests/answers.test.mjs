// The date field and its answer: the program's weekday for every date it
// accepts, and its usage line, with a hint beside it, for anything else.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import {
    brokenSite, framesLater, kUsage, openPage, pagesForTests, site, state, typeDate, waitFor, withSiteAndBrowser,
} from "./browser.mjs";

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
        await typeDate(page, text);
        const shown = await state(page);
        assert.equal(shown.field, text);
        assert.equal(shown.answer, kUsage, JSON.stringify(text));
        assert.equal(shown.hintShown, true, JSON.stringify(text));
        assert.equal(shown.hint, hint, JSON.stringify(text));
    }
    // The problem told, on Enter, is the field's error message.
    await page.keyboard.press("Enter");
    await framesLater(page);
    const placed = await page.$eval("#hint", (hint) => ({
        inAnswer: document.getElementById("answer").contains(hint),
        errorOfField: document.getElementById("date").getAttribute("aria-errormessage"),
    }));
    assert.deepEqual(placed, { inAnswer: false, errorOfField: "announcement" });
    assert.deepEqual(problems, []);
});

// The hints used to name the library's first problem only: a minus sign
// typed for the hyphen-minus was told to put "a minus sign in front",
// which it had; a no-break space at the end, that the year has digits
// only; 2000-12-25, that the month runs from 01 to 12.
test("names the real mistake, and offers the text rewritten as a date", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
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
        await typeDate(page, text);
        const shown = await state(page);
        assert.equal(shown.answer, kUsage, JSON.stringify(text));
        assert.equal(shown.hint, hint, JSON.stringify(text));
        const offer = await page.$eval("#suggestion", (box) => (box.hidden ? null : box.textContent.trim()));
        assert.equal(offer, offered === null ? null : `Use ${offered}`, JSON.stringify(text));
    }
    // 05/06/2000 reads both ways, and is a date already: no advice at all.
    await typeDate(page, "05/06/2000");
    assert.deepEqual([(await state(page)).hintShown, await page.$eval("#suggestion", (box) => box.hidden)],
        [false, true]);
    assert.deepEqual(problems, []);
});

test("takes the rewritten date with one click, or by keyboard", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await typeDate(page, "2000-07-04");
    await page.click("#use-suggestion");
    let shown = await state(page);
    assert.deepEqual([shown.field, shown.answer, shown.hintShown], ["07/04/2000", "Tuesday", false]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "date");
    await waitFor(page, () => location.hash === "#07/04/2000");

    await typeDate(page, "25.12.1999");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "use-suggestion");
    await page.keyboard.press("Enter");
    shown = await state(page);
    assert.deepEqual([shown.field, shown.answer], ["12/25/1999", "Saturday"]);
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
// announced the usage line and four weekdays on the way. It also announced
// the weekday of the date the page opened at, heard alone as it loaded; and
// Enter on a date answered announced nothing new, so that it was not heard.
test("announces the answer for the text typed once typing pauses, or at once on Enter, and nothing on opening",
    async () => {
        // A page of its own: WebKit's one window, at the same address but for
        // its fragment, would only follow the fragment.
        const { page, problems } = await pages.open("index.html?opened#12/25/2000");
        // Well past the pause after the page's first answer.
        await waitFor(page, () => performance.now()
            - performance.getEntriesByName("datewheel:first-answer")[0].startTime > 1500);
        assert.equal((await state(page)).announcement, "");
        await typeDate(page, "07/04/1776");
        const typed = await state(page);
        assert.notEqual(typed.announcement, typed.answer);  // not yet: the typing has not paused
        await waitFor(page, () => document.getElementById("announcement").textContent.trim()
            === document.getElementById("answer").value);
        // Enter on the date answered: the same answer again, as a new text.
        const before = await page.$eval("#announcement", (region) => region.textContent);
        await page.keyboard.press("Enter");
        await framesLater(page);
        const again = await page.$eval("#announcement", (region) => region.textContent);
        assert.notEqual(again, before);
        assert.equal(again.trim(), typed.answer);
        await typeDate(page, "02/29/2001");
        await page.keyboard.press("Enter");
        await framesLater(page);
        // What is wrong comes first; the program's usage line after it.
        assert.equal((await state(page)).announcement,
            `2001 is not a leap year: February 2001 has 28 days. ${kUsage}`);
        assert.deepEqual(problems, []);
    });

// A module that could not be loaded used to leave a technical message in
// 28 px bold, with no advice, and an empty grid whose title was empty too.
for (const [failure, damage, said] of [
    ["answers 404", null, /^The server answered 404 for calendar\.[0-9a-f]{10}\.wasm\./],
    ["is damaged", "not a module", /^The file calendar\.[0-9a-f]{10}\.wasm is damaged\./],
]) {
    test(`says what failed and what to do when the calendar ${failure}, and keeps the page's shape`, async () => {
        await withSiteAndBrowser({ site: { site: await brokenSite(damage) } }, async (browser, server) => {
            const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000",
                { answered: false });
            await waitFor(page, () => document.getElementById("date").disabled);
            const shown = await page.evaluate(() => ({
                title: document.getElementById("month-title").textContent,
                hint: document.getElementById("hint-text").textContent,
                hintShown: !document.getElementById("hint").hidden,
                answer: document.getElementById("answer").value,
                enabledButtons: [...document.querySelectorAll("button")]
                    .filter((button) => !button.disabled && button.closest("[hidden]") === null).length,
                weekdays: document.querySelectorAll("#month th").length,
                gridHeight: document.getElementById("month").getBoundingClientRect().height,
                fontSize: parseFloat(getComputedStyle(document.getElementById("hint")).fontSize),
            }));
            assert.equal(shown.title, "The calendar could not be loaded");
            assert.match(shown.hint, said);
            assert.match(shown.hint, / Reload the page\. If this happens again, the site is incomplete: /);
            assert.deepEqual([shown.hintShown, shown.answer, shown.enabledButtons, shown.weekdays],
                [true, "", 0, 7]);
            assert.ok(shown.gridHeight > 200, `the grid is ${shown.gridHeight} px tall`);
            assert.ok(shown.fontSize < 20, `the message is in ${shown.fontSize} px`);
            // The failed request itself is all that went wrong.
            assert.ok(problems.every((problem) => /calendar\.[0-9a-f]+\.wasm|status of 404/.test(problem)),
                String(problems));
        });
    });
}

// The module `bytes` with a memory that cannot grow past `pages` pages of
// 64 KiB, as a module linked with a maximum (wasm-ld's --max-memory) has,
// or one that the browser can give no more memory.
function withMemoryLimit(bytes, pages) {
    const leb = (value) => {
        const out = [];
        do {
            out.push((value & 0x7f) | (value >= 0x80 ? 0x80 : 0));
            value >>>= 7;
        } while (value > 0);
        return out;
    };
    let at = 8;  // after the magic number and the version
    const read = () => {
        let value = 0;
        for (let shift = 0; ; shift += 7) {
            const byte = bytes[at++];
            value += (byte & 0x7f) * 2 ** shift;
            if (byte < 0x80) {
                return value;
            }
        }
    };
    while (at < bytes.length) {
        const start = at;
        const id = bytes[at++];
        const size = read();
        const end = at + size;
        if (id === 5) {  // the memory section: one memory, its limits
            assert.equal(read(), 1);
            at += 1;  // whether it has a maximum
            const minimum = read();
            const section = [1, 1, ...leb(minimum), ...leb(minimum + pages)];
            return Buffer.concat([bytes.subarray(0, start), Buffer.from([5, ...leb(section.length), ...section]),
                bytes.subarray(end)]);
        }
        at = end;
    }
    throw new Error("the module has no memory section");
}

// A text longer than the module's memory could take was answered as if the
// field were empty: "Type a date as mm/dd/year".
test("says so when a text is too long for the calendar to read", async () => {
    const module = (await readdir(site)).find((file) => file.endsWith(".wasm"));
    const limited = withMemoryLimit(await readFile(path.join(site, module)), 8);
    await withSiteAndBrowser({ site: { site: await brokenSite(limited) } }, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        assert.equal((await state(page)).answer, "Monday");
        // 512 KiB of memory to spare, and a text that takes three times its
        // length in UTF-8 at most: WebKit keeps 524,288 characters of it.
        await page.$eval("#date", (field) => {
            field.value = `12/25/${"0".repeat(1_000_000)}2000`;
            field.dispatchEvent(new Event("input", { bubbles: true }));
        });
        const shown = await state(page);
        assert.deepEqual([shown.answer, shown.hint, shown.invalid], [kUsage,
            "The text is too long to read. Enter a date as mm/dd/year, for example 12/25/2000.", "true"]);
        assert.equal(shown.title, "December 2000");  // the month settled on
        await typeDate(page, "02/29/2000");
        assert.equal((await state(page)).answer, "Tuesday");
        assert.deepEqual(problems, []);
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
