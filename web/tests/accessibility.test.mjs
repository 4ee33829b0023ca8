// Accessibility, as axe-core audits it: no violation of WCAG 2.2 A and AA
// or of axe's best practices, in the light and the dark look, at 320 and
// 1280 px, on opening, with a rejection showing, with the grid focused, and
// with the calendar module missing or damaged.
// Its colour-contrast rule is the contrast check of every piece of text.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { test } from "node:test";

import { brokenSite, openPage, pagesForTests, typeDate, waitFor } from "./browser.mjs";

const pages = pagesForTests();
const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe's violations on the page as it stands, as "rule: target" lines.
async function violations(page) {
    // Evaluated through the browser's protocol, which the page's
    // Content-Security-Policy does not govern.
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
    }));
    return result.violations.flatMap((violation) =>
        violation.nodes.map((node) => `${violation.id}: ${node.target.join(" ")}`));
}

for (const colorScheme of ["light", "dark"]) {
    for (const width of [320, 1280]) {
        test(`${colorScheme} look at ${width} px: no violations on opening, after a rejection, with the grid focused`,
            async () => {
                const { page, problems } = await pages.open("index.html#12/25/2000",
                    { width, height: 900, colorScheme });
                assert.deepEqual(await violations(page), [], "on opening");
                await typeDate(page, "02/29/2001");
                assert.deepEqual(await violations(page), [], "after a rejection");
                await typeDate(page, "12/25/2000");
                await page.focus('#month td[data-day="25"]');
                await page.keyboard.press("ArrowRight");
                assert.deepEqual(await violations(page), [], "with the grid focused");
                assert.deepEqual(problems, []);
            });
    }
}

// axe reported an empty heading when the module could not be loaded: the
// month's title was left empty.
test("no violations when the calendar cannot be loaded", async () => {
    for (const damage of [null, "not a module"]) {
        await pages.withSiteAndBrowser({ site: { site: await brokenSite(damage) } }, async (browser, server) => {
            const { page } = await openPage(browser, server.origin, "index.html#12/25/2000", { answered: false });
            await waitFor(page, () => document.getElementById("date").disabled);
            assert.deepEqual(await violations(page), [], damage === null ? "404" : "damaged");
        });
    }
});
