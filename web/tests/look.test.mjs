// How the page looks: the light and the dark look usable at 320 px (the
// contrast of its text is axe's to check, in accessibility.test.mjs), no
// layout shift, a polite live region, and the site's files named by their
// contents. Saves screenshots of each look
// at 320 and 1280 px, of a date and of a rejection, in
// DATEWHEEL_SCREENSHOTS, for a person to look at.
import assert from "node:assert/strict";
import { readdir, stat } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { pagesForTests, site, typeDate } from "./browser.mjs";

const pages = pagesForTests();

for (const colorScheme of ["light", "dark"]) {
    for (const width of [320, 1280]) {
        test(`${colorScheme} look at ${width} px: fits, and saved as a screenshot`, async () => {
            const { page, problems } = await pages.open("index.html#12/25/2000",
                { width, height: 900, colorScheme });
            const scheme = await page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches);
            assert.equal(scheme, colorScheme === "dark");
            const fits = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
            assert.ok(await fits(), `wider than ${width} px`);
            await page.$eval("#date", (field) => field.blur());
            await page.screenshot({
                path: path.join(process.env.DATEWHEEL_SCREENSHOTS ?? ".", `screenshot-${colorScheme}-${width}.png`),
                fullPage: true,
            });
            // A rejection shows the usage line and the hint, and the grid
            // its month with no day picked.
            await typeDate(page, "02/29/2001");
            assert.ok(await fits(), `wider than ${width} px with a rejection`);
            await page.$eval("#date", (field) => field.blur());
            await page.screenshot({
                path: path.join(process.env.DATEWHEEL_SCREENSHOTS ?? ".",
                    `screenshot-${colorScheme}-${width}-rejected.png`),
                fullPage: true,
            });
            assert.deepEqual(problems, []);
        });
    }
}

test("has a visible label for the date and a polite live region for what is announced", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const found = await page.evaluate(() => {
        const label = document.querySelector('label[for="date"]');
        const answer = document.getElementById("answer");
        return {
            label: label?.textContent.trim(),
            labelShown: label !== null && label.offsetHeight > 0,
            answerLive: answer.getAttribute("aria-live"),
            answerRole: answer.getAttribute("role"),
            output: answer.tagName,
            announcementLive: document.getElementById("announcement").getAttribute("aria-live"),
        };
    });
    // The answer follows each keystroke on screen; screen readers hear the
    // announcement, which waits for the typing to pause. The answer is no
    // live region at all: an output is one by its role, even with
    // aria-live="off", to Orca.
    assert.deepEqual(found, {
        label: "Date (mm/dd/year)",
        labelShown: true,
        answerLive: null,
        answerRole: "none",
        output: "OUTPUT",
        announcementLive: "polite",
    });
    assert.deepEqual(problems, []);
});

// The grid used to be empty until the module arrived and then push the page
// down by about 294 px.
test("keeps its layout while it loads: no layout shift", async () => {
    for (const width of [320, 1280]) {
        const { page, problems } = await pages.open("index.html#12/25/2000", { width, height: 900 });
        const shift = await page.evaluate(() => new Promise((resolve) => {
            let total = 0;
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    total += entry.value;
                }
            }).observe({ type: "layout-shift", buffered: true });
            requestAnimationFrame(() => setTimeout(() => resolve(total), 100));
        }));
        assert.ok(shift < 0.01, `cumulative layout shift ${shift} at ${width} px`);
        assert.deepEqual(problems, []);
        await page.close();
    }
});

test("keeps the usage line on one line at 320 px", async () => {
    const { page, problems } = await pages.open("index.html#02/29/2001", { width: 320, height: 900 });
    const lines = await page.$eval("#answer", (answer) => {
        const range = document.createRange();
        range.selectNodeContents(answer);
        return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
    });
    assert.equal(lines, 1);
    assert.deepEqual(problems, []);
});

// Named by their contents, every file but the page, its worker and its
// manifest can be served as immutable; see release.test.mjs.
test("names each file of the site by its contents, but the page, its worker and its manifest", async () => {
    const files = (await readdir(site)).sort();
    const fixed = ["index.html", "manifest.webmanifest", "sw.js"];
    assert.deepEqual(files.filter((file) => fixed.includes(file)), fixed);
    for (const file of files.filter((name) => !fixed.includes(name))) {
        assert.match(file, /^[a-z]+(-[a-zA-Z-]+)?\.[A-Z2-7]{8}\.(js|wasm|svg|json)$/);
    }
    let total = 0;
    for (const file of files) {
        total += (await stat(path.join(site, file))).size;
    }
    console.log(`site: ${files.length} files, ${total} bytes`);
});
