// Lighthouse's four scores for the page (performance, accessibility, best
// practices, SEO) and its cumulative layout shift, in English and in Arabic,
// on mobile and on desktop,
// in Debian's headless Chromium, with the site served as a static host
// would serve it (compressed, with cache lifetimes):
//
//   node web/bench/lighthouse.mjs   (after cmake --workflow --preset web)
//
// CHROME_PATH names the browser (default /usr/bin/chromium). Every audit
// that does not pass is printed with its score, and any that Lighthouse
// could not run with its error.
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

import { serveSite } from "../tests/browser.mjs";

const server = await serveSite({ own: true, host: true });
const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
});
try {
    for (const [language, address] of [["English", "index.html#12/25/2000"], ["Arabic", "index.html?lang=ar#12/25/2000"]]) {
        for (const [formFactor, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
            const { lhr } = await lighthouse(`${server.origin}/${address}`,
                { port: chrome.port, output: "json", logLevel: "error" }, config);
            const scores = Object.values(lhr.categories)
                .map((category) => `${category.title} ${Math.round(category.score * 100)}`).join(", ");
            const shift = lhr.audits["cumulative-layout-shift"].numericValue;
            console.log(`${language} ${formFactor.padEnd(8)} ${scores}; cumulative layout shift ${shift.toFixed(3)}`);
            for (const audit of Object.values(lhr.audits)) {
                if (audit.errorMessage) {
                    console.log(`         Lighthouse could not run ${audit.id}: ${audit.errorMessage.split("\n")[0]}`);
                } else if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative"
                    && audit.scoreDisplayMode !== "notApplicable") {
                    console.log(`         ${audit.id}: ${audit.score} ${audit.displayValue ?? ""}`);
                }
            }
        }
    }
} finally {
    await chrome.kill();
    await server.close();
}
