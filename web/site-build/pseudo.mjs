// The pseudo-language en-XA: English made 40% longer and accented, for
// trying the page's layout with longer words than any language's
// (index.html?lang=en-XA). It is not in the choice of languages.

export const kPseudoLanguage = "en-XA";

const kAccents = {
    a: "á", c: "ç", d: "ð", e: "é", g: "ĝ", h: "ĥ", i: "í", k: "ķ", l: "ł", n: "ñ", o: "ó", r: "ŕ", s: "š", t: "ţ",
    u: "ú", w: "ŵ", y: "ý", z: "ž", A: "Á", C: "Ç", D: "Ð", E: "É", I: "Í", M: "Ṁ", N: "Ñ", O: "Ó", P: "Ƥ", S: "Š",
    T: "Ţ", U: "Ú", Y: "Ý",
};
const kPadding = "ŀóŕéɱ íƥšúɱ ðóŀóŕ šíţ áɱéţ çóñšéçţéţúŕ áðíƥíšçíñĝ éŀíţ šéð ðó éíúšɱóð ţéɱƥóŕ";

// A text accented, 40% longer and in brackets, its placeholders as they are.
function pseudo(text) {
    const accented = text.split(/(\{\w+\})/).map((piece, i) =>
        (i % 2 === 1 ? piece : piece.replace(/[A-Za-z]/g, (letter) => kAccents[letter] ?? letter))).join("");
    const extra = Math.ceil(text.length * 0.4);
    return `[${accented} ${kPadding.repeat(Math.ceil(extra / kPadding.length)).slice(0, extra)}]`;
}

// The pseudo-language's catalog, from the English `catalog`: each text
// made pseudo, the language's settings as they are.
export function pseudoCatalog(catalog) {
    const result = {};
    for (const [key, entry] of Object.entries(catalog)) {
        if (["language", "dir", "order", "numbers"].includes(key)) {
            result[key] = entry;
        } else if (typeof entry === "string") {
            result[key] = pseudo(entry);
        } else {
            result[key] = Object.fromEntries(Object.entries(entry).map(([name, value]) =>
                [name, name === "plural" ? value : pseudo(value)]));
        }
    }
    result.language = `Ƥšéúðó (${kPseudoLanguage})`;
    return result;
}
