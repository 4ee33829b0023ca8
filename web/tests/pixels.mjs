// Pixels of the page as the browser drew them: its screenshots (PNG)
// decoded, and the parts of them that tests compare. No dependency: PNG's
// own filters over zlib, for the 8-bit RGB and RGBA images that the
// browsers' screenshots are.
import zlib from "node:zlib";

// { width, height, data } (RGBA, 4 bytes a pixel) of a PNG file's bytes.
export function decodePng(bytes) {
    const signature = "89504e470d0a1a0a";
    if (bytes.subarray(0, 8).toString("hex") !== signature) {
        throw new Error("not a PNG file");
    }
    let width = 0;
    let height = 0;
    let channels = 0;
    const compressed = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString("latin1", at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colorType, , , interlace] = body.subarray(8, 13);
            channels = { 2: 3, 6: 4 }[colorType];
            if (depth !== 8 || channels === undefined || interlace !== 0) {
                throw new Error(`a PNG of depth ${depth}, colour type ${colorType}, interlace ${interlace}`);
            }
        } else if (type === "IDAT") {
            compressed.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            const paeth = () => {
                const p = left + up - corner;
                const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
                return a <= b && a <= c ? left : b <= c ? up : corner;
            };
            const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
            rows[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const data = Buffer.alloc(width * height * 4, 255);
    for (let i = 0; i < width * height; ++i) {
        rows.copy(data, i * 4, i * channels, i * channels + 3);
    }
    return { width, height, data };
}

// The pixels of `image` within `rect` ({ x, y, width, height }, in the
// image's pixels, rounded inward), as an image.
export function crop(image, rect) {
    const left = Math.ceil(rect.x);
    const top = Math.ceil(rect.y);
    const width = Math.floor(rect.x + rect.width) - left;
    const height = Math.floor(rect.y + rect.height) - top;
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        image.data.copy(data, y * width * 4, ((top + y) * image.width + left) * 4, ((top + y) * image.width + left + width) * 4);
    }
    return { width, height, data };
}

// The colour [r, g, b] at (x, y).
export const pixel = (image, x, y) => [...image.data.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 3)];

// WCAG's contrast ratio of two colours [r, g, b].
export function contrast(a, b) {
    const luminance = ([r, g, bl]) => {
        const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(bl);
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// Where two images of one size differ by more than anti-aliasing does:
// a mask, one truth value a pixel.
export function changed(a, b) {
    const mask = new Uint8Array(a.width * a.height);
    for (let i = 0; i < mask.length; ++i) {
        const [ra, ga, ba] = a.data.subarray(i * 4, i * 4 + 3);
        const [rb, gb, bb] = b.data.subarray(i * 4, i * 4 + 3);
        mask[i] = Math.max(Math.abs(ra - rb), Math.abs(ga - gb), Math.abs(ba - bb)) > 48 ? 1 : 0;
    }
    return mask;
}

// The viewport as drawn, decoded, and the rectangles of `selectors` in its
// pixels: of each element, or with `text`, of its text.
export async function drawn(page, selectors, { text = false } = {}) {
    const rects = await page.evaluate((list, ofText) => list.map((selector) => {
        const element = document.querySelector(selector);
        const range = document.createRange();
        range.selectNodeContents(element);
        const { x, y, width, height } = (ofText ? range : element).getBoundingClientRect();
        return { x: x * devicePixelRatio, y: y * devicePixelRatio, width: width * devicePixelRatio, height: height * devicePixelRatio };
    }), selectors, text);
    // Drawn: two frames after the last change (WebKitGTK's driver takes
    // the screenshot at once).
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const image = decodePng(Buffer.from(await page.screenshot()));
    return rects.map((rect) => crop(image, rect));
}

// How a change between two looks of one cell is shaped: the share of its
// rows and of its columns that changed, the thickness of the change on each
// side (the longest run of changed pixels across the middle of that side,
// within its outer third), and the contrast between the changed pixels
// before and after (the median). A ring around the cell changes nearly all
// rows and columns, each side by its thickness; a mark under the text, a
// band of rows and no side.
export function shapeOfChange(before, after) {
    const mask = changed(before, after);
    const { width, height } = before;
    const at = (x, y) => mask[y * width + x] === 1;
    const run = (length, hit) => {
        let longest = 0;
        let current = 0;
        for (let i = 0; i < length; ++i) {
            current = hit(i) ? current + 1 : 0;
            longest = Math.max(longest, current);
        }
        return longest;
    };
    const [midX, midY] = [Math.floor(width / 2), Math.floor(height / 2)];
    const [thirdX, thirdY] = [Math.floor(width / 3), Math.floor(height / 3)];
    const rows = new Set();
    const columns = new Set();
    const ratios = [];
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (at(x, y)) {
                rows.add(y);
                columns.add(x);
                ratios.push(contrast(pixel(before, x, y), pixel(after, x, y)));
            }
        }
    }
    ratios.sort((a, b) => a - b);
    return {
        pixels: ratios.length,
        rows: rows.size / height,
        columns: columns.size / width,
        thickness: {
            top: run(thirdY, (y) => at(midX, y)),
            right: run(thirdX, (x) => at(width - 1 - x, midY)),
            bottom: run(thirdY, (y) => at(midX, height - 1 - y)),
            left: run(thirdX, (x) => at(x, midY)),
        },
        contrast: ratios.length === 0 ? 1 : ratios[Math.floor(ratios.length / 2)],
    };
}

