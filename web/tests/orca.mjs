// The page heard through a real screen reader: Debian's Orca, over AT-SPI,
// with the browser's own window on a desktop of the test's own, driven by
// real key presses, and what Orca speaks written down.
//
// A desktop here is, each in a process group of its own and all in a
// temporary folder that is removed with them:
// - Xvfb, an X server without a screen: the browser's window, and the
//   keyboard and mouse that xdotool works as a person would (XTEST), so
//   that the browser, and through it Orca, get the keys as a person's;
// - a D-Bus session bus (dbus-daemon), on which at-spi2-core's bus launcher
//   is started when it is first asked for, with the accessibility bus and
//   its registry: they stay in the session bus's process group;
// - Orca 43, with settings of its own (its defaults, as a person who has
//   just installed it hears it) and without a speech server: its speech log
//   goes to a file instead (orca-customizations.py), the transcript;
// - the browser, headed (launchBrowser's `desktop`: a headless browser
//   offers nothing over AT-SPI).
// HOME, the XDG folders and XDG_RUNTIME_DIR are the temporary folder, so
// that neither the person's settings (Orca's, dconf's, GTK's) nor their
// own session reach the test, and the test leaves nothing behind.
// Every wait has a time limit, and every process is killed when the
// desktop is closed, when the test process exits, and if it is killed by a
// signal that it can see.
import { execFile, spawn, spawnSync } from "node:child_process";
import { copyFile, mkdir, mkdtemp, readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { engine, launchBrowser, openPage, waitWithin } from "./browser.mjs";

const kStartLimit = 60_000;  // ms: Orca, the bus or the display not up by then is a failure
const kCommandLimit = 10_000;  // ms, for each xdotool command
const kStepLimit = 20_000;  // ms, for what a step waits for
const kCustomizations = fileURLToPath(new URL("orca-customizations.py", import.meta.url));
const kAccessibilityTree = fileURLToPath(new URL("accessibility-tree.py", import.meta.url));

// Why Orca cannot run here, or null where it can.
export function screenReaderMissing() {
    if (engine === "webkit") {
        return "the screen-reader test runs in Chromium and Firefox; WebKitGTK's AT-SPI events are too few (see docs/web.md)";
    }
    const programs = ["orca", "Xvfb", "dbus-daemon", "xdotool", "/usr/libexec/at-spi-bus-launcher"];
    const missing = programs.filter((program) =>
        spawnSync("sh", ["-c", 'command -v "$1"', "-", program]).status !== 0);
    if (missing.length > 0) {
        return `${missing.join(", ")} not installed: apt-get install orca at-spi2-core dbus-daemon xvfb xdotool`;
    }
    // Orca refuses to start beside another Orca of the same user.
    const other = spawnSync("pgrep", ["-u", String(process.getuid()), "-x", "orca"], { encoding: "utf8" });
    if (other.status === 0) {
        return `another Orca of this user runs (process ${other.stdout.trim().split("\n").join(", ")}), `
            + "and Orca refuses to start beside it";
    }
    return null;
}

// The process groups still running, killed at once when the process exits.
const running = new Set();
function killGroup(child, signal = "SIGKILL") {
    try {
        process.kill(-child.pid, signal);
    } catch {
        // Gone already.
    }
    running.delete(child);
}
process.on("exit", () => {
    for (const child of running) {
        killGroup(child);
    }
});
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
    process.once(signal, () => process.exit(128 + os.constants.signals[signal]));
}

// Starts `command` in a process group of its own, which close() kills.
function startGroup(command, args, env) {
    const child = spawn(command, args, { detached: true, stdio: ["ignore", "pipe", "pipe"], env });
    running.add(child);
    child.on("error", () => {});
    child.on("exit", () => running.delete(child));
    child.output = "";
    child.stderr.on("data", (data) => {
        child.output = (child.output + data).slice(-4000);
    });
    return child;
}

