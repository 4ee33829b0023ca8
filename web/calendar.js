// The calendar, from its WebAssembly module (calendar.wasm, the calendar
// library of the datewheel program compiled for the web). Every calendar
// fact that the page shows comes from here. Runs in browsers and in node.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// readText's answer: five 32-bit numbers, the longest weekday name
// ("Wednesday"), the longest name of a problem ("dayPastMonthEnd"), and up
// to 3 bytes to align it.
const kReadingRoom = 5 * 4 + 9 + 15 + 3;
const kFieldsRoom = 3 * 4 + 3;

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
    // Calls `use(address, length)` with `text` as UTF-8 in the module's
    // memory, followed by `room` bytes for an answer; null when the module
    // cannot hold it.
    function withText(text, room, use) {
        // UTF-8 takes at most 3 bytes for each UTF-16 unit; written straight
        // into the module's memory, with no copy in between.
        const most = 3 * text.length;
        const buffer = wasm.allocate(most + room);
        if (buffer === 0) {
            return null;
        }
        try {
            // The memory may have grown while allocating: view it afresh.
            const { written } = encoder.encodeInto(text, new Uint8Array(wasm.memory.buffer, buffer, most));
            return use(buffer, written);
        } finally {
            wasm.release(buffer);
        }
    }
    const orNull = (year) => (year === 0 ? null : year);
    return {
        // What the page shows for a text, from one pass of the module over
        // it: { name, month, day, year, problem }: the weekday name exactly
        // as the program names it ("" for a text that is not a date), the
        // fields, each 0 where it cannot be read (day is not 0 exactly when
        // the text is a date), and the library's name for the first thing
        // wrong with it ("none" for a date); null for more text than the
        // module can hold.
        read(text) {
            return withText(text, kReadingRoom, (buffer, size) => {
                const at = buffer + size + ((4 - (size % 4)) % 4);
                wasm.readText(buffer, size, at);
                const [month, day, year, nameLength, problemLength] = new Int32Array(wasm.memory.buffer, at, 5);
                const bytes = (offset, length) => decoder.decode(new Uint8Array(wasm.memory.buffer, at + offset, length));
                return { name: bytes(20, nameLength), month, day, year, problem: bytes(29, problemLength) };
            });
        },
        // The weekday name of a date text, exactly as the program names it,
        // or "" for a text that is not a date.
        weekdayOf(text) {
            return this.read(text)?.name ?? "";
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
