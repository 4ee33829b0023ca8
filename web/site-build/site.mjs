// Writes the site from the sources in web/ and the calendar module:
//
//   node web/site-build/site.mjs <calendar.wasm> <site folder>
//
// - Every file that the page loads is named by its contents
//   (page.1A2B3C4D.js), by esbuild (files.mjs), so that a host can serve it
//   as immutable and a release never mixes with the one before. index.html,
//   the service worker and the manifest keep their names, which people and
//   browsers ask for.
// - index.html is written from its template by one function (page-html.mjs):
//   its English texts from catalogs/en.json, the figures in them from the
//   module, the style sheet inline, and the catalog and the language's names
//   from Intl (names.mjs), for the texts that the page writes itself.
// - sw.js lists the site's files and a version made of their contents.
// - Every catalog has a hint for every problem that the library names; the
//   build fails where one has not.
//
// Every text goes in as it stands: each is put in by a function, never as
// the replacement string of String.replace, whose $&, $' and $1 would be
// read as patterns. The same sources give the same bytes.
import { createHash } from "node:crypto";
import { mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { loadCalendar } from "../module/calendar.js";
import { namedFiles } from "./files.mjs";
import { namesOf } from "./names.mjs";
import { pageHtml } from "./page-html.mjs";
import { kPseudoLanguage, pseudoCatalog } from "./pseudo.mjs";
import { fixedValues, textsOf } from "../page/texts.js";

const [modulePath, out] = process.argv.slice(2);
if (!modulePath || !out) {
    console.error("usage: node web/site-build/site.mjs <calendar.wasm> <site folder>");
    process.exit(2);
}
// web/, whose folders hold the page, the catalogs and the module.
const source = fileURLToPath(new URL("..", import.meta.url));
const read = (name) => readFile(path.join(source, name), "utf8");

const sha256 = (bytes, encoding = "hex") => createHash("sha256").update(bytes).digest(encoding);

// The comments that are lines of their own, left out of the inline script
// and the style sheet: they are for the sources' readers, and a reader of
// the site has those.
const withoutComments = (code) => code.split("\n").filter((line) => !line.trimStart().startsWith("//")).join("\n");
const withoutStyleComments = (css) => css.replace(/[ \t]*\/\*[\s\S]*?\*\/\n?/g, () => "");

const module = await readFile(modulePath);
const calendar = await loadCalendar(module);
const english = JSON.parse(await read("catalogs/en.json"));
const englishNames = namesOf("en", english.numbers);
const texts = textsOf(english, englishNames);
const values = fixedValues(texts, calendar.limits);

// The catalogs of the other languages, each with its names, and the
// pseudo-language (pseudo.mjs).
const catalogs = new Map();
for (const file of (await readdir(path.join(source, "catalogs"))).sort()) {
    const lang = path.basename(file, ".json");
    if (lang !== "en") {
        const catalog = JSON.parse(await read(`catalogs/${file}`));
        catalogs.set(lang, { catalog, names: namesOf(lang, catalog.numbers) });
    }
}
catalogs.set(kPseudoLanguage, { catalog: pseudoCatalog(english), names: { ...englishNames, lang: kPseudoLanguage } });

// Every problem that the library names has its hint in every catalog
// (hint.<name>), so that the page can say what is wrong with any text.
// "none", the first of the names, is a date's.
for (const [lang, catalog] of [["en", english], ...[...catalogs].map(([tag, language]) => [tag, language.catalog])]) {
    const missing = calendar.problemNames.slice(1).filter((problem) => !Object.hasOwn(catalog, `hint.${problem}`));
    if (missing.length > 0) {
        throw new Error(`catalogs/${lang}.json: no hint for the library's ${missing.join(", ")}: `
            + missing.map((problem) => `"hint.${problem}"`).join(", "));
    }
}

// The files named by their contents: the scripts, the module, the icon and
// each language's texts.
const catalogFile = (lang) => `texts-${lang}.json`;
const { files, names, imports } = await namedFiles(source, module,
    new Map([...catalogs].map(([lang, language]) => [catalogFile(lang), JSON.stringify(language)])));
// The site's name of each file that the template and the manifest name by
// its source's name.
const siteNames = new Map([
    ["page.js", names.get(path.join(source, "page", "page.js"))],
    ["icon.svg", names.get(path.join(source, "page", "icon.svg"))],
    ["calendar.wasm", names.get("calendar.wasm")],
]);

// The key under which local storage keeps the reader's choice of language:
// written into the page with the languages, for choose-language.js, which
// reads the choice, and languages.js, which keeps it.
const kChoiceKey = "datewheel-language";
// Each language, by its tag: its name in itself, its direction, and the
// file of its catalog (none for English, which the page holds).
const languages = { en: { name: english.language, dir: "ltr" } };
for (const [lang, { catalog }] of catalogs) {
    languages[lang] = { name: catalog.language, dir: catalog.dir, file: names.get(catalogFile(lang)) };
}

files.set("index.html", pageHtml(await read("page/index.html"), {
    text: (key) => texts.text(key, values),
    style: withoutStyleComments(await read("page/style.css")).trimEnd(),
    chooser: withoutComments(await read("page/choose-language.js")).trim(),
    hashOf: (text) => sha256(text, "base64"),
    data: {
        language: { catalog: english, names: englishNames, limits: calendar.limits },
        languages: { choiceKey: kChoiceKey, languages },
    },
    links: Object.entries(languages).filter(([lang]) => lang !== kPseudoLanguage).map(([lang, { name }]) => ({ lang, name })),
    names: siteNames,
    imports,
}));

const manifest = JSON.parse(await read("page/manifest.webmanifest"));
manifest.description = texts.text("description", values);
manifest.icons = manifest.icons.map((icon) => ({ ...icon, src: siteNames.get(icon.src) ?? icon.src }));
files.set("manifest.webmanifest", `${JSON.stringify(manifest, null, 2)}\n`);

// The worker: the files it keeps at once, those it keeps once they are
// fetched (the catalogs, which only their readers ask for), and a version
// made of all of them. Each "@NAME@" of its source, a JSON string, becomes
// its value in JSON, so that its source is JavaScript as it stands.
const all = [...files.keys()].sort();
const later = all.filter((name) => name.startsWith("texts-"));
const version = sha256(all.map((name) => `${name} ${sha256(files.get(name))}\n`).join("")).slice(0, 16);
let worker = withoutComments(await read("page/sw.js.in"));
for (const [name, value] of Object.entries({
    DATEWHEEL_SITE_VERSION: version,
    DATEWHEEL_SITE_FILES: all.filter((name) => !later.includes(name)),
    DATEWHEEL_SITE_LATER: later,
})) {
    const [before, after, ...more] = worker.split(`"@${name}@"`);
    if (after === undefined || more.length > 0) {
        throw new Error(`sw.js.in: not once: "@${name}@"`);
    }
    worker = before + JSON.stringify(value) + after;
}
files.set("sw.js", worker);

await rm(out, { recursive: true, force: true });
await mkdir(out, { recursive: true });
for (const [name, contents] of files) {
    await writeFile(path.join(out, name), contents);
}
console.log(`site: ${files.size} files in ${out}`);