// The first line that `child` prints, within `limit` ms.
function firstLine(child, what, limit = kStartLimit) {
    return new Promise((resolve, reject) => {
        let text = "";
        const timer = setTimeout(() => reject(new Error(`${what} did not start within ${limit} ms`)), limit);
        child.stdout.on("data", (data) => {
            text += data;
            if (text.includes("\n")) {
                clearTimeout(timer);
                resolve(text.slice(0, text.indexOf("\n")).trim());
            }
        });
        child.once("exit", (code, signal) => {
            clearTimeout(timer);
            reject(new Error(`${what} exited (${code ?? signal}) before it started: ${child.output}`));
        });
    });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// An entry of Orca's speech log: "SPEECH OUTPUT: 'text'", with a voice
// other than the default one after it (" voice=uppercase"), or the voice
// itself for a key's echo.
function utteranceOf(record) {
    const { time, text } = JSON.parse(record);
    const spoken = /^SPEECH OUTPUT: '([\s\S]*)'(?: voice=\w+)?(?: ?\[?\{[\s\S]*\}\]?)?$/.exec(text);
    return { time: time * 1000, text: spoken ? spoken[1].trim() : text };
}

// A desktop with Orca running and the engine's browser on it, showing
// `address` of the site at `origin`, for heard(), press(), type() and
// clickOn(): { page, problems, transcript, startup, close() }, where
// `startup` says how long Orca and the browser took to be up, from the
// start, and the page to be answered after both.
export async function startScreenReader(origin, address) {
    const started = Date.now();
    const folder = await mkdtemp(path.join(os.tmpdir(), "datewheel-orca-"));
    const groups = [];
    const desktop = {
        transcript: [],  // every utterance so far, { time, text }, time in ms since the epoch
        marks: 0,
        keysSent: 0,
        folder,
    };
    const close = async () => {
        await Promise.race([desktop.browser?.close(), sleep(10_000)]).catch(() => {});
        const browserProcess = desktop.browser?.process?.();
        if (browserProcess) {
            killGroup(browserProcess);
        }
        for (const group of groups.reverse()) {
            killGroup(group);
        }
        await rm(folder, { recursive: true, force: true, maxRetries: 3 });
    };
    desktop.close = close;
    try {
        const xvfb = startGroup("Xvfb", ["-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            process.env);
        groups.push(xvfb);
        const display = `:${await firstLine(xvfb, "Xvfb")}`;
        const home = path.join(folder, "home");
        const runtime = path.join(folder, "run");
        await mkdir(home);
        await mkdir(runtime, { mode: 0o700 });
        const env = {
            ...process.env,
            DISPLAY: display,
            HOME: home,
            XDG_CONFIG_HOME: path.join(home, ".config"),
            XDG_DATA_HOME: path.join(home, ".local/share"),
            XDG_CACHE_HOME: path.join(home, ".cache"),
            XDG_RUNTIME_DIR: runtime,
            // English, whatever the machine's locale: Orca's words and the
            // page's language.
            LANG: "C.UTF-8",
            LANGUAGE: "",
            LC_ALL: "",
        };
        const bus = startGroup("dbus-daemon", ["--session", "--nofork", "--print-address=1"], env);
        groups.push(bus);
        env.DBUS_SESSION_BUS_ADDRESS = await firstLine(bus, "dbus-daemon");
        desktop.env = env;

        const transcriptFile = path.join(folder, "transcript.jsonl");
        const settings = path.join(folder, "orca");
        await mkdir(settings);
        await copyFile(kCustomizations, path.join(settings, "orca-customizations.py"));
        const orcaArgs = ["--user-prefs", settings];
        if (process.env.DATEWHEEL_ORCA_DEBUG) {
            // Orca's debug log (every event it gets, and what it does with it)
            // where that variable names a file.
            orcaArgs.push("--debug-file", process.env.DATEWHEEL_ORCA_DEBUG);
        }
        const orca = startGroup("orca", orcaArgs, {
            ...env,
            DATEWHEEL_ORCA_TRANSCRIPT: transcriptFile,
            // No speech-dispatcher: the speech log holds what Orca says, and
            // a speech server spawned for Orca would outlive the test. Its
            // client then spawns this instead, which refuses at once.
            SPEECHD_CMD: "/bin/false",
        });
        groups.push(orca);
        let read = 0;
        desktop.refresh = async () => {
            const text = await readFile(transcriptFile, "utf8").catch(() => "");
            const complete = text.lastIndexOf("\n") + 1;
            if (complete > read) {
                desktop.transcript.push(...text.slice(read, complete).split("\n").filter(Boolean).map(utteranceOf));
                read = complete;
            }
            return desktop.transcript;
        };
        // The browser starts while Orca does: it offers its accessibility
        // tree whether or not a screen reader runs (launchBrowser), and
        // Orca finds it when its window is focused, after both are up.
        // Orca says "Screen reader on." once it listens to AT-SPI.
        const up = {};
        const orcaUp = until(async () => (await desktop.refresh()).some(({ text }) => text === "Screen reader on."),
            kStartLimit, () => `Orca did not start: ${orca.output}`).then(() => {
            up.orca = Date.now();
        });
        const browserUp = launchBrowser({ desktop: { env } }).then((browser) => {
            desktop.browser = browser;
            up.browser = Date.now();
        });
        const [orcaStart, browserStart] = await Promise.allSettled([orcaUp, browserUp]);
        for (const { status, reason } of [orcaStart, browserStart]) {
            if (status === "rejected") {
                throw reason;
            }
        }
        const xdotool = (...args) => new Promise((resolve, reject) => {
            execFile("xdotool", args, { env, timeout: kCommandLimit }, (error, stdout) =>
                (error ? reject(new Error(`xdotool ${args.join(" ")}: ${error.message}`)) : resolve(stdout.trim())));
        });
        desktop.xdotool = xdotool;
        // The page is opened as a person opens it: the browser's window
        // focused (as a window manager would on a click; there is none
        // here), then its address typed into the address bar, and Enter.
        const [first] = await desktop.browser.pages();
        const load = async (page, url) => {
            const windows = await xdotool("search", "--sync", "--onlyvisible", "--pid",
                String(desktop.browser.process().pid));
            desktop.window = windows.split("\n").at(-1);
            await xdotool("windowfocus", "--sync", desktop.window);
            await xdotool("key", "ctrl+l");
            await xdotool("type", "--delay", "20", url);
            await xdotool("key", "Return");
            // Loaded and answered: a browser with its accessibility tree for
            // Orca, on a busy machine, may take longer than openPage waits.
            await waitWithin(kStartLimit, page, () => document.getElementById("answer")?.value);
        };
        const { page, problems } = await openPage(desktop.browser, origin, address, { width: null, page: first, load });
        // Types the address of `other`, of the site, into the address bar.
        desktop.typeAddress = async (other) => {
            await xdotool("key", "ctrl+l");
            await xdotool("type", "--delay", "20", `${origin}/${other}`);
            await xdotool("key", "Return");
        };
        Object.assign(desktop, { page, problems });
        await installClock(page);
        // How long each part took to start, in ms.
        desktop.startup = {
            orca: up.orca - started,
            browser: up.browser - started,
            page: Date.now() - Math.max(up.orca, up.browser),
        };
        return desktop;
    } catch (error) {
        await close();
        throw error;
    }
}

// Polls `condition` until it holds; fails after `limit` ms with `why()`.
async function until(condition, limit, why) {
    const deadline = Date.now() + limit;
    while (!(await condition())) {
        if (Date.now() > deadline) {
            throw new Error(why());
        }
        await sleep(100);
    }
}

// The test's clock in the page: a polite live region of its own, after the
// page's elements, whose text the test changes to a mark that Orca then
// speaks. Orca handles the browser's events in the order they come, so once
// it has spoken a mark it has said all it was going to say about what
// happened in the page before it, however slow it is. It adds nothing to
// what a person hears of the page itself: the marks are taken out of the
// transcript.
const kMark = "datewheel test mark";
// The clock also counts the keys that reach the page (their keyup), so that
// a step waits until the page has handled every key it sent, and keeps the
// time at which the last one went down, when the page began to handle it.
// Installed again on each page the browser goes to (heardAcross): a page
// that the browser kept as it was left (its back-forward cache) has it
// still, and its count starts again.
function installClock(page) {
    return page.evaluate(() => {
        if (document.getElementById("test-clock") === null) {
            const clock = document.createElement("p");
            clock.id = "test-clock";
            clock.className = "visually-hidden";
            clock.setAttribute("aria-live", "polite");
            document.body.append(clock);
        }
        if (window.testKeys === undefined) {
            window.testKeys = { up: 0, lastDown: 0 };
            window.addEventListener("keydown", () => {
                window.testKeys.lastDown = Date.now();
            }, true);
            window.addEventListener("keyup", () => ++window.testKeys.up, true);
        }
        window.testKeys.up = 0;
    });
}

// When the page got the last key that went down, in ms since the epoch.
export function lastKeyDown(desktop) {
    return desktop.page.evaluate(() => window.testKeys.lastDown);
}

async function mark(desktop) {
    const text = `${kMark} ${++desktop.marks}`;
    await desktop.page.evaluate((markText) => {
        document.getElementById("test-clock").textContent = markText;
    }, text);
    return text;
}

// What Orca says about `action` (a function): the utterances after it (or
// after the transcript's first `from`), { time, text }, in order, up to the
// test's next mark, which is set once
// `until(texts)` holds for the texts said since (run in node; it may ask
// the page whether it has done what the action asks). Fails after `limit`
// ms, with what was said.
export async function heard(desktop, action, { until = async () => true, limit = kStepLimit, from = null } = {}) {
    await desktop.refresh();
    const start = from ?? desktop.transcript.length;
    await action();
    const deadline = Date.now() + limit;
    const said = () => desktop.transcript.slice(start);
    const fail = (what) => {
        throw new Error(`waited ${limit} ms in vain for ${what}; Orca said ${JSON.stringify(said().map(({ text }) => text))}`);
    };
    for (;;) {
        await desktop.refresh();
        const keyups = await desktop.page.evaluate(() => window.testKeys.up);
        if (keyups >= desktop.keysSent && await until(said().map(({ text }) => text))) {
            break;
        }
        if (Date.now() > deadline) {
            fail(keyups < desktop.keysSent ? `the page to get every key (${keyups} of ${desktop.keysSent})` : until);
        }
        await sleep(100);
    }
    const markText = await mark(desktop);
    for (;;) {
        await desktop.refresh();
        const at = said().findIndex(({ text }) => text.includes(markText));
        if (at !== -1) {
            // The marks before this one that Orca spoke late are not the page's.
            return said().slice(0, at).filter(({ text }) => !text.includes(kMark));
        }
        if (Date.now() > deadline) {
            fail(`Orca to speak "${markText}"`);
        }
        await sleep(100);
    }
}

// The tables of the browser's pages as Orca gets them over AT-SPI
// (accessibility-tree.py): [{ name, rows, columns, children }], each child
// { role, children: [role] }.
export async function tablesOf(desktop) {
    const printed = await new Promise((resolve, reject) => {
        execFile("/usr/bin/python3", [kAccessibilityTree], { env: desktop.env, timeout: kCommandLimit }, (error, stdout) =>
            (error ? reject(new Error(`accessibility-tree.py: ${error.message}`)) : resolve(stdout)));
    });
    return JSON.parse(printed);
}

// What Orca says about `action`, which takes the browser to another page
// (an address typed, Back to another page), as heard() does: once the page
// that `arrived()` (run in the page) tells is there, `then()` is done in it
// (Firefox leaves the focus in its address bar after an address typed, and
// Orca then speaks no live region of the page), and `until` holds.
export async function heardAcross(desktop, action, { arrived, then = async () => {}, until = async () => true }) {
    await desktop.refresh();
    const from = desktop.transcript.length;
    await action();
    await waitWithin(kStepLimit, desktop.page, arrived);
    await installClock(desktop.page);
    desktop.keysSent = 0;
    return heard(desktop, then, { until, from });
}

// Presses keys as a person does (xdotool's names: "Tab", "Return",
// "Page_Down", "ctrl+a": two keys).
export function press(desktop, ...keys) {
    desktop.keysSent += keys.reduce((sum, key) => sum + key.split("+").length, 0);
    return desktop.xdotool("key", "--delay", "150", ...keys);
}

// Types `text` key by key, with `delay` ms between the keys, as a person
// types; resolves to the time of the last key, in ms since the epoch.
// Each character is one key (no Shift): digits, "/" and "-".
export async function type(desktop, text, delay = 100) {
    desktop.keysSent += text.length;
    await desktop.xdotool("type", "--delay", String(delay), text);
    return Date.now();
}

// Clicks the middle of the element `selector`, with the mouse of the X
// server, in the browser's window.
export async function clickOn(desktop, selector) {
    const { x, y } = await desktop.page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        // The page's place in the window: its toolbars are above it.
        return {
            x: Math.round(box.x + box.width / 2 + (window.outerWidth - window.innerWidth) / 2),
            y: Math.round(box.y + box.height / 2 + window.outerHeight - window.innerHeight),
        };
    });
    await desktop.xdotool("mousemove", "--window", desktop.window, String(x), String(y), "click", "1");
}
