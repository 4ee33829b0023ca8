// The calendar, from its WebAssembly module (calendar.wasm, the calendar
// library of the datewheel program compiled for the web). Every calendar
// fact that the page shows comes from here. Runs in browsers and in node.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Bytes for the longest weekday name, "Wednesday".
const kNameRoom = 9;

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
    return {
        // The weekday name of a date text, exactly as the program names it,
        // or "" for a text that is not a date.
        weekdayOf(text) {
            const bytes = encoder.encode(text);
            const buffer = wasm.allocate(bytes.length + kNameRoom);
            if (buffer === 0) {
                return "";  // more text than the module can hold: no date
            }
            // The memory may have grown while allocating: view it afresh.
            new Uint8Array(wasm.memory.buffer, buffer, bytes.length).set(bytes);
            const name = buffer + bytes.length;
            const length = wasm.weekdayOfText(buffer, bytes.length, name);
            const weekday = decoder.decode(new Uint8Array(wasm.memory.buffer, name, length));
            wasm.release(buffer);
            return weekday;
        },
        // The days of `month` in `year`; 0 when there is no such year or month.
        daysInMonth(month, year) {
            return wasm.daysInMonth(month, year);
        },
    };
}
