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
// - sw.js lists the site's files and a version made of their contents.
//
// The same sources give the same bytes.
import { createHash } from "node:crypto";
import { mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { loadCalendar } from "../module/calendar.js";
import { namesOf } from "./names.mjs";
import { fixedValues, textsOf, weekdayHeaders } from "../page/texts.js";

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
const hashedName = (name, bytes) => name.replace(/(\.[a-z]+)$/, `.${sha256(bytes).slice(0, 10)}$1`);

// The comments that are lines of their own, left out of the site: they
// are for the sources' readers, and a reader of the site has those.
const withoutComments = (code) => code.replace(/^[ \t]*\/\/.*\n/gm, "");
const withoutStyleComments = (css) => css.replace(/[ \t]*\/\*[\s\S]*?\*\/\n?/g, "");

const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");

// Every "name", './name' or "../folder/name" in `text` for each name of
// `names` (a Map of source names to site names), as the site names it: the
// site is one folder, so a path to the file becomes "./" and its site name.
function renamed(text, names) {
    for (const [name, siteName] of names) {
        const escaped = name.replace(/\./g, "\\.");
        text = text.replace(new RegExp(`(["'])((?:\\.\\.?/)(?:\\.\\./|[\\w-]+/)*)?${escaped}\\1`, "g"),
            (_, quote, folder) => `${quote}${folder === undefined ? "" : "./"}${siteName}${quote}`);
    }
    return text;
}

// The pseudo-language of `catalog`: each text accented, 40% longer and in
// brackets, its placeholders as they are.
function pseudoCatalog(catalog) {
    const accents = { a: "á", c: "ç", d: "ð", e: "é", g: "ĝ", h: "ĥ", i: "í", k: "ķ", l: "ł", n: "ñ", o: "ó", r: "ŕ",
        s: "š", t: "ţ", u: "ú", w: "ŵ", y: "ý", z: "ž", A: "Á", C: "Ç", D: "Ð", E: "É", I: "Í", M: "Ṁ", N: "Ñ",
        O: "Ó", P: "Ƥ", S: "Š", T: "Ţ", U: "Ú", Y: "Ý" };
    const padding = "ŀóŕéɱ íƥšúɱ ðóŀóŕ šíţ áɱéţ çóñšéçţéţúŕ áðíƥíšçíñĝ éŀíţ šéð ðó éíúšɱóð ţéɱƥóŕ";
    const pseudo = (text) => {
        const accented = text.split(/(\{\w+\})/).map((piece, i) =>
            (i % 2 === 1 ? piece : piece.replace(/[A-Za-z]/g, (letter) => accents[letter] ?? letter))).join("");
        const extra = Math.ceil(text.length * 0.4);
        return `[${accented} ${padding.repeat(Math.ceil(extra / padding.length)).slice(0, extra)}]`;
    };
    const result = {};
    for (const [key, entry] of Object.entries(catalog)) {
        if (["language", "dir", "order", "numbers"].includes(key)) {
            result[key] = entry;
        } else if (typeof entry === "string") {
            result[key] = pseudo(entry);
        } else {
            result[key] = Object.fromEntries(Object.entries(entry).map(([name, value]) =>
                [name, name === "plural" ? value : pseudo(value)]));
        }
    }
    result.language = "Ƥšéúðó (en-XA)";
    return result;
}

const wasm = await readFile(modulePath);
const calendar = await loadCalendar(wasm);
const english = JSON.parse(await read("catalogs/en.json"));
const englishNames = namesOf("en", english.numbers);
const texts = textsOf(english, englishNames);
const values = fixedValues(texts, calendar.limits);

// The catalogs of the other languages, each with its names, and the
// pseudo-language en-XA, English made 40% longer and accented, for trying
// the layout with longer words than any language's.
const catalogs = new Map();
for (const file of (await readdir(path.join(source, "catalogs"))).sort()) {
    const lang = file.replace(/\.json$/, "");
    if (lang !== "en") {
        const catalog = JSON.parse(await read(`catalogs/${file}`));
        catalogs.set(lang, { catalog, names: namesOf(lang, catalog.numbers) });
    }
}
catalogs.set("en-XA", { catalog: pseudoCatalog(english), names: { ...englishNames, lang: "en-XA" } });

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
for (const module of ["module/calendar.js", "page/texts.js", "page/advice.js", "page/language-list.js", "page/page.js"]) {
    add(path.basename(module), withoutComments(renamed(await read(module), names)));
}

for (const [lang, language] of catalogs) {
    add(`texts-${lang}.json`, JSON.stringify(language));
}
// Each language, by its tag: its name in itself, its direction, and the
// file of its catalog (none for English, which the page holds).
const languages = { en: { name: english.language, dir: "ltr" } };
for (const [lang, { catalog }] of catalogs) {
    languages[lang] = { name: catalog.language, dir: catalog.dir, file: names.get(`texts-${lang}.json`) };
}

// index.html: the texts, the site's names, the style sheet and the catalog.
let page = await read("page/index.html");
page = page.replace(/^<!--[\s\S]*?-->\n/m, "");
page = page.replace(/(<(\w+)\b[^>]*\sdata-text="([\w.]+)"[^>]*>)(<\/\2>)/g,
    (_, open, tag, key, close) => `${open}${escapeHtml(texts.text(key, values))}${close}`);
page = page.replace(/\sdata-text-([\w-]+)="([\w.]+)"/g,
    (whole, attribute, key) => `${whole} ${attribute}="${escapeHtml(texts.text(key, values))}"`);
const headers = weekdayHeaders(texts).map(({ abbr, short, narrow }) =>
    `<th scope="col" abbr="${escapeHtml(abbr)}"><span class="short">${escapeHtml(short)}</span>`
    + `<span class="narrow">${escapeHtml(narrow)}</span></th>`);
page = page.replace("<tr data-weekdays></tr>", `<tr data-weekdays>${headers.join("")}</tr>`);
const style = withoutStyleComments(await read("page/style.css")).replace(/\s+$/, "");
page = page.replace('<link rel="stylesheet" href="style.css">', `<style>\n${style}\n</style>`);
page = page.replace("style-src 'self'", `style-src 'sha256-${sha256(`\n${style}\n`, "base64")}'`);
const json = (value) => JSON.stringify(value).replace(/</g, "\\u003c");
page = page.replace('<script type="application/json" id="language"></script>',
    `<script type="application/json" id="language">${json({ catalog: english, names: englishNames, limits: calendar.limits })}</script>`);
page = page.replace('<script type="application/json" id="languages"></script>',
    `<script type="application/json" id="languages">${json(languages)}</script>`);
// The script that chooses the page's language before it is shown, inline
// and allowed by its hash.
const chooser = withoutComments(await read("page/choose-language.js")).trim();
page = page.replace('<script src="choose-language.js"></script>', `<script>${chooser}</script>`);
page = page.replace("script-src 'self'", `script-src 'self' 'sha256-${sha256(chooser, "base64")}'`);
// The choice of language: each named in itself.
const links = Object.entries(languages).filter(([lang]) => lang !== "en-XA").map(([lang, { name }]) =>
    `<li><a href="?lang=${lang}" hreflang="${lang}" lang="${lang}">${escapeHtml(name)}</a></li>`);
page = page.replace("<ul data-languages></ul>", `<ul data-languages>${links.join("")}</ul>`);
page = renamed(page, names);
if (/\{\w+\}/.test(page.replace(/<(script|style)\b[\s\S]*?<\/\1>/g, ""))) {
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
const list = (names) => names.map((name) => JSON.stringify(name)).join(", ");
files.set("sw.js", withoutComments(await read("page/sw.js.in"))
    .replace("@DATEWHEEL_SITE_VERSION@", version)
    .replace("@DATEWHEEL_SITE_FILES@", list(all.filter((name) => !later.includes(name))))
    .replace("@DATEWHEEL_SITE_LATER@", list(later)));

await rm(out, { recursive: true, force: true });
await mkdir(out, { recursive: true });
for (const [name, contents] of files) {
    await writeFile(path.join(out, name), contents);
}
console.log(`site: ${files.size} files in ${out}`);
