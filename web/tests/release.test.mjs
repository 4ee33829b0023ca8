// The site as a static host serves it: a first visit fetches each file
// once, within 50 KiB, and a new release reaches a page whole, never
// mixed with the one before. Served compressed, with the headers that
// docs/web.md gives: the files named by their contents immutable, the page,
// its worker and its manifest to be asked for afresh (with an ETag).
import assert from "node:assert/strict";
import { cp, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";

import { browsersForTests, engine, openPage, rebuiltSite, site, temporaryFolder, test, waitFor } from "./browser.mjs";

const { withSiteAndBrowser } = browsersForTests();

// A release after this one: the site written again from the sources, with
// its style sheet changed, so that index.html changes too.
function nextRelease() {
    return rebuiltSite(async (sources) => {
        const style = path.join(sources, "page", "style.css");
        await writeFile(style, `${await readFile(style, "utf8")}\n:root {\n    --release: 2;\n}\n`);
    });
}

// The files of a release, as its worker lists them.
async function filesOf(release) {
    const worker = await readFile(path.join(release, "sw.js"), "utf8");
    return [worker.match(/const kFiles = (\[.*\]);/)[1], worker.match(/const kLater = (\[.*\]);/)[1]]
        .flatMap((list) => JSON.parse(list));
}

// What the page has loaded, by file name: the page itself and every
// resource it asked for.
const loaded = (page) => page.evaluate(() => ["index.html", ...performance.getEntriesByType("resource")
    .map((entry) => new URL(entry.name).pathname.split("/").pop())]);

// The page's worker, once it is active and in control, and its cache.
async function controlled(page) {
    await waitFor(page, () => navigator.serviceWorker.controller !== null);
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        return { active: registration.active.state, caches: await caches.keys() };
    });
}

// With caching headers, the worker found every file in the browser's cache
// but the page and its manifest, which it asks the server about again. A
// server that sent none made Chromium fetch the whole site twice.
test("fetches each file once on a first visit, within 50 KiB", async () => {
    const log = [];
    await withSiteAndBrowser({ site: { host: true, log } }, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        await controlled(page);
        const sent = new Map();
        for (const { file, status, bytes } of log) {
            if (status === 200) {
                sent.set(file, [...(sent.get(file) ?? []), bytes]);
            }
        }
        const twice = [...sent].filter(([, sizes]) => sizes.length > 1).map(([file]) => file);
        const total = log.reduce((sum, { bytes }) => sum + bytes, 0);
        console.log(`first visit: ${log.length} requests, ${total} bytes sent`);
        if (engine === "webkit") {
            // WebKitWebDriver's session keeps no HTTP cache: the worker's
            // request for the page comes without the ETag to revalidate it,
            // and whatever would be taken from the cache is sent again (to
            // the worker, and the preloaded module to the page's fetch).
            // The budget holds for what a browser with a cache is sent: each
            // file once, and every answer that is not a file.
            console.log(`WebKit, with no HTTP cache under WebDriver: ${JSON.stringify([...sent].map(
                ([file, sizes]) => [file, sizes.length]))}`);
            const once = [...sent].reduce((sum, [, sizes]) => sum + sizes[0], 0)
                + log.filter(({ status }) => status !== 200).reduce((sum, { bytes }) => sum + bytes, 0);
            assert.ok(once <= 50 * 1024, `${once} bytes, each file once`);
            assert.ok(log.every(({ file, conditional }) => file !== "index.html" || !conditional));
        } else {
            assert.ok(total <= 50 * 1024, `${total} bytes`);
            assert.deepEqual(twice, [], `sent more than once: ${twice}`);
        }
        assert.deepEqual(problems, []);
    });
});

// WebKitGTK showed the old index.html with the new style sheet after a new
// release, in 2 of 2 runs: the worker kept files under their plain names
// and took them from two releases.
test("moves from one release to the next whole", async () => {
    const first = await filesOf(site);
    const next = await nextRelease();
    const second = await filesOf(next);
    const served = await temporaryFolder();
    await cp(site, served, { recursive: true });
    const release = (page) => page.evaluate(() => getComputedStyle(document.documentElement)
        .getPropertyValue("--release").trim());
    await withSiteAndBrowser({ site: { host: true, site: served } }, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        await controlled(page);
        // The new release on the server, in place of the old.
        await rm(served, { recursive: true });
        await cp(next, served, { recursive: true });

        // The visit after it: still the old release, whole, while the new
        // worker takes the new one.
        await page.reload();
        await waitFor(page, () => document.getElementById("answer").value === "Monday");
        assert.deepEqual((await loaded(page)).filter((file) => !first.includes(file)), []);
        await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
        const version = (await readFile(path.join(next, "sw.js"), "utf8")).match(/kVersion = "(\w+)"/)[1];
        // The new worker active: its cache made, and none installing or
        // waiting (a worker that has installed waits, however briefly, with
        // the old one still active).
        await waitFor(page, async (name) => {
            const registration = await navigator.serviceWorker.getRegistration();
            return (await caches.keys()).includes(name) && registration.active?.state === "activated"
                && !registration.installing && !registration.waiting;
        }, `datewheel-${version}`);

        // The visit after that: the new release, whole.
        await page.reload();
        await waitFor(page, () => document.getElementById("answer").value === "Monday");
        assert.equal(await release(page), "2");
        assert.deepEqual((await loaded(page)).filter((file) => !second.includes(file)), []);
        assert.deepEqual(problems, []);
    });
});

// Served so, the page is in no other page's frame (frame-ancestors 'none',
// which a <meta> element cannot say): here a page of the same server's.
test("is shown in no other page's frame", async () => {
    await withSiteAndBrowser({ site: { host: true } }, async (browser, server) => {
        const { page } = await openPage(browser, server.origin, "frame.html?width=800", { answered: false });
        const framed = await page.evaluate(() => new Promise((resolve) => {
            const frame = document.getElementById("frame");
            frame.addEventListener("load", () => setTimeout(() => {
                let document = null;
                try {
                    document = frame.contentDocument;
                } catch {
                    // Another origin's, as a browser's error page is.
                }
                resolve(document?.getElementById("date") !== null && document?.getElementById("date") !== undefined);
            }, 500), { once: true });
            frame.src = "index.html#12/25/2000";
        }));
        assert.equal(framed, false);
    });
});

// Every breach of the page's policy fails the test that meets it, in each
// engine: Chromium's and Firefox's through the page's own report of it, and
// every engine's through the report that the browser sends the server.
// Trusted Types are among them: the page may put no text in as HTML.
test("reports a breach of the page's policy, a Trusted Types one too", async () => {
    await withSiteAndBrowser({}, async (browser, server) => {
        const { page, problems } = await openPage(browser, server.origin, "index.html#12/25/2000");
        const refused = await page.evaluate(() => {
            try {
                document.getElementById("announcement").insertAdjacentHTML("beforeend", "<b>12/25/2000</b>");
                return false;
            } catch {
                return true;
            }
        });
        assert.equal(refused, true);
        const deadline = Date.now() + 10_000;
        while (!problems.some((problem) => problem.includes("require-trusted-types-for")) && Date.now() < deadline) {
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        assert.ok(problems.some((problem) => problem.includes("require-trusted-types-for")), String(problems));
    });
});
