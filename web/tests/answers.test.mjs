// The date field and its answer: the program's weekday for every date it
// accepts, and its usage line, with a hint beside it, for anything else.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";

import {
    brokenSite, framesLater, kUsage, openPage, pagesForTests, site, state, test, typeDate, waitFor,
} from "./browser.mjs";

const pages = pagesForTests();

// The tests of a damaged site serve it themselves, whichever server the
// others take the site from: where DATEWHEEL_ORIGIN names another, they
// are web.answers' own, and have run there.
const ownSite = { skip: process.env.DATEWHEEL_ORIGIN !== undefined
    && "the damaged site is served by the test's own server, as in the run without DATEWHEEL_ORIGIN" };

// One text of each kind, typed: a date, a problem that the library names,
// one that the page's advice names, with the text it offers, the library's
// problem with the page's offer, a text that no offer mends, and an empty
// field. What the page shows and says for every text is reply.test.mjs's,
// in node: here, that the page shows it.
test("shows the weekday of a date, and for anything else the usage line with its hint and offer", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const texts = [
        ["12/31/-1", "Saturday", null, null],
        ["02/29/2001", kUsage, "2001 is not a leap year: February 2001 has 28 days.", null],
        ["2000-12-25", kUsage, "That looks like December 25, 2000, written with the year first. Here the month must "
            + "come first: 12/25/2000.", "Use 12/25/2000"],
        [" 12/25/2000", kUsage, "The date must start with the month: delete the space before it.", "Use 12/25/2000"],
        ["2001-02-29", kUsage, "The month must be from 01 to 12.", null],
        ["", kUsage, "Enter a date as mm/dd/year, for example 12/25/2000.", null],
    ];
    for (const [text, answer, hint, offer] of texts) {
        await typeDate(page, text);
        const shown = await state(page);
        const offered = await page.$eval("#suggestion", (box) => (box.hidden ? null : box.textContent.trim()));
        assert.deepEqual([shown.field, shown.answer, shown.hintShown ? shown.hint : null, offered],
            [text, answer, hint, offer], JSON.stringify(text));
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
        // What is wrong, in the page's words: not the usage line, in English.
        assert.equal((await state(page)).announcement, "2001 is not a leap year: February 2001 has 28 days.");
        assert.deepEqual(problems, []);
    });

// A module that could not be loaded used to leave a technical message in
// 28 px bold, with no advice, and an empty grid whose title was empty too.
for (const [failure, damage, said] of [
    ["answers 404", null, /^The server answered 404 for calendar\.[A-Z2-7]{8}\.wasm\./],
    ["is damaged", "not a module", /^The file calendar\.[A-Z2-7]{8}\.wasm is damaged\./],
]) {
    test(`says what failed and what to do when the calendar ${failure}, and keeps the page's shape`, ownSite, async () => {
        await pages.withSiteAndBrowser({ site: { site: await brokenSite(damage) } }, async (browser, server) => {
            const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000",
                { answered: false });
            await waitFor(page, () => document.getElementById("date").disabled);
            const shown = await page.evaluate(() => ({
                title: document.getElementById("month-title").textContent,
                hint: document.getElementById("hint-text").textContent,
                hintShown: !document.getElementById("hint").hidden,
                answer: document.getElementById("answer").value,
                // The choice of languages, a button too, still works.
                enabledButtons: [...document.querySelectorAll("button:not(#language-choice)")]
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
            assert.ok(problems.every((problem) => /calendar\.[A-Z2-7]+\.wasm|status of 404/.test(problem)),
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
test("says so when a text is too long for the calendar to read", ownSite, async () => {
    const module = (await readdir(site)).find((file) => file.endsWith(".wasm"));
    const limited = withMemoryLimit(await readFile(path.join(site, module)), 8);
    await pages.withSiteAndBrowser({ site: { site: await brokenSite(limited) } }, async (browser, server) => {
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
