// One day's cell of the month grid: what it shows, and what a screen reader
// reads of it.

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

// Shows `day` of the month `shown` ({ year, month }) in `cell`, or nothing
// where `day` is null. `picked` is the date of the field ({ year, month,
// day }, or null), `focusDay` the day that Tab reaches, `now` today's date
// (read once for the month drawn), `texts` the page's language.
//
// The number is for the eye, and hidden from screen readers: a cell with no
// text of its own is read by its name, its whole date and whether it is the
// date picked (Orca reads a cell's text where it has one, its name only
// where not). Only what changes is changed, so that a month drawn sends a
// screen reader no more events than it must.
//
// The day picked is told so in words, not by aria-selected: where a cell of
// a grid becomes selected, Firefox tells Orca that the grid's selection
// changed, and Orca moves its focus to that cell, away from the field being
// typed in or the day with the focus, and reads it.
export function fillDay(cell, day, { texts, shown, picked, focusDay, now }) {
    const { year, month } = shown;
    if (day === null) {
        set(cell, { "data-day": null, "data-picked": null, "aria-label": null, "aria-current": null,
            title: null, tabindex: null });
        cell.replaceChildren();
        return;
    }
    const isToday = now.year === year && now.month === month && now.day === day;
    const isPicked = picked !== null && picked.year === year && picked.month === month && picked.day === day;
    const name = texts.dayName(cell.cellIndex, day, month, year);
    set(cell, {
        "data-day": String(day),
        "data-picked": isPicked ? "" : null,
        "aria-label": isPicked ? texts.text("pickedDay", { day: name }) : name,
        "aria-current": isToday ? "date" : null,
        title: isToday ? texts.text("today") : null,
        tabindex: day === focusDay ? "0" : "-1",
    });
    if (cell.childElementCount === 0) {
        const number = document.createElement("span");
        number.setAttribute("aria-hidden", "true");
        cell.append(number);
    }
    const [number] = cell.children;
    if (number.textContent !== texts.number(day)) {
        number.textContent = texts.number(day);
    }
}
