// The calendar, from its WebAssembly module (calendar.wasm, the calendar
// library of the datewheel program compiled for the web). Every calendar
// fact that the page shows comes from here. Runs in browsers and in node.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module from a fetch() response; served without the type
// application/wasm, it is compiled from its bytes instead.
async function instantiate(source) {
    if (!(source instanceof Response)) {
        return WebAssembly.instantiate(source, {});
    }
    if (source.headers.get("Content-Type")?.startsWith("application/wasm")) {
        return WebAssembly.instantiateStreaming(source, {});
    }
    return WebAssembly.instantiate(await source.arrayBuffer(), {});
}

// The calendar of the module in `source`: a fetch() response or the bytes of
// calendar.wasm.
export async function loadCalendar(source) {
    const { instance } = await instantiate(source);
    const wasm = instance.exports;
    wasm._initialize();
    const int32s = (address, count) => [...new Int32Array(wasm.memory.buffer, address, count)];
    const text = (address, length) => decoder.decode(new Uint8Array(wasm.memory.buffer, address, length));
    // Where readText writes each field of its record, as the module lays it out.
    const [readingSize, readingAlignment, ...offsets] = int32s(wasm.readingLayout(), 10);
    const [monthAt, dayAt, yearAt, weekdayAt, nameLengthAt, problemLengthAt, nameAt, problemAt] = offsets;
    const [minYear, maxYear, monthsInYear, longestMonth] = int32s(wasm.limits(), 4);
    const usageLine = text(wasm.usageLine(), wasm.usageLineLength());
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
    return {
        // The program's usage line, exactly as it prints it.
        usageLine,
        // The first and last years of the calendar, the months of a year, and
        // the days of the longest month.
        limits: { minYear, maxYear, monthsInYear, longestMonth },
        // What the page shows for a text: { name, weekday, month, day, year,
        // problem }: the weekday name exactly as the program names it (""
        // for a text that is not a date) and its number (0 for Sunday to 6
        // for Saturday, -1 for no date), the fields, each 0 where it cannot
        // be read (day is not 0 exactly when the text is a date), and the
        // library's name for the first thing wrong with it ("none" for a
        // date); null for more text than the module can hold.
        read(dateText) {
            return withText(dateText, readingSize + readingAlignment - 1, (buffer, size) => {
                const at = buffer + size + ((readingAlignment - (size % readingAlignment)) % readingAlignment);
                wasm.readText(buffer, size, at);
                const field = (offset) => new Int32Array(wasm.memory.buffer, at + offset, 1)[0];
                return {
                    name: text(at + nameAt, field(nameLengthAt)),
                    month: field(monthAt),
                    day: field(dayAt),
                    year: field(yearAt),
                    weekday: field(weekdayAt),
                    problem: text(at + problemAt, field(problemLengthAt)),
                };
            });
        },
        // The weekday name of a date text, exactly as the program names it,
        // or "" for a text that is not a date.
        weekdayOf(dateText) {
            return this.read(dateText)?.name ?? "";
        },
        // The days of `month` in `year`; 0 when there is no such year or month.
        daysInMonth(month, year) {
            return wasm.daysInMonth(month, year);
        },
        // The year after `year` and the year before it (from -1 straight to
        // 1), or null past the ends of the calendar.
        nextYear(year) {
            return orNull(wasm.nextYear(year));
        },
        previousYear(year) {
            return orNull(wasm.previousYear(year));
        },
    };
}
