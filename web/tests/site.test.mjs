// The site's build puts every text in as it stands: a catalog's text or a
// rule of the style sheet holding $&, $' or $1, which String.replace reads
// as patterns in a replacement string, reaches the page unchanged, in
// English (written into index.html) and in another language (its catalog's
// own file), in the built files and in the browser.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { openPage, rebuiltSite, waitFor, withSiteAndBrowser } from "./browser.mjs";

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
