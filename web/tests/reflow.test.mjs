// The page at 320 CSS px, as WCAG 2.2 asks it to reflow (1.4.4, 1.4.10,
// 1.4.12): with its text at 200%, and with the text-spacing styles
// (line height 1.5, letters 0.12 em, words 0.16 em apart, paragraphs 2 em
// apart), nothing scrolls sideways, no text overlaps other text, and no
// text is cut off, in each state a person meets. The page is shown in a
// frame 320 px wide, the same way in every engine (WebKitGTK's window
// cannot be narrower than 447 px). Saves screenshots of each case.
//
// Text at 200% is the root font size doubled, as a browser's text-size
// setting does it: every size on the page is in rem or em or follows from
// them, so the two look alike.
//
// Forced colours (high contrast): the picked day and today stay marked.
// WebKit has no forced-colours mode.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";

import { engine, openPage, waitFor, withSiteAndBrowser } from "./browser.mjs";

const kWidth = 320;
const screenshots = process.env.DATEWHEEL_SCREENSHOTS ?? ".";

// The styles of WCAG's text-spacing check.
const kTextSpacing = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
    word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`;

// Opens the site at `address` in the frame, and waits for its answer.
async function openFramed(browser, origin, address, { colorScheme = "light" } = {}) {
    const { page, problems } = await openPage(browser, origin, `frame.html?width=${kWidth}`,
        { width: kWidth, height: 1000, colorScheme, answered: false });
    await page.evaluate((src) => {
        document.getElementById("frame").src = src;
    }, address);
    await waitFor(page, () => document.getElementById("frame").contentDocument?.getElementById("answer")?.value);
    return { page, problems };
}

// Runs `fn(document)` on the framed page.
const inFrame = (page, fn, ...args) => page.evaluate(
    (source, ...rest) => (0, eval)(`(${source})`)(document.getElementById("frame").contentDocument, ...rest),
    fn.toString(), ...args);

// Applies a case's styles to the framed page: the root's font size and
// extra style rules, through the CSS object model, which the page's
// Content-Security-Policy leaves to scripts.
async function style(page, { fontSize = "", rules = "" }) {
    await inFrame(page, (doc, size, css) => {
        doc.documentElement.style.fontSize = size;
        const sheet = new doc.defaultView.CSSStyleSheet();
        sheet.replaceSync(css);
        doc.adoptedStyleSheets = [sheet];
    }, fontSize, rules);
    // A frame for the layout, and the page's measurements after it; then
    // the frame as tall as the page, for the screenshots.
    await inFrame(page, (doc) => new Promise((done) => doc.defaultView.requestAnimationFrame(() => setTimeout(done, 50))));
    await page.evaluate(() => {
        const frame = document.getElementById("frame");
        frame.style.height = `${frame.contentDocument.documentElement.scrollHeight}px`;
    });
}

// Every way the framed page fails to reflow: sideways scrolling, text that
// overlaps other text, and text outside its element or the frame.
function reflowFaults(page) {
    return inFrame(page, (doc) => {
        const view = doc.defaultView;
        const faults = [];
        const width = doc.documentElement.clientWidth;
        if (doc.documentElement.scrollWidth > width) {
            faults.push(`scrolls sideways: ${doc.documentElement.scrollWidth} px wide in ${width}`);
        }
        const shown = (element) => element.closest(".visually-hidden, [hidden], details:not([open]) > :not(summary)") === null
            && element.getClientRects().length > 0 && view.getComputedStyle(element).visibility !== "hidden";
        const texts = [];
        const walker = doc.createTreeWalker(doc.body, view.NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            const element = node.parentElement;
            if (node.textContent.trim() === "" || !shown(element) || element.closest("noscript, script, style")) {
                continue;
            }
            const range = doc.createRange();
            range.selectNodeContents(node);
            const box = element.getBoundingClientRect();
            const name = `"${node.textContent.trim().slice(0, 30)}"`;
            for (const rect of range.getClientRects()) {
                if (rect.width === 0) {
                    continue;
                }
                texts.push({ name, rect });
                if (rect.left < -1 || rect.right > width + 1) {
                    faults.push(`${name} is cut off by the edge: ${Math.round(rect.left)} to ${Math.round(rect.right)}`);
                }
                if (rect.left < box.left - 1 || rect.right > box.right + 1) {
                    faults.push(`${name} runs out of its <${element.localName}>: ${Math.round(rect.left)} to `
                        + `${Math.round(rect.right)} in ${Math.round(box.left)} to ${Math.round(box.right)}`);
                }
            }
        }
        for (let i = 0; i < texts.length; ++i) {
            for (let j = i + 1; j < texts.length; ++j) {
                const [a, b] = [texts[i].rect, texts[j].rect];
                const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
                const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                if (across > 1 && down > 1) {
                    faults.push(`${texts[i].name} overlaps ${texts[j].name}`);
                }
            }
        }
        return faults;
    });
}

// Replaces the framed field's text, as typing would.
const enter = (page, text) => inFrame(page, (doc, value) => {
    const field = doc.getElementById("date");
    field.value = value;
    field.dispatchEvent(new doc.defaultView.Event("input", { bubbles: true }));
}, text);

const cases = [
    ["text at 200%", { fontSize: "200%" }],
    ["the text-spacing styles", { rules: kTextSpacing }],
    ["text at 200% with the text-spacing styles", { fontSize: "200%", rules: kTextSpacing }],
];

for (const colorScheme of ["light", "dark"]) {
    test(`${colorScheme} look at ${kWidth} px: reflows with ${cases.map(([name]) => name).join(", and with ")}`,
        async () => {
            await withSiteAndBrowser({ browser: { colorScheme } }, async (browser, server) => {
                const { page, problems } = await openFramed(browser, server.origin, "index.html#12/25/2000",
                    { colorScheme });
                for (const [name, styles] of cases) {
                    await style(page, styles);
                    for (const [state, text] of [["a date", "12/25/2000"], ["a rejection", "02/29/2001"],
                        ["an offer", "2000-12-25"], ["the year's end", "12/25/-999999999"]]) {
                        await enter(page, text);
                        await style(page, styles);
                        assert.deepEqual(await reflowFaults(page), [], `${name}, ${state}`);
                    }
                    if (colorScheme === "light" || name === cases[2][0]) {
                        const file = `screenshot-${engine}-${colorScheme}-${kWidth}-${name.replace(/\W+/g, "-")}.png`;
                        await page.screenshot({ path: path.join(screenshots, file), fullPage: true });
                    }
                }
                assert.deepEqual(problems, []);
            });
        });
}

// Texts 40% longer than English, accented: the room that longer languages
// need.
test("reflows at 320 px in the pseudo-language, longer than any", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openFramed(browser, server.origin, "index.html?lang=en-XA#12/25/2000");
        await inFrame(page, (doc) => new Promise((done) => {
            const check = () => (doc.documentElement.classList.contains("translating")
                ? doc.defaultView.setTimeout(check, 50) : done());
            check();
        }));
        for (const [state, text] of [["a date", "12/25/2000"], ["a rejection", "02/29/2001"], ["an offer", "2000-12-25"],
            ["the year's end", "12/25/-999999999"]]) {
            await enter(page, text);
            await style(page, {});
            assert.deepEqual(await reflowFaults(page), [], state);
        }
        await page.screenshot({ path: path.join(screenshots, `screenshot-${engine}-en-XA-${kWidth}-framed.png`),
            fullPage: true });
        assert.deepEqual(problems, []);
    });
});

// Firefox's classic scrollbar takes 12 to 16 px of a 320 px window, and the
// usage line, sized by the window's width, ran 3 px past the field.
test("keeps the usage line within the field beside a classic scrollbar",
    { skip: engine === "webkit" && "WebKitGTK's window is at least 447 px wide (the framed tests cover 320 px)" },
    async () => {
        await withSiteAndBrowser({ browser: { classicScrollbars: true } }, async (browser, server) => {
            const { page, problems } = await openPage(browser, server.origin, "index.html#02/29/2001",
                { width: kWidth, height: 700 });
            const found = await page.evaluate(() => {
                const field = document.getElementById("date").getBoundingClientRect();
                const range = document.createRange();
                range.selectNodeContents(document.getElementById("answer"));
                const lines = [...range.getClientRects()];
                return {
                    scrollbar: window.innerWidth - document.documentElement.clientWidth,
                    past: Math.max(...lines.map((line) => line.right)) - field.right,
                    lines: new Set(lines.map((line) => Math.round(line.top))).size,
                    wide: document.documentElement.scrollWidth > document.documentElement.clientWidth,
                };
            });
            if (engine === "firefox") {
                assert.ok(found.scrollbar > 0, "Firefox shows no classic scrollbar");
            }
            assert.ok(found.past <= 0, `the usage line runs ${found.past} px past the field`);
            assert.deepEqual([found.lines, found.wide], [1, false]);
            assert.deepEqual(problems, []);
        });
    });

// In forced colours the page's own colours give way to the system's, and
// with them its shadows: the picked day was told by its bold text alone,
// and today's ring was gone.
test("marks the picked day and today in forced colours", { skip: engine === "webkit" && "WebKit has no forced-colours mode" },
    async () => {
        await withSiteAndBrowser({ browser: { forcedColors: true } }, async (browser, server) => {
            const { page, problems } = await openPage(browser, server.origin, "index.html",
                { width: 600, height: 1000, forcedColors: true });
            assert.equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
            // Today, the picked day, and a plain day beside them.
            const now = new Date();
            const yesterday = now.getDate() > 1 ? now.getDate() - 1 : 2;
            await page.evaluate((day) => {
                document.querySelector(`#month td[data-day="${day}"]`).click();
            }, yesterday);
            const looks = await page.evaluate((today, picked) => {
                const look = (day) => {
                    const style = getComputedStyle(document.querySelector(`#month td[data-day="${day}"]`));
                    return { background: style.backgroundColor, color: style.color, shadow: style.boxShadow };
                };
                const plain = [today, picked].includes(3) ? (today === 4 || picked === 4 ? 5 : 4) : 3;
                return { today: look(today), picked: look(picked), plain: look(plain) };
            }, now.getDate(), yesterday);
            assert.notEqual(looks.picked.background, looks.plain.background, JSON.stringify(looks));
            assert.notEqual(looks.picked.color, looks.plain.color, JSON.stringify(looks));
            assert.notEqual(looks.today.shadow, "none", JSON.stringify(looks));
            assert.equal(looks.plain.shadow, "none", JSON.stringify(looks));
            await page.screenshot({ path: path.join(screenshots, `screenshot-${engine}-forced-colors.png`) });
            assert.deepEqual(problems, []);
        });
    });
