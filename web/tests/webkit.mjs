// WebKit for the browser tests: Debian's WebKitGTK MiniBrowser, driven by
// WebKitWebDriver through selenium-webdriver, behind the small part of
// puppeteer's Page that the behaviour tests use, so that the same tests run
// in all three engines.
//
// MiniBrowser has no headless mode, so it runs on an Xvfb display that
// launchWebKit starts and close() stops; without a display the driver's
// session request hangs. What WebDriver cannot do here, the adapter refuses
// by name instead of pretending: it has one window (a new page replaces the
// one before), no events for console messages or requests, and no request
// interception; the window is at least 447 px wide.
import { execFile, spawn, spawnSync } from "node:child_process";
import { closeSync, openSync, readFileSync, rmSync, writeSync } from "node:fs";
import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";

import { Builder, By, Key } from "selenium-webdriver";

const kMiniBrowser = process.env.DATEWHEEL_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const kTimeout = 10_000;

// puppeteer's names of keys, as WebDriver's.
const kKeys = {
    Enter: Key.ENTER,
    Backspace: Key.BACK_SPACE,
    Tab: Key.TAB,
    Shift: Key.SHIFT,
    Control: Key.CONTROL,
    ArrowLeft: Key.ARROW_LEFT,
    ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP,
    ArrowDown: Key.ARROW_DOWN,
    Home: Key.HOME,
    End: Key.END,
    PageUp: Key.PAGE_UP,
    PageDown: Key.PAGE_DOWN,
    Escape: Key.ESCAPE,
};
const key = (name) => kKeys[name] ?? name;

