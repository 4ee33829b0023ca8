// The types of calendar.js, the loader of the calendar's WebAssembly module:
// what the npm package datewheel-calendar gives. Written by hand; the
// package's build checks the names below against the module's own.

/**
 * The weekday names, exactly as the datewheel program writes them, Sunday
 * first: a weekday's number is its place here.
 */
export type WeekdayName = "Sunday" | "Monday" | "Tuesday" | "Wednesday" | "Thursday" | "Friday" | "Saturday";

/** A weekday's number: 0 for Sunday to 6 for Saturday. */
export type WeekdayNumber = 0 | 1 | 2 | 3 | 4 | 5 | 6;

/**
 * The calendar library's names for the first thing wrong with a text as a
 * date, in its order, as {@link Calendar.problemNames} gives them: `"none"`
 * for a date, then the problems in the order a person reads a text, from
 * the left.
 */
export type DateProblem =
    | "none"
    | "empty"
    | "spaceAtStart"
    | "spaceAtEnd"
    | "monthDigits"
    | "monthRange"
    | "slashAfterMonth"
    | "dayDigits"
    | "slashAfterDay"
    | "yearMissing"
    | "yearDigits"
    | "yearZero"
    | "yearTooLate"
    | "yearTooEarly"
    | "dayZero"
    | "leapDayInCommonYear"
    | "dayPastMonthEnd";

/**
 * A day, month and year by name, as {@link Calendar.date} takes them: the
 * day of the month (1 to its last), the month (1 to 12) and the year
 * (-999,999,999 to -1, 1 BC, and 1 to 999,999,999: there is no year 0).
 * Named, so that no two of them can be swapped.
 *
 * The year is this calendar's, which has no year 0: ISO 8601's and
 * Temporal's years before 1 are one more (their 0 is 1 BC, -1 here), so
 * that a `Temporal.PlainDate` of such a year, given as it is, is taken as
 * the year after it, and its year 0 as no year: `year <= 0 ? year - 1 :
 * year` is this calendar's year of an ISO year. (Their calendar is the
 * Gregorian, whose dates are this calendar's of the same fields only from
 * 1 March 1900 to 28 February 2100.)
 */
export interface DateFields {
    readonly year: number;
    readonly month: number;
    readonly day: number;
}

/**
 * What only the calendar's own dates are, in their type: a member that
 * none has at run time, private, so that no object of one's own (an
 * object literal, a spread of a date with a field changed) is a
 * {@link CalendarDate}. Not exported: no value of it exists.
 */
declare class MadeByTheCalendar {
    private readonly madeByTheCalendar: true;
}

/**
 * A date of the calendar, frozen, as the calendar gives it: never one that
 * the calendar lacks. Only the calendar's functions make one; an object of
 * one's own with the same fields (`{ ...date, day: 26 }`) is
 * {@link DateFields}, whose weekday and serial number would be another
 * date's.
 */
export interface CalendarDate extends DateFields, MadeByTheCalendar {
    /** The weekday's number, 0 for Sunday. */
    readonly weekday: WeekdayNumber;
    /** The weekday's name, exactly as the program prints it. */
    readonly name: WeekdayName;
    /**
     * The serial day number: 1 for 01/01/1, -1 for 12/31/-1, and no date
     * has 0, so that `serial + 1` is not always the next day's:
     * {@link Calendar.addDays} is. -365,249,999,635 to 365,249,999,634,
     * beyond 32 bits, within a number's exact integers.
     */
    readonly serial: number;
    /** The day of the year: 1 for 1 January to 365, or 366 in a leap year. */
    readonly dayOfYear: number;
}

/** The reading of a text that is a date. */
export interface DateReading {
    /** The weekday's name, exactly as the program prints it. */
    readonly name: WeekdayName;
    /** The weekday's number, 0 for Sunday. */
    readonly weekday: WeekdayNumber;
    /** The month, 1 to 12. */
    readonly month: number;
    /** The day of the month, 1 to its last. */
    readonly day: number;
    /** The year, -999,999,999 to -1 (1 BC) and 1 to 999,999,999: there is no year 0. */
    readonly year: number;
    readonly problem: "none";
    /** The date. */
    readonly date: CalendarDate;
}

/** The reading of a text that is not a date. */
export interface RejectedReading {
    readonly name: "";
    readonly weekday: -1;
    /** The month where the text starts with a month, 01 to 12, and a slash; else 0. */
    readonly month: number;
    /** Always 0: a day is read only for a date. */
    readonly day: 0;
    /** The year where bytes 2 and 5 are slashes and the rest is a year of the calendar; else 0. */
    readonly year: number;
    /** The first thing wrong with the text. */
    readonly problem: Exclude<DateProblem, "none">;
    readonly date: null;
}

/**
 * The reading of a text: a date's weekday and fields, or the first thing
 * wrong with it and the fields that stand in their places. `problem` (or
 * `name`) tells which.
 */
export type Reading = DateReading | RejectedReading;

/** The calendar's limits, which a person's texts about it may state. */
export interface Limits {
    /** The first year, -999,999,999. */
    readonly minYear: number;
    /** The last year, 999,999,999. */
    readonly maxYear: number;
    /** The months of a year, 12. */
    readonly monthsInYear: number;
    /** The days of the longest month, 31. */
    readonly longestMonth: number;
}

