// ESLint's rules for all of web/: its recommended rules, and strict
// equality, no globals made by accident and no unused names. Run from web/,
// with no warning let pass:
//
//   npm run lint   (npx eslint --config lint/eslint.config.mjs --max-warnings 0 .)
//
// Each folder gets the globals of where its code runs.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["node_modules/"] },
    js.configs.recommended,
    {
        linterOptions: { reportUnusedDisableDirectives: "error" },
        rules: {
            "eqeqeq": "error",
            "no-implicit-globals": "error",
            "no-unused-vars": "error",
        },
    },
    // The page's modules, in the browser.
    { files: ["page/**/*.js"], languageOptions: { globals: globals.browser } },
    // The script that the build puts inline in the page: a classic script.
    { files: ["page/choose-language.js"], languageOptions: { sourceType: "script" } },
    // The service worker, whose placeholders the build fills: JavaScript as
    // it stands, run as a classic script.
    {
        files: ["page/sw.js.in"],
        languageOptions: { sourceType: "script", globals: globals.serviceworker },
    },
    // The module's loader, in the browser and in node alike.
    { files: ["module/**/*.js"], languageOptions: { globals: globals["shared-node-browser"] } },
    // The builds of the site and of the npm package, in node.
    { files: ["site-build/**/*.mjs", "package/**/*.mjs", "lint/**/*.mjs"], languageOptions: { globals: globals.node } },
    // The tests and benchmarks run in node, and hand functions to the
    // browser to run in the page.
    { files: ["tests/**/*.mjs", "bench/**/*.mjs"], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
    // What ships or builds the site and the package puts texts in by a
    // function: a replacement string's $&, $' and $1 are patterns, which a
    // catalog's text or the style sheet would set off.
    {
        files: ["page/**", "module/**", "site-build/**", "package/**"],
        rules: {
            "no-restricted-syntax": ["error", {
                selector: "CallExpression[callee.property.name=/^replace(All)?$/][arguments.length=2]"
                    + ":not([arguments.1.type=/FunctionExpression$/])",
                message: "Replace by a function: a replacement string reads $&, $' and $1 as patterns.",
            }],
        },
    },
];