// The month's marks as drawn: how today's mark changes today's cell (the
// cell with the mark against the same cell without it), and how the focus
// changes a plain day's cell (focused by an arrow key, against the same
// cell unfocused), each a shapeOfChange. The page shows a month with today
// in it, and a picked day that is not today; `forward` is the arrow key
// that goes to the next day.
export async function looksOfTodayAndFocus(page, { forward = "ArrowRight" } = {}) {
    // A plain day next to the picked one, away from today.
    const days = await page.evaluate(() => {
        const picked = Number(document.querySelector('#month td[data-picked]').dataset.day);
        const today = Number(document.querySelector('#month td[aria-current="date"]').dataset.day);
        const last = document.querySelectorAll("#month td[data-day]").length;
        const plain = picked + 1 <= last && picked + 1 !== today ? picked + 1 : picked - 1;
        document.activeElement?.blur();
        return { picked, today, plain };
    });
    if (days.plain === days.today || days.plain < 1) {
        throw new Error(`no plain day beside the picked ${days.picked} and today ${days.today}`);
    }
    const cell = (day) => `#month td[data-day="${day}"]`;
    await page.$eval(cell(days.plain), (element) => element.scrollIntoView({ block: "center" }));
    const [todayMarked, plain] = await drawn(page, [cell(days.today), cell(days.plain)]);
    await page.$eval(cell(days.today), (element) => element.removeAttribute("aria-current"));
    const [todayUnmarked] = await drawn(page, [cell(days.today)]);
    await page.$eval(cell(days.today), (element) => element.setAttribute("aria-current", "date"));
    await page.$eval(cell(days.picked), (element) => element.focus());
    await page.keyboard.press(days.plain > days.picked ? forward : forward === "ArrowRight" ? "ArrowLeft" : "ArrowRight");
    const focused = await page.evaluate(() => document.activeElement.dataset.day);
    if (Number(focused) !== days.plain) {
        throw new Error(`the arrow key moved the focus to ${focused}, not ${days.plain}`);
    }
    const [plainFocused] = await drawn(page, [cell(days.plain)]);
    return { today: shapeOfChange(todayUnmarked, todayMarked), focus: shapeOfChange(plain, plainFocused) };
}

// What is wrong with the looks of looksOfTodayAndFocus: the focus must be
// a ring around the cell at least 2 px thick on every side, 3:1 against the
// cell unfocused (WCAG 2.4.13); today's mark must be seen (3:1, 1.4.11) and
// be no ring: a band of rows, touching neither side.
export function faultsOfTodayAndFocus({ today, focus }) {
    const faults = [];
    const ring = (shape) => Object.values(shape.thickness).every((thickness) => thickness >= 2)
        && shape.rows > 0.7 && shape.columns > 0.7;
    if (!ring(focus)) {
        faults.push(`the focus is no ring of 2 px around the cell: ${JSON.stringify(focus)}`);
    }
    if (focus.contrast < 3) {
        faults.push(`the focus contrasts ${focus.contrast.toFixed(2)}:1 with the cell unfocused`);
    }
    if (today.pixels === 0) {
        faults.push("today has no mark");
    } else if (ring(today) || today.thickness.left > 0 || today.thickness.right > 0 || today.rows > 0.3) {
        faults.push(`today's mark is shaped like a ring: ${JSON.stringify(today)}`);
    }
    if (today.contrast < 3) {
        faults.push(`today's mark contrasts ${today.contrast.toFixed(2)}:1 with its cell`);
    }
    return faults;
}

// Which way each of the arrows that `selectors` hold points as drawn
// ("left" or "right"): the way its ink reaches further at its middle row
// than at its top row, as the tip of « or ‹ does.
export async function arrowsDrawn(page, selectors) {
    const images = await drawn(page, selectors, { text: true });
    return images.map((image) => {
        const background = pixel(image, 0, 0);
        const ink = (x, y) => pixel(image, x, y).some((value, i) => Math.abs(value - background[i]) > 96);
        const inkOf = (y) => {
            const xs = [];
            for (let x = 0; x < image.width; ++x) {
                if (ink(x, y)) {
                    xs.push(x);
                }
            }
            return xs.length === 0 ? null : { left: xs[0], right: xs.at(-1) };
        };
        const rows = [];
        for (let y = 0; y < image.height; ++y) {
            if (inkOf(y) !== null) {
                rows.push(y);
            }
        }
        if (rows.length < 3) {
            return "no arrow";
        }
        const top = inkOf(rows[0]);
        const middle = inkOf(rows[Math.floor(rows.length / 2)]);
        const [towardLeft, towardRight] = [top.left - middle.left, middle.right - top.right];
        return towardLeft > towardRight ? "left" : towardRight > towardLeft ? "right" : "neither way";
    });
}
