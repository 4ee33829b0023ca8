// Loads the calendar of the installed package datewheel-calendar from each
// kind of source that a caller can give loadCalendar, and prints what each
// answers: run by package.test.mjs in a project that the package is
// installed into.
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { loadCalendar } from "datewheel-calendar";

// The module's file, as the package exports it.
const file = createRequire(import.meta.url).resolve("datewheel-calendar/calendar.wasm");
const bytes = await readFile(file);
const sources = [
    ["a Uint8Array", () => bytes],
    ["an ArrayBuffer", () => bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength)],
    ["a Response of application/wasm", () => new Response(bytes, { headers: { "Content-Type": "application/wasm" } })],
    ["a Response of no type", () => new Response(bytes)],
    ["the promise of a Response", () => Promise.resolve(new Response(bytes))],
    ["a file: URL", () => pathToFileURL(file)],
    ["the text of a file: URL", () => pathToFileURL(file).href],
    ["a file's path", () => file],
    ["a path relative to the working folder", () => path.relative(process.cwd(), file)],
    ["the same, from ./", () => `./${path.relative(process.cwd(), file)}`],
    ["a path to no file", () => "./nope.wasm"],
    ["a Response of 404", () => new Response("not here", { status: 404 })],
    ["a number", () => 42],
];
for (const [what, source] of sources) {
    try {
        const calendar = await loadCalendar(source());
        console.log(`${what}: ${calendar.read("12/25/2000").name}`);
    } catch (error) {
        // The working folder, which differs from run to run, as ".".
        console.log(`${what}: ${error.name}: ${error.message.replaceAll(process.cwd(), ".")}`);
    }
}
