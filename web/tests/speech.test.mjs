// What a screen reader says, read from the accessibility tree that the
// browser computes (in Chromium, through its protocol: each node's role,
// name and description as assistive technology gets them). Firefox's and
// WebKit's drivers give no such tree: there the same behaviour is checked
// on the attributes that the tree is computed from.
import assert from "node:assert/strict";
import { test } from "node:test";

import { engine, kUsage, pagesForTests, state, typeDate, waitFor } from "./browser.mjs";

const pages = pagesForTests();

// The computed role, name and description of the element `selector`, and
// the texts of the polite live regions: from the accessibility tree in
// Chromium, and from the attributes elsewhere.
async function spoken(page, selector) {
    if (engine === "chromium") {
        const session = await page.createCDPSession();
        try {
            const { result } = await session.send("Runtime.evaluate",
                { expression: `document.querySelector(${JSON.stringify(selector)})` });
            const [node] = (await session.send("Accessibility.getPartialAXTree",
                { objectId: result.objectId, fetchRelatives: false })).nodes;
            const { nodes } = await session.send("Accessibility.getFullAXTree");
            const byId = new Map(nodes.map((candidate) => [candidate.nodeId, candidate]));
            const textOf = (candidate) => (candidate.role?.value === "StaticText" ? candidate.name?.value ?? ""
                : (candidate.childIds ?? []).map((id) => textOf(byId.get(id))).join(""));
            // The polite live regions, each once, with the text that is spoken.
            const live = nodes.filter((candidate) => candidate.properties?.some((property) =>
                property.name === "live" && property.value.value === "polite")
                && !byId.get(candidate.parentId)?.properties?.some((property) => property.name === "live"));
            return {
                role: node.role?.value,
                name: node.name?.value ?? "",
                description: node.description?.value ?? "",
                live: live.map(textOf).filter((text) => text !== ""),
            };
        } finally {
            await session.detach();
        }
    }
    return page.evaluate((target) => {
        const element = document.querySelector(target);
        const textOfIds = (ids) => (ids ?? "").split(" ").filter(Boolean)
            .map((id) => document.getElementById(id)).filter((referenced) => referenced !== null)
            .map((referenced) => referenced.textContent.replace(/\s+/g, " ").trim()).join(" ");
        return {
            role: element.getAttribute("role") ?? (element.localName === "td" ? "gridcell" : "textbox"),
            name: element.getAttribute("aria-label") ?? textOfIds(element.getAttribute("aria-labelledby"))
                ?? "",
            description: textOfIds(element.getAttribute("aria-describedby")),
            live: [...document.querySelectorAll('[aria-live="polite"]')].map((region) => region.textContent)
                .filter((text) => text !== ""),
        };
    }, selector);
}

const kFormat = "Write the month and the day with 2 digits each, then the year, for example 12/25/2000. "
    + "Write a year BC with a minus sign: December 25, 1 BC is 12/25/-1.";

// The field kept its hint as its description after the hint was hidden:
// 02/29/2001 mended to 02/28/2001 was still "not a leap year".
test("describes the field by its problem only while it has one", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    assert.equal((await spoken(page, "#date")).description, kFormat);
    await typeDate(page, "02/29/2001");
    assert.equal((await spoken(page, "#date")).description,
        `${kFormat} Error: 2001 is not a leap year: February 2001 has 28 days.`);
    await typeDate(page, "02/28/2001");
    assert.equal((await spoken(page, "#date")).description, kFormat);
    // An offer of a rewritten date describes the field too, with its button.
    await typeDate(page, "2001-02-28");
    assert.match((await spoken(page, "#date")).description, / Use 02\/28\/2001$/);
    assert.deepEqual(problems, []);
});

test("names each day by its whole date", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    assert.deepEqual(await spoken(page, '#month td[data-day="25"]').then(({ role, name }) => ({ role, name })),
        { role: "gridcell", name: "Monday, December 25, 2000" });
    await typeDate(page, "01/01/-1");
    assert.equal((await spoken(page, '#month td[data-day="1"]')).name, "Friday, January 1, 1 BC");
    assert.deepEqual(problems, []);
});

// A month turned by the grid's keys or buttons was never announced: the
// title was not live, and each day was named by its number alone.
test("announces each month that the grid turns to", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await waitFor(page, () => document.getElementById("announcement").textContent === "Monday");
    await page.focus('#month td[data-day="25"]');
    await page.keyboard.press("PageDown");
    assert.ok((await spoken(page, "#date")).live.includes("January 2001"));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");  // from January 25 back across the month's start
    assert.ok((await spoken(page, "#date")).live.includes("December 2000"));
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
        "Thursday, December 28, 2000");
    await page.click("#next-year");
    assert.ok((await spoken(page, "#date")).live.includes("December 2001"));
    assert.deepEqual(problems, []);
});

// The spoken answer to a rejection used to begin with the usage line.
test("tells a rejection by what is wrong first", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await typeDate(page, "12/25/1000000000");
    await page.keyboard.press("Enter");
    const { live } = await spoken(page, "#date");
    assert.ok(live.includes(`The year must be 999,999,999 or earlier. ${kUsage}`), String(live));
    assert.equal((await state(page)).answer, kUsage);
    assert.deepEqual(problems, []);
});
