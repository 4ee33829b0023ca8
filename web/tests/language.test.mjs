// The page in the reader's language: opened in the language the browser
// prefers, switched by the choice of languages (and the choice kept), right
// to left in Arabic and Hebrew with the date field left to right, the
// weekday in the language with the program's output kept for scripts, and
// the chosen language kept offline. Saves screenshots of Arabic, Japanese,
// German and the pseudo-language at 320 px, light and dark.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";

import { browsersForTests, engine, kUsage, openPage, siteCopy, test, typeDate, waitFor } from "./browser.mjs";
import { arrowsDrawn } from "./pixels.mjs";

const { withSiteAndBrowser } = browsersForTests();

const screenshots = process.env.DATEWHEEL_SCREENSHOTS ?? ".";

// What the page shows of its language.
function shown(page) {
    return page.evaluate(() => ({
        lang: document.documentElement.lang,
        dir: document.documentElement.dir || "ltr",
        fieldDir: getComputedStyle(document.getElementById("date")).direction,
        label: document.querySelector('label[for="date"]').textContent,
        title: document.getElementById("month-title").textContent,
        monday: document.querySelectorAll("#month th")[1].abbr,
        answer: document.getElementById("answer").value,
        output: document.getElementById("answer").dataset.output,
        hint: document.getElementById("hint-text").textContent,
        hidden: document.documentElement.classList.contains("translating"),
    }));
}

// Where the page draws each negative number in the month's title, the
// description and the note on the calendar: [text, whether its minus sign
// is drawn left of its first digit]. Arabic drew year -1 as "1-".
function minusSigns(page) {
    return page.evaluate(() => {
        const found = [];
        for (const element of [document.getElementById("month-title"), document.querySelector(".lead"),
            document.querySelector('[data-text="about"]')]) {
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
                for (const match of node.data.matchAll(/-[\u200e\u200f\u061c]*(\d)/g)) {
                    const left = (at) => {
                        const range = document.createRange();
                        range.setStart(node, at);
                        range.setEnd(node, at + 1);
                        return range.getBoundingClientRect().left;
                    };
                    const digit = match.index + match[0].length - 1;
                    found.push([node.data.slice(match.index, digit + 1), left(match.index) < left(digit)]);
                }
            }
        }
        return found;
    });
}

// The page in each language: what it must show for 12/25/2000 and 02/29/2001.
const kLanguages = {
    de: { name: "Deutsch", dir: "ltr", label: "Datum (MM/TT/Jahr)", title: "Dezember 2000", monday: "Montag",
        answer: "Montag", hint: "2001 ist kein Schaltjahr: Der Februar 2001 hat 28 Tage." },
    ar: { name: "العربية", dir: "rtl", label: "التاريخ (الشهر/اليوم/السنة)", title: "ديسمبر 2000", monday: "الاثنين",
        answer: "الاثنين", hint: "2001 ليست سنة كبيسة: عدد أيام فبراير 2001 هو 28 يومًا فقط." },
    ja: { name: "日本語", dir: "ltr", label: "日付（月/日/年）", title: "2000年12月", monday: "月曜日",
        answer: "月曜日", hint: "2001年は閏年ではありません。2001年2月は28日までです。" },
    he: { name: "עברית", dir: "rtl", label: "תאריך (חודש/יום/שנה)", title: "דצמבר 2000", monday: "יום שני",
        answer: "יום שני", hint: "2001 אינה שנה מעוברת: בפברואר 2001 יש רק 28 ימים." },
    "pt-BR": { name: "Português (Brasil)", dir: "ltr", label: "Data (mm/dd/ano)", title: "dezembro de 2000",
        monday: "segunda-feira", answer: "segunda-feira", hint: "2001 não é bissexto: em fevereiro de 2001 há 28 dias." },
};

async function expectLanguage(page, lang) {
    const want = kLanguages[lang];
    // Its words put in, and its first answer (after a reload too).
    await waitFor(page, () => !document.documentElement.classList.contains("translating")
        && document.getElementById("answer").value !== "");
    const now = await shown(page);
    assert.deepEqual(
        { lang: now.lang, dir: now.dir, fieldDir: now.fieldDir, label: now.label, title: now.title, monday: now.monday,
            answer: now.answer, output: now.output },
        { lang, dir: want.dir, fieldDir: "ltr", label: want.label, title: want.title, monday: want.monday,
            answer: want.answer, output: "Monday" }, lang);
    await typeDate(page, "02/29/2001");
    const rejected = await shown(page);
    assert.equal(rejected.hint, want.hint, lang);
    assert.equal(rejected.answer, kUsage, lang);
    if (want.dir === "rtl") {
        await typeDate(page, "12/25/-1");
        const drawn = await minusSigns(page);
        assert.equal(drawn.length, 3, `${lang}: ${JSON.stringify(drawn)}`);  // (-1), -999,999,999 and -1 in the note
        assert.deepEqual(drawn.filter(([, left]) => !left), [], `${lang}: a minus sign right of its number`);
    }
    await typeDate(page, "12/25/2000");
    await page.keyboard.press("Enter");  // the address follows at once
}

