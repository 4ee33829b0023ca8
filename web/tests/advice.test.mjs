// The page's advice on a text that is a date written another way, in node,
// with the site's module: which order of day and month it reads the text
// in, for readers whose languages write a date month first (English), day
// first (German) or year first (Japanese), and what it offers for a date
// with white space at its ends.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { site } from "./browser.mjs";
import { loadCalendar } from "../module/calendar.js";
import { adviceFor } from "../page/advice.js";

const module = (await readdir(site)).find((file) => /^calendar\.[0-9a-f]+\.wasm$/.test(file));
const calendar = await loadCalendar(await readFile(path.join(site, module)));

// [text, the reader's order, the hint's key (null: the library's hint
// stands), the date offered]
test("reads a dotted date day first for every reader, and two numbers that could each be the month in the reader's order", () => {
    const table = [
        ["05.06.2000", "mdy", "hint.dayFirst", "06/05/2000"],
        ["05.06.2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["05.06.2000", "ymd", "hint.dayFirst", "06/05/2000"],
        ["05-06-2000", "mdy", "hint.twoDigitsAndSlashes", "05/06/2000"],
        ["05-06-2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["05-06-2000", "ymd", "hint.twoDigitsAndSlashes", "05/06/2000"],
        ["5/6/2000", "dmy", "hint.dayFirst", "06/05/2000"],
        ["5/6/2000", "mdy", "hint.twoDigitsAndSlashes", "05/06/2000"],
        // A first number that cannot be a month is the day for every reader.
        ["13-06-2000", "mdy", "hint.dayFirst", "06/13/2000"],
        // White space at the ends of a date: the library's hint, and the
        // date offered. Around a date written another way: the advice for
        // that, and the date.
        [" 12/25/2000", "mdy", null, "12/25/2000"],
        ["12/25/2000\t", "dmy", null, "12/25/2000"],
        ["\u300012/25/2000", "ymd", null, "12/25/2000"],
        [" 2000-12-25", "mdy", "hint.yearFirst", "12/25/2000"],
    ];
    for (const [text, order, key, suggestion] of table) {
        const advice = adviceFor(text, calendar, order);
        assert.deepEqual([advice?.key, advice?.suggestion], [key, suggestion], `${JSON.stringify(text)} ${order}`);
    }
    // Nothing to add, and nothing to offer: no date, however it is read.
    assert.equal(adviceFor(" 13/45/2000", calendar, "mdy"), null);
});
