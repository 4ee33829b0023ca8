// The answer shown (#answer): the weekday of the field's text in the
// page's language, or the program's usage line, with the program's exact
// output beside it for scripts. A screen reader hears it through the
// announcement (announcement.js), not from here: the answer follows every
// keystroke and is no live region (an <output> is one, even with
// aria-live="off", so it has role="none").

// The view of `output`, the answer's element.
export function answerOf(output) {
    return {
        // Shows `reply` (reply.js's). The usage line is the program's in every
        // language, read and written as English.
        show({ answer, output: exact, isDate }) {
            output.value = answer;
            output.dataset.output = exact;
            output.lang = isDate ? "" : "en";
            output.dir = isDate ? "" : "ltr";
            output.classList.toggle("usage", !isDate);
        },
    };
}
