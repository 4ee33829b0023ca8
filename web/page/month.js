// A month as the grid shows it: six weeks of seven days, Sunday first,
// each day by its number for the eye and its whole date for a screen
// reader, with the date picked and today marked. Its calendar facts are
// the module's (calendar.js); its names, those of `texts` (texts.js).

// Where the days of `shown` ({ year, month }) lie: `first`, the column
// (0 for Sunday) of its first day, and `days`, how many it has.
export function monthLayout(calendar, { year, month }) {
    return { first: calendar.weekdayNumberOf(1, month, year), days: calendar.daysInMonth(month, year) };
}

// What the cell of `day` of `shown`, in `column`, shows and says: its
// number, its name (the day picked named so: aria-selected, where it
// changes, makes Firefox tell Orca of a new selection, on which Orca
// leaves the field to read the cell), whether it is today, the date
// picked and the day that Tab reaches. `picked` is the date of the field
// ({ year, month, day }) or null, `now` today's date.
export function dayFacts(texts, shown, day, column, { picked, focusDay, now }) {
    const { year, month } = shown;
    const isToday = now.year === year && now.month === month && now.day === day;
    const isPicked = picked !== null && picked.year === year && picked.month === month && picked.day === day;
    const name = texts.dayName(column, day, month, year);
    return {
        day,
        number: texts.number(day),
        label: isPicked ? texts.text("pickedDay", { day: name }) : name,
        picked: isPicked,
        today: isToday,
        title: isToday ? texts.text("today") : null,
        focus: day === focusDay,
    };
}
