// How quickly the page answers, in Chromium, Firefox or WebKitGTK on this
// machine (DATEWHEEL_ENGINE, as for the tests): the
// time from navigation to the first answer (loading the page, its scripts
// and the module, and naming the date of the address), and from a
// keystroke to the updated answer, in the DOM and in the next frame, and
// from a pasted megabyte to its answer.
//
//   node web/bench/timing.mjs [RUNS] [LATENCY]   (after cmake --workflow --preset web)
//
// Prints the median and the 90th percentile of each over RUNS (default 30).
// With LATENCY (milliseconds), every request takes that much longer, as
// over a network (Chromium's network emulation; Chromium only).
import { engine, launchBrowser, serveSite, waitFor } from "../tests/browser.mjs";

const runs = Number(process.argv[2] ?? 30);
const latency = Number(process.argv[3] ?? 0);

// The pause after each key typed, and the longest wait for the page to
// settle before typing.
const kTypingPause = 120;  // milliseconds
const kSettleLimit = 5000;  // milliseconds

const quantile = (values, q) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const report = (what, values) =>
    console.log(`${what.padEnd(40)} median ${quantile(values, 0.5).toFixed(1).padStart(6)} ms`
        + `   90% ${quantile(values, 0.9).toFixed(1).padStart(6)} ms   (${values.length} runs)`);

if (latency > 0 && engine !== "chromium") {
    console.error(`timing.mjs: LATENCY needs Chromium's network emulation, which ${engine} lacks`);
    process.exit(2);
}
const server = await serveSite();
const browser = await launchBrowser();
console.log(`${engine} ${(await browser.version()).replace(/^[^/]*\//, "")}`);
const firstAnswer = [];
const toDom = [];
const toFrame = [];
const pasteHandled = [];
const pasteFrame = [];
try {
    for (let run = 0; run < runs; ++run) {
        // A fresh context each time: nothing cached, as on a first visit.
        // (WebKit's driver has one window: there the later loads may find
        // the site in the browser's cache.)
        const context = engine === "webkit" ? browser : await browser.createBrowserContext();
        const page = await context.newPage();
        if (latency > 0) {
            await page.emulateNetworkConditions({ download: -1, upload: -1, latency });
        }
        // The page marks its first answer on its own clock, which starts at
        // navigation.
        await page.goto(`${server.origin}/index.html?run=${run}#12/25/200`);
        await waitFor(page, () => performance.getEntriesByName("datewheel:first-answer").length > 0);
        firstAnswer.push(await page.evaluate(() => performance.getEntriesByName("datewheel:first-answer")[0].startTime));

        await page.focus("#date");
        await page.evaluate(() => {
            window.keystrokes = [];
            document.getElementById("date").addEventListener("keydown", (event) => {
                window.keystrokes.push({ at: event.timeStamp });
            });
            new MutationObserver(() => {
                const keystroke = window.keystrokes.at(-1);
                keystroke.dom = performance.now();
                requestAnimationFrame(() => setTimeout(() => { keystroke.frame = performance.now(); }));
            }).observe(document.getElementById("answer"), { childList: true, characterData: true, subtree: true });
        });
        // The keys are typed once the page has settled (its worker
        // installed, where the browser allows one), and a key at a time,
        // with a fast typist's pause after each: otherwise a key's frame
        // waits for the next key's work, which no person types so fast.
        await page.evaluate((limit) => Promise.race([
            navigator.serviceWorker?.ready, new Promise((resolve) => setTimeout(resolve, limit))]), kSettleLimit);
        // Friday (the year 200), Monday (2000), and back: each key changes the answer.
        for (const key of ["End", "0", "Backspace", "0", "Backspace"]) {
            await page.keyboard.press(key);
            await new Promise((resolve) => setTimeout(resolve, kTypingPause));
        }
        await waitFor(page, () => window.keystrokes.every((k) => k.frame !== undefined || k.dom === undefined));
        for (const { at, dom, frame } of await page.evaluate(() => window.keystrokes)) {
            if (dom !== undefined) {
                toDom.push(dom - at);
                toFrame.push(frame - at);
            }
        }
        // A pasted megabyte: the input handler's time, and to the next frame.
        const pasted = await page.evaluate(() => new Promise((resolve) => {
            const field = document.getElementById("date");
            const text = `12/25/${"0".repeat(1_000_000)}2000`;
            const start = performance.now();
            field.value = text;
            field.dispatchEvent(new Event("input", { bubbles: true }));
            const handled = performance.now();
            requestAnimationFrame(() => setTimeout(() => resolve([handled - start, performance.now() - start])));
        }));
        pasteHandled.push(pasted[0]);
        pasteFrame.push(pasted[1]);
        if (context !== browser) {
            await context.close();
        }
    }
    report("navigation to the first answer", firstAnswer);
    report("keystroke to the answer in the DOM", toDom);
    report("keystroke to the next frame", toFrame);
    report("1 MB paste to the answer in the DOM", pasteHandled);
    report("1 MB paste to the next frame", pasteFrame);
} finally {
    await browser.close();
    await server.close();
}
