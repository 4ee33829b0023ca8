// What the browser tests share: the built site served on 127.0.0.1, and
// pages in Debian's headless Chromium or Firefox ESR that record every
// console error, page error, failed request and request beyond the site, or
// in WebKitGTK, which reports none of these through its driver.
//
// The tests read DATEWHEEL_SITE (the built site), DATEWHEEL_CHROMIUM (the
// browser) and DATEWHEEL_SCREENSHOTS (where to save screenshots), which
// ctest sets, and DATEWHEEL_ORIGIN (see serveSite); web/bench/timing.mjs
// uses this file too.
import { execFile, spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { rmSync } from "node:fs";
import { cp, mkdir, mkdtemp, readdir, readFile, rm, symlink, writeFile } from "node:fs/promises";
import os from "node:os";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import { after, before, test as nodeTest } from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import puppeteer from "puppeteer-core";

// The web preset's site unless DATEWHEEL_SITE says otherwise.
export const site = process.env.DATEWHEEL_SITE ?? fileURLToPath(new URL("../../build/web/site", import.meta.url));
const builtSite = site;

// web/, whose folders hold the sources of the site.
const sources = fileURLToPath(new URL("..", import.meta.url));

// A new folder, removed when the process ends.
export async function temporaryFolder() {
    const folder = await mkdtemp(path.join(os.tmpdir(), "datewheel-"));
    process.on("exit", () => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

// A copy of the built site that `change(copy)` has changed, in a folder
// that is removed when the process ends. Resolves to the folder.
export async function siteCopy(change) {
    const copy = await temporaryFolder();
    await cp(site, copy, { recursive: true });
    await change(copy);
    return copy;
}

// A copy of the site whose calendar module is missing (damage null) or
// holds `damage` instead of a module.
export function brokenSite(damage) {
    return siteCopy(async (copy) => {
        const module = (await readdir(copy)).find((file) => file.endsWith(".wasm"));
        if (damage === null) {
            await rm(path.join(copy, module));
        } else {
            await writeFile(path.join(copy, module), damage);
        }
    });
}

// A site written again, as the build writes it, from a copy of the sources
// (web/ without its tests and benchmarks, and with its npm packages linked,
// not copied) that `change(copy)` has changed, with the built site's
// module; in a folder that is removed when the process ends. Resolves to
// the site's folder.
export async function rebuiltSite(change) {
    const copy = await temporaryFolder();
    for (const entry of await readdir(sources)) {
        if (entry === "node_modules") {
            await symlink(path.join(sources, entry), path.join(copy, entry), "dir");
        } else if (!["tests", "bench"].includes(entry)) {
            await cp(path.join(sources, entry), path.join(copy, entry), { recursive: true });
        }
    }
    await change(copy);
    const module = (await readdir(site)).find((file) => file.endsWith(".wasm"));
    const out = path.join(copy, "site");
    const run = spawnSync(process.execPath, [path.join(copy, "site-build", "site.mjs"), path.join(site, module), out],
        { encoding: "utf8", timeout: 60_000 });
    if (run.status !== 0) {
        throw new Error(`the site's build failed: ${run.error ?? run.stderr}`);
    }
    return out;
}

export const kUsage = "Usage: datewheel mm/dd/[year]";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
};

// The breaches of the page's Content-Security-Policy that browsers report to
// each server of serveSite's, by its origin: each page that openPage opens
// there is told of them. (WebKit's driver gives no console messages: this is
// how a breach is seen there.)
const kReportPath = "/content-security-policy-report";
const breachWatchers = new Map();  // origin -> Set of openPage's problems

// A file's bytes compressed as `encoding` ("br", at Brotli's best, or
// "gzip"), by its ETag: each once in a process (Brotli takes about half a
// second for the whole site).
const compressions = new Map();
function compressed(body, etag, encoding) {
    const key = `${etag} ${encoding}`;
    if (!compressions.has(key)) {
        compressions.set(key, encoding === "br" ? zlib.brotliCompressSync(body) : zlib.gzipSync(body, { level: 9 }));
    }
    return compressions.get(key);
}

// The ports that this process's servers have listened on.
const servedPorts = new Set();

// Has `server` listen on `port` of 127.0.0.1, or, for port 0, on a free
// port that no server of this process had before: a browser that the tests
// share keeps what an earlier server's pages left at their origin (a
// service worker, storage, a cache), which a later server at the same
// origin would meet.
async function listenOnNewPort(server, port) {
    const listen = (listener, on) => new Promise((resolve, reject) => {
        listener.once("error", reject).listen(on, "127.0.0.1", () => {
            listener.off("error", reject);
            resolve();
        });
    });
    // The ports given again, each held by a listener of its own until
    // another is found, so that it is not given once more.
    const held = [];
    try {
        for (;;) {
            await listen(server, port);
            const given = server.address().port;
            if (port !== 0 || !servedPorts.has(given)) {
                servedPorts.add(given);
                return;
            }
            await new Promise((resolve) => server.close(resolve));
            const holder = http.createServer();
            held.push(holder);
            await listen(holder, given).catch(() => {});
        }
    } finally {
        for (const holder of held) {
            holder.close();
        }
    }
}

// Serves the site's files, and nothing outside it, on a free port of
// 127.0.0.1. Resolves to { origin, close }. With DATEWHEEL_ORIGIN set, the
// site is taken from that server instead (python3 -m http.server, say),
// unless `own` asks for a server that the caller can stop; `site` names
// another folder to serve. With `host`, it serves as docs/web.md asks a
// static host to: compressed (Brotli or gzip, as the browser accepts), the
// files named by their contents as immutable, and the page itself, its
// worker and its manifest to be asked for afresh each time, with an ETag
// that lets an unchanged one be answered by 304, and no page let to frame
// them (frame-ancestors 'none'). Either way the page's own policy is sent
// again as a header that only reports, to this server, which tells the
// pages that openPage opens of each breach. With `log`, every answer
// is added to it as { file, status, bytes, conditional }: the bytes of the
// body sent, and whether the request carried an ETag to revalidate. With
// `port`, it serves on that port.
export async function serveSite({ own = false, host = false, site = builtSite, log = null, port = 0 } = {}) {
    if (process.env.DATEWHEEL_ORIGIN && !own) {
        return { origin: process.env.DATEWHEEL_ORIGIN.replace(/\/$/, ""), close: async () => {} };
    }
    let origin = null;
    const server = http.createServer(async (request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://site").pathname);
        if (name === kReportPath && request.method === "POST") {
            let body = "";
            for await (const chunk of request) {
                body += chunk;
            }
            const report = JSON.parse(body)["csp-report"] ?? {};
            for (const problems of breachWatchers.get(origin) ?? []) {
                problems.push(`Content-Security-Policy breach reported: ${report["violated-directive"]} `
                    + `${report["blocked-uri"]} ${report["source-file"] ?? ""}:${report["line-number"] ?? ""}`);
            }
            response.writeHead(204).end();
            return;
        }
        if (name === "/frame.html") {
            // A page that shows the site in a frame of a given width: for
            // widths that a browser's window cannot take (WebKitGTK's
            // stays 447 px wide or more).
            const width = Number(new URL(request.url, "http://site").searchParams.get("width"));
            response.writeHead(200, { "Content-Type": kTypes[".html"], "Cache-Control": "no-store" })
                .end(`<!doctype html><html><head><link rel="icon" href="data:,"></head><body style="margin:0"><iframe id="frame" title="datewheel" `
                    + `style="display:block;border:0;width:${width}px;height:1600px"></iframe></body></html>`);
            return;
        }
        const file = path.join(site, name === "/" ? "index.html" : name);
        const type = kTypes[path.extname(file)];
        if (!file.startsWith(site + path.sep) || type === undefined) {
            response.writeHead(404).end();
            return;
        }
        let body;
        try {
            body = await readFile(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        // The page's own policy again, to be reported to this server where
        // it is breached: a policy in a <meta> element can name no address
        // for reports.
        const policy = type === kTypes[".html"]
            ? /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(body.toString())?.[1] : undefined;
        const reported = policy === undefined ? {}
            : { "Content-Security-Policy-Report-Only": `${policy}; report-uri ${kReportPath}` };
        const answer = (status, headers, sent = Buffer.alloc(0)) => {
            log?.push({ file: path.basename(file), status, bytes: sent.length,
                conditional: request.headers["if-none-match"] !== undefined });
            response.writeHead(status, headers).end(sent);
        };
        if (!host) {
            answer(200, { "Content-Type": type, "Cache-Control": "no-store", ...reported }, body);
            return;
        }
        const named = /\.[A-Z2-7]{8}\.\w+$/.test(file);
        const etag = `"${createHash("sha256").update(body).digest("hex").slice(0, 16)}"`;
        const headers = {
            "Content-Type": type,
            "Cache-Control": named ? "public, max-age=31536000, immutable" : "no-cache",
            "ETag": etag,
            "Vary": "Accept-Encoding",
            // What a <meta> element cannot say: no other page may frame this one.
            "Content-Security-Policy": "frame-ancestors 'none'",
            ...reported,
        };
        if (request.headers["if-none-match"] === etag) {
            answer(304, headers);
            return;
        }
        const accepted = request.headers["accept-encoding"] ?? "";
        if (/\bbr\b/.test(accepted)) {
            headers["Content-Encoding"] = "br";
            body = compressed(body, etag, "br");
        } else if (/\bgzip\b/.test(accepted)) {
            headers["Content-Encoding"] = "gzip";
            body = compressed(body, etag, "gzip");
        }
        answer(200, headers, body);
    });
    await listenOnNewPort(server, port);
    origin = `http://127.0.0.1:${server.address().port}`;
    return {
        origin,
        close: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();  // the browser's idle keep-alive ones too
        }),
    };
}

// The browser engine the tests drive, as DATEWHEEL_ENGINE says: "chromium"
// (Blink, through the DevTools protocol) or "firefox" (Gecko, through
// WebDriver BiDi), both by puppeteer-core, or "webkit" (WebKitGTK's
// MiniBrowser through WebKitWebDriver and selenium-webdriver, under Xvfb:
// see webkit.mjs).
export const engine = process.env.DATEWHEEL_ENGINE ?? "chromium";

// node:test's test, for the tests in a browser: in WebKit, a test during
// which the browser's page process crashed runs once more, in a browser
// started anew (browserOf), and says so with "RETRIED:", which CI lists.
// That crash is the engine's; any other failure is the test's, at once.
export const test = engine === "webkit" ? retriedAfterCrash : nodeTest;
function retriedAfterCrash(name, ...rest) {
    const body = rest.at(-1);
    if (typeof body !== "function") {
        return nodeTest(name, ...rest);
    }
    return nodeTest(name, ...rest.slice(0, -1), async (context) => {
        const { pageCrashesSoFar } = await import("./webkit.mjs");
        const crashes = pageCrashesSoFar();
        try {
            return await body(context);
        } catch (error) {
            if (pageCrashesSoFar() === crashes) {
                throw error;
            }
            console.log(`RETRIED: "${name}" in WebKitGTK, whose page's process crashed: ${error.message.split("\n")[0]}`);
            return await body(context);
        }
    });
}

// Why this engine's driver cannot do what a test needs, or null where it can.
export function cannot(what) {
    const limits = {
        webkit: {
            intercept: "WebKitWebDriver cannot intercept requests",
            contexts: "WebKitWebDriver has one window and no browser contexts",
        },
    };
    return limits[engine]?.[what] ?? null;
}

const kLaunch = { headless: true, timeout: 30_000, protocolTimeout: 30_000 };

// Firefox's language groups of the page's languages, each with a default
// font size of its own; x-unicode is the one for any other.
const kFirefoxLanguageGroups = ["x-western", "x-cyrillic", "ar", "he", "x-devanagari", "zh-CN", "ja", "ko", "x-unicode"];

// A profile folder for the browser, removed when it closes.
async function profileFolder() {
    return mkdtemp(path.join(os.tmpdir(), "datewheel-profile-"));
}

// Firefox's default zoom, as its settings page keeps it: a value of the
// content preferences (content-prefs.sqlite in the profile), which Firefox
// applies to every site that has none of its own. SQLite's own library
// writes the file, through Python's sqlite3, in the layout of Firefox's
// ContentPrefService2 (schema version 6).
async function writeDefaultZoom(profile, zoom) {
    const schema = `
        CREATE TABLE groups (id INTEGER PRIMARY KEY, name TEXT NOT NULL);
        CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT NOT NULL);
        CREATE TABLE prefs (id INTEGER PRIMARY KEY, groupID INTEGER REFERENCES groups(id),
            settingID INTEGER NOT NULL REFERENCES settings(id), value BLOB, timestamp INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX groups_idx ON groups(name);
        CREATE INDEX settings_idx ON settings(name);
        CREATE INDEX prefs_idx ON prefs(timestamp, groupID, settingID);
        INSERT INTO settings (id, name) VALUES (1, 'browser.content.full-zoom');
        INSERT INTO prefs (groupID, settingID, value) VALUES (NULL, 1, ${Number(zoom)});
        PRAGMA user_version = 6;`;
    await promisify(execFile)("python3", ["-c", "import sqlite3, sys; sqlite3.connect(sys.argv[1]).executescript(sys.argv[2])",
        path.join(profile, "content-prefs.sqlite"), schema], { timeout: 60_000 });
}

// launchBrowser's options where they are not given.
const kLaunchDefaults = {
    colorScheme: "light", forcedColors: false, classicScrollbars: false, languages: null, desktop: null,
    textZoom: null, defaultFontSize: null,
};

// The browser, headless and kept off the network: this machine has none, and
// the page must need none.
// Gecko and WebKitGTK have no per-page emulation of the colour scheme:
// `colorScheme` sets it for their whole browser (Chromium's pages set their
// own).
// With `forcedColors`, Firefox overrides the pages' colours with the
// system's (Chromium's pages emulate it, with openPage's option).
// With `classicScrollbars`, Firefox's scrollbars take room beside the page
// rather than float over it.
// With `languages` (BCP 47 tags, most preferred first), the browser prefers
// them, as navigator.languages gives them to the page.
// With `desktop` ({ env }: the environment of a desktop with an X display,
// a D-Bus session and the accessibility bus, as orca.mjs starts one), the
// browser runs with a window on that display, as a person's does, and
// offers its accessibility tree to assistive technology over AT-SPI, which
// a headless browser never does. Its pages then take the window's size.
// Larger text, by the browser's own settings, as a person sets them:
// - `textZoom` (Firefox, WebKitGTK): the zoom of text alone, by that factor.
//   Firefox: "Zoom text only" and a "Default zoom" in its settings
//   (browser.zoom.full false, and the default zoom in the profile's content
//   preferences). WebKitGTK: MiniBrowser with the setting zoom-text-only,
//   zoomed in by Ctrl+plus key presses (see webkit.mjs).
// - `defaultFontSize` (Chromium, Firefox), in px: the browser's default font
//   size. Chromium: webkit.webprefs.default_font_size in the profile's
//   Preferences, which its settings page writes. Firefox: the size of every
//   language group of the page's languages (font.size.variable.*).
export async function launchBrowser(options = {}) {
    const { colorScheme, forcedColors, classicScrollbars, languages, desktop, textZoom, defaultFontSize } =
        { ...kLaunchDefaults, ...options };
    if (engine === "webkit") {
        if (defaultFontSize !== null) {
            throw new Error("the tests set no default font size in WebKitGTK");
        }
        const { launchWebKit } = await import("./webkit.mjs");
        return launchWebKit({ colorScheme, languages, textZoom });
    }
    // A browser with a window, and the accessibility tree built for
    // assistive technology, may take longer to start.
    const onDesktop = desktop === null ? {}
        : { headless: false, defaultViewport: null, timeout: 90_000, protocolTimeout: 90_000 };
    const profile = textZoom !== null || defaultFontSize !== null || (desktop !== null && engine === "chromium")
        ? await profileFolder() : null;
    const removingProfile = async (browser) => {
        const close = browser.close.bind(browser);
        browser.close = async () => {
            try {
                await close();
            } finally {
                await rm(profile, { recursive: true, force: true });
            }
        };
        return browser;
    };
    if (engine === "firefox") {
        if (textZoom !== null) {
            await writeDefaultZoom(profile, textZoom);
        }
        const browser = await puppeteer.launch({
            ...kLaunch,
            ...onDesktop,
            browser: "firefox",
            executablePath: process.env.DATEWHEEL_FIREFOX || "/usr/bin/firefox-esr",
            // Gecko starts its accessibility service where GNOME_ACCESSIBILITY
            // is 1, without first asking the bus whether a screen reader runs.
            ...(desktop ? { env: { ...desktop.env, GNOME_ACCESSIBILITY: "1" } } : {}),
            ...(profile ? { userDataDir: profile } : {}),
            extraPrefsFirefox: {
                "layout.css.prefers-color-scheme.content-override": colorScheme === "dark" ? 0 : 1,
                ...(forcedColors ? { "browser.display.document_color_use": 2 } : {}),
                ...(classicScrollbars ? { "widget.gtk.overlay-scrollbars.enabled": false } : {}),
                ...(languages ? { "intl.accept_languages": languages.join(",") } : {}),
                ...(textZoom !== null ? { "browser.zoom.full": false } : {}),
                ...(defaultFontSize !== null ? Object.fromEntries(kFirefoxLanguageGroups.map((group) =>
                    [`font.size.variable.${group}`, defaultFontSize])) : {}),
            },
        });
        return profile ? removingProfile(browser) : browser;
    }
    if (textZoom !== null) {
        throw new Error("Chromium has no zoom of text alone");
    }
    if (profile) {
        // With a window, Chromium offered to translate the Arabic page
        // ("Translate this page?", which Orca spoke as an alert) despite
        // puppeteer's --disable-features=Translate: its setting "Offer to
        // translate pages", translate.enabled, is off.
        await mkdir(path.join(profile, "Default"));
        await writeFile(path.join(profile, "Default", "Preferences"), JSON.stringify({
            ...(defaultFontSize !== null ? { webkit: { webprefs: { default_font_size: defaultFontSize } } } : {}),
            ...(desktop !== null ? { translate: { enabled: false } } : {}),
        }));
    }
    const browser = await puppeteer.launch({
        ...kLaunch,
        ...onDesktop,
        executablePath: process.env.DATEWHEEL_CHROMIUM || "/usr/bin/chromium",
        // Chromium builds its accessibility tree for assistive technology
        // from the start (--force-renderer-accessibility), not only once it
        // has noticed one, and offers it over AT-SPI where
        // ACCESSIBILITY_ENABLED is 1.
        ...(desktop ? { env: { ...desktop.env, ACCESSIBILITY_ENABLED: "1" } } : {}),
        ...(profile ? { userDataDir: profile } : {}),
        args: [
            ...(desktop ? ["--force-renderer-accessibility", "--window-position=0,0", "--window-size=1280,1000"] : []),
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-dev-shm-usage",
            ...(languages ? [`--lang=${languages[0]}`, `--accept-lang=${languages.join(",")}`] : []),
        ],
    });
    return profile ? removingProfile(browser) : browser;
}

// The browsers for the tests of the file that calls this (at its top
// level): one for each set of launchBrowser's options that its tests ask
// for, started when the first of them does and closed after the file's
// tests, rather than one for each test. What a test leaves in the browser
// stays at the origin of its server, which no later server has
// (listenOnNewPort). A browser that has gone (it crashed, or WebKit's
// session was lost) is started again, saying so, for the tests after: the
// test that met it has failed already.
//   browserOf(options)  the file's browser of these launchBrowser options
//   withSiteAndBrowser({ site, browser }, use)
//                       runs `use(browser, server)` with a server of its
//                       own (serveSite's options in `site`) and the file's
//                       browser of launchBrowser's options in `browser`;
//                       after it, whatever happens, closes the pages and
//                       browser contexts that `use` opened, and the server
export function browsersForTests() {
    const browsers = new Map();  // launchBrowser's options, all of them, as JSON -> the browser, once it starts
    after(async () => {
        for (const starting of browsers.values()) {
            await (await starting.catch(() => null))?.close();
        }
    });
    const browserOf = async (options = {}) => {
        const key = JSON.stringify({ ...kLaunchDefaults, ...options });
        const known = await browsers.get(key)?.catch(() => null);
        if (known?.connected) {
            return known;
        }
        if (known) {
            console.log(`the browser of the tests before has gone: another is started (${JSON.stringify(options)})`);
            await known.close().catch(() => {});
        }
        const starting = launchBrowser(options);
        browsers.set(key, starting);
        return starting;
    };
    const withSiteAndBrowser = async ({ site: siteOptions = {}, browser: browserOptions = {} }, use) => {
        const server = await serveSite({ ...siteOptions, own: true });
        try {
            const browser = await browserOf(browserOptions);
            // WebKit's one window is the only page: nothing to close.
            const before = browser.pages ? { pages: await browser.pages(), contexts: browser.browserContexts() } : null;
            try {
                return await use(browser, server);
            } finally {
                // No error of closing is the test's: a page that crashed
                // in it may be gone already.
                if (before && browser.connected) {
                    for (const context of browser.browserContexts().filter((c) => !before.contexts.includes(c))) {
                        await context.close().catch(() => {});
                    }
                    for (const page of (await browser.pages()).filter((p) => !before.pages.includes(p))) {
                        await page.close().catch(() => {});
                    }
                }
            }
        } finally {
            await server.close();
        }
    };
    return { browserOf, withSiteAndBrowser };
}

// A new page showing `address` (relative to the site), once the page has
// answered. `problems` collects what must never happen.
// Waits until `predicate(...args)`, run in the page, is true; fails after
// 10 s. It asks the page again every 50 ms rather than use puppeteer's
// waitForFunction, whose poller Firefox ESR 140 runs through eval, which
// the page's Content-Security-Policy forbids.
export function waitFor(page, predicate, ...args) {
    return waitWithin(10_000, page, predicate, ...args);
}

// As waitFor, failing after `limit` milliseconds.
// A page that is navigating may have no document to ask: that counts as
// not yet.
export async function waitWithin(limit, page, predicate, ...args) {
    const deadline = Date.now() + limit;
    for (;;) {
        let error = null;
        try {
            if (await page.evaluate(predicate, ...args)) {
                return;
            }
        } catch (thrown) {
            error = thrown;
        }
        if (Date.now() > deadline) {
            throw new Error(`waited ${limit / 1000} s in vain for ${predicate}${error ? `: ${error.message}` : ""}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// Sets the page's viewport. Firefox ESR before 128 lacks the command that
// puppeteer sends with it (emulation.setScreenOrientationOverride), after
// setting the viewport itself: that refusal alone is let pass.
async function setViewport(page, width, height) {
    try {
        await page.setViewport({ width, height });
    } catch (error) {
        if (engine !== "firefox" || !/setScreenOrientationOverride/.test(error.message)) {
            throw error;
        }
    }
}

// With `fresh`, the page opens in a browser context of its own, as on a
// first visit: no service worker, no cache. `beforeLoad(page)` runs before
// the page is loaded.
// With `answered` false, it does not wait for the page's first answer.
// With `width` null, the page keeps the size of the browser's window.
// With `page`, that page of the browser shows it instead of a new one;
// `load(page, url)` loads it (page.goto, unless told otherwise).
export async function openPage(browser, origin, address = "index.html",
    { width = 1280, height = 900, colorScheme = "light", forcedColors = false, fresh = false, answered = true,
        beforeLoad = async () => {}, page: shown = null, load = (page, url) => page.goto(url) } = {}) {
    if (fresh && cannot("contexts")) {
        throw new Error(cannot("contexts"));
    }
    const page = shown ?? await (fresh ? await browser.createBrowserContext() : browser).newPage();
    page.setDefaultTimeout(10_000);
    const problems = [];
    if (!breachWatchers.has(origin)) {
        breachWatchers.set(origin, new Set());
    }
    breachWatchers.get(origin).add(problems);
    page.on("console", (message) => {
        if (["error", "warn", "warning"].includes(message.type())) {
            problems.push(`console ${message.type()}: ${message.text()}`);
        }
    });
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) =>
        problems.push(`failed request: ${request.url()} (${request.failure()?.errorText})`));
    page.on("response", (response) => {
        if (response.status() >= 400) {
            problems.push(`HTTP ${response.status()}: ${response.url()}`);
        }
    });
    page.on("request", (request) => {
        if (!request.url().startsWith(`${origin}/`) && !request.url().startsWith("data:")) {
            problems.push(`request beyond the site: ${request.url()}`);
        }
    });
    // A breach of the page's Content-Security-Policy is a problem too.
    await page.evaluateOnNewDocument(() => {
        document.addEventListener("securitypolicyviolation", (event) =>
            console.error(`Content-Security-Policy violated: ${event.violatedDirective} ${event.blockedURI}`));
    });
    if (width !== null) {
        await setViewport(page, width, height);
    }
    if (engine === "chromium") {
        // Through the protocol itself: puppeteer does not pass forced-colors.
        const session = await page.createCDPSession();
        await session.send("Emulation.setEmulatedMedia", {
            features: [
                { name: "prefers-color-scheme", value: colorScheme },
                ...(forcedColors ? [{ name: "forced-colors", value: "active" }] : []),
            ],
        });
    }
    await beforeLoad(page);
    await load(page, `${origin}/${address}`);
    if (answered) {
        await waitFor(page, () => document.getElementById("answer").value !== "");
    }
    return { page, problems };
}

// The site's server and a browser for the tests of the file that calls this
// (at its top level): the server started before them, both stopped after
// them. `open(address, options)` opens a page as openPage does; the file's
// other browsers are browsersForTests', whose `withSiteAndBrowser` this
// gives too, in whose browser of no options the pages open.
export function pagesForTests() {
    const browsers = browsersForTests();
    let server;
    before(async () => {
        server = await serveSite();
    });
    after(async () => {
        await server?.close();
    });
    return {
        open: async (address, options) => openPage(await browsers.browserOf(), server.origin, address, options),
        withSiteAndBrowser: browsers.withSiteAndBrowser,
    };
}

// Resolves once the page has drawn two more frames: by then what it
// announces at once is in its live region (announce.js).
export function framesLater(page) {
    return page.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => requestAnimationFrame(resolve));
    }));
}

// Everything a test looks at, read at once.
export function state(page) {
    return page.evaluate(() => ({
        field: document.getElementById("date").value,
        answer: document.getElementById("answer").value,
        hintShown: !document.getElementById("hint").hidden,
        hint: document.getElementById("hint-text").textContent,
        hash: location.hash,
        title: document.getElementById("month-title").textContent,
        selected: document.querySelector("#month td[data-picked]")?.textContent ?? null,
        today: document.querySelector('#month td[aria-current="date"]')?.textContent ?? null,
        invalid: document.getElementById("date").getAttribute("aria-invalid"),
        // Without the no-break space that ends it every other time, so
        // that a repeat differs (announce.js).
        announcement: document.getElementById("announcement").textContent.replace(/\u00a0$/, ""),
    }));
}

// Replaces the field's text by typing `text` into it, key by key. The text
// there is selected by script: a triple click selects it in Blink, not in
// Gecko.
export async function typeDate(page, text) {
    await page.$eval("#date", (field) => {
        field.focus();
        field.select();
    });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
    // Every key handled, in engines whose driver answers before the page has.
    await waitFor(page, (typed) => document.getElementById("date").value === typed, text);
}
