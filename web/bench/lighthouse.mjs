// Lighthouse's four scores for the page (performance, accessibility, best
// practices, SEO), its total blocking time and its cumulative layout shift,
// in English and in Arabic, on mobile and on desktop,
// in Debian's headless Chromium, with the site served as a static host
// would serve it (compressed, with cache lifetimes):
//
//   node web/bench/lighthouse.mjs [--runs N] [--mobile] [--language en|ar]
//                                 [--floor] [--tasks] [--save-trace FOLDER]
//   (after cmake --workflow --preset web)
//
// --runs repeats each page and form factor N times (default 1); --mobile
// leaves desktop out; --language keeps one of the two languages; --floor
// follows each run with one of a page of one heading and one paragraph,
// served the same way, the machine's own floor, printed beside it: a
// figure of the page is read beside that of a page that does nothing; --tasks
// prints, for each run, the main thread's long tasks and its time by
// script and by kind of work, as Lighthouse saw them; --save-trace writes
// each run's trace and DevTools log into FOLDER, for the Performance panel.
//
// CHROME_PATH names the browser (default /usr/bin/chromium). Every audit
// that does not pass is printed with its score, and any that Lighthouse
// could not run with its error.
import { mkdir, writeFile } from "node:fs/promises";
import path from "node:path";
import { parseArgs } from "node:util";

import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import { saveDevtoolsLog, saveTrace } from "lighthouse/core/lib/asset-saver.js";

import { serveSite, temporaryFolder } from "../tests/browser.mjs";

const { values: options } = parseArgs({
    options: {
        runs: { type: "string", default: "1" },
        mobile: { type: "boolean", default: false },
        language: { type: "string" },
        floor: { type: "boolean", default: false },
        tasks: { type: "boolean", default: false },
        "save-trace": { type: "string" },
    },
});
const runs = Number(options.runs);
const kPages = [["en", "English", "index.html#12/25/2000"], ["ar", "Arabic", "index.html?lang=ar#12/25/2000"]]
    .filter(([lang]) => options.language === undefined || lang === options.language);
const kFormFactors = [["mobile", undefined], ["desktop", desktopConfig]]
    .filter(([formFactor]) => !options.mobile || formFactor === "mobile");
if (!Number.isInteger(runs) || runs < 1 || kPages.length === 0) {
    console.error("usage: node web/bench/lighthouse.mjs [--runs N] [--mobile] [--language en|ar] [--floor] [--tasks]"
        + " [--save-trace FOLDER]");
    process.exit(2);
}

// The site's file of a URL, without its origin.
const fileOf = (url) => (url ? url.replace(/^https?:\/\/[^/]+\//, "") : "(no script)");

// The main thread's work in a run, as Lighthouse's diagnostics give it:
// the long tasks (timed as on the emulated phone's slower processor), and
// the time by script and by kind of work.
function printTasks(audits) {
    for (const task of audits["long-tasks"].details?.items ?? []) {
        console.log(`         long task at ${task.startTime.toFixed(0)} ms: ${task.duration.toFixed(0)} ms, ${fileOf(task.url)}`);
    }
    for (const script of audits["bootup-time"].details?.items ?? []) {
        console.log(`         script ${fileOf(script.url)}: ${script.total.toFixed(0)} ms`
            + ` (evaluation ${script.scripting.toFixed(0)}, parse and compile ${script.scriptParseCompile.toFixed(0)})`);
    }
    const kinds = (audits["mainthread-work-breakdown"].details?.items ?? [])
        .map((item) => `${item.groupLabel ?? item.group} ${item.duration.toFixed(0)}`);
    console.log(`         main thread by kind, ms: ${kinds.join(", ")}`);
    const reflows = (audits["forced-reflow-insight"]?.details?.items ?? []).flatMap((table) => table.items ?? [])
        .filter((item) => item.source?.url !== undefined && item.reflowTime !== undefined);
    for (const { source, reflowTime } of reflows) {
        console.log(`         forced reflow: ${reflowTime.toFixed(0)} ms at ${fileOf(source.url)}:${source.line + 1}:${source.column + 1}`);
    }
}

// A page of one heading and one paragraph, in a site of its own.
const kFloorPage = `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="A page of one heading and one paragraph.">
<title>The floor</title>
<link rel="icon" href="data:,">
</head>
<body>
<h1>The floor</h1>
<p>A page of one heading and one paragraph, served as the site is.</p>
</body>
</html>
`;

const server = await serveSite({ own: true, host: true });
let floor = null;
if (options.floor) {
    const folder = await temporaryFolder();
    await writeFile(path.join(folder, "index.html"), kFloorPage);
    floor = await serveSite({ own: true, host: true, site: folder });
}
const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
});
try {
    if (options["save-trace"] !== undefined) {
        await mkdir(options["save-trace"], { recursive: true });
    }
    for (const [lang, language, address] of kPages) {
        for (const [formFactor, config] of kFormFactors) {
            for (let run = 1; run <= runs; ++run) {
                const which = runs > 1 ? ` run ${run}` : "";
                const measured = [[language, `${server.origin}/${address}`]];
                if (floor !== null) {
                    measured.push(["floor", `${floor.origin}/index.html`]);
                }
                for (const [what, url] of measured) {
                    const { lhr, artifacts } = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" },
                        config);
                    const scores = Object.values(lhr.categories)
                        .map((category) => `${category.title} ${Math.round(category.score * 100)}`).join(", ");
                    const blocking = lhr.audits["total-blocking-time"].numericValue;
                    const shift = lhr.audits["cumulative-layout-shift"].numericValue;
                    console.log(`${what.padEnd(7)} ${formFactor.padEnd(8)}${which} ${scores}; total blocking time`
                        + ` ${blocking.toFixed(0)} ms; cumulative layout shift ${shift.toFixed(3)}`);
                    if (what === "floor") {
                        continue;
                    }
                    for (const audit of Object.values(lhr.audits)) {
                        if (audit.errorMessage) {
                            console.log(`         Lighthouse could not run ${audit.id}: ${audit.errorMessage.split("\n")[0]}`);
                        } else if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative"
                            && audit.scoreDisplayMode !== "notApplicable") {
                            console.log(`         ${audit.id}: ${audit.score} ${audit.displayValue ?? ""}`);
                        }
                    }
                    if (options.tasks) {
                        printTasks(lhr.audits);
                    }
                    if (options["save-trace"] !== undefined) {
                        const name = path.join(options["save-trace"], `${lang}-${formFactor}-${run}`);
                        await saveTrace(artifacts.Trace, `${name}.trace.json`);
                        await saveDevtoolsLog(artifacts.DevtoolsLog, `${name}.devtoolslog.json`);
                        console.log(`         trace: ${name}.trace.json`);
                    }
                }
            }
        }
    }
} finally {
    await chrome.kill();
    await server.close();
    await floor?.close();
}
