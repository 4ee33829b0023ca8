// The files of the site that are named by their contents, as esbuild (pinned
// in web/package.json) names them: each "[name].[hash].[ext]" (entryNames,
// assetNames), from which its metafile tells the build what each source
// became and what page.js imports.
//
// - page.js: the page's modules shipped as one, which imports the module's
//   loader, calendar.js, the npm package's, as a file of its own: each
//   module a request and a task of its own cost the phone more, at the
//   page's start, than its code does.
// - calendar.wasm, the module, wherever a script names it as the bundlers'
//   convention has it, `new URL("calendar.wasm", import.meta.url)`: esbuild
//   names it as it names a file imported, and the script gets its name.
// - The icon, and each language's texts (given as contents), copied.
//
// esbuild leaves out the comments, but for a line that names each module
// where its code begins.
import { readFile } from "node:fs/promises";
import path from "node:path";

import * as acorn from "acorn";
import { build } from "esbuild";

const kOptions = {
    bundle: true,
    format: "esm",
    charset: "utf8",
    legalComments: "none",
    entryNames: "[name].[hash]",
    assetNames: "[name].[hash]",
    outdir: "site",
    write: false,
    metafile: true,
    logLevel: "silent",
    // The loader reads a file: URL with node's own module, which a browser
    // never asks for.
    external: ["node:*"],
};

// The places in `code`, a module, of each asset named as
// `new URL("<name>", import.meta.url)`, for a name that `isAsset` takes:
// [{ start, end, name }], the place of the name's string.
function assetURLs(code, isAsset) {
    const found = [];
    const walk = (node) => {
        if (node === null || typeof node !== "object") {
            return;
        }
        if (Array.isArray(node)) {
            node.forEach(walk);
            return;
        }
        const [name, base] = node.arguments ?? [];
        if (node.type === "NewExpression" && node.callee.name === "URL" && typeof name?.value === "string"
            && isAsset(name.value) && base?.type === "MemberExpression" && base.object.type === "MetaProperty"
            && base.property.name === "url") {
            found.push({ start: name.start, end: name.end, name: name.value });
        }
        Object.values(node).forEach(walk);
    };
    walk(acorn.parse(code, { ecmaVersion: "latest", sourceType: "module" }));
    return found;
}

// An esbuild plugin: the assets of `assets` (a Map of file names to their
// contents) named by their contents wherever a module of `folder` names one
// by its URL (assetURLs): the URL's string becomes the name of an import of
// the asset, "asset:<name>", which esbuild's "file" loader gives.
function namedAssets(folder, assets) {
    const isAsset = (name) => assets.has(path.posix.basename(name));
    return {
        name: "datewheel-assets",
        setup(build) {
            build.onResolve({ filter: /^asset:/ }, ({ path: name }) => ({ path: name.slice("asset:".length), namespace: "asset" }));
            build.onLoad({ filter: /./, namespace: "asset" }, ({ path: name }) => ({ contents: assets.get(name), loader: "file" }));
            build.onLoad({ filter: /\.js$/ }, async ({ path: file }) => {
                if (!file.startsWith(folder)) {
                    return undefined;
                }
                let code = await readFile(file, "utf8");
                const urls = assetURLs(code, isAsset);
                // From the last to the first, so that each place stays where it is.
                urls.reverse().forEach(({ start, end }, index) => {
                    code = `${code.slice(0, start)}asset${index}${code.slice(end)}`;
                });
                const imports = urls.map(({ name }, index) =>
                    `import asset${index} from ${JSON.stringify(`asset:${path.posix.basename(name)}`)};\n`);
                return { contents: imports.join("") + code, loader: "js" };
            });
        },
    };
}

// An esbuild plugin: the files of `files` (a Map of names to contents),
// imported as "site:<name>".
function givenFiles(files) {
    return {
        name: "datewheel-given-files",
        setup(build) {
            build.onResolve({ filter: /^site:/ }, ({ path: name }) => ({ path: name.slice("site:".length), namespace: "site" }));
            build.onLoad({ filter: /./, namespace: "site" }, ({ path: name }) => ({ contents: files.get(name), loader: "copy" }));
        },
    };
}

// The site's file of each output of an esbuild build, by its source (a path
// in `source`, or a given file's name), and their contents.
function outputsOf(result, source) {
    const names = new Map();  // source -> site name
    const files = new Map();  // site name -> contents
    for (const file of result.outputFiles) {
        files.set(path.basename(file.path), file.contents);
    }
    for (const [output, { entryPoint, inputs }] of Object.entries(result.metafile.outputs)) {
        for (const input of entryPoint === undefined ? Object.keys(inputs) : [entryPoint]) {
            // A given file or an asset by its name, a source by its path.
            const named = /^(site|asset):/.test(input) ? input.slice(input.indexOf(":") + 1) : path.resolve(source, input);
            names.set(named, path.basename(output));
        }
    }
    return { names, files };
}

// The site's files named by their contents, from the sources in `source`
// (web/), `module`, the contents of calendar.wasm, and `given` (a Map of
// names to contents, each copied): { files, names, imports }. `files` maps
// each site name to its contents; `names`, each source (a path, or the name
// of calendar.wasm or of a given file) to its site name; `imports`, the
// site names of the modules that page.js imports, each a file of its own.
export async function namedFiles(source, module, given) {
    const assets = new Map([["calendar.wasm", module]]);
    const plugins = [namedAssets(source, assets), givenFiles(given)];
    const loaderPath = path.join(source, "module", "calendar.js");
    const first = outputsOf(await build({
        ...kOptions,
        absWorkingDir: source,
        entryPoints: ["module/calendar.js", "page/icon.svg",
            ...[...given.keys()].map((name) => ({ in: `site:${name}`, out: path.parse(name).name }))],
        loader: { ".svg": "copy" },
        plugins,
    }), source);
    // page.js imports the loader by its site name.
    const loaderName = first.names.get(loaderPath);
    const loaderOfSite = {
        name: "datewheel-loader",
        setup(build) {
            build.onResolve({ filter: /\/module\/calendar\.js$/ }, () => ({ path: `./${loaderName}`, external: true }));
        },
    };
    const page = await build({
        ...kOptions,
        absWorkingDir: source,
        entryPoints: ["page/page.js"],
        plugins: [loaderOfSite, ...plugins],
    });
    const second = outputsOf(page, source);
    const [output] = Object.values(page.metafile.outputs).filter((candidate) => candidate.entryPoint !== undefined);
    return {
        files: new Map([...first.files, ...second.files]),
        names: new Map([...first.names, ...second.names]),
        imports: output.imports.filter((imported) => imported.kind === "import-statement")
            .map((imported) => path.posix.basename(imported.path)),
    };
}
