// Offline: once the page has been opened, its service worker keeps the
// site, so that a reload and a new tab answer with the server gone, at
// index.html and at the site's folder address alike. (WebKit's driver has
// one window: its "new tab" is that window, sent to the folder's address.)
import assert from "node:assert/strict";
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";

import { browsersForTests, openPage, siteCopy, state, test, waitFor } from "./browser.mjs";

const { withSiteAndBrowser } = browsersForTests();

// A script that the page runs first, in a copy of the site: it notes when
// the page has loaded and when, and from where, the page registers its
// worker (from an idle callback or not), in window.workerProbe.
const kProbe = `window.workerProbe = { loaded: null, registered: null };
addEventListener("load", () => { window.workerProbe.loaded = performance.now(); });
let idle = false;
if (window.requestIdleCallback) {
    const request = window.requestIdleCallback;
    window.requestIdleCallback = (callback, options) => request((deadline) => {
        idle = true;
        try {
            return callback(deadline);
        } finally {
            idle = false;
        }
    }, options);
}
const register = ServiceWorkerContainer.prototype.register;
ServiceWorkerContainer.prototype.register = function (...args) {
    window.workerProbe.registered = { at: performance.now(), idle };
    return register.apply(this, args);
};
`;

// WebKitGTK has no requestIdleCallback, and the page's stand-in for it,
// setTimeout with requestIdleCallback's options, took them for a delay of
// 0: it registered the worker at once, beside the page's first work.
test("registers the worker once the page has loaded and the browser is idle", async () => {
    const probed = await siteCopy(async (copy) => {
        await writeFile(path.join(copy, "probe.js"), kProbe);
        const page = path.join(copy, "index.html");
        await writeFile(page, (await readFile(page, "utf8")).replace("<head>", () => '<head><script src="probe.js"></script>'));
    });
    await withSiteAndBrowser({ site: { site: probed } }, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        await waitFor(page, () => window.workerProbe.registered !== null);
        const { loaded, answered, registered, idleCallbacks } = await page.evaluate(() => ({
            ...window.workerProbe,
            answered: performance.getEntriesByName("datewheel:first-answer")[0].startTime,
            idleCallbacks: "requestIdleCallback" in window,
        }));
        const when = JSON.stringify({ loaded, answered, registered });
        assert.ok(loaded !== null && registered.at >= loaded && registered.at >= answered, when);
        if (idleCallbacks) {
            assert.equal(registered.idle, true, when);
        } else {
            // Not at once: a second after the page's first work is done.
            assert.ok(registered.at - Math.max(loaded, answered) >= 800, when);
        }
        assert.deepEqual(problems, []);
    });
});

test("answers after a reload and in a new tab with the server stopped", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        // The worker has kept the site and controls the page.
        await waitFor(page, () => navigator.serviceWorker.controller !== null);
        await server.close();

        await page.reload();
        await waitFor(page, () => document.getElementById("answer").value !== "");
        assert.equal((await state(page)).answer, "Monday");

        const { page: folder, problems: folderProblems } = await openPage(browser, server.origin, "#12/31/-1");
        assert.equal((await state(folder)).answer, "Saturday");
        assert.deepEqual(problems, []);
        assert.deepEqual(folderProblems, []);
    });
});

test("is installable: a manifest with a name, an icon and colours", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.short_name, "datewheel");
        assert.equal(manifest.start_url, "./");
        assert.ok(manifest.icons.some((icon) => icon.sizes === "any"));
        assert.ok(manifest.theme_color && manifest.background_color);
        const themes = await page.$$eval('meta[name="theme-color"]', (metas) => metas.map((meta) => meta.media));
        assert.deepEqual(themes, ["(prefers-color-scheme: light)", "(prefers-color-scheme: dark)"]);
        assert.deepEqual(problems, []);
    });
});
