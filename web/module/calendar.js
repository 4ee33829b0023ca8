// The calendar, from its WebAssembly module (calendar.wasm, the calendar
// library of the datewheel program compiled for the web). Every calendar
// fact that the page shows comes from here. Runs in browsers, in bundlers
// and in node 18 and later: it is the page's loader and the npm package
// datewheel-calendar's, whose types calendar.d.ts states.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module at `url`: read from the file system where it is a file (node,
// whose fetch() reads no files), else fetched. The import is left to the
// runtime: bundlers for the browser have no node:fs to give.
async function moduleAt(url) {
    if (url.protocol === "file:") {
        const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ "node:fs/promises");
        return readFile(url);
    }
    return fetch(url);
}

// Whether `text` starts as a URL does, with its scheme: one of two letters
// or more, so that a Windows path ("C:\calendar.wasm") is a path.
const isUrlText = (text) => /^[a-z][a-z\d+.-]+:/i.test(text);

// The module at `location`, the text of a URL or, where there is no page
// (node), of a file's path: a relative URL is the page's, a relative path
// the working folder's.
async function moduleAtText(location) {
    const page = globalThis.location?.href;
    if (page !== undefined || isUrlText(location)) {
        return moduleAt(new URL(location, page));
    }
    const { pathToFileURL } = await import(/* webpackIgnore: true */ /* @vite-ignore */ "node:url");
    return moduleAt(pathToFileURL(location));
}

// The bytes of the module, or a fetch() response holding them, from the
// source given to loadCalendar: nothing for the module beside this script,
// a URL or a path, or a response or bytes as they are.
async function moduleFrom(source) {
    if (source === undefined) {
        // Bundlers see this URL and ship the module beside their bundle.
        return moduleAt(new URL("./calendar.wasm", import.meta.url));
    }
    if (typeof source === "string") {
        return moduleAtText(source);
    }
    if (typeof source?.href === "string") {
        return moduleAt(new URL(source.href, globalThis.location?.href));
    }
    return source;
}

// Refuses a module that is not the calendar's, saying how it differs;
// `cause` is the engine's error, where it gave one.
function notTheCalendar(how, cause) {
    return new Error(`the bytes are not the calendar's module, calendar.wasm: ${how}`,
        cause === undefined ? undefined : { cause });
}

// The module compiled, where its bytes are a WebAssembly module.
async function compiled(compiling) {
    try {
        return await compiling;
    } catch (error) {
        throw error instanceof WebAssembly.CompileError ? notTheCalendar("they are no WebAssembly module", error)
            : error;
    }
}

// The module compiled, from a fetch() response or its bytes. A response of
// the type application/wasm is compiled while it streams in; one served
// without it, from its bytes.
async function compile(module) {
    if (typeof module?.arrayBuffer === "function") {
        if (module.ok === false) {
            throw new Error(`the calendar module could not be fetched: ${module.status} for ${module.url}`);
        }
        if (typeof Response === "function" && module instanceof Response
            && typeof WebAssembly.compileStreaming === "function"
            && module.headers.get("Content-Type")?.startsWith("application/wasm")) {
            return compiled(WebAssembly.compileStreaming(module));
        }
        return compiled(WebAssembly.compile(await module.arrayBuffer()));
    }
    if (module instanceof ArrayBuffer || ArrayBuffer.isView(module)) {
        return compiled(WebAssembly.compile(module));
    }
    throw new TypeError("loadCalendar takes nothing, a URL, a file's path (in node), a fetch() response "
        + "or the bytes of calendar.wasm");
}

// The functions of the module that this loader calls (calendar_exports.cpp),
// besides its memory: a module that lacks one is not the calendar's, or is
// another version's.
const kFunctions = ["_initialize", "allocate", "release", "answerLayout", "limits", "usageLine",
    "usageLineLength", "readText", "problemNameCount", "problemName", "problemNameLength", "weekdayNameCount",
    "weekdayName", "weekdayNameLength", "dateOf", "dateOfSerial", "addDays", "daysBetween", "weekdayNumberOf",
    "daysInMonth", "isLeapYear", "daysInYear", "nextYear", "previousYear"];

