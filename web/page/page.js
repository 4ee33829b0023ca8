// The start of the page: loads the calendar module and the page's language
// together, answers the date of the address, and wires the field, the
// offer, the history and the grid to one another; then makes the page
// installable and keeps it for use offline. Every calendar fact comes from
// the module (calendar.js), every word from the catalog of the page's
// language (texts.js); the modules beside this one show them.
import { loadCalendar } from "../module/calendar.js";
import { addressOf, textOfAddress } from "./address.js";
import { answerOf, showFailure } from "./answer.js";
import { dateText, today } from "./dates.js";
import { gridOf } from "./grid.js";
import { closeListWhenLeft, english, keepChoice, loadLanguage } from "./languages.js";
import { textsOf } from "./texts.js";
import { keepWeekdaysFitted } from "./weekday-headers.js";

// The calendar module; on failure, what failed: { key, values } of its text.
async function fetchCalendar() {
    const url = new URL("calendar.wasm", import.meta.url);
    const file = url.pathname.split("/").pop();
    let response;
    try {
        response = await fetch(url);
    } catch {
        throw { key: "failure.noAnswer", values: { file } };
    }
    if (!response.ok) {
        throw { key: "failure.status", values: { status: response.status, file } };
    }
    try {
        return await loadCalendar(response);
    } catch {
        throw { key: "failure.broken", values: { file } };
    }
}

// The worker's script, sw.js. The page's policy lets a script be loaded
// from a URL only as a Trusted Type, made by its one policy, "worker",
// which makes this one and no other.
function workerScript() {
    const policy = window.trustedTypes?.createPolicy("worker", {
        createScriptURL(url) {
            if (url !== "sw.js") {
                throw new TypeError(`${url} is not the worker's script`);
            }
            return url;
        },
    });
    return policy === undefined ? "sw.js" : policy.createScriptURL("sw.js");
}

// How long after the load a browser with no idle callbacks (WebKit's)
// registers the worker: by then the page's first work is long done.
const kIdleFallback = 1000;  // milliseconds

// Keeps the site for reloads and new tabs without the server, once the
// page has loaded and the browser is idle: installing the worker takes
// work of the browser's that the first answer should not wait for. Where
// the browser allows no service worker (a private window, say), the page
// works as before and is simply not kept.
function registerWorkerWhenIdle() {
    const register = () => navigator.serviceWorker?.register(workerScript()).catch(() => {});
    const whenIdle = () => (window.requestIdleCallback
        ? window.requestIdleCallback(register, { timeout: 2000 })
        : setTimeout(register, kIdleFallback));
    if (document.readyState === "complete") {
        whenIdle();
    } else {
        window.addEventListener("load", whenIdle, { once: true });
    }
}

async function start() {
    // What the modules of the page share: the calendar, once it is loaded,
    // and the texts of the page's language (English until its catalog has
    // come) with its tag.
    const page = {
        calendar: null,
        texts: textsOf(english.catalog, english.names),
        lang: document.documentElement.lang,
    };
    const field = document.getElementById("date");
    closeListWhenLeft();

    keepWeekdaysFitted();
    const [module] = await Promise.allSettled([fetchCalendar(), loadLanguage(page)]);
    if (module.status === "rejected") {
        showFailure(page.texts, module.reason);
        return;
    }
    page.calendar = module.value;

    const address = addressOf(field);
    const answer = answerOf(page);
    // Answers the field's text, read once, and the grid shows its month.
    const answerField = (reading = answer.read()) => grid.follow(answer.show(reading));
    // Answers the field's text as a date the person is done with: the grid
    // keeps its month while the text names none.
    const answerSettled = () => {
        const reading = answer.read();
        grid.settle(reading);
        answerField(reading);
    };
    // A date picked in the grid or taken from the offer: answered, and heard
    // at once, as on Enter.
    const choose = (text) => {
        address.chosen(text);
        field.value = text;
        answerSettled();
        answer.announceNow();
    };
    const grid = gridOf(page, choose);

    // Answered on screen only: a screen reader says what a page opened
    // holds as it reads it, and a weekday alone, heard as the page opens,
    // would be heard out of place. The grid is drawn first and the answer
    // then, each in a task of its own, so that none of the page's start
    // holds the browser up long; the page answers once all of it is there,
    // and then takes what is typed.
    const nextTask = () => new Promise((resolve) => setTimeout(resolve));
    field.value = textOfAddress() || dateText(today());
    const opened = answer.read();
    grid.settle(opened);
    await nextTask();
    grid.follow(opened);
    await nextTask();
    answer.show(opened);
    // When the page first answered, on the clock that starts at navigation:
    // for the timing benchmark, in any browser.
    performance.mark("datewheel:first-answer");

    field.addEventListener("input", () => {
        answerField();
        answer.announceSoon();
        address.typed(field.value);
    });
    document.getElementById("ask").addEventListener("submit", (event) => {
        event.preventDefault();
        answerSettled();
        answer.announceNow();
        address.entered(field.value);  // now, not after the pause
    });
    document.getElementById("use-suggestion").addEventListener("click", () => {
        choose(answer.suggestion());
        field.focus();
    });
    window.addEventListener("popstate", () => {
        address.followed();
        field.value = textOfAddress() || dateText(today());
        answerSettled();
        answer.announceSoon();
    });
    keepChoice();

    // What makes the page installable as an app, which its first paint and
    // answer do not wait for.
    const manifest = document.createElement("link");
    Object.assign(manifest, { rel: "manifest", href: "manifest.webmanifest" });
    document.head.append(manifest);
    registerWorkerWhenIdle();
}

start();
