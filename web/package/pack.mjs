// Packs the calendar module as the npm package datewheel-calendar:
//
//   node web/package/pack.mjs <calendar.wasm> <version> <folder>
//
// writes <folder>/datewheel-calendar-<version>.tgz, made by `npm pack` from
// the package's folder, <folder>/datewheel-calendar/: package.json (from
// package.json.in), the module as calendar.wasm, its loader and the loader's
// types (web/module/calendar.js and calendar.d.ts, as the page has them),
// README.md and the repository's LICENSE.
//
// The same sources give the same bytes: npm gives every file of the tarball
// the same time (1985-10-26) and no owner, and the files' modes are set
// here, whatever the umask. Before packing, the loader in the package's
// folder loads the module beside it, as an installed package does, and the
// names that calendar.d.ts states (the problems, the weekdays, in their
// union types and in the type of weekdayNames) must be the module's.
import { spawnSync } from "node:child_process";
import { chmod, mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const [modulePath, version, out] = process.argv.slice(2);
if (!modulePath || !version || !out) {
    console.error("usage: node web/package/pack.mjs <calendar.wasm> <version> <folder>");
    process.exit(2);
}
const web = fileURLToPath(new URL("..", import.meta.url));
const folder = path.join(out, "datewheel-calendar");

await rm(folder, { recursive: true, force: true });
await mkdir(folder, { recursive: true });
await chmod(folder, 0o755);
const template = await readFile(path.join(web, "package", "package.json.in"), "utf8");
const manifest = JSON.parse(template.replace("@VERSION@", () => version));
const files = new Map([
    ["package.json", `${JSON.stringify(manifest, null, 2)}\n`],
    ["README.md", await readFile(path.join(web, "package", "README.md"))],
    ["LICENSE", await readFile(path.join(web, "..", "LICENSE"))],
    ["calendar.js", await readFile(path.join(web, "module", "calendar.js"))],
    ["calendar.d.ts", await readFile(path.join(web, "module", "calendar.d.ts"))],
    ["calendar.wasm", await readFile(modulePath)],
]);
for (const [name, contents] of files) {
    await writeFile(path.join(folder, name), contents);
    await chmod(path.join(folder, name), 0o644);
}

// The string literals of the union type `name` in calendar.d.ts, in order.
function unionOf(types, name) {
    const union = types.match(new RegExp(`^export type ${name} =([^;]*);`, "m"));
    if (union === null) {
        throw new Error(`calendar.d.ts: no type ${name}`);
    }
    return [...union[1].matchAll(/"([^"]*)"/g)].map((literal) => literal[1]);
}

// The string literals of the tuple type of the property `name` in
// calendar.d.ts, in order.
function tupleOf(types, name) {
    const tuple = types.match(new RegExp(`^\\s*readonly ${name}: readonly \\[([^\\]]*)\\];`, "m"));
    if (tuple === null) {
        throw new Error(`calendar.d.ts: no tuple ${name}`);
    }
    return [...tuple[1].matchAll(/"([^"]*)"/g)].map((literal) => literal[1]);
}

const { loadCalendar } = await import(pathToFileURL(path.join(folder, "calendar.js")));
const calendar = await loadCalendar();
const types = files.get("calendar.d.ts").toString();
// 1 January of year 1 is a Sunday, and the six days after it the rest of
// the week: the module numbers them so, and names them as weekdayNames.
const week = [1, 2, 3, 4, 5, 6, 7].map((day) => calendar.read(`01/0${day}/1`));
if (week.some((reading, number) => reading.weekday !== number || reading.name !== calendar.weekdayNames[number])) {
    throw new Error("the module does not number and name 01/01/1 to 01/07/1 from 0 to 6, as weekdayNames");
}
for (const [what, stated, moduleNames] of [
    ["its DateProblem", unionOf(types, "DateProblem"), calendar.problemNames],
    ["its WeekdayName", unionOf(types, "WeekdayName"), calendar.weekdayNames],
    ["the type of weekdayNames", tupleOf(types, "weekdayNames"), calendar.weekdayNames],
]) {
    if (String(stated) !== String(moduleNames)) {
        throw new Error(`calendar.d.ts: ${what} is ${stated.join(", ")}; the module's names are ${moduleNames.join(", ")}`);
    }
}

// npm (DATEWHEEL_NPM, else the one on the PATH), without its check for a
// newer npm and its logs.
const run = spawnSync(process.env.DATEWHEEL_NPM ?? "npm", ["pack", "--json", "--ignore-scripts", "--pack-destination", out], {
    cwd: folder,
    encoding: "utf8",
    timeout: 60_000,
    env: { ...process.env, npm_config_update_notifier: "false", npm_config_logs_max: "0", npm_config_fund: "false" },
});
if (run.status !== 0) {
    throw new Error(`npm pack failed: ${run.error ?? run.stderr}`);
}
const [packed] = JSON.parse(run.stdout);
console.log(`npm package: ${path.join(out, packed.filename)}, ${packed.size} bytes, ${packed.entryCount} files`);
