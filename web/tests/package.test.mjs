// The npm package datewheel-calendar as a user meets it: the packed
// tarball installed with npm into empty projects, one for each example of
// docs/library.md. The JavaScript example (examples/javascript/) runs with
// node, loading the module from beside the package's script, and prints
// its expected output byte for byte; the package loads from every other
// kind of source too (package-sources.mjs). The TypeScript example
// (examples/typescript/) passes tsc --strict, and the wrong uses of
// package-refused.ts get exactly the errors they are marked with.
//
// DATEWHEEL_NPM_PACKAGE names the tarball (by default the web preset's),
// DATEWHEEL_NPM the npm to install it with; tsc is web/'s (package.json).
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { rmSync } from "node:fs";
import { copyFile, mkdtemp, readdir, readFile, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { before, test } from "node:test";
import { fileURLToPath } from "node:url";

const here = (name) => fileURLToPath(new URL(name, import.meta.url));
const examples = here("../../examples/");
const tsc = here("../node_modules/typescript/bin/tsc");

async function packageTarball() {
    if (process.env.DATEWHEEL_NPM_PACKAGE) {
        return process.env.DATEWHEEL_NPM_PACKAGE;
    }
    const build = here("../../build/web/");
    const packed = (await readdir(build)).filter((file) => /^datewheel-calendar-.*\.tgz$/.test(file));
    assert.equal(packed.length, 1, `not one npm package in ${build}: ${packed}`);
    return path.join(build, packed[0]);
}

// Runs `command` in `folder`, within a time limit: { status, stdout, stderr }.
function run(folder, command, ...args) {
    const ran = spawnSync(command, args, { cwd: folder, encoding: "utf8", timeout: 120_000 });
    assert.equal(ran.error, undefined, `${command} ${args.join(" ")}: ${ran.error}`);
    return ran;
}

// An empty project holding the files of examples/<example>/, with the
// tarball installed as npm installs any package: no network is needed for
// a package with no dependencies, and none is asked.
async function projectOf(example, tarball) {
    const folder = await mkdtemp(path.join(os.tmpdir(), `datewheel-${example}-`));
    process.on("exit", () => rmSync(folder, { recursive: true, force: true }));
    for (const file of await readdir(path.join(examples, example))) {
        await copyFile(path.join(examples, example, file), path.join(folder, file));
    }
    const installed = run(folder, process.env.DATEWHEEL_NPM ?? "npm", "install", "--offline", "--no-audit",
        "--no-fund", "--ignore-scripts", "--no-update-notifier", "--logs-max=0", tarball);
    assert.equal(installed.status, 0, `npm install ${tarball}: ${installed.stderr}`);
    return folder;
}

// The errors that tsc reports for `file`, as "line: TS1234".
const errorsOf = (output, file) => [...output.matchAll(/^(.*?)\((\d+),\d+\): error (TS\d+):/gm)]
    .filter((error) => error[1] === file).map((error) => `${error[2]}: ${error[3]}`);

let javascript;
let typescript;
before(async () => {
    const tarball = await packageTarball();
    [javascript, typescript] = [await projectOf("javascript", tarball), await projectOf("typescript", tarball)];
});

test("runs the JavaScript example with the module beside the package's script", async () => {
    const ran = run(javascript, process.execPath, "weekdays.js");
    assert.deepEqual([ran.status, ran.stderr], [0, ""]);
    assert.equal(ran.stdout, await readFile(path.join(examples, "javascript", "expected-output.txt"), "utf8"));
});

test("loads the module from a URL, a path, a Response and its bytes, and refuses what is none of them", async () => {
    await copyFile(here("package-sources.mjs"), path.join(javascript, "sources.mjs"));
    const ran = run(javascript, process.execPath, "sources.mjs");
    assert.equal(ran.status, 0, ran.stderr);
    assert.deepEqual(ran.stdout.split("\n"), [
        "a Uint8Array: Monday",
        "an ArrayBuffer: Monday",
        "a Response of application/wasm: Monday",
        "a Response of no type: Monday",
        "the promise of a Response: Monday",
        "a file: URL: Monday",
        "the text of a file: URL: Monday",
        "a file's path: Monday",
        "a path relative to the working folder: Monday",
        "the same, from ./: Monday",
        "a path to no file: Error: ENOENT: no such file or directory, open './nope.wasm'",
        "a Response of 404: Error: the calendar module could not be fetched: 404 for ",
        "a number: TypeError: loadCalendar takes nothing, a URL, a file's path (in node), a fetch() response or the "
            + "bytes of calendar.wasm",
        "",
    ]);
});

test("passes tsc --strict with the TypeScript example", () => {
    // TypeScript's own declarations of the language and the browser are
    // not checked again; the package's are.
    const checked = run(typescript, process.execPath, tsc, "-p", ".", "--skipDefaultLibCheck");
    assert.deepEqual([checked.status, checked.stdout], [0, ""]);
});

test("refuses each wrong use of the package with its own error", async () => {
    const source = await readFile(here("package-refused.ts"), "utf8");
    await writeFile(path.join(typescript, "refused.ts"), source);
    // With ES's declarations alone: the package's need neither the
    // browser's nor node's.
    await writeFile(path.join(typescript, "tsconfig.refused.json"),
        JSON.stringify({ extends: "./tsconfig.json", compilerOptions: { lib: ["es2022"] }, files: ["refused.ts"] }));
    const expected = source.split("\n").flatMap((line, index) => {
        const code = line.match(/\/\/ (TS\d+):/);
        return code === null ? [] : [`${index + 1}: ${code[1]}`];
    });
    assert.ok(expected.length > 0);
    const checked = run(typescript, process.execPath, tsc, "-p", "tsconfig.refused.json", "--skipDefaultLibCheck");
    assert.notEqual(checked.status, 0);
    assert.deepEqual(errorsOf(checked.stdout, "refused.ts"), expected, checked.stdout);
    assert.equal(errorsOf(checked.stdout, "refused.ts").length, checked.stdout.match(/error TS/g).length);
});
