// Nanoseconds per call of the npm package's calendar in node, beside a
// reference version of it in the same run: read(text) over the same 4,096
// date texts; date({ year, month, day }), dateOfSerial(serial) and
// weekdayNumberOf(day, month, year) over the dates of those texts; the
// module's own dateOf and dateOfSerial over the same dates, called without
// the loader; and, for the serial numbers, what it costs to pass an integer
// beyond 32 bits into WebAssembly and back, as a double and as an i64 (a
// BigInt in JavaScript).
//
//   node web/bench/calendar.mjs <reference> [<current>] [--rounds N]
//
// <reference> and <current> are folders holding calendar.js and
// calendar.wasm, as the npm package's folder does; <current> is by default
// the web build's, build/web/datewheel-calendar. docs/performance.md says
// how to make the folder of version 1.1.0.
//
// The cases take turns, round after round (15 by default), each round
// timing each case over all its inputs, several times over; the figure is
// the median of the rounds. Each loop is compiled apart for each version,
// so that the engine's record of what one version's calls met never slows
// the other's.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const args = process.argv.slice(2);
const roundsAt = args.indexOf("--rounds");
const rounds = roundsAt === -1 ? 15 : Number(args.splice(roundsAt, 2)[1]);
const [reference, current = fileURLToPath(new URL("../../build/web/datewheel-calendar", import.meta.url))] = args;
if (!reference || !Number.isInteger(rounds) || rounds < 1) {
    console.error("usage: node web/bench/calendar.mjs <reference> [<current>] [--rounds N]");
    process.exit(2);
}

// The calendar of the folder, from its own loader and module.
async function calendarIn(folder) {
    for (const file of ["calendar.js", "calendar.wasm"]) {
        if (!existsSync(path.join(folder, file))) {
            console.error(`calendar.mjs: no ${file} in ${folder}`);
            process.exit(2);
        }
    }
    const { loadCalendar } = await import(pathToFileURL(path.join(folder, "calendar.js")));
    return loadCalendar();
}

// The folder's module alone, its exports called with the answer record that
// they write: the cost of the calendar inside WebAssembly, without the
// loader's checks and objects.
async function moduleIn(folder) {
    const { instance } = await WebAssembly.instantiate(readFileSync(path.join(folder, "calendar.wasm")), {});
    const wasm = instance.exports;
    wasm._initialize();
    if (typeof wasm.answerLayout !== "function") {
        return { wasm, answer: 0 };  // 1.1.0's, which writes no dates
    }
    const [answerSize] = new Int32Array(wasm.memory.buffer, wasm.answerLayout(), 1);
    return { wasm, answer: wasm.allocate(answerSize) };
}

// Dates with years within +-32,767 (as bench/calendar_bench.cpp takes them),
// months and days spread over the whole calendar, and one text in 16 not a
// date (day 32), from a fixed seed: the same inputs in every run.
let seed = 20001225;
const random = (n) => {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return Math.floor((seed / 2 ** 32) * n);
};
const pad = (number) => String(number).padStart(2, "0");
const texts = [];
const dates = [];
while (texts.length < 4096) {
    const year = random(65535) - 32767;
    if (year !== 0) {
        const month = 1 + random(12);
        const day = random(16) === 0 ? 32 : 1 + random(28);
        texts.push(`${pad(month)}/${pad(day)}/${year}`);
        dates.push({ year, month, day });
    }
}

const versions = { reference: await calendarIn(reference), current: await calendarIn(current) };
const modules = { reference: await moduleIn(reference), current: await moduleIn(current) };
const serials = dates.map((date) => versions.current.date({ ...date, day: Math.min(date.day, 28) }).serial);
const inputs = { texts, dates, serials };

