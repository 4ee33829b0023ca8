// What a screen reader says, read from the accessibility tree that the
// browser computes (in Chromium, through its protocol: each node's role,
// name and description as assistive technology gets them). Firefox's and
// WebKit's drivers give no such tree: there the same behaviour is checked
// on the attributes that the tree is computed from.
import assert from "node:assert/strict";

import { engine, framesLater, kUsage, pagesForTests, state, test, typeDate } from "./browser.mjs";

const pages = pagesForTests();

// The computed role, name, description and error message of the element
// `selector`, its own text (what a screen reader reads of it where it has
// any: Orca reads a cell's name only where it has none), whether it is a
// live region, and the texts of the polite live regions: from the
// accessibility tree in Chromium, and from the attributes elsewhere.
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
            const textOf = (candidate) => (candidate.ignored ? ""
                : candidate.role?.value === "StaticText" ? candidate.name?.value ?? ""
                    : (candidate.childIds ?? []).map((id) => textOf(byId.get(id))).join(""));
            // The polite live regions, each once, with the text that is spoken.
            const live = nodes.filter((candidate) => candidate.properties?.some((property) =>
                property.name === "live" && property.value.value === "polite")
                && !byId.get(candidate.parentId)?.properties?.some((property) => property.name === "live"));
            const property = (name) => node.properties?.find((candidate) => candidate.name === name)?.value;
            // The element that the error message relation names.
            const [error] = property("errormessage")?.relatedNodes ?? [];
            const errorMessage = error === undefined ? ""
                : await page.evaluate((id) => document.getElementById(id).textContent.replace(/\s+/g, " ").trim(),
                    error.idref);
            return {
                role: node.role?.value,
                name: node.name?.value ?? "",
                description: node.description?.value ?? "",
                errorMessage,
                text: textOf(byId.get(node.nodeId) ?? node),
                isLive: property("live") !== undefined,
                // Without the no-break space that ends an announcement every
                // other time (announce.js).
                live: live.map(textOf).map((text) => text.trim()).filter((text) => text !== ""),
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
        // The text of `node` that is not hidden from screen readers.
        const ownText = (node) => (node.nodeType === Node.TEXT_NODE ? node.data
            : node.getAttribute?.("aria-hidden") === "true" ? "" : [...node.childNodes].map(ownText).join(""));
        return {
            role: element.getAttribute("role") ?? (element.localName === "td" ? "gridcell" : "textbox"),
            name: element.getAttribute("aria-label") ?? textOfIds(element.getAttribute("aria-labelledby"))
                ?? "",
            description: textOfIds(element.getAttribute("aria-describedby")),
            errorMessage: element.getAttribute("aria-invalid") === "true"
                ? textOfIds(element.getAttribute("aria-errormessage")) : "",
            text: element.getAttribute("role") === "none" ? "" : ownText(element).trim(),
            isLive: element.hasAttribute("aria-live") || ["output", "status"].includes(element.getAttribute("role")
                ?? element.localName),
            live: [...document.querySelectorAll('[aria-live="polite"]')].map((region) => region.textContent.trim())
                .filter((text) => text !== ""),
        };
    }, selector);
}

const kFormat = "Write the month and the day with 2 digits each, then the year, for example 12/25/2000. "
    + "Write a year BC with a minus sign: December 25, 1 BC is 12/25/-1.";

