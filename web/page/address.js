// The address and the history: the text of the field carried in the
// address's fragment, which opens the page on it, follows typing once it
// pauses, and makes each date the person settles on (opened, entered,
// picked, taken from an offer) a step of its own in the history, so that
// Back and Forward step through the dates before.

// The text that the address carries, or "".
export function textOfAddress() {
    const fragment = location.hash.slice(1);
    try {
        return decodeURIComponent(fragment);
    } catch {
        return fragment;  // a stray "%": taken as it stands
    }
}

// The longest text the address carries. Every date of the calendar fits
// with room for leading zeros; a longer text (a paste gone wrong, say) is
// answered but leaves the address without a date, since writing a long
// address costs far more than answering.
const kLongestAddressText = 256;

// How long typing pauses before the address follows it. Browsers limit how
// often a page may change its address (WebKit refuses a 101st change
// within 10 seconds), and the answer must never wait on it.
const kPauseBeforeAddress = 300;  // milliseconds
// How long the page waits to try again when the browser refused a change.
const kRetryAddress = 1000;  // milliseconds

// The address of the page, whose date field's text `fieldText()` gives.
export function addressOf(fieldText) {
    let addressing = 0;
    // A change of the address that the browser refused, to be made once it
    // allows it again: { newEntry }, or null.
    let refused = null;
    // Whether the current history entry holds a date the person is done
    // with: the next keystroke then makes a new entry, and the ones after
    // it update that entry.
    let settled = true;

    function write(text, newEntry) {
        clearTimeout(addressing);
        // An entry that was refused is still owed: the text now goes into it.
        const asNewEntry = newEntry || (refused?.newEntry ?? false);
        const carried = text !== "" && text.length <= kLongestAddressText;
        const address = carried ? `#${encodeURI(text)}` : location.pathname + location.search;
        try {
            if (asNewEntry) {
                history.pushState(null, "", address);
            } else {
                history.replaceState(null, "", address);
            }
            refused = null;
        } catch {
            // Refused by the browser's limit: try again, with the field's text
            // as it is then, until the browser allows it.
            refused = { newEntry: asNewEntry };
            addressing = setTimeout(() => write(fieldText(), false), kRetryAddress);
        }
    }

    // Puts `text` in the address: at once in a new history entry, or in the
    // current one once typing pauses.
    function set(text, newEntry) {
        clearTimeout(addressing);
        if (newEntry) {
            write(text, true);
        } else {
            addressing = setTimeout(() => write(text, false), kPauseBeforeAddress);
        }
    }

    return {
        // A keystroke: the first after a settled date makes a new entry.
        typed(text) {
            set(text, settled);
            settled = false;
        },
        // The field's text, settled on: now, into the current entry (Enter).
        entered(text) {
            settled = true;
            write(text, false);
        },
        // `text`, about to replace the field's text, settled on as a new
        // step of the history, unless it is the date settled on already:
        // then Back still leads somewhere else.
        chosen(text) {
            if (!(settled && text === fieldText())) {
                set(text, true);
            }
            settled = true;
        },
        // The history moved (Back, Forward): the address is the history's.
        followed() {
            clearTimeout(addressing);
            refused = null;
            settled = true;
        },
    };
}