// WebKitGTK takes the languages it prefers from the locale it runs in, and
// falls back to English where that locale is not installed: why its test
// cannot run, or null.
function noLocale(tag) {
    if (engine !== "webkit") {
        return null;
    }
    const locale = tag.replace("-", "_");
    const installed = spawnSync("locale", ["-a"], { encoding: "utf8", timeout: 10_000 }).stdout ?? "";
    return installed.split("\n").includes(`${locale}.utf8`) ? null
        : `WebKitGTK takes its languages from the locale, and ${locale}.UTF-8 is not installed `
            + `(localedef -i ${locale} -f UTF-8 ${locale}.UTF-8)`;
}

// A browser that prefers German, Arabic or Japanese opens the page in it;
// one that prefers Portuguese with no region, in Brazilian Portuguese, the
// page's Portuguese. That choice is the page's own script, the same in
// every engine, and is tried in Chromium only: a browser started for it
// takes Firefox 30 to 45 seconds, which its time limit has no room for.
const kRegionless = {
    firefox: "the page's choice is tried in Chromium; Firefox has no time to spare for one more browser",
    webkit: "WebKitGTK takes its languages from the locale, whose language always has a region",
};
for (const [lang, tag] of [["de", "de-DE"], ["ar", "ar-EG"], ["ja", "ja-JP"], ["pt-BR", "pt"]]) {
    const skip = tag === "pt" && engine in kRegionless ? kRegionless[engine] : noLocale(tag);
    test(`opens in the language the browser prefers: ${kLanguages[lang].name} for ${tag}`, { skip: skip ?? false }, async () => {
        await withSiteAndBrowser({ browser: { languages: [tag, "en"] } }, async (browser, server) => {
            const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
            await expectLanguage(page, lang);
            assert.deepEqual(problems, []);
        });
    });
}

test("switches language by its choice, keeps the date and the choice, and English comes back", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        const choose = async (lang) => {
            await page.click("#language-choice");
            await page.click(`.languages a[hreflang="${lang}"]`);
            await waitFor(page, (tag) => document.documentElement.lang === tag
                && document.getElementById("answer").value !== "", lang);
        };
        // Each language in the choice is named in itself, and marked so.
        const choice = await page.$$eval(".languages a", (links) => links.map((link) => [link.lang, link.textContent]));
        assert.equal(choice.length, 16);
        assert.deepEqual(choice.find(([lang]) => lang === "he"), ["he", "עברית"]);

        await choose("de");
        await expectLanguage(page, "de");
        assert.equal(await page.evaluate(() => location.hash), "#12/25/2000");
        // Kept: the page at its plain address is German now.
        await page.goto(`${server.origin}/index.html#12/25/2000`);
        await expectLanguage(page, "de");

        await choose("he");
        await expectLanguage(page, "he");
        // Right to left, the next day lies to the left.
        await page.focus('#month td[data-day="25"]');
        await page.keyboard.press("ArrowLeft");
        assert.equal(await page.evaluate(() => document.activeElement.dataset.day), "26");
        const [monday, tuesday] = await page.$$eval('#month td[data-day="25"], #month td[data-day="26"]',
            (cells) => cells.map((cell) => cell.getBoundingClientRect().left));
        assert.ok(tuesday < monday, "Tuesday is not left of Monday");
        // The steps' arrows point the way they go, as drawn: in a line right
        // to left the bidirectional algorithm mirrors « ‹ › », and a mirror
        // of the buttons' own turned them back to point inward.
        const steps = ["#previous-year", "#previous-month", "#next-month", "#next-year"];
        assert.deepEqual(await arrowsDrawn(page, steps), ["right", "right", "left", "left"], "right to left");

        await choose("en");
        const english = await shown(page);
        assert.deepEqual([english.lang, english.dir, english.title, english.answer], ["en", "ltr", "December 2000", "Monday"]);
        assert.deepEqual(await arrowsDrawn(page, steps), ["left", "left", "right", "right"], "left to right");
        assert.deepEqual(problems, []);
    });
});

