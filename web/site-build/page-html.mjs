// index.html, written from its template (page/index.html) by one function,
// pageHtml, on the template's tree as an HTML parser reads it (parse5,
// pinned in web/package.json): no text of the page is found or put in by
// a pattern over its markup.
import { defaultTreeAdapter as tree, html, parse, serialize } from "parse5";

// Every element of the tree below `node`, in document order.
function* elementsOf(node) {
    for (const child of tree.getChildNodes(node) ?? []) {
        if (tree.isElementNode(child)) {
            yield child;
            yield* elementsOf(tree.getTemplateContent?.(child) ?? child);
        }
    }
}

const attributeOf = (element, name) => tree.getAttrList(element).find((attribute) => attribute.name === name)?.value;

function setAttribute(element, name, value) {
    const attribute = tree.getAttrList(element).find((candidate) => candidate.name === name);
    if (attribute === undefined) {
        tree.getAttrList(element).push({ name, value });
    } else {
        attribute.value = value;
    }
}

// An element of HTML's, with its attributes ({ name: value }) and its text.
function element(tagName, attributes, text = "") {
    const made = tree.createElement(tagName, html.NS.HTML, Object.entries(attributes).map(([name, value]) => ({ name, value })));
    if (text !== "") {
        tree.insertText(made, text);
    }
    return made;
}

// `element`'s children replaced by `children`, elements or a text.
function setChildren(element, ...children) {
    for (const child of [...tree.getChildNodes(element)]) {
        tree.detachNode(child);
    }
    for (const child of children) {
        if (typeof child === "string") {
            tree.insertText(element, child);
        } else {
            tree.appendChild(element, child);
        }
    }
}

function replace(old, replacement) {
    tree.insertBefore(tree.getParentNode(old), replacement, old);
    tree.detachNode(old);
}

// `policy`, a Content-Security-Policy, with `source` added to its
// directive `name`, in place of 'self' where `instead` says so.
function withSource(policy, name, source, { instead = false } = {}) {
    return policy.split("; ").map((directive) => {
        const [directiveName, ...sources] = directive.split(" ");
        if (directiveName !== name) {
            return directive;
        }
        return [directiveName, ...(instead ? sources.filter((candidate) => candidate !== "'self'") : sources), source]
            .join(" ");
    }).join("; ");
}

// index.html from `template`, the text of page/index.html:
// - each element with data-text="key" gets the text of that key of `text`
//   (texts.js's text, with the values that the page's fixed texts take),
//   each attribute with data-text-ATTRIBUTE="key" the attribute;
// - the style sheet, `style`, inline, and `chooser`, the script that
//   chooses the page's language, too, each allowed by its hash (`hashOf`,
//   a SHA-256 in base64) in the Content-Security-Policy;
// - `data`, JSON for the page's scripts by the id of its script element
//   ({ language, languages });
// - the choice of languages, `links`: [{ lang, name }], each named in itself;
// - every file that the template names by its source name (an href or a
//   src), by its name in the site (`names`: a Map), and a module preload,
//   fetched at the page.js script's low priority, of each module that
//   page.js imports (`imports`), so that they do not wait for page.js.
// The template's opening comment, for its readers, is left out.
export function pageHtml(template, { text, style, chooser, hashOf, data, links, names, imports }) {
    const document = parse(template);
    const [comment] = tree.getChildNodes(document).filter((node) => tree.isCommentNode(node));
    if (comment !== undefined) {
        tree.detachNode(comment);
    }
    const json = (value) => JSON.stringify(value).replaceAll("<", () => "\\u003c");
    const inlineStyle = `\n${style}\n`;
    for (const found of [...elementsOf(document)]) {
        for (const { name, value } of [...tree.getAttrList(found)]) {
            if (name === "data-text") {
                setChildren(found, text(value));
            } else if (name.startsWith("data-text-")) {
                setAttribute(found, name.slice("data-text-".length), text(value));
            } else if ((name === "href" || name === "src") && names.has(value)) {
                setAttribute(found, name, names.get(value));
            }
        }
        const tagName = tree.getTagName(found);
        if (tagName === "meta" && attributeOf(found, "http-equiv") === "Content-Security-Policy") {
            let policy = attributeOf(found, "content");
            policy = withSource(policy, "style-src", `'sha256-${hashOf(inlineStyle)}'`, { instead: true });
            policy = withSource(policy, "script-src", `'sha256-${hashOf(chooser)}'`);
            setAttribute(found, "content", policy);
        } else if (tagName === "link" && attributeOf(found, "rel") === "stylesheet") {
            replace(found, element("style", {}, inlineStyle));
        } else if (tagName === "script" && attributeOf(found, "src") === "choose-language.js") {
            replace(found, element("script", {}, chooser));
        } else if (tagName === "script" && Object.hasOwn(data, attributeOf(found, "id"))) {
            setChildren(found, json(data[attributeOf(found, "id")]));
        } else if (tagName === "script" && attributeOf(found, "type") === "module") {
            for (const imported of imports) {
                tree.insertBefore(tree.getParentNode(found), element("link",
                    { rel: "modulepreload", href: imported, fetchpriority: attributeOf(found, "fetchpriority") ?? "auto" }),
                found);
            }
        } else if (tagName === "ul" && attributeOf(found, "data-languages") !== undefined) {
            setChildren(found, ...links.map(({ lang, name }) => {
                const item = element("li", {});
                tree.appendChild(item, element("a", { href: `?lang=${lang}`, hreflang: lang, lang }, name));
                return item;
            }));
        }
    }
    // A placeholder of a text left unfilled, in a text or an attribute of
    // the page (not in its scripts and style sheet).
    const unfilled = [...elementsOf(document)].filter((found) => !["script", "style"].includes(tree.getTagName(found)))
        .flatMap((found) => [...tree.getChildNodes(found).filter(tree.isTextNode).map(tree.getTextNodeContent),
            ...tree.getAttrList(found).map(({ value }) => value)])
        .filter((value) => /\{\w+\}/.test(value));
    if (unfilled.length > 0) {
        throw new Error(`index.html: a placeholder is left unfilled: ${unfilled.join(", ")}`);
    }
    return serialize(document);
}
