// The page's language: the catalog of the one that choose-language.js
// chose fetched and put into the page in place of English, the reader's
// choice of another kept for the next visit, and the list to choose from.
import { fixedValues, textsOf, weekdayHeaders } from "./texts.js";

// The page's texts in English, as the build wrote them into the page:
// { catalog, names, limits }.
export const english = JSON.parse(document.getElementById("language").textContent);
// The languages, and the key under which the reader's choice is kept, as
// the build wrote them for choose-language.js and this module.
const { choiceKey, languages } = JSON.parse(document.getElementById("languages").textContent);

// Puts the page's fixed texts and its weekday headers in the language of
// `texts`.
function applyTexts(texts) {
    const values = fixedValues(texts, english.limits);
    for (const element of document.querySelectorAll("[data-text]")) {
        element.textContent = texts.text(element.dataset.text, values);
    }
    for (const element of document.querySelectorAll("*")) {
        for (const attribute of element.getAttributeNames().filter((name) => name.startsWith("data-text-"))) {
            element.setAttribute(attribute.slice("data-text-".length), texts.text(element.getAttribute(attribute), values));
        }
    }
    const headers = document.getElementById("month").tHead.rows[0].cells;
    weekdayHeaders(texts).forEach(({ abbr, short, narrow }, weekday) => {
        headers[weekday].abbr = abbr;
        headers[weekday].querySelector(".short").textContent = short;
        headers[weekday].querySelector(".narrow").textContent = narrow;
    });
}

// The page's language, where it is not English: its catalog fetched and
// put in, and its texts given to `page` ({ texts, lang }). Where it cannot
// be fetched (offline, before the worker kept it) or put in whole, the page
// stays in English, whole, and the console says why.
export async function loadLanguage(page) {
    const root = document.documentElement;
    if (page.lang === "en") {
        return;
    }
    try {
        const response = await fetch(languages[page.lang].file);
        if (!response.ok) {
            throw new Error(`the server answered ${response.status} for ${response.url}`);
        }
        const { catalog, names } = await response.json();
        const texts = textsOf(catalog, names);
        applyTexts(texts);
        page.texts = texts;
    } catch (error) {
        // Some texts may be in already: all of them in English again.
        console.error(`The page stays in English: its texts in ${page.lang} could not be put in.`, error);
        page.texts = textsOf(english.catalog, english.names);
        page.lang = "en";
        applyTexts(page.texts);
        root.lang = "en";
        root.dir = "ltr";
    } finally {
        root.classList.remove("translating");
    }
}

// The choice of language is kept, and the date goes with it.
export function keepChoice() {
    document.querySelector("[data-languages]").addEventListener("click", (event) => {
        const link = event.target.closest("a[hreflang]");
        if (link === null) {
            return;
        }
        try {
            localStorage.setItem(choiceKey, link.hreflang);
        } catch {
            // Storage refused: the address carries the choice.
        }
        link.hash = location.hash;
    });
}

// The list of languages, a <details> at the top of the page, lies over the
// page below it while it is open, and on a narrow screen over the date
// field. So that it never covers the element with the focus, it closes when
// the focus leaves it (Tab past its last language, a click elsewhere), and
// on Escape, which gives the focus back to its summary.
export function closeListWhenLeft() {
    const list = document.querySelector("details.languages");
    const summary = list.querySelector("summary");
    // A press of the pointer within the list: a link that a click does not
    // focus (as in some browsers) takes the focus from the summary to
    // nowhere, and the list must stay open for the click to reach it.
    let pressed = false;
    list.addEventListener("pointerdown", () => {
        pressed = true;
    });
    document.addEventListener("pointerup", () => {
        pressed = false;
    });
    list.addEventListener("focusout", (event) => {
        if (list.open && !pressed && !list.contains(event.relatedTarget)) {
            list.open = false;
        }
    });
    list.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && list.open) {
            event.preventDefault();
            list.open = false;
            summary.focus();
        }
    });
}
