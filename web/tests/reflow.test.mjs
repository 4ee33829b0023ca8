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
import { readdir } from "node:fs/promises";
import path from "node:path";

import { browsersForTests, engine, openPage, test, waitFor } from "./browser.mjs";
import { faultsOfTodayAndFocus, looksOfTodayAndFocus } from "./pixels.mjs";

const { withSiteAndBrowser } = browsersForTests();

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
    // The frame that lays the page out, with the page's measurements after
    // that layout (its ResizeObserver's), done by the next frame's start;
    // then the frame as tall as the page, for the screenshots.
    await inFrame(page, (doc) => new Promise((done) => doc.defaultView.requestAnimationFrame(() =>
        doc.defaultView.requestAnimationFrame(done))));
    await page.evaluate(() => {
        const frame = document.getElementById("frame");
        frame.style.height = `${frame.contentDocument.documentElement.scrollHeight}px`;
    });
}

// Every way the framed page fails to reflow: sideways scrolling, text that
// overlaps other text or runs into the text of a neighbouring box (the day
// numbers "11121314"), text outside its element or the frame, and a word
// broken across lines ("datewh/eel", "Thursda/y", the digits of "10" stacked,
// "(mm/dd/year" and ")"). A line may end within a run of letters only where
// the rules of line breaking let it: after a slash or a dash that a letter
// follows ("mm/dd/" and "year)"), and before or after a Chinese or Japanese
// character or punctuation mark ("2/桁", "；/Page"), and after a zero-width
// space, which a catalog puts where a long word may break. The text is walked by
// its graphemes, so that a vowel sign of Devanagari counts with its letter.
function reflowFaults(page) {
    return inFrame(page, (doc) => {
        const view = doc.defaultView;
        const kIdeographic = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\u3000-\u303f\uff00-\uffef]/u;
        const faults = [];
        // The runs of `node`'s text that end a line where no line may end,
        // each with a slash where it is broken.
        const brokenWords = (node) => {
            const broken = [];
            const lineOf = (start, end) => {
                const range = doc.createRange();
                range.setStart(node, start);
                range.setEnd(node, end);
                return [...range.getClientRects()].filter((rect) => rect.width > 0);
            };
            for (const { 0: word, index } of node.textContent.matchAll(/\S+/g)) {
                const rects = lineOf(index, index + word.length);
                if (rects.every((rect) => Math.abs(rect.top - rects[0].top) < rect.height / 2)) {
                    continue;
                }
                // Each grapheme's line, and the places where it changes.
                const chars = [...new view.Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(word)]
                    .map(({ segment }) => segment);
                let offset = index;
                let previous = null;
                let shown = "";
                let faulty = false;
                for (const [i, char] of chars.entries()) {
                    const [rect] = lineOf(offset, offset + char.length);
                    offset += char.length;
                    if (rect === undefined) {
                        shown += char;
                        continue;
                    }
                    if (previous !== null && Math.abs(rect.top - previous.top) >= rect.height / 2) {
                        const allowed = (/[/\-\u2010\u2013\u2014]/.test(chars[i - 1]) && !/\d/.test(char))
                            || chars[i - 1] === "\u200b"
                            || kIdeographic.test(chars[i - 1]) || kIdeographic.test(char);
                        faulty ||= !allowed;
                        shown += "/";
                    }
                    shown += char;
                    previous = rect;
                }
                if (faulty) {
                    broken.push(shown);
                }
            }
            return broken;
        };
        // The box whose line a text is laid out in.
        const blockOf = (element) => {
            let box = element;
            while (box.parentElement !== null && view.getComputedStyle(box).display === "inline") {
                box = box.parentElement;
            }
            return box;
        };
        const width = doc.documentElement.clientWidth;
        if (doc.documentElement.scrollWidth > width) {
            faults.push(`scrolls sideways: ${doc.documentElement.scrollWidth} px wide in ${width}`);
        }
        const shown = (element) => element.closest(".visually-hidden, [hidden]") === null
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
            const block = blockOf(element);
            const fontSize = parseFloat(view.getComputedStyle(element).fontSize);
            for (const broken of brokenWords(node)) {
                faults.push(`"${broken}" is broken inside a word`);
            }
            for (const rect of range.getClientRects()) {
                if (rect.width > 0) {
                    texts.push({ name, rect, block, fontSize });
                }
            }
            // Where the words are drawn: a space where a line ends hangs
            // past it, unseen, and some engines count it in the line's box.
            for (const { 0: word, index } of node.textContent.matchAll(/\S+/g)) {
                const wordRange = doc.createRange();
                wordRange.setStart(node, index);
                wordRange.setEnd(node, index + word.length);
                for (const rect of wordRange.getClientRects()) {
                    if (rect.width === 0) {
                        continue;
                    }
                    if (rect.left < -1 || rect.right > width + 1) {
                        faults.push(`${name} is cut off by the edge: ${Math.round(rect.left)} to ${Math.round(rect.right)}`);
                    }
                    if (rect.left < box.left - 1 || rect.right > box.right + 1) {
                        faults.push(`${name} runs out of its <${element.localName}>: ${Math.round(rect.left)} to `
                            + `${Math.round(rect.right)} in ${Math.round(box.left)} to ${Math.round(box.right)}`);
                    }
                }
            }
        }
        // Side by side, the texts of two boxes keep at least a quarter of
        // their size apart (a space is about a third): closer, they read
        // as one.
        for (let i = 0; i < texts.length; ++i) {
            for (let j = i + 1; j < texts.length; ++j) {
                const [a, b] = [texts[i].rect, texts[j].rect];
                const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
                const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                const apart = Math.max(texts[i].fontSize, texts[j].fontSize) / 4;
                if (across > 1 && down > 1) {
                    faults.push(`${texts[i].name} overlaps ${texts[j].name}`);
                } else if (down > Math.min(a.height, b.height) / 2 && -across < apart
                    && texts[i].block !== texts[j].block) {
                    faults.push(`${texts[i].name} runs into ${texts[j].name}: ${Math.round(-across)} px apart`);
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

// Larger text as people set it, in the browser's own settings (see
// launchBrowser), not in styles of the test's: Firefox's and WebKitGTK's zoom
// of text alone, and Chromium's and Firefox's default font size. A text zoom
// enlarges every font size, also those that the page caps by its width. The
// frame's own unstyled text shows the setting at work.
const kLargerText = {
    chromium: [["a default font size of 32 px", { defaultFontSize: 32 }, 32]],
    firefox: [["text zoom at 200%", { textZoom: 2 }, 32], ["a default font size of 32 px", { defaultFontSize: 32 }, 32]],
    webkit: [["text zoom at 207%", { textZoom: 2 }, 16 * 1.2 ** 4]],
}[engine];

// The page's languages other than English, by their catalogs.
const kLanguages = (await readdir(new URL("../catalogs/", import.meta.url)))
    .map((file) => file.replace(/\.json$/, "")).filter((lang) => lang !== "en").sort();

// A date of ten characters, as the field takes it.
const kLongestDate = "02/29/2001";

for (const [name, settings, fontSize] of kLargerText) {
    test(`reflows at ${kWidth} px with ${name}, the browser's own setting: no text over other text, no word broken, `
        + `and ${kLongestDate} fits the field`, async () => {
        await withSiteAndBrowser({ browser: settings }, async (browser, server) => {
            const { page, problems } = await openFramed(browser, server.origin, "index.html#12/25/2000");
            const unstyled = await page.evaluate(() => parseFloat(getComputedStyle(document.body).fontSize));
            assert.ok(Math.abs(unstyled - fontSize) < 0.1, `the browser's text is ${unstyled} px, not ${fontSize} px`);
            const found = {};
            for (const [state, text] of [["a date", "12/25/2000"], ["the longest weekday", "12/27/2000"],
                ["a rejection", kLongestDate], ["an offer", "2000-12-25"], ["the year's end", "12/25/-999999999"]]) {
                await enter(page, text);
                await style(page, {});
                const faults = await reflowFaults(page);
                const field = await inFrame(page, (doc, longest) => {
                    const input = doc.getElementById("date");
                    const kept = input.value;
                    input.value = longest;
                    const sizes = { text: input.scrollWidth, room: input.clientWidth };
                    input.value = kept;
                    return sizes;
                }, kLongestDate);
                if (field.text > field.room) {
                    faults.push(`${kLongestDate} takes ${field.text} px of the field's ${field.room}`);
                }
                found[state] = faults;
                if (text === kLongestDate) {
                    const file = `screenshot-${engine}-${kWidth}-${name.replace(/\W+/g, "-")}.png`;
                    await page.screenshot({ path: path.join(screenshots, file), fullPage: true });
                }
            }
            // Every language, in the first setting of each engine: their
            // headers, month names and texts have other lengths than English.
            if (settings === kLargerText[0][1]) {
                for (const lang of kLanguages) {
                    await page.evaluate((src) => {
                        document.getElementById("frame").src = src;
                    }, `index.html?lang=${lang}#12/27/2000`);
                    await waitFor(page, (tag) => {
                        const doc = document.getElementById("frame").contentDocument;
                        return doc?.documentElement.lang === tag && doc.getElementById("answer")?.value
                            && !doc.documentElement.classList.contains("translating");
                    }, lang);
                    await style(page, {});
                    found[`${lang}, the longest weekday`] = await reflowFaults(page);
                }
            }
            const faulty = Object.entries(found).filter(([, faults]) => faults.length > 0);
            assert.deepEqual(faulty, [], faulty.map(([state, faults]) => `${state}:\n  ${faults.join("\n  ")}`).join("\n"));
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
// and today's ring was gone. Then today's ring and the focus's ring looked
// alike; now today is a bar under its number and the focus a ring around
// the cell, in the pixels drawn.
test("marks the picked day and today in forced colours, today and the focus by their shapes",
    { skip: engine === "webkit" && "WebKit has no forced-colours mode" },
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
                    return { background: style.backgroundColor, color: style.color, mark: style.textDecorationLine };
                };
                const plain = [today, picked].includes(3) ? (today === 4 || picked === 4 ? 5 : 4) : 3;
                return { today: look(today), picked: look(picked), plain: look(plain) };
            }, now.getDate(), yesterday);
            assert.notEqual(looks.picked.background, looks.plain.background, JSON.stringify(looks));
            assert.notEqual(looks.picked.color, looks.plain.color, JSON.stringify(looks));
            assert.equal(looks.today.mark, "underline", JSON.stringify(looks));
            assert.equal(looks.plain.mark, "none", JSON.stringify(looks));
            await page.screenshot({ path: path.join(screenshots, `screenshot-${engine}-forced-colors.png`) });
            // A picked day five days from today, and a plain one beside it.
            await page.evaluate((today) => {
                document.querySelector(`#month td[data-day="${today >= 15 ? today - 5 : today + 5}"]`).click();
            }, now.getDate());
            const shapes = await looksOfTodayAndFocus(page);
            assert.deepEqual(faultsOfTodayAndFocus(shapes), [], JSON.stringify(shapes));
            assert.deepEqual(problems, []);
        });
    });