// The exports of the compiled module, instantiated, where it is the
// calendar's: it imports nothing and exports its memory and every function
// above. Refused otherwise, before any of its code runs.
async function calendarExports(module) {
    const [imported] = WebAssembly.Module.imports(module);
    if (imported !== undefined) {
        throw notTheCalendar(`it imports ${imported.module}.${imported.name}, and the calendar's imports nothing`);
    }
    const exported = new Set(WebAssembly.Module.exports(module).map(({ name, kind }) => `${kind} ${name}`));
    const missing = kFunctions.find((name) => !exported.has(`function ${name}`));
    if (missing !== undefined) {
        throw notTheCalendar(`it has no function ${missing}`);
    }
    if (!exported.has("memory memory")) {
        throw notTheCalendar("it has no memory");
    }
    return (await WebAssembly.instantiate(module, {})).exports;
}

// --- Arguments, checked where they come in ------------------------------------

// A value as an error message names it.
function shown(value) {
    switch (typeof value) {
    case "string":
        return `the string ${JSON.stringify(value)}`;
    case "bigint":
        return `the BigInt ${value}n`;
    case "number":
    case "boolean":
    case "undefined":
        return String(value);
    case "object":
        return value === null ? "null" : "an object";
    default:
        return `a ${typeof value}`;
    }
}

// Refuses `value`, which is not an integer number, as the argument `what`:
// a TypeError for a value that is no number, a RangeError for a number
// that is no integer (NaN, 1.5, Infinity).
function refuse(value, what) {
    const message = `${what} must be an integer number, not ${shown(value)}`;
    throw typeof value === "number" ? new RangeError(message) : new TypeError(message);
}

// `value` where it is an integer number; else refused as `what`.
function integer(value, what) {
    if (!Number.isInteger(value)) {
        refuse(value, what);
    }
    return value;
}

// The field `key` of `fields`, the argument `what` ("date: fields"): an
// integer number, or refused by its name ("date: fields.year"). The argument
// must be an object.
function field(fields, key, what) {
    if (typeof fields !== "object" || fields === null) {
        throw new TypeError(`${what} must be an object { year, month, day }, not ${shown(fields)}`);
    }
    const value = fields[key];
    if (!Number.isInteger(value)) {
        refuse(value, `${what}.${key}`);
    }
    return value;
}

// Whether an integer is one that the module's 32-bit parameters take as it
// is: any other would reach it changed (2 ** 32 + 2000 as 2000), and is no
// day, month or year of the calendar.
const isInt32 = (number) => number === (number | 0);
const allInt32 = (day, month, year) => isInt32(day) && isInt32(month) && isInt32(year);

// --- The calendar ---------------------------------------------------------------

// The most bytes of a text that the calendar reads in its own room, without
// asking the module for more: any date text but one with a long run of
// leading zeros in its year.
const kRoom = 256;