// Every text of the page and of its grid, and its language: what must be
// English, whole, where a language fails.
function everyText(page) {
    return page.evaluate(() => ({
        lang: document.documentElement.lang,
        dir: document.documentElement.dir,
        texts: [...document.querySelectorAll("[data-text], #month-title, #hint-text, #answer")]
            .map((element) => element.value ?? element.textContent),
        attributes: [...document.querySelectorAll("*")].flatMap((element) => element.getAttributeNames()
            .filter((name) => name.startsWith("data-text-"))
            .map((name) => element.getAttribute(name.slice("data-text-".length)))),
        grid: [...document.querySelectorAll("#month th, #month td[aria-label]")]
            .map((cell) => [cell.abbr, cell.textContent, cell.getAttribute("aria-label")]),
    }));
}

// A catalog that could not be put in whole left the page in two languages
// under lang="en": what it had put in before it failed stayed, and nothing
// said why.
test("stays whole in English when a catalog cannot be fetched or lacks a text, and says why", async () => {
    const failures = {
        de: (file) => rm(file),  // cannot be fetched
        ar: async (file) => {  // lacks the last text of the page
            const language = JSON.parse(await readFile(file, "utf8"));
            delete language.catalog.about;
            await writeFile(file, JSON.stringify(language));
        },
    };
    const site = await siteCopy(async (copy) => {
        for (const [lang, damage] of Object.entries(failures)) {
            await damage(path.join(copy, (await readdir(copy)).find((file) => file.startsWith(`texts-${lang}.`))));
        }
    });
    await withSiteAndBrowser({ site: { site } }, async (browser, server) => {
        const seen = {};
        for (const lang of ["en", ...Object.keys(failures)]) {
            const { page, problems } = await openPage(browser, server.origin, `index.html?lang=${lang}#12/25/2000`);
            await waitFor(page, () => !document.documentElement.classList.contains("translating"));
            await typeDate(page, "02/29/2001");
            seen[lang] = { shown: await everyText(page), problems };
        }
        assert.equal(seen.en.shown.lang, "en");
        assert.deepEqual(seen.en.problems, []);
        for (const lang of Object.keys(failures)) {
            assert.deepEqual(seen[lang].shown, seen.en.shown, lang);
            // WebKit's driver reports no console messages.
            const said = seen[lang].problems.filter((problem) => problem.startsWith("console error: ")
                && problem.includes(`The page stays in English: its texts in ${lang} could not be put in`));
            assert.equal(said.length, engine === "webkit" ? 0 : 1, String(seen[lang].problems));
            // Beside it, only the catalog that could not be fetched.
            const others = seen[lang].problems.filter((problem) => !said.includes(problem));
            assert.ok(others.every((problem) => problem.includes(`texts-${lang}.`) || problem.includes("404")),
                String(others));
        }
    });
});

test("keeps the chosen language for use offline", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html?lang=ja#12/25/2000");
        await expectLanguage(page, "ja");
        await waitFor(page, () => navigator.serviceWorker.controller !== null);
        // The worker keeps a catalog once the page has fetched it through
        // the worker: the one of the language that a reader uses.
        await page.reload();
        await expectLanguage(page, "ja");
        await server.close();
        await page.reload();
        await expectLanguage(page, "ja");
        assert.deepEqual(problems, []);
    });
});

test("looks right at 320 px in Arabic, Japanese, German and the pseudo-language, light and dark", async () => {
    const width = engine === "webkit" ? 447 : 320;
    for (const colorScheme of ["light", "dark"]) {
        await withSiteAndBrowser({ browser: { colorScheme } }, async (browser, server) => {
            for (const lang of ["ar", "ja", "de", "en-XA"]) {
                const { page, problems } = await openPage(browser, server.origin,
                    `index.html?lang=${lang}#12/25/2000`, { width, height: 1200, colorScheme });
                await waitFor(page, () => !document.documentElement.classList.contains("translating"));
                await typeDate(page, "02/29/2001");
                await page.$eval("#date", (field) => field.blur());
                const wide = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
                assert.equal(wide, false, `${lang} is wider than ${width} px`);
                await page.screenshot({
                    path: path.join(screenshots, `screenshot-${engine}-${lang}-${colorScheme}-${width}.png`),
                    fullPage: true,
                });
                assert.deepEqual(problems, []);
                await page.close();
            }
        });
    }
});
