// Offline: once the page has been opened, its service worker keeps the
// site, so that a reload and a new tab answer with the server gone, at
// index.html and at the site's folder address alike. (WebKit's driver has
// one window: its "new tab" is that window, sent to the folder's address.)
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, state, waitFor, withSiteAndBrowser } from "./browser.mjs";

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
