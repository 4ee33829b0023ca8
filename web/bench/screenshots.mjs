// Screenshots of the page in each browser engine, for a person to look at:
// the light and the dark look at the narrowest width each allows (320 px;
// WebKitGTK's window, 447 px), with a rejection showing. Written to DIR
// (default build/web/) as screenshot-<engine>-<scheme>-<width>.png.
// And in Firefox, each of the page's languages at 320 px with its text
// zoomed to 200% and colours forced, by the browser's own settings (see
// launchBrowser), with a rejection showing, as
// screenshot-firefox-<language>-text-zoom-200-forced-colors-320.png.
//
//   node web/bench/screenshots.mjs [DIR]   (after cmake --workflow --preset web)
//
// Each engine comes from DATEWHEEL_ENGINE, as for the tests; this runs all
// three, one after the other, each in a process of its own.
import { spawnSync } from "node:child_process";
import { readdir } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(import.meta.url);
const out = process.argv[2] ?? fileURLToPath(new URL("../../build/web", import.meta.url));

if (!process.env.DATEWHEEL_ENGINE) {
    for (const engine of ["chromium", "firefox", "webkit"]) {
        const run = spawnSync(process.execPath, [here, out], {
            env: { ...process.env, DATEWHEEL_ENGINE: engine },
            stdio: "inherit",
            timeout: 180_000,
        });
        if (run.status !== 0) {
            process.exit(1);
        }
    }
    process.exit(0);
}

const { engine, launchBrowser, openPage, serveSite, typeDate, waitFor } = await import("../tests/browser.mjs");
const width = engine === "webkit" ? 447 : 320;
const server = await serveSite();
try {
    for (const colorScheme of ["light", "dark"]) {
        const browser = await launchBrowser({ colorScheme });
        try {
            const { page } = await openPage(browser, server.origin, "index.html#12/25/2000",
                { width, height: 1100, colorScheme });
            await typeDate(page, "02/29/2001");
            await page.$eval("#date", (field) => field.blur());
            const file = path.join(out, `screenshot-${engine}-${colorScheme}-${width}.png`);
            await page.screenshot({ path: file, fullPage: true });
            console.log(file);
        } finally {
            await browser.close();
        }
    }
    if (engine === "firefox") {
        const browser = await launchBrowser({ textZoom: 2, forcedColors: true });
        try {
            const languages = (await readdir(fileURLToPath(new URL("../catalogs", import.meta.url))))
                .map((file) => file.replace(/\.json$/, "")).sort();
            for (const lang of languages) {
                const { page } = await openPage(browser, server.origin, `index.html?lang=${lang}#12/25/2000`,
                    { width, height: 1100 });
                await waitFor(page, (tag) => document.documentElement.lang === tag
                    && !document.documentElement.classList.contains("translating"), lang);
                await typeDate(page, "02/29/2001");
                await page.$eval("#date", (field) => field.blur());
                const file = path.join(out, `screenshot-firefox-${lang}-text-zoom-200-forced-colors-${width}.png`);
                await page.screenshot({ path: file, fullPage: true });
                await page.close();
                console.log(file);
            }
        } finally {
            await browser.close();
        }
    }
} finally {
    await server.close();
}
