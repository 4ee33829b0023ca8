// What a screen reader is told, and when.
//
// A browser tells a screen reader what changed in a page in batches, one a
// frame, and the screen reader handles them in order, however far behind
// it is. Orca, 50 events behind, drops every change of text that is not of
// the focus: a month drawn sends one for each day, and an announcement among
// them would be lost. So an announcement goes out in a batch after the
// change it tells of.

// Calls `then` once the browser has sent the events of what the page has
// changed so far: two frames later (a change made in the first frame's
// callback still goes out with them).
function afterItsEvents(then) {
    requestAnimationFrame(() => requestAnimationFrame(then));
}

// A screen reader says a region's new text only where it differs from the
// text it last queued, from any region: Orca takes a repeat for a second
// event of one change and drops it, and Chromium sends no change at all for
// the same text set again. So the text ends, every other time, in a no-break
// space, which is not spoken: the same answer twice (Enter on a date
// answered, a second date on the same weekday) is heard twice.
const kAlternate = "\u00a0";

// The announcer of the polite live region `region`: a function that puts a
// text into it, after the events of the change that the page has just
// made. A text given before the last one has gone in replaces it.
export function announcerOf(region) {
    let pending = null;
    return (text) => {
        const waiting = pending !== null;
        pending = text;
        if (!waiting) {
            afterItsEvents(() => {
                region.textContent = region.textContent.endsWith(kAlternate) ? pending : pending + kAlternate;
                pending = null;
            });
        }
    };
}
