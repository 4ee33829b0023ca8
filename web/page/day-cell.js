// One day's cell of the month grid, as month.js says it: what it shows,
// and what a screen reader reads of it.

// Sets the attributes of `element` that differ from `values`, and removes
// those whose value is null.
function set(element, values) {
    for (const [name, value] of Object.entries(values)) {
        if (value === null) {
            element.removeAttribute(name);
        } else if (element.getAttribute(name) !== value) {
            element.setAttribute(name, value);
        }
    }
}

// Shows `facts` (month.js's dayFacts) in `cell`, or nothing where they are
// null.
//
// The number is for the eye, and hidden from screen readers: a cell with no
// text of its own is read by its name, its whole date and whether it is the
// date picked (Orca reads a cell's text where it has one, its name only
// where not). Only what changes is changed, so that a month drawn sends a
// screen reader no more events than it must.
export function fillDay(cell, facts) {
    if (facts === null) {
        set(cell, { "data-day": null, "data-picked": null, "aria-label": null, "aria-current": null,
            title: null, tabindex: null });
        cell.replaceChildren();
        return;
    }
    set(cell, {
        "data-day": String(facts.day),
        "data-picked": facts.picked ? "" : null,
        "aria-label": facts.label,
        "aria-current": facts.today ? "date" : null,
        title: facts.title,
        tabindex: facts.focus ? "0" : "-1",
    });
    if (cell.childElementCount === 0) {
        const number = document.createElement("span");
        number.setAttribute("aria-hidden", "true");
        cell.append(number);
    }
    const [number] = cell.children;
    if (number.textContent !== facts.number) {
        number.textContent = facts.number;
    }
}
