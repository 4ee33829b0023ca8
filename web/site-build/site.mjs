// Writes the site from the sources in web/ and the calendar module:
//
//   node web/site-build/site.mjs <calendar.wasm> <site folder>
//
// - Every file that the page loads is named by its contents
//   (page.1a2b3c4d5e.js), so that a host can serve it as immutable and a
//   release never mixes with the one before. index.html, the service
//   worker and the manifest keep their names, which people and browsers
//   ask for.
// - index.html gets its English texts from catalogs/en.json (each element
//   with data-text="key", each attribute with data-text-ATTRIBUTE="key"),
//   the figures in them from the module, the weekday names from Intl, and
//   the style sheet inline, allowed by its hash in the Content-Security-
//   Policy, so that no request holds up the first paint. The catalog and
//   the language's names from Intl (names.mjs) go in too, for the texts
//   that the page writes itself.
// - The page's modules are shipped as one, page.js, by esbuild (pinned in
//   web/package.json): each module a request and a task of its own cost the
//   phone more, at the page's start, than their code does. The module's
//   loader, calendar.js, stays a file of its own, the npm package's.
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

import { build } from "esbuild";

import { loadCalendar } from "../module/calendar.js";
import { namesOf } from "./names.mjs";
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
// name.ext -> name.<first 10 hex digits of the contents' SHA-256>.ext
const hashedName = (name, bytes) => name.replace(/\.[a-z]+$/, (extension) => `.${sha256(bytes).slice(0, 10)}${extension}`);

// The comments that are lines of their own, left out of the site: they
// are for the sources' readers, and a reader of the site has those.
const withoutComments = (code) => code.replace(/^[ \t]*\/\/.*\n/gm, () => "");
const withoutStyleComments = (css) => css.replace(/[ \t]*\/\*[\s\S]*?\*\/\n?/g, () => "");

