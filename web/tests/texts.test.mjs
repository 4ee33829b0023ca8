// The catalogs of the page's languages, in node: every catalog has every
// text of the English one, with the same placeholders, and a form for each
// plural category that its language gives the numbers the page counts;
// the plural forms of a month's days in Russian, Polish and Arabic; and
// each language's file within 4 KiB compressed.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import { site } from "./browser.mjs";
import { namesOf } from "../site-build/names.mjs";
import { textsOf } from "../page/texts.js";

const folder = fileURLToPath(new URL("../catalogs", import.meta.url));
const catalogs = new Map();
for (const file of (await readdir(folder)).sort()) {
    catalogs.set(file.replace(/\.json$/, ""), JSON.parse(await readFile(path.join(folder, file), "utf8")));
}
const english = catalogs.get("en");
const placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort();

test("has the sixteen languages", () => {
    assert.deepEqual([...catalogs.keys()].sort(), ["ar", "de", "en", "es", "fr", "he", "hi", "it", "ja", "ko", "nl", "pl",
        "pt", "ru", "tr", "zh-CN"]);
});

test("has every text in every language, with the placeholders of the English one", () => {
    for (const [lang, catalog] of catalogs) {
        assert.deepEqual(Object.keys(catalog).sort(), Object.keys(english).sort(), lang);
        const names = namesOf(lang, catalog.numbers);
        // The plural categories of the numbers that the texts count.
        const categories = new Set(names.plurals);
        for (const [key, entry] of Object.entries(english)) {
            if (["language", "dir", "order", "numbers"].includes(key)) {
                continue;
            }
            const translated = catalog[key];
            if (typeof entry === "string") {
                assert.equal(typeof translated, "string", `${lang} ${key}`);
                assert.deepEqual(placeholders(translated), placeholders(entry), `${lang} ${key}`);
                continue;
            }
            assert.equal(translated.plural, entry.plural, `${lang} ${key}`);
            for (const category of categories) {
                assert.ok(category in translated, `${lang} ${key}: no form for "${category}"`);
            }
            // The "other" form says everything; the others may leave out the
            // number itself ("one day").
            assert.deepEqual(placeholders(translated.other), placeholders(entry.other), `${lang} ${key}`);
            for (const [category, text] of Object.entries(translated)) {
                if (category !== "plural") {
                    const missing = placeholders(entry.other).filter((name) => !placeholders(text).includes(name)
                        && name !== entry.plural);
                    assert.deepEqual(missing, [], `${lang} ${key} ${category}`);
                }
            }
        }
        assert.ok(["ltr", "rtl"].includes(catalog.dir), lang);
        assert.ok(["mdy", "dmy", "ymd"].includes(catalog.order), lang);
        assert.equal(catalog.numbers, "latn", lang);  // the digits that the field takes
    }
});

// 28 days take another form of the word than 31 in each of these.
test("counts a month's days in the forms of Russian, Polish and Arabic", () => {
    const expected = {
        ru: ["В месяце «февраль 2001 г.» 28 дней.", "В месяце «февраль 2000 г.» 29 дней.",
            "В месяце «апрель 2000 г.» 30 дней.", "В месяце «январь 2000 г.» 31 день."],
        pl: ["Ten miesiąc (luty 2001) ma 28 dni.", "Ten miesiąc (luty 2000) ma 29 dni.",
            "Ten miesiąc (kwiecień 2000) ma 30 dni.", "Ten miesiąc (styczeń 2000) ma 31 dni."],
        ar: ["عدد أيام فبراير 2001 هو 28 يومًا فقط.", "عدد أيام فبراير 2000 هو 29 يومًا فقط.",
            "عدد أيام أبريل 2000 هو 30 يومًا فقط.", "عدد أيام يناير 2000 هو 31 يومًا فقط."],
    };
    for (const [lang, sentences] of Object.entries(expected)) {
        const texts = textsOf(catalogs.get(lang), namesOf(lang, catalogs.get(lang).numbers));
        const months = [[2, 2001, 28], [2, 2000, 29], [4, 2000, 30], [1, 2000, 31]];
        const said = months.map(([month, year, days]) =>
            texts.text("hint.dayPastMonthEnd", { month: texts.monthTitle(month, year), days }));
        assert.deepEqual(said, sentences, lang);
    }
});

test("fetches each language but English within 4 KiB compressed, and only as it is chosen", async () => {
    const files = (await readdir(site)).filter((file) => file.startsWith("texts-"));
    assert.equal(files.length, catalogs.size);  // the fifteen and the pseudo-language
    for (const file of files) {
        const size = zlib.gzipSync(await readFile(path.join(site, file)), { level: 9 }).length;
        assert.ok(size <= 4096, `${file}: ${size} bytes compressed`);
    }
    const worker = await readFile(path.join(site, "sw.js"), "utf8");
    const kept = JSON.parse(worker.match(/const kFiles = (\[.*\]);/)[1]);
    assert.deepEqual(kept.filter((file) => file.startsWith("texts-")), []);
});