// A module of two functions that give back their argument, a double and
// an i64: the cost of the crossing alone.
const identities = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    0x01, 0x0b, 0x02, 0x60, 0x01, 0x7c, 0x01, 0x7c, 0x60, 0x01, 0x7e, 0x01, 0x7e,  // (f64) -> f64, (i64) -> i64
    0x03, 0x03, 0x02, 0x00, 0x01,
    0x07, 0x0d, 0x02, 0x03, 0x66, 0x36, 0x34, 0x00, 0x00, 0x03, 0x69, 0x36, 0x34, 0x00, 0x01,  // "f64", "i64"
    0x0a, 0x0b, 0x02, 0x04, 0x00, 0x20, 0x00, 0x0b, 0x04, 0x00, 0x20, 0x00, 0x0b,  // local.get 0
]);
const crossing = (await WebAssembly.instantiate(identities)).instance.exports;

// Each case: its name, what it calls (the package's calendar, the module's
// exports, or the crossings) and which function of it, and the body of its
// loop over `inputs`, which adds a number from each answer to `sum`. A case
// runs on each version that has its function (1.1.0 has no date or
// dateOfSerial).
const cases = [
    ["read(text)", "package", "read", "for (const text of inputs.texts) sum += calendar.read(text).weekday;"],
    ["weekdayNumberOf(day, month, year)", "package", "weekdayNumberOf",
        "for (const { year, month, day } of inputs.dates) sum += calendar.weekdayNumberOf(day, month, year);"],
    ["date({ year, month, day })", "package", "date",
        "for (const date of inputs.dates) sum += calendar.date(date)?.weekday ?? -1;"],
    ["dateOfSerial(serial)", "package", "dateOfSerial",
        "for (const serial of inputs.serials) sum += calendar.dateOfSerial(serial).weekday;"],
    ["the module's dateOf(day, month, year, answer)", "module", "dateOf",
        "for (const { year, month, day } of inputs.dates) sum += calendar.wasm.dateOf(day, month, year, calendar.answer);"],
    ["the module's dateOfSerial(serial, answer)", "module", "dateOfSerial",
        "for (const serial of inputs.serials) sum += calendar.wasm.dateOfSerial(serial, calendar.answer);"],
    ["a serial as a double, there and back", "crossing", "f64",
        "for (const serial of inputs.serials) sum += calendar.f64(serial);"],
    ["a serial as an i64 (BigInt), there and back", "crossing", "i64",
        "for (const serial of inputs.serials) sum += Number(calendar.i64(BigInt(serial)));"],
];
const callee = (kind, version) => ({ package: versions, module: modules }[kind][version]);
const has = (kind, version, name) => typeof (kind === "module" ? callee(kind, version).wasm : callee(kind, version))[name] === "function";
const runsOn = (kind, name) => (kind === "crossing" ? ["crossing"]
    : ["reference", "current"].filter((version) => has(kind, version, name)));
const timed = cases.flatMap(([name, kind, calls, body]) => runsOn(kind, calls).map((version) => ({
    name,
    version,
    calendar: kind === "crossing" ? crossing : callee(kind, version),
    loop: new Function("calendar", "inputs", `let sum = 0; ${body} return sum;`),
    times: [],
})));

// Repeats of each loop in a round: about 20 ms of the slowest case, 1.1.0's
// read(text).
const kRepeats = 10;
let sink = 0;
for (let round = -2; round < rounds; ++round) {  // two rounds to warm up
    for (const run of timed) {
        const started = process.hrtime.bigint();
        for (let repeat = 0; repeat < kRepeats; ++repeat) {
            sink += run.loop(run.calendar, inputs);
        }
        const elapsed = Number(process.hrtime.bigint() - started);
        if (round >= 0) {
            run.times.push(elapsed / (kRepeats * 4096));
        }
    }
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
console.log(`node ${process.version}, ${rounds} rounds; reference ${path.relative(".", reference)}, `
    + `current ${path.relative(".", current)}`);
const referenceOf = new Map(timed.filter((run) => run.version === "reference").map((run) => [run.name, median(run.times)]));
for (const run of timed) {
    const ns = median(run.times);
    const ratio = run.version === "current" && referenceOf.has(run.name) ? `  ratio ${(ns / referenceOf.get(run.name)).toFixed(3)}` : "";
    console.log(`${run.name.padEnd(46)} ${run.version.padEnd(10)} ${ns.toFixed(1).padStart(7)} ns/call${ratio}`);
}
if (Number.isNaN(sink)) {
    console.log("(no answer)");
}