// The field kept its hint as its description after the hint was hidden:
// 02/29/2001 mended to 02/28/2001 was still "not a leap year". And its
// description changed with each hint, and Orca read the whole of it again at
// each change, the format with it: at nearly every keystroke.
test("describes the field by its format alone, and by its problem once told, while it has one", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const field = async () => {
        const { description, errorMessage } = await spoken(page, "#date");
        return { description, errorMessage };
    };
    assert.deepEqual(await field(), { description: kFormat, errorMessage: "" });
    // Typed, and not yet told: no message. Read in the same task as the
    // input, so that the page's pause cannot have ended on a slow machine.
    const untold = await page.evaluate(() => {
        const date = document.getElementById("date");
        date.focus();
        date.value = "02/29/2001";
        date.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText" }));
        return date.getAttribute("aria-errormessage");
    });
    assert.equal(untold, null);
    assert.equal((await field()).description, kFormat);
    await page.keyboard.press("Enter");
    await framesLater(page);
    assert.deepEqual(await field(), {
        description: kFormat,
        errorMessage: "2001 is not a leap year: February 2001 has 28 days.",
    });
    await typeDate(page, "02/28/2001");
    assert.deepEqual(await field(), { description: kFormat, errorMessage: "" });
    // An offer of a rewritten date: its problem says the date to take.
    await typeDate(page, "2001-02-28");
    await page.keyboard.press("Enter");
    await framesLater(page);
    const offered = await field();
    assert.equal(offered.description, kFormat);
    assert.match(offered.errorMessage, / 02\/28\/2001\.$/);
    assert.deepEqual(problems, []);
});

// The answer shown, an <output>, was a live region to Orca even with
// aria-live="off": the announcement of its text after it was taken for a
// repeat and never heard.
test("keeps the answer shown out of the live regions", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await typeDate(page, "12/26/2000");
    assert.equal((await state(page)).answer, "Tuesday");
    assert.equal((await spoken(page, "#answer")).isLive, false);
    // Typed, and not yet paused: nothing of it is told.
    assert.ok(!(await spoken(page, "#date")).live.includes("Tuesday"));
    assert.deepEqual(problems, []);
});

// A day was named by its whole date, but its text was its number, which is
// what Orca read ("25."); and the day picked was told by aria-selected,
// which Orca does not say.
test("names each day by its whole date, the day picked as picked, with no text of its own", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const day = async (number) => {
        const { role, name, text } = await spoken(page, `#month td[data-day="${number}"]`);
        return { role, name, text };
    };
    assert.deepEqual(await day(25), { role: "gridcell", name: "Monday, December 25, 2000, selected", text: "" });
    assert.deepEqual(await day(26), { role: "gridcell", name: "Tuesday, December 26, 2000", text: "" });
    await typeDate(page, "01/01/-1");
    assert.equal((await spoken(page, '#month td[data-day="1"]')).name, "Friday, January 1, 1 BC, selected");
    assert.equal((await spoken(page, '#month td[data-day="2"]')).name, "Saturday, January 2, 1 BC");
    assert.deepEqual(problems, []);
});

// A month turned by the grid's keys or buttons was never announced: the
// title was not live, and each day was named by its number alone. Then,
// with the focus in the grid, the month was heard twice: in the name of the
// day the focus moved to, and announced after it.
test("announces each month that the grid's buttons turn to; a key in the grid names it by the day it moves to", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    const focused = () => page.evaluate(() => document.activeElement.getAttribute("aria-label"));
    await page.focus('#month td[data-day="25"]');
    await page.keyboard.press("PageDown");
    await framesLater(page);
    assert.equal(await focused(), "Thursday, January 25, 2001");
    assert.ok(!(await spoken(page, "#date")).live.includes("January 2001"));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");  // from January 25 back across the month's start
    await framesLater(page);
    assert.equal(await focused(), "Thursday, December 28, 2000");
    assert.ok(!(await spoken(page, "#date")).live.includes("December 2000"));
    await page.click("#next-year");
    await framesLater(page);
    assert.ok((await spoken(page, "#date")).live.includes("December 2001"));
    await page.click("#previous-month");
    await framesLater(page);
    assert.ok((await spoken(page, "#date")).live.includes("November 2001"));
    assert.deepEqual(problems, []);
});

// The spoken answer to a rejection used to begin with the usage line, and
// then to end with it: English in every language, and saying that the year
// may be left out.
test("tells a rejection by what is wrong, without the usage line", async () => {
    const { page, problems } = await pages.open("index.html#12/25/2000");
    await typeDate(page, "12/25/1000000000");
    await page.keyboard.press("Enter");
    await framesLater(page);
    const { live } = await spoken(page, "#date");
    assert.ok(live.includes("The year must be 999,999,999 or earlier."), String(live));
    assert.equal((await state(page)).answer, kUsage);
    assert.deepEqual(problems, []);
});
