// How the page looks and what it weighs: a contrast of at least 4.5:1 for
// all text in the light and the dark look, usable at 320 px, a polite live
// region, and the whole site within 50 KiB. Saves a screenshot of each look
// at 320 and 1280 px in DATEWHEEL_SCREENSHOTS, for a person to look at.
import assert from "node:assert/strict";
import { readdir, stat } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { pagesForTests, site, typeDate } from "./browser.mjs";

const pages = pagesForTests();

// Every piece of text on the page whose contrast with what lies behind it is
// below 4.5:1, by the formula of WCAG 2. Disabled buttons are exempt, as
// WCAG exempts inactive controls.
function lowContrast(page) {
    return page.evaluate(() => {
        const channels = (color) => color.match(/[\d.]+/g).map(Number);
        const luminance = (color) => {
            const [r, g, b] = channels(color).map((value) => {
                const c = value / 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const backgroundOf = (element) => {
            for (let e = element; e; e = e.parentElement) {
                const background = getComputedStyle(e).backgroundColor;
                if (channels(background)[3] !== 0) {
                    return background;
                }
            }
            return "rgb(255, 255, 255)";
        };
        const low = [];
        for (const element of document.body.querySelectorAll("*")) {
            const ownText = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim());
            const visible = element.offsetParent !== null || element.tagName === "BODY";
            if (!(ownText || element.tagName === "INPUT") || !visible || element.closest(":disabled, noscript")) {
                continue;
            }
            const [a, b] = [luminance(getComputedStyle(element).color), luminance(backgroundOf(element))];
            const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
            if (ratio < 4.5) {
                low.push(`${element.tagName}#${element.id} "${element.textContent.trim().slice(0, 20)}": ${ratio.toFixed(2)}`);
            }
        }
        return low;
    });
}

for (const colorScheme of ["light", "dark"]) {
    for (const width of [320, 1280]) {
        test(`${colorScheme} look at ${width} px: readable, fits, and saved as a screenshot`, async () => {
            const { page, problems } = await pages.open("index.html#12/25/2000",
                { width, height: 900, colorScheme });
            const scheme = await page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches);
            assert.equal(scheme, colorScheme === "dark");
            assert.deepEqual(await lowContrast(page), []);
            // A rejection shows the hint; the date's cell is marked.
            await typeDate(page, "02/29/2001");
            assert.deepEqual(await lowContrast(page), []);
            await typeDate(page, "12/25/2000");
            const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
            assert.ok(fits, `wider than ${width} px`);
            await page.$eval("#date", (field) => field.blur());
            await page.screenshot({
                path: path.join(process.env.DATEWHEEL_SCREENSHOTS ?? ".", `screenshot-${colorScheme}-${width}.png`),
                fullPage: true,
            });
            assert.deepEqual(problems, []);
        });
    }
}

test("has a visible label for the date and a polite live region for the answer", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const found = await page.evaluate(() => {
        const label = document.querySelector('label[for="date"]');
        const answer = document.getElementById("answer");
        return {
            label: label?.textContent.trim(),
            labelShown: label !== null && label.offsetHeight > 0,
            live: answer.getAttribute("aria-live"),
            output: answer.tagName,
        };
    });
    assert.deepEqual(found, { label: "Date (mm/dd/year)", labelShown: true, live: "polite", output: "OUTPUT" });
    assert.deepEqual(problems, []);
});

test("the whole site is its five files, within 50 KiB", async () => {
    const files = (await readdir(site)).sort();
    assert.deepEqual(files, ["calendar.js", "calendar.wasm", "index.html", "page.js", "style.css"]);
    let total = 0;
    for (const file of files) {
        total += (await stat(path.join(site, file))).size;
    }
    console.log(`site: ${total} bytes`);
    assert.ok(total <= 50 * 1024, `${total} bytes`);
});
