// The start of the page: loads the calendar module and the page's language
// together, answers the date of the address, and wires the field, the
// offer, the history and the grid to one another; then makes the page
// installable and keeps it for use offline. Every calendar fact comes from
// the module (calendar.js), every word from the catalog of the page's
// language (texts.js). What the page shows and says for a text is
// reply.js's; each part of the screen is shown by a module of its own,
// started here with its elements: the field and its hint (field.js), the
// answer (answer.js), the announcement (announcement.js), the grid
// (grid.js) and the page's language (languages.js).
import { loadCalendar } from "../module/calendar.js";
import { addressOf, textOfAddress } from "./address.js";
import { announcementOf } from "./announcement.js";
import { answerOf } from "./answer.js";
import { dateText, today } from "./dates.js";
import { fieldOf } from "./field.js";
import { gridOf, showFailedGrid } from "./grid.js";
import { languagesOf } from "./languages.js";
import { replyTo } from "./reply.js";
import { textsOf } from "./texts.js";

// The calendar module; on failure, what failed: { key, values } of its text.
async function fetchCalendar() {
    const url = new URL("../module/calendar.wasm", import.meta.url);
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
    const byId = (id) => document.getElementById(id);
    // What the build wrote into the page: the English texts ({ catalog,
    // names, limits }), and the languages with the key of the reader's choice.
    const english = JSON.parse(byId("language").textContent);
    const { choiceKey, languages } = JSON.parse(byId("languages").textContent);
    const language = languagesOf(document.documentElement, document.querySelector(".languages"),
        { languages, choiceKey, english: textsOf(english.catalog, english.names), limits: english.limits });

    const [module, { value: texts }] = await Promise.allSettled([fetchCalendar(), language.load()]);
    const announcement = announcementOf(byId("announcement"));
    if (module.status === "rejected") {
        const { key, values } = module.reason;
        const file = texts.typed(values.file);
        const message = texts.text("failure.message",
            { problem: texts.text(key, { ...values, file }), advice: texts.text("failure.advice", { file }) });
        fieldOf(byId("ask"), { typed() {}, entered() {}, taken() {} }).fail(message);
        showFailedGrid(document.querySelector("section.month"), texts);
        announcement.fail(texts.text("announcement.failure", { title: texts.text("failure.title"), message }));
        return;
    }
    const calendar = module.value;
    const answer = answerOf(byId("answer"));
    const replyOf = (text) => replyTo(text, calendar, texts);

    // Shows the reply to `text`, the field's, and gives it: the grid shows
    // its month. Where the person is done with the text (`settled`: entered,
    // picked, taken, or gone back to), the grid keeps its month while the
    // texts after it name none. The reply given has `dayHeard` too: whether
    // the grid's focus moved to the reply's day, which a screen reader then
    // reads by its whole date.
    const show = (text, { settled = false } = {}) => {
        const reply = replyOf(text);
        if (settled) {
            grid.settle(reply.month);
        }
        field.show(reply);
        answer.show(reply);
        return { ...reply, dayHeard: grid.follow(reply.month, reply.date) };
    };
    const told = (id) => field.told(id);
    // A date picked in the grid or taken from the offer: answered, and heard
    // at once, as on Enter.
    const choose = (text) => {
        address.chosen(text);
        field.set(text);
        announcement.now(show(text, { settled: true }).told, told);
    };
    const field = fieldOf(byId("ask"), {
        typed(text) {
            announcement.soon(show(text).told, told);
            address.typed(text);
        },
        entered(text) {
            announcement.now(show(text, { settled: true }).told, told);
            address.entered(text);  // now, not after the pause
        },
        taken: choose,
    });
    const address = addressOf(field.text);
    const grid = gridOf(document.querySelector("section.month"), { calendar, texts }, choose);

    // Answered on screen only: a screen reader says what a page opened
    // holds as it reads it, and a weekday alone, heard as the page opens,
    // would be heard out of place. The grid is drawn first and the answer
    // then, each in a task of its own, so that none of the page's start
    // holds the browser up long; the page answers once all of it is there,
    // and then takes what is typed.
    const nextTask = () => new Promise((resolve) => setTimeout(resolve));
    const opened = textOfAddress() || dateText(today());
    field.set(opened);
    const reply = replyOf(opened);
    grid.settle(reply.month);
    await nextTask();
    grid.follow(reply.month, reply.date);
    await nextTask();
    field.show(reply);
    answer.show(reply);
    // When the page first answered, on the clock that starts at navigation:
    // for the timing benchmark, in any browser.
    performance.mark("datewheel:first-answer");

    // Back and Forward: the date of the address, heard whole, since the
    // person did not type it; also where they lead to this page from
    // another (the page opened anew, or as it was left).
    window.addEventListener("popstate", () => {
        address.followed();
        const text = textOfAddress() || dateText(today());
        field.set(text);
        const returned = show(text, { settled: true });
        // With the focus in the grid, the day it moved to said the date, and
        // the date told after it was heard twice.
        if (!returned.dayHeard) {
            announcement.soon(returned.toldWhole, told);
        }
    });
    if (performance.getEntriesByType("navigation")[0]?.type === "back_forward") {
        announcement.soon(reply.toldWhole, told);
    }
    window.addEventListener("pageshow", (event) => {
        if (event.persisted) {
            announcement.soon(replyOf(field.text()).toldWhole, told);
        }
    });

    // What makes the page installable as an app, which its first paint and
    // answer do not wait for.
    const manifest = document.createElement("link");
    Object.assign(manifest, { rel: "manifest", href: "manifest.webmanifest" });
    document.head.append(manifest);
    registerWorkerWhenIdle();
}

start();
