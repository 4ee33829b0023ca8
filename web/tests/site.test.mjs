// The site's build puts every text in as it stands: a catalog's text or a
// rule of the style sheet holding $&, $' or $1, which String.replace reads
// as patterns in a replacement string, reaches the page unchanged, in
// English (written into index.html) and in another language (its catalog's
// own file), in the built files and in the browser. It refuses a catalog
// without a hint for a problem that the library names; a page that meets
// one all the same still answers. The page preloads the modules that its
// script imports. The module keeps its place beside the loader, where the
// loader finds it by itself.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { browsersForTests, kUsage, openPage, rebuiltSite, site, siteCopy, state, typeDate, waitFor } from "./browser.mjs";

const { withSiteAndBrowser } = browsersForTests();

// Each of String.replace's patterns, and a placeholder-like "$" or two.
const kPatterns = "$& $' $` $1 $2 $$ $<name> $";

test("puts texts holding $&, $' and $1 into the page unchanged", async () => {
    const about = {};
    const built = await rebuiltSite(async (sources) => {
        for (const lang of ["en", "de"]) {
            const file = path.join(sources, "catalogs", `${lang}.json`);
            const catalog = JSON.parse(await readFile(file, "utf8"));
            catalog.about = `${catalog.about} ${kPatterns}`;
            about[lang] = catalog.about;
            await writeFile(file, JSON.stringify(catalog, null, 2));
        }
        const style = path.join(sources, "page", "style.css");
        await writeFile(style, `${await readFile(style, "utf8")}\n:root {\n    --patterns: "${kPatterns}";\n}\n`);
    });

    const page = await readFile(path.join(built, "index.html"), "utf8");
    const style = page.match(/<style>([\s\S]*?)<\/style>/)[1];
    assert.ok(style.includes(`--patterns: "${kPatterns}";`));
    // The style sheet's hash in the policy is that of the style sheet as it stands.
    const hash = createHash("sha256").update(style).digest("base64");
    assert.ok(page.includes(`style-src 'sha256-${hash}'`));
    const english = JSON.parse(page.match(/<script type="application\/json" id="language">(.*?)<\/script>/)[1]);
    assert.equal(english.catalog.about, about.en);
    const german = (await readdir(built)).find((file) => file.startsWith("texts-de."));
    assert.equal(JSON.parse(await readFile(path.join(built, german), "utf8")).catalog.about, about.de);

    await withSiteAndBrowser({ site: { site: built } }, async (browser, server) => {
        for (const lang of ["en", "de"]) {
            const { page: shown, problems } = await openPage(browser, server.origin, `index.html?lang=${lang}#12/25/2000`);
            await waitFor(shown, () => !document.documentElement.classList.contains("translating"));
            const seen = await shown.evaluate(() => ({
                about: document.querySelector('[data-text="about"]').textContent,
                patterns: getComputedStyle(document.documentElement).getPropertyValue("--patterns").trim(),
            }));
            assert.deepEqual(seen, { about: about[lang], patterns: `"${kPatterns}"` }, lang);
            assert.deepEqual(problems, [], lang);
        }
    });
});

// A catalog of the sources without the hint for one of the library's
// problems, in English, whose texts the page writes in itself, and in
// another language.
for (const [lang, problem] of [["en", "leapDayInCommonYear"], ["de", "yearZero"]]) {
    test(`refuses to build a site whose ${lang} catalog has no hint for ${problem}`, async () => {
        const without = rebuiltSite(async (sources) => {
            const file = path.join(sources, "catalogs", `${lang}.json`);
            const catalog = JSON.parse(await readFile(file, "utf8"));
            assert.ok(delete catalog[`hint.${problem}`]);
            await writeFile(file, JSON.stringify(catalog, null, 2));
        });
        await assert.rejects(without,
            new RegExp(`catalogs/${lang}\\.json: no hint for the library's ${problem}: "hint\\.${problem}"`));
    });
}

// The page's modules ship as one, which imports the module's loader: the
// page preloads that and nothing else, so that the loader does not wait for
// page.js, and no module is fetched for nothing. Every file that the page,
// its scripts and its manifest name is in the site.
test("preloads exactly the modules that page.js imports, and names only files of the site", async () => {
    const files = await readdir(site);
    const page = await readFile(path.join(site, "index.html"), "utf8");
    const script = page.match(/<script type="module" src="([^"]+)"/)[1];
    const imported = [...(await readFile(path.join(site, script), "utf8")).matchAll(/^import .* from "\.\/([^"]+)";$/gm)]
        .map(([, file]) => file);
    const preloaded = [...page.matchAll(/<link rel="modulepreload" href="([^"]+)"/g)].map(([, file]) => file);
    assert.deepEqual(preloaded, imported);
    assert.match(imported.join(), /^calendar\.[A-Z2-7]{8}\.js$/);
    const manifest = JSON.parse(await readFile(path.join(site, "manifest.webmanifest"), "utf8"));
    const named = [...page.matchAll(/ (?:href|src)="([^"?#]+)"/g)].map(([, file]) => file)
        .concat(manifest.icons.map((icon) => icon.src));
    assert.deepEqual(named.filter((file) => !files.includes(file)), []);
});

// A problem without a hint used to make the page throw, and leave the hint
// of the text before on the screen. The build refuses such a catalog, so a
// copy of the site is changed here: its English texts, in index.html, lose
// the hint for 29 February in a common year.
test("answers a problem that its catalog has no hint for with the format, not with the hint before", async () => {
    const copy = await siteCopy(async (folder) => {
        const file = path.join(folder, "index.html");
        const page = await readFile(file, "utf8");
        const pattern = /(<script type="application\/json" id="language">)(.*?)(<\/script>)/;
        const [, open, json, close] = page.match(pattern);
        const language = JSON.parse(json);
        assert.ok(delete language.catalog["hint.leapDayInCommonYear"]);
        const without = JSON.stringify(language).replace(/</g, () => "\\u003c");
        await writeFile(file, page.replace(pattern, () => `${open}${without}${close}`));
    });
    await withSiteAndBrowser({ site: { site: copy } }, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#13/13/2000");
        assert.equal((await state(page)).hint, "The month must be from 01 to 12.");
        await typeDate(page, "02/29/2001");
        const shown = await state(page);
        assert.deepEqual([shown.answer, shown.hintShown, shown.hint, shown.invalid],
            [kUsage, true, "Enter a date as mm/dd/year, for example 12/25/2000.", "true"]);
        assert.deepEqual(problems, []);
    });
});

// The site's loader is the npm package's: given nothing, it fetches the
// module that the build named beside it, as in a browser the package does.
test("loads the calendar in the page with nothing given, from beside the loader", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        const named = await page.evaluate(async () => {
            const loader = document.querySelector('link[rel="modulepreload"][href*="calendar."]').href;
            const { loadCalendar } = await import(loader);
            const calendar = await loadCalendar();
            return [calendar.read("12/25/2000").name, calendar.weekdayNumberOf(25, 12, 2000)];
        });
        assert.deepEqual(named, ["Monday", 1]);
        assert.deepEqual(problems, []);
    });
});
