// The date field and what is shown beside it (#ask): the text, marked
// invalid while it is no date, the hint that says what is wrong, the offer
// of the text rewritten as a date, and the message that says why nothing
// can be answered.

// The view of the form `form`, whose elements are found in it by their
// ids. `typed(text)` takes each change of the field's text, `entered(text)`
// the text on Enter, and `taken(text)` the text of the offer, taken.
export function fieldOf(form, { typed, entered, taken }) {
    const group = form.querySelector("#field");
    const field = form.querySelector("#date");
    const hint = form.querySelector("#hint");
    const hintText = form.querySelector("#hint-text");
    const offer = form.querySelector("#suggestion");
    const offerButton = form.querySelector("#use-suggestion");
    // The text that the offer takes, or null.
    let suggestion = null;

    field.addEventListener("input", () => typed(field.value));
    form.addEventListener("submit", (event) => {
        event.preventDefault();
        entered(field.value);
    });
    offerButton.addEventListener("click", () => {
        taken(suggestion);
        field.focus();
    });

    return {
        text: () => field.value,
        // Puts `text` in the field, as the grid, the offer or the history gives it.
        set(text) {
            field.value = text;
        },
        // Shows `reply` (reply.js's). The field's description stays its
        // format, which a screen reader reads again whole at each change of
        // it: the hint, which changes with nearly every keystroke, is not
        // part of it. Its error message comes only once the problem is told.
        show(reply) {
            group.classList.toggle("invalid", !reply.isDate);
            hint.hidden = reply.isDate;
            field.removeAttribute("aria-errormessage");
            if (reply.isDate) {
                field.removeAttribute("aria-invalid");
            } else {
                hintText.textContent = reply.hint;
                field.setAttribute("aria-invalid", "true");
            }
            suggestion = reply.suggestion;
            offer.hidden = suggestion === null;
            if (suggestion !== null) {
                offerButton.textContent = reply.offer;
            }
        },
        // The problem shown has been told by the live region `region`: it is
        // the field's error message now, which a screen reader reads with the
        // field when it comes back to it. Until then the field has none,
        // rather than one for a text it no longer holds.
        told(region) {
            if (!hint.hidden) {
                field.setAttribute("aria-errormessage", region);
            }
        },
        // Nothing can be answered: `message` says why and what to do, and the
        // field takes no text.
        fail(message) {
            hintText.textContent = message;
            hint.hidden = false;
            group.classList.add("invalid", "failed");
            field.disabled = true;
            field.setAttribute("aria-describedby", "format hint");
        },
    };
}
