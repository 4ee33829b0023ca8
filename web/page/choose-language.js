// Chooses the page's language before the page is shown (the build puts
// this script inline): the one the address names (?lang=de), else the one
// the reader chose before, else the first of the browser's preferred
// languages that the page has, else English. For any but English it marks
// the page with the language and its direction, starts fetching its
// catalog, and keeps the page's words unseen until page.js has put them in
// (or, should that never happen, for at most three seconds).
(() => {
    const root = document.documentElement;
    // The languages, and the key under which the reader's choice is kept:
    // both written by the build, which also gives them to languages.js.
    const { choiceKey, languages } = JSON.parse(document.getElementById("languages").textContent);
    let chosen = null;
    try {
        chosen = localStorage.getItem(choiceKey);
    } catch {
        // Storage refused (some private windows): the browser's languages decide.
    }
    // The page's language for a BCP 47 tag: itself, or the page's language of
    // the same language whatever the region (pt and pt-PT get pt-BR);
    // Chinese in Simplified script only.
    const ours = (tag) => {
        if (!tag) {
            return null;
        }
        if (Object.hasOwn(languages, tag)) {
            return tag;
        }
        const [language, ...rest] = tag.split("-");
        if (language === "zh") {
            return rest.some((part) => /^(Hant|TW|HK|MO)$/i.test(part)) ? null : "zh-CN";
        }
        return language === "en" ? "en" : Object.keys(languages).find((own) => own.split("-")[0] === language) ?? null;
    };
    const asked = new URLSearchParams(location.search).get("lang");
    const lang = [asked, chosen, ...navigator.languages].map(ours).find((tag) => tag !== null) ?? "en";
    if (lang === "en") {
        return;
    }
    root.lang = lang;
    root.dir = languages[lang].dir;
    root.classList.add("translating");
    const preload = Object.assign(document.createElement("link"),
        { rel: "preload", as: "fetch", href: languages[lang].file, crossOrigin: "anonymous" });
    document.head.append(preload);
    setTimeout(() => root.classList.remove("translating"), 3000);
})();
