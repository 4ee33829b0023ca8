// The page's language: the catalog of the one that choose-language.js
// chose, fetched; the page's fixed words (each element with
// data-text="key", each attribute data-text-ATTRIBUTE="key"), which the
// build wrote in English, put in that language; the reader's choice of
// another kept for the next visit; and the list to choose from.
import { fixedValues, textsOf } from "./texts.js";

// The language of the page whose root element is `root`, and the choice of
// languages, `choice` at its top: a button that shows and hides the list of
// links that choose one (a button, not a <details>, whose <summary>
// WebKitGTK gives a screen reader with no role and no state). As the build
// wrote them into the page: `languages`, each language's file by its tag,
// and `choiceKey`, the key under which local storage keeps the reader's
// choice; `english`, the texts of English (texts.js), in which the page is
// written; and `limits`, the calendar's (calendar.js), which some of its
// words state.
export function languagesOf(root, choice, { languages, choiceKey, english, limits }) {
    const toggle = choice.querySelector("button");
    const list = choice.querySelector("ul");
    const isOpen = () => !list.hidden;
    const setOpen = (open) => {
        list.hidden = !open;
        toggle.setAttribute("aria-expanded", String(open));
    };
    toggle.addEventListener("click", () => setOpen(!isOpen()));

    // The choice of language is kept, and the date goes with it.
    list.addEventListener("click", (event) => {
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

    // The list lies over the page below it while it is open, and on a
    // narrow screen over the date field. So that it never covers the
    // element with the focus, it closes when the focus leaves it (Tab past
    // its last language, a click elsewhere), and on Escape, which gives the
    // focus back to its button. A press of the pointer within the list: a
    // link that a click does not focus (as in some browsers) takes the
    // focus from the button to nowhere, and the list must stay open for
    // the click to reach it.
    let pressed = false;
    choice.addEventListener("pointerdown", () => {
        pressed = true;
    });
    document.addEventListener("pointerup", () => {
        pressed = false;
    });
    choice.addEventListener("focusout", (event) => {
        if (isOpen() && !pressed && !choice.contains(event.relatedTarget)) {
            setOpen(false);
        }
    });
    choice.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && isOpen()) {
            event.preventDefault();
            setOpen(false);
            toggle.focus();
        }
    });

    // Puts the page's fixed words in the language of `texts`, and shows
    // them; gives `texts`.
    function show(texts) {
        const values = fixedValues(texts, limits);
        for (const element of root.querySelectorAll("[data-text]")) {
            element.textContent = texts.text(element.dataset.text, values);
        }
        for (const element of root.querySelectorAll("*")) {
            for (const attribute of element.getAttributeNames().filter((name) => name.startsWith("data-text-"))) {
                element.setAttribute(attribute.slice("data-text-".length), texts.text(element.getAttribute(attribute), values));
            }
        }
        root.lang = texts.lang;
        root.dir = texts.dir;
        root.classList.remove("translating");
        return texts;
    }

    return {
        // The texts of the page's language, its catalog fetched and its
        // words put in; English where it is English, or where its catalog
        // cannot be fetched (offline, before the worker kept it) or put in
        // whole: then the page is whole in English again (some of its words
        // may be in already), and the console says why. Never fails.
        async load() {
            const lang = root.lang;
            if (lang === "en") {
                return english;
            }
            try {
                const response = await fetch(languages[lang].file);
                if (!response.ok) {
                    throw new Error(`the server answered ${response.status} for ${response.url}`);
                }
                const { catalog, names } = await response.json();
                return show(textsOf(catalog, names));
            } catch (error) {
                console.error(`The page stays in English: its texts in ${lang} could not be put in.`, error);
                return show(english);
            }
        },
    };
}