// The calendar of the module in `source` (see moduleFrom): by default the
// module beside this script, calendar.wasm.
export async function loadCalendar(source) {
    const wasm = await calendarExports(await compile(await moduleFrom(await source)));
    wasm._initialize();
    // Views of the module's memory, made again whenever the module is asked
    // for room, since only that can grow the memory (and a view of memory
    // that has grown is empty).
    let bytes;
    let int32s;
    let float64s;
    function allocate(size) {
        const address = wasm.allocate(size);
        bytes = new Uint8Array(wasm.memory.buffer);
        int32s = new Int32Array(wasm.memory.buffer);
        float64s = new Float64Array(wasm.memory.buffer);
        return address;
    }
    const numbersAt = (address, count) => [...new Int32Array(wasm.memory.buffer, address, count)];
    const text = (address, length) => decoder.decode(new Uint8Array(wasm.memory.buffer, address, length));
    const names = (count, name, length) => Array.from({ length: count() },
        (_, index) => text(name(index), length(index)));

    const [minYear, maxYear, monthsInYear, longestMonth] = numbersAt(wasm.limits(), 4);
    const usageLine = text(wasm.usageLine(), wasm.usageLineLength());
    // The names by number, for the answers; and the same names frozen, for
    // callers. V8 looks a name up in a frozen array more slowly.
    const problemByNumber = names(wasm.problemNameCount, wasm.problemName, wasm.problemNameLength);
    const weekdayByNumber = names(wasm.weekdayNameCount, wasm.weekdayName, wasm.weekdayNameLength);
    const problemNames = Object.freeze([...problemByNumber]);
    const weekdayNames = Object.freeze([...weekdayByNumber]);

    // The module writes every answer to one record, and reads every text
    // that fits from one room, both asked for once, here.
    const [answerSize, serialOffset, ...offsets] = numbersAt(wasm.answerLayout(), 8);
    const answer = allocate(answerSize);
    const room = allocate(kRoom);
    if (answer === 0 || room === 0 || (answer + serialOffset) % Float64Array.BYTES_PER_ELEMENT !== 0) {
        throw new Error("the calendar module has no room for its answers");
    }
    // The record's fields, as places in `float64s` (the serial number) and
    // in `int32s` (the rest).
    const serialAt = (answer + serialOffset) / Float64Array.BYTES_PER_ELEMENT;
    const [yearAt, monthAt, dayAt, weekdayAt, dayOfYearAt, problemAt] =
        offsets.map((offset) => (answer + offset) / Int32Array.BYTES_PER_ELEMENT);

    // The date that the module has just written.
    function answeredDate() {
        const weekday = int32s[weekdayAt];
        return Object.freeze({
            year: int32s[yearAt],
            month: int32s[monthAt],
            day: int32s[dayAt],
            weekday,
            name: weekdayByNumber[weekday],
            serial: float64s[serialAt],
            dayOfYear: int32s[dayOfYearAt],
        });
    }
    const dateOrNull = (written) => (written === 1 ? answeredDate() : null);

    // The reading that the module has just written.
    function answeredReading() {
        const problem = int32s[problemAt];
        const date = problem === 0 ? answeredDate() : null;
        return {
            name: date === null ? "" : date.name,
            weekday: int32s[weekdayAt],
            month: int32s[monthAt],
            day: int32s[dayAt],
            year: int32s[yearAt],
            problem: problemByNumber[problem],
            date,
        };
    }

    // Writes `input` into the room as it is, where it is all ASCII and fits:
    // its length then, else -1. The bytes of ASCII are its UTF-16 units.
    function asciiIntoRoom(input) {
        const length = input.length;
        if (length > kRoom) {
            return -1;
        }
        for (let i = 0; i < length; ++i) {
            const unit = input.charCodeAt(i);
            if (unit > 0x7f) {
                return -1;
            }
            bytes[room + i] = unit;
        }
        return length;
    }

    // Reads a text that is not all ASCII, or too long for the room, as
    // UTF-8: in the room where it fits, else in room asked of the module for
    // it; null when the module has none.
    function readEncoded(input) {
        // UTF-8 takes at most 3 bytes for each UTF-16 unit.
        const most = 3 * input.length;
        const buffer = most <= kRoom ? room : allocate(most);
        if (buffer === 0) {
            return null;
        }
        try {
            const { written } = encoder.encodeInto(input, bytes.subarray(buffer, buffer + most));
            wasm.readText(buffer, written, answer);
            return answeredReading();
        } finally {
            if (buffer !== room) {
                wasm.release(buffer);
            }
        }
    }

    return Object.freeze({
        // The program's usage line, exactly as it prints it.
        usageLine,
        // The first and last years of the calendar, the months of a year, and
        // the days of the longest month.
        limits: Object.freeze({ minYear, maxYear, monthsInYear, longestMonth }),
        // The library's names for the first thing wrong with a text, in its
        // order: "none" (a date) first.
        problemNames,
        // The weekday names as the program writes them, Sunday first: a
        // weekday's number is its place here.
        weekdayNames,
        // What the page shows for a text: { name, weekday, month, day, year,
        // problem, date }: the weekday name exactly as the program names it
        // ("" for a text that is not a date) and its number (0 for Sunday to
        // 6 for Saturday, -1 for no date), the fields, each 0 where it cannot
        // be read (day is not 0 exactly when the text is a date), the
        // library's name for the first thing wrong with it ("none" for a
        // date), and the date (null for none); null for more text than the
        // module can hold.
        read(dateText) {
            if (typeof dateText !== "string") {
                throw new TypeError(`read takes a date text, not ${shown(dateText)}`);
            }
            const size = asciiIntoRoom(dateText);
            if (size < 0) {
                return readEncoded(dateText);
            }
            wasm.readText(room, size, answer);
            return answeredReading();
        },
        // A date: frozen, { year, month, day, weekday, name, serial,
        // dayOfYear }. The date of { year, month, day }, and the date of a
        // serial day number; null where the calendar has no such date.
        date(fields) {
            const year = field(fields, "year", "date: fields");
            const month = field(fields, "month", "date: fields");
            const day = field(fields, "day", "date: fields");
            return allInt32(day, month, year) ? dateOrNull(wasm.dateOf(day, month, year, answer)) : null;
        },
        dateOfSerial(serial) {
            return dateOrNull(wasm.dateOfSerial(integer(serial, "dateOfSerial: serial"), answer));
        },
        // The date `days` days after `date` (before it, for a negative
        // number), from 12/31/-1 straight to 01/01/1; null past either end,
        // or where `date` (its year, month and day) is no date.
        addDays(date, days) {
            const year = field(date, "year", "addDays: date");
            const month = field(date, "month", "addDays: date");
            const day = field(date, "day", "addDays: date");
            integer(days, "addDays: days");
            return allInt32(day, month, year) ? dateOrNull(wasm.addDays(day, month, year, days, answer)) : null;
        },
        // The days from `from` to `to`: the n for which addDays(from, n) is
        // `to`; null where either is no date.
        daysBetween(from, to) {
            const fromYear = field(from, "year", "daysBetween: from");
            const fromMonth = field(from, "month", "daysBetween: from");
            const fromDay = field(from, "day", "daysBetween: from");
            const toYear = field(to, "year", "daysBetween: to");
            const toMonth = field(to, "month", "daysBetween: to");
            const toDay = field(to, "day", "daysBetween: to");
            if (!allInt32(fromDay, fromMonth, fromYear) || !allInt32(toDay, toMonth, toYear)) {
                return null;
            }
            const days = wasm.daysBetween(fromDay, fromMonth, fromYear, toDay, toMonth, toYear);
            return Number.isNaN(days) ? null : days;
        },
        // Whether `year` has a 29 February, and its days (0 for a year that
        // the calendar lacks).
        isLeapYear(year) {
            return isInt32(integer(year, "isLeapYear: year")) && wasm.isLeapYear(year) === 1;
        },
        daysInYear(year) {
            return isInt32(integer(year, "daysInYear: year")) ? wasm.daysInYear(year) : 0;
        },
        // The weekday of a date by its numbers: 0 for Sunday to 6 for
        // Saturday, or -1 where the calendar has no such date.
        weekdayNumberOf(day, month, year) {
            integer(day, "weekdayNumberOf: day");
            integer(month, "weekdayNumberOf: month");
            integer(year, "weekdayNumberOf: year");
            return allInt32(day, month, year) ? wasm.weekdayNumberOf(day, month, year) : -1;
        },
        // The days of `month` in `year`; 0 when there is no such year or month.
        daysInMonth(month, year) {
            integer(month, "daysInMonth: month");
            integer(year, "daysInMonth: year");
            return isInt32(month) && isInt32(year) ? wasm.daysInMonth(month, year) : 0;
        },
        // The year after `year` and the year before it (from -1 straight to
        // 1), or null past the ends of the calendar.
        nextYear(year) {
            const next = isInt32(integer(year, "nextYear: year")) ? wasm.nextYear(year) : 0;
            return next === 0 ? null : next;
        },
        previousYear(year) {
            const previous = isInt32(integer(year, "previousYear: year")) ? wasm.previousYear(year) : 0;
            return previous === 0 ? null : previous;
        },
    });
}