// A free port of 127.0.0.1.
function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer().on("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Resolves once something listens on the port, or rejects after `limit` ms.
async function listening(port, limit) {
    const deadline = Date.now() + limit;
    for (;;) {
        const open = await new Promise((resolve) => {
            const socket = net.connect(port, "127.0.0.1", () => {
                socket.end();
                resolve(true);
            }).on("error", () => resolve(false));
        });
        if (open) {
            return;
        }
        if (Date.now() > deadline) {
            throw new Error(`WebKitWebDriver did not listen on port ${port} within ${limit} ms`);
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// The browser's log: what Xvfb, WebKitWebDriver and MiniBrowser (which the
// driver starts, and which shares its output) write, and when and how Xvfb
// and the driver ended before the browser was closed, by themselves or by
// another process's signal; the one account of a browser that goes away
// mid-test (MiniBrowser writes "WebProcess CRASHED" when its page's process
// ends, and the driver's session is then lost). In a folder that is removed
// with the browser, once its log has been read where something went wrong.
const logFolders = new Set();
process.on("exit", () => logFolders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));
const logOf = (folder) => path.join(folder, "browser.log");
const kPageCrashed = "WebProcess CRASHED";
// How often the page's process of a browser of this process crashed, as
// MiniBrowser's logs tell. Under Xvfb that has been the compositor's thread
// in Mesa's software renderer (swrast_dri.so, by the kernel's messages): the
// engine's own fault, not the page's.
const crashesIn = (folder) => readFileSync(logOf(folder), "utf8").split(kPageCrashed).length - 1;
let crashesOfClosed = 0;
export const pageCrashesSoFar = () =>
    [...logFolders].reduce((sum, folder) => sum + crashesIn(folder), crashesOfClosed);
async function browserLog() {
    const folder = await mkdtemp(path.join(os.tmpdir(), "datewheel-webkit-"));
    logFolders.add(folder);
    const file = logOf(folder);
    const fd = openSync(file, "a");
    const note = (text) => logFolders.has(folder) && writeSync(fd, `[${new Date().toISOString()}] ${text}\n`);
    const since = uptime();
    return {
        fd,
        note,
        // With what the kernel said since the browser started of a process
        // that crashed or was killed for want of memory.
        read: async () => `${await readFile(file, "utf8")}${kernelNotes(since)}`,
        remove() {
            if (logFolders.delete(folder)) {
                crashesOfClosed += crashesIn(folder);
                closeSync(fd);
                rmSync(folder, { recursive: true, force: true });
            }
        },
    };
}

// Seconds since the machine started, as the kernel's messages count them.
const uptime = () => Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]);

// The kernel's messages since `since` (uptime's seconds) of a process that
// crashed or that it killed for want of memory, where dmesg may read them.
function kernelNotes(since) {
    const messages = spawnSync("dmesg", { encoding: "utf8", timeout: 5_000 }).stdout ?? "";
    const notes = messages.split("\n").filter((line) => Number(/^\[\s*([\d.]+)\]/.exec(line)?.[1]) >= since
        && /segfault|general protection|trap|out of memory|killed process/i.test(line));
    return notes.length === 0 ? "" : `The kernel's messages since the browser started:\n${notes.join("\n")}\n`;
}

// A process that is ended with the browser, killed if it outlives it; its
// output (but what `stdout` takes) goes to the log, and so does its end.
function started(command, args, log, { stdout = log.fd, ...options } = {}) {
    const child = spawn(command, args, { stdio: ["ignore", stdout, log.fd], ...options });
    child.on("error", (error) => log.note(`${command} could not start: ${error.message}`));
    child.on("exit", (code, signal) => log.note(`${command} (process ${child.pid}) ended: ${signal ?? `status ${code}`}`));
    return child;
}

// `fn`, with an error that it resolves to told with the browser's log
// where the driver's session has gone, or the page's process (the driver
// then says "Could not parse script result" once, and then that the session
// was deleted).
function tellingLog(fn, log) {
    return (...args) => {
        const result = fn(...args);
        return !(result instanceof Promise) ? result : result.catch(async (error) => {
            const told = await log.read();
            if (/no such session|invalid session id|session deleted/i.test(`${error.name} ${error.message}`)
                || told.includes(kPageCrashed)) {
                error.message += `\nThe browser's log:\n${told}`;
                log.lost = true;
            }
            throw error;
        });
    };
}

// `object` with each of its functions, and those of the objects it holds,
// as tellingLog makes them.
function tellingLogOfAll(object, log) {
    return Object.fromEntries(Object.entries(object).map(([name, value]) => [name,
        typeof value === "function" ? tellingLog(value, log)
            : typeof value === "object" ? tellingLogOfAll(value, log) : value]));
}

function pageOf(driver, display, log) {
    const script = (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
    // WebKitWebDriver answers before the page has handled the keys it
    // sent; a frame and a task later it has.
    const perform = async (actions) => {
        await actions.perform();
        await driver.executeScript("return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)))");
    };
    return tellingLogOfAll({
        setDefaultTimeout() {},
        // No events come through WebDriver: nothing to listen to.
        on() {},
        async evaluateOnNewDocument() {},
        async setViewport({ width, height }) {
            await driver.manage().window().setRect({ width: Math.max(width, 447), height });
            // A window made narrower lost the focus (document.hasFocus() was
            // false), and with it every focus ring: it is given back.
            await onWindow(display, "windowfocus", "--sync");
        },
        async goto(url) {
            await driver.get(url);
        },
        url: () => driver.getCurrentUrl(),
        evaluate: script,
        $eval: (selector, fn, ...args) => driver.executeScript(
            `return (${fn}).apply(null, [document.querySelector(arguments[0]), ...[...arguments].slice(1)])`,
            selector, ...args),
        $$eval: (selector, fn, ...args) => driver.executeScript(
            `return (${fn}).apply(null, [[...document.querySelectorAll(arguments[0])], ...[...arguments].slice(1)])`,
            selector, ...args),
        async click(selector) {
            await driver.findElement(By.css(selector)).click();
        },
        async focus(selector) {
            await driver.executeScript("document.querySelector(arguments[0]).focus()", selector);
        },
        keyboard: {
            press: (name) => perform(driver.actions().keyDown(key(name)).keyUp(key(name))),
            down: (name) => perform(driver.actions().keyDown(key(name))),
            up: (name) => perform(driver.actions().keyUp(key(name))),
            type: (text) => perform(driver.actions().sendKeys(text)),
        },
        goBack: () => driver.navigate().back(),
        goForward: () => driver.navigate().forward(),
        reload: () => driver.navigate().refresh(),
        async close() {},
        // The viewport only: WebDriver has no full-page screenshot. Without
        // a path, its PNG bytes.
        async screenshot({ path } = {}) {
            const png = Buffer.from(await driver.takeScreenshot(), "base64");
            if (path === undefined) {
                return png;
            }
            await writeFile(path, png);
        },
        setRequestInterception() {
            throw new Error("WebKitWebDriver cannot intercept requests");
        },
    }, log);
}

// Runs xdotool's `command` on MiniBrowser's window on `display`, as key
// presses and focus come from the X server.
function onWindow(display, ...command) {
    return promisify(execFile)("xdotool", ["search", "--sync", "--onlyvisible", "--limit", "1", "--class", "MiniBrowser",
        ...command], { env: { ...process.env, DISPLAY: `:${display}` }, timeout: 10_000 });
}

// MiniBrowser zooms by this factor at each Ctrl+plus.
const kZoomStep = 1.2;

// Zooms MiniBrowser's page in by real key presses, Ctrl+plus on the X display,
// as a person does (WebDriver's keys go to the page, not to the browser's
// window), until its text is at least `factor` times as large as before:
// resolves to the factor reached, measured on the page's root element.
async function zoomIn(driver, display, factor) {
    const rootSize = () => driver.executeScript("return parseFloat(getComputedStyle(document.documentElement).fontSize)");
    const before = await rootSize();
    let reached = 1;
    for (let presses = 0; reached < factor - 0.001; ++presses) {
        if (presses > Math.ceil(Math.log(factor) / Math.log(kZoomStep))) {
            throw new Error(`Ctrl+plus zoomed MiniBrowser's text to ${reached}, not ${factor}`);
        }
        await onWindow(display, "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+plus");
        reached = await rootSize() / before;
    }
    return reached;
}

// MiniBrowser on a display of its own, with WebKitWebDriver on a free port:
// { newPage(), version(), close() }, as much of puppeteer's Browser as the
// tests use.
// With `languages`, WebKitGTK prefers them: it takes its languages from
// the environment's LANGUAGE, as GLib reads it, which GLib heeds only where
// LANG names a locale other than C.
// With `textZoom`, the text alone is zoomed (WebKitSettings' zoom-text-only,
// MiniBrowser's --zoom-text-only) by at least that factor, in MiniBrowser's
// steps of 1.2 (2 gives 1.2 to the 4th, 2.07); `textZoom` of the browser
// then says the factor reached.
export async function launchWebKit({ colorScheme = "light", languages = null, textZoom = null } = {}) {
    const log = await browserLog();
    const xvfb = started("Xvfb", ["-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], log,
        { stdout: "pipe" });
    const display = await new Promise((resolve, reject) => {
        xvfb.stdout.once("data", (data) => resolve(String(data).trim()));
        xvfb.once("exit", () => reject(new Error("Xvfb did not start")));
    });
    const port = await freePort();
    // GTK's dark theme is what WebKitGTK takes for prefers-color-scheme: dark.
    const theme = colorScheme === "dark" ? { GTK_THEME: "Adwaita:dark" } : {};
    if (languages) {
        theme.LANGUAGE = languages.map((tag) => tag.replace("-", "_")).join(":");
        theme.LANG = `${languages[0].replace("-", "_")}.UTF-8`;
    }
    const webDriver = started("WebKitWebDriver", [`--port=${port}`], log,
        { env: { ...process.env, ...theme, DISPLAY: `:${display}` } });
    log.note(`Xvfb on display :${display}, WebKitWebDriver on port ${port}`);
    const stop = () => {
        webDriver.kill();
        xvfb.kill();
        log.remove();
    };
    let driver;
    try {
        await listening(port, 30_000);
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            "browserName": "MiniBrowser",
            "webkitgtk:browserOptions": {
                binary: kMiniBrowser,
                args: ["--automation", ...(textZoom === null ? [] : ["--zoom-text-only=true"])],
            },
        }).build();
        await driver.manage().setTimeouts({ script: kTimeout, pageLoad: 30_000 });
    } catch (error) {
        error.message += `\nThe browser's log:\n${await log.read()}`;
        stop();
        throw error;
    }
    let reached = null;
    if (textZoom !== null) {
        try {
            reached = await tellingLog(zoomIn, log)(driver, display, textZoom);
        } catch (error) {
            await driver.quit().catch(() => {}).finally(stop);
            throw error;
        }
    }
    return {
        textZoom: reached,
        // Until its session or its page's process was seen lost.
        get connected() {
            return !log.lost;
        },
        newPage: async () => pageOf(driver, display, log),
        version: tellingLog(async () => (await driver.getCapabilities()).get("browserVersion"), log),
        async close() {
            try {
                await tellingLog(() => driver.quit(), log)();
            } finally {
                // A page's process that crashed, or Xvfb or the driver ended
                // before now, is told even where no test met it.
                const told = await log.read();
                if (told.includes(kPageCrashed) || /\) ended: /.test(told)) {
                    console.error(`WebKit's browser log, of a browser that lost a part of itself:\n${told}`);
                }
                stop();
            }
        },
    };
}
