// What a screen reader is told of the answer (#announcement, a polite live
// region): the reply for the text the person stopped at, after a pause in
// typing, or at once on Enter, a day picked or an offer taken. A rejection
// is told by what is wrong (reply.js).
import { announcerOf } from "./announce.js";

const kPauseBeforeAnnouncing = 700;  // milliseconds

// The view of `region`, the announcement's live region.
export function announcementOf(region) {
    const announce = announcerOf(region);
    let waiting = 0;
    const now = (text, then) => {
        clearTimeout(waiting);
        announce(text);
        then(region.id);
    };
    return {
        // Tells `text` at once; then calls `then(id)`, with the id of the
        // region that told it.
        now,
        // Tells `text` once typing pauses, unless something else is told
        // before: then calls `then(id)`.
        soon(text, then) {
            clearTimeout(waiting);
            waiting = setTimeout(() => now(text, then), kPauseBeforeAnnouncing);
        },
        // Nothing can be answered: tells `text`, which says why, at once.
        fail(text) {
            clearTimeout(waiting);
            region.textContent = text;
        },
    };
}
