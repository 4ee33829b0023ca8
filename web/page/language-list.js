// The list of languages, a <details> at the top of the page, lies over the
// page below it while it is open, and on a narrow screen over the date
// field. So that it never covers the element with the focus, it closes when
// the focus leaves it (Tab past its last language, a click elsewhere), and
// on Escape, which gives the focus back to its summary.
const list = document.querySelector("details.languages");
const summary = list.querySelector("summary");
// A press of the pointer within the list: a link that a click does not
// focus (as in some browsers) takes the focus from the summary to nowhere,
// and the list must stay open for the click to reach it.
let pressed = false;

list.addEventListener("pointerdown", () => {
    pressed = true;
});
document.addEventListener("pointerup", () => {
    pressed = false;
});
list.addEventListener("focusout", (event) => {
    if (list.open && !pressed && !list.contains(event.relatedTarget)) {
        list.open = false;
    }
});
list.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && list.open) {
        event.preventDefault();
        list.open = false;
        summary.focus();
    }
});
