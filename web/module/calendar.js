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

// The bytes of the module, or a fetch() response holding them, from the
// source given to loadCalendar: nothing for the module beside this script,
// a URL, or a response or bytes as they are.
async function moduleFrom(source) {
    if (source === undefined) {
        // Bundlers see this URL and ship the module beside their bundle.
        return moduleAt(new URL("./calendar.wasm", import.meta.url));
    }
    if (typeof source === "string" || typeof source?.href === "string") {
        // A URL, or its text; a relative one is the page's, where there is one.
        return moduleAt(new URL(String(source), globalThis.location?.href));
    }
    return source;
}

// The module instantiated, from a fetch() response or its bytes. A response
// of the type application/wasm is compiled while it streams in; one served
// without it, from its bytes.
async function instantiate(module) {
    if (typeof module?.arrayBuffer === "function") {
        if (module.ok === false) {
            throw new Error(`the calendar module could not be fetched: ${module.status} for ${module.url}`);
        }
        if (typeof Response === "function" && module instanceof Response
            && typeof WebAssembly.instantiateStreaming === "function"
            && module.headers.get("Content-Type")?.startsWith("application/wasm")) {
            return WebAssembly.instantiateStreaming(module, {});
        }
        return WebAssembly.instantiate(await module.arrayBuffer(), {});
    }
    if (module instanceof ArrayBuffer || ArrayBuffer.isView(module)) {
        return WebAssembly.instantiate(module, {});
    }
    throw new TypeError("loadCalendar takes nothing, a URL, a fetch() response or the bytes of calendar.wasm");
}

// Whether `number` is an integer that the module's 32-bit parameters take
// as it is: any other would reach it changed (2 ** 32 + 2000 as 2000).
const isInt32 = (number) => number === (number | 0);

// The calendar of the module in `source` (see moduleFrom): by default the
// module beside this script, calendar.wasm.
export async function loadCalendar(source) {
    const { instance } = await instantiate(await moduleFrom(await source));
    const wasm = instance.exports;
    wasm._initialize();
    const int32s = (address, count) => [...new Int32Array(wasm.memory.buffer, address, count)];
    const text = (address, length) => decoder.decode(new Uint8Array(wasm.memory.buffer, address, length));
    // Where readText writes each field of its record, as the module lays it out.
    const [readingSize, readingAlignment, ...offsets] = int32s(wasm.readingLayout(), 10);
    const [monthAt, dayAt, yearAt, weekdayAt, nameLengthAt, problemLengthAt, nameAt, problemAt] = offsets;
    const [minYear, maxYear, monthsInYear, longestMonth] = int32s(wasm.limits(), 4);
    const usageLine = text(wasm.usageLine(), wasm.usageLineLength());
    const problemNames = Object.freeze(Array.from({ length: wasm.problemNameCount() },
        (_, index) => text(wasm.problemName(index), wasm.problemNameLength(index))));
    // Calls `use(address, length)` with `input` as UTF-8 in the module's
    // memory, followed by `room` bytes for an answer; null when the module
    // cannot hold it.
    function withText(input, room, use) {
        // UTF-8 takes at most 3 bytes for each UTF-16 unit; written straight
        // into the module's memory, with no copy in between.
        const most = 3 * input.length;
        const buffer = wasm.allocate(most + room);
        if (buffer === 0) {
            return null;
        }
        try {
            // The memory may have grown while allocating: view it afresh.
            const { written } = encoder.encodeInto(input, new Uint8Array(wasm.memory.buffer, buffer, most));
            return use(buffer, written);
        } finally {
            wasm.release(buffer);
        }
    }
    const orNull = (year) => (year === 0 ? null : year);
    return Object.freeze({
        // The program's usage line, exactly as it prints it.
        usageLine,
        // The first and last years of the calendar, the months of a year, and
        // the days of the longest month.
        limits: Object.freeze({ minYear, maxYear, monthsInYear, longestMonth }),
        // The library's names for the first thing wrong with a text, in its
        // order: "none" (a date) first.
        problemNames,
        // What the page shows for a text: { name, weekday, month, day, year,
        // problem }: the weekday name exactly as the program names it (""
        // for a text that is not a date) and its number (0 for Sunday to 6
        // for Saturday, -1 for no date), the fields, each 0 where it cannot
        // be read (day is not 0 exactly when the text is a date), and the
        // library's name for the first thing wrong with it ("none" for a
        // date); null for more text than the module can hold.
        read(dateText) {
            if (typeof dateText !== "string") {
                throw new TypeError(`read takes a date text, not ${typeof dateText}`);
            }
            return withText(dateText, readingSize + readingAlignment - 1, (buffer, size) => {
                const at = buffer + size + ((readingAlignment - (size % readingAlignment)) % readingAlignment);
                wasm.readText(buffer, size, at);
                const field = (offset) => new Int32Array(wasm.memory.buffer, at + offset, 1)[0];
                return {
                    name: text(at + nameAt, field(nameLengthAt)),
                    weekday: field(weekdayAt),
                    month: field(monthAt),
                    day: field(dayAt),
                    year: field(yearAt),
                    problem: text(at + problemAt, field(problemLengthAt)),
                };
            });
        },
        // The weekday of a date by its numbers: 0 for Sunday to 6 for
        // Saturday, or -1 where the calendar has no such date.
        weekdayNumberOf(day, month, year) {
            return isInt32(day) && isInt32(month) && isInt32(year) ? wasm.weekdayNumberOf(day, month, year) : -1;
        },
        // The days of `month` in `year`; 0 when there is no such year or month.
        daysInMonth(month, year) {
            return isInt32(month) && isInt32(year) ? wasm.daysInMonth(month, year) : 0;
        },
        // The year after `year` and the year before it (from -1 straight to
        // 1), or null past the ends of the calendar.
        nextYear(year) {
            return isInt32(year) ? orNull(wasm.nextYear(year)) : null;
        },
        previousYear(year) {
            return isInt32(year) ? orNull(wasm.previousYear(year)) : null;
        },
    });
}