const kEntities = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escapeHtml = (text) => text.replace(/[&<>"]/g, (character) => kEntities[character]);

// `template` with each "@NAME@" of `values` written as the JSON of its value:
// the worker's placeholders are JSON strings, so that its source is
// JavaScript as it stands.
function fill(template, values) {
    for (const [name, value] of Object.entries(values)) {
        template = put(template, `"@${name}@"`, JSON.stringify(value));
    }
    return template;
}

// `text` with `marker`, which it must hold once, replaced by `contents`.
function put(text, marker, contents) {
    const at = text.indexOf(marker);
    if (at === -1 || text.indexOf(marker, at + marker.length) !== -1) {
        throw new Error(`not once in its file: ${marker}`);
    }
    return text.slice(0, at) + contents + text.slice(at + marker.length);
}

// Every "name", './name' or "../folder/name" in `text` for each name of
// `names` (a Map of source names to site names), as the site names it: the
// site is one folder, so a path to the file becomes "./" and its site name.
function renamed(text, names) {
    for (const [name, siteName] of names) {
        const escaped = name.replace(/\./g, () => "\\.");
        text = text.replace(new RegExp(`(["'])((?:\\.\\.?/)(?:\\.\\./|[\\w-]+/)*)?${escaped}\\1`, "g"),
            (_, quote, folder) => `${quote}${folder === undefined ? "" : "./"}${siteName}${quote}`);
    }
    return text;
}

// The module of the page: `entry` (a path in web/) and every module that
// it imports, at any depth, as one module, but for the modules of
// `apart`, which it still imports: { code, imports }, the paths (in web/)
// of the modules it imports. esbuild leaves out the comments, but for a
// line that names each module where its code begins.
async function bundled(entry, apart) {
    const result = await build({
        absWorkingDir: source,
        entryPoints: [entry],
        bundle: true,
        format: "esm",
        external: apart.map((module) => path.posix.relative(path.posix.dirname(entry), module)),
        charset: "utf8",
        legalComments: "none",
        write: false,
        metafile: true,
        logLevel: "silent",
    });
    const [output] = Object.values(result.metafile.outputs);
    const imports = output.imports.map((imported) => path.posix.join(path.posix.dirname(entry), imported.path));
    return { code: result.outputFiles[0].text, imports };
}

const wasm = await readFile(modulePath);
const calendar = await loadCalendar(wasm);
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

// The files, each named by its contents once the names in it are the site's.
const files = new Map();  // site name -> contents
const names = new Map();  // source name -> site name
function add(name, contents) {
    const siteName = hashedName(name, contents);
    names.set(name, siteName);
    files.set(siteName, contents);
}
add("calendar.wasm", wasm);
add("icon.svg", await read("page/icon.svg"));
add("calendar.js", withoutComments(renamed(await read("module/calendar.js"), names)));
const pageModule = await bundled("page/page.js", ["module/calendar.js"]);
add("page.js", renamed(pageModule.code, names));

for (const [lang, language] of catalogs) {
    add(`texts-${lang}.json`, JSON.stringify(language));
}
// The key under which local storage keeps the reader's choice of language:
// written into the page with the languages, for choose-language.js, which
// reads the choice, and languages.js, which keeps it.
const kChoiceKey = "datewheel-language";
// Each language, by its tag: its name in itself, its direction, and the
// file of its catalog (none for English, which the page holds).
const languages = { en: { name: english.language, dir: "ltr" } };
for (const [lang, { catalog }] of catalogs) {
    languages[lang] = { name: catalog.language, dir: catalog.dir, file: names.get(`texts-${lang}.json`) };
}

// index.html: the texts, the site's names, the style sheet and the catalog.
let page = await read("page/index.html");
page = page.replace(/^<!--[\s\S]*?-->\n/m, () => "");
page = page.replace(/(<(\w+)\b[^>]*\sdata-text="([\w.]+)"[^>]*>)(<\/\2>)/g,
    (_, open, tag, key, close) => `${open}${escapeHtml(texts.text(key, values))}${close}`);
page = page.replace(/\sdata-text-([\w-]+)="([\w.]+)"/g,
    (whole, attribute, key) => `${whole} ${attribute}="${escapeHtml(texts.text(key, values))}"`);
const style = withoutStyleComments(await read("page/style.css")).trimEnd();
page = put(page, '<link rel="stylesheet" href="style.css">', `<style>\n${style}\n</style>`);
page = put(page, "style-src 'self'", `style-src 'sha256-${sha256(`\n${style}\n`, "base64")}'`);
const json = (value) => JSON.stringify(value).replace(/</g, () => "\\u003c");
page = put(page, '<script type="application/json" id="language"></script>',
    `<script type="application/json" id="language">${json({ catalog: english, names: englishNames, limits: calendar.limits })}</script>`);
page = put(page, '<script type="application/json" id="languages"></script>',
    `<script type="application/json" id="languages">${json({ choiceKey: kChoiceKey, languages })}</script>`);
// The script that chooses the page's language before it is shown, inline
// and allowed by its hash.
const chooser = withoutComments(await read("page/choose-language.js")).trim();
page = put(page, '<script src="choose-language.js"></script>', `<script>${chooser}</script>`);
page = put(page, "script-src 'self'", `script-src 'self' 'sha256-${sha256(chooser, "base64")}'`);
// The choice of language: each named in itself.
const links = Object.entries(languages).filter(([lang]) => lang !== kPseudoLanguage).map(([lang, { name }]) =>
    `<li><a href="?lang=${lang}" hreflang="${lang}" lang="${lang}">${escapeHtml(name)}</a></li>`);
page = put(page, "<ul data-languages></ul>", `<ul data-languages>${links.join("")}</ul>`);
// The module that page.js imports is preloaded beside it, so that it does
// not wait for page.js; and nothing else is, which the page would fetch for
// nothing.
const preloaded = [...page.matchAll(/<link rel="modulepreload" href="([^"]+)" fetchpriority="low">/g)]
    .map(([, href]) => path.posix.join("page", href));
if (preloaded.join() !== pageModule.imports.join()) {
    throw new Error(`index.html: its modules preloaded (${preloaded.join(", ")}) are not those that page.js imports`
        + ` (${pageModule.imports.join(", ")})`);
}
page = renamed(page, names);
if (/\{\w+\}/.test(page.replace(/<(script|style)\b[\s\S]*?<\/\1>/g, () => ""))) {
    throw new Error("index.html: a placeholder is left unfilled");
}
files.set("index.html", page);

const manifest = JSON.parse(renamed(await read("page/manifest.webmanifest"), names));
manifest.description = texts.text("description", values);
files.set("manifest.webmanifest", `${JSON.stringify(manifest, null, 2)}\n`);

// The worker: the files it keeps at once, those it keeps once they are
// fetched (the catalogs, which only their readers ask for), and a version
// made of all of them.
const all = [...files.keys()].sort();
const later = all.filter((name) => name.startsWith("texts-"));
const version = sha256(all.map((name) => `${name} ${sha256(files.get(name))}\n`).join("")).slice(0, 16);
files.set("sw.js", fill(withoutComments(await read("page/sw.js.in")), {
    DATEWHEEL_SITE_VERSION: version,
    DATEWHEEL_SITE_FILES: all.filter((name) => !later.includes(name)),
    DATEWHEEL_SITE_LATER: later,
}));

await rm(out, { recursive: true, force: true });
await mkdir(out, { recursive: true });
for (const [name, contents] of files) {
    await writeFile(path.join(out, name), contents);
}
console.log(`site: ${files.size} files in ${out}`);