/**
 * The calendar of datewheel: years -999,999,999 to 999,999,999 with no year
 * 0, a leap day in every fourth year (-1, -5, ... before year 1), and one
 * week running on unbroken from year -1 into year 1, whose 1 January is a
 * Sunday. Every answer comes from the calendar library, compiled to
 * WebAssembly. Its functions may be called apart from the object.
 *
 * Every number that they take must be an integer: any other value, a
 * number's text, a BigInt or a missing field among them, is refused, with a
 * `TypeError` for a value that is not a number and a `RangeError` for a
 * number that is not an integer (NaN, 1.5, Infinity), each naming the
 * argument. An integer that names no date, month or year of the calendar is
 * answered `null` (or -1, 0 or `false`, as each function says).
 */
export interface Calendar {
    /**
     * Reads a date text, mm/dd/year as the datewheel program takes it
     * ("12/25/2000", "01/01/-1"), in the order a person reads it, and stops
     * at the first problem.
     *
     * @returns its reading, or `null` for a text longer than the module's
     *   memory can hold.
     * @throws TypeError where `text` is not a string.
     */
    read(text: string): Reading | null;
    /**
     * The date of a day, month and year.
     *
     * @returns the date, or `null` where the calendar has no such date (a day
     *   past the month's end, 29 February of a common year, year 0, a year
     *   beyond the range).
     * @throws TypeError where `fields` is not an object, or a field not a number.
     */
    date(fields: DateFields): CalendarDate | null;
    /**
     * The date of a serial day number ({@link CalendarDate.serial}).
     *
     * @returns the date, or `null` for 0 and beyond the calendar's ends.
     */
    dateOfSerial(serial: number): CalendarDate | null;
    /**
     * The date `days` days after `date` (before it, for a negative number),
     * stepping from 12/31/-1 straight to 01/01/1. Of `date` only its year,
     * month and day are read.
     *
     * @returns the date, or `null` past either end of the calendar, or where
     *   `date` is no date of it.
     */
    addDays(date: DateFields, days: number): CalendarDate | null;
    /**
     * The days from `from` to `to`: the number for which
     * `addDays(from, days)` is `to`; 1 from 12/31/-1 to 01/01/1. Of each date
     * only its year, month and day are read.
     *
     * @returns the days, or, for dates of one's own, `null` where either is
     *   no date of the calendar.
     */
    daysBetween(from: CalendarDate, to: CalendarDate): number;
    daysBetween(from: DateFields, to: DateFields): number | null;
    /** Whether `year` has a 29 February: -1, -5, ..., 4, 8, ..., 1900, ...; `false` for no year of the calendar. */
    isLeapYear(year: number): boolean;
    /** The days of `year`: 365, 366, or 0 for no year of the calendar. */
    daysInYear(year: number): 365 | 366 | 0;
    /**
     * The weekday of a date by its numbers, in that order.
     *
     * @returns 0 for Sunday to 6 for Saturday, or -1 where the calendar has
     *   no such date (a day past the month's end, year 0, a year out of range).
     */
    weekdayNumberOf(day: number, month: number, year: number): WeekdayNumber | -1;
    /** The days of a month of a year: 28 to 31, or 0 where the calendar has no such month. */
    daysInMonth(month: number, year: number): number;
    /** The year after `year` (1 after -1), or `null` after the last year or for no year of the calendar. */
    nextYear(year: number): number | null;
    /** The year before `year` (-1 before 1), or `null` before the first year or for no year of the calendar. */
    previousYear(year: number): number | null;
    /** The program's usage line, exactly as it prints it: `"Usage: datewheel mm/dd/[year]"`. */
    readonly usageLine: string;
    readonly limits: Limits;
    /** The library's problem names, in its order: `"none"` first. */
    readonly problemNames: readonly DateProblem[];
    /** The weekday names, Sunday first: a weekday's number is its place here. */
    readonly weekdayNames: readonly ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
}

/**
 * A response of `fetch()` (a `Response`) holding calendar.wasm; one that is
 * not `ok` is refused.
 */
export interface ModuleResponse {
    readonly ok: boolean;
    readonly status: number;
    readonly url: string;
    arrayBuffer(): Promise<ArrayBuffer>;
}

/**
 * Where the calendar's module comes from: a URL (a `URL`, or its text,
 * relative to the page where there is one), in node a file's path too
 * (relative to the working folder), a `fetch()` response or the promise of
 * one, or the bytes of calendar.wasm.
 */
export type ModuleSource =
    | string
    | { readonly href: string }
    | ModuleResponse
    | PromiseLike<ModuleResponse>
    | ArrayBuffer
    | ArrayBufferView;

/**
 * Loads the calendar. With no argument it takes calendar.wasm from beside
 * this package's script: in node it reads the file, in a browser or a
 * bundle it fetches it (bundlers ship it, as it is named by
 * `new URL("./calendar.wasm", import.meta.url)`). A text is a URL where it
 * starts with a scheme ("https:", "file:"), and otherwise relative to the
 * page or, where there is none (node), a file's path.
 *
 * @throws TypeError where `source` is none of these; an `Error` where the
 *   module cannot be fetched or read, and where its bytes are not the
 *   calendar's module (no WebAssembly module, with the engine's
 *   `CompileError` as its `cause`, or a module without the calendar's
 *   functions, such as another version's).
 */
export function loadCalendar(source?: ModuleSource): Promise<Calendar>;
