// What the player sees of the sheet, read from the page: the shown entry of
// each drop-down list with its entries as its popup draws them, the lines of
// the list boxes as drawn, captions, boxes, and colours as they come out on
// the screen.
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';

const byId = (id) => `[id="${id.replace(/"/g, '\\"')}"]`;

// Runs in the page: the state of each control named, or of every control of
// the window when `ids` is null, by object name, as the player meets it. Of a
// control on the screen, what it shows and tells a screen reader: a
// drop-down list's shown entry, its place and count as its option gives them
// ("N of M"), and with `withEntries` its entries as its popup draws them when
// opened and scrolled through, as a player reads them (none where the player
// cannot open it: locked, hidden, or behind a modal dialog); a list box's
// lines as drawn (all of them, unless the list is longer than its box) and
// the line drawn selected; a box; a text or caption; and the colour on the
// screen. `whole` adds all else a reload must bring back. Of a hidden
// control, with `whole`, only that it is hidden.
function readControls(ids, withEntries, whole, withPlace = true) {
  const lineIndex = (list, line) => Number(line.id.slice(list.id.length + 1));
  // The list box's lines drawn now, by their places, the one drawn selected,
  // and how many lines there are, as a screen reader is told: a long list's
  // lines say it, a list that draws all its lines has as many.
  const drawnLines = (list) => {
    const lines = [];
    let selected = -1;
    let count = 0;
    for (const line of list.querySelectorAll('[role="option"]')) {
      if (line.hidden || !line.id) continue;
      lines[lineIndex(list, line)] = line.textContent;
      if (line.getAttribute('aria-selected') === 'true') selected = lineIndex(list, line);
      count = line.hasAttribute('aria-setsize') ? Number(line.getAttribute('aria-setsize')) : count + 1;
    }
    return { lines: lines.filter((line) => line !== undefined), selected, count };
  };
  // The entry the face shows, its place and count, as a screen reader is
  // told them: by the option the face names, once the face has had the
  // keyboard; before, the face holds its entry's text alone, and the place
  // and count are those of the entry its popup draws as the chosen one
  // (bold), opened as an assistive technology's click does. A locked face
  // takes no keyboard and opens nothing: of it, only its text.
  const placeOf = (face) => {
    if (face.getAttribute('aria-disabled') === 'true') return { index: -1, count: 0 };
    const option = face.querySelector('[role="option"][aria-selected="true"]');
    if (option) {
      return { index: Number(option.getAttribute('aria-posinset')) - 1, count: Number(option.getAttribute('aria-setsize')) };
    }
    const popup = document.getElementById(face.getAttribute('aria-controls') || '');
    if (!face.textContent || !popup || !face.getClientRects().length ||
        document.querySelector('dialog[open]')) return { index: -1, count: 0 };
    const before = document.activeElement;
    face.click();
    const row = popup.querySelector('[role="option"]:not([hidden])');
    const chosen = popup.querySelector('.rk-cb-chosen:not([hidden])');
    const place = {
      index: chosen ? Number(chosen.getAttribute('aria-posinset')) - 1 : -1,
      count: row ? Number(row.getAttribute('aria-setsize')) : 0,
    };
    face.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
    if (before && before !== document.body) before.focus({ preventScroll: true });
    else face.blur();
    return place;
  };
  // Opens the list as an assistive technology's click does, reads the
  // entries its popup draws while the popup is scrolled a view at a time,
  // and closes it with Escape; the keyboard goes back where it was.
  const openedEntries = (face, count) => {
    if (!count) return [];
    const popup = document.getElementById(face.getAttribute('aria-controls') || '');
    if (!popup || face.getAttribute('aria-disabled') === 'true' || !face.getClientRects().length ||
        document.querySelector('dialog[open]')) return undefined;
    const before = document.activeElement;
    face.click();
    if (popup.hidden) return undefined;
    const entries = new Array(count);
    let read = 0;
    const collect = () => {
      for (const row of popup.querySelectorAll('[role="option"]')) {
        const at = Number(row.getAttribute('aria-posinset')) - 1;
        if (row.hidden || !(at >= 0 && at < count) || entries[at] !== undefined) continue;
        entries[at] = row.textContent;
        ++read;
      }
    };
    // The scroll event the browser sends comes with the next frame, which a
    // tab in the background never draws: the list hears one at once.
    const scrollTo = (top) => {
      const was = popup.scrollTop;
      popup.scrollTop = top;
      if (popup.scrollTop === was) return false;
      popup.dispatchEvent(new Event('scroll'));
      return true;
    };
    scrollTo(0);
    collect();
    while (read < count && scrollTo(popup.scrollTop + popup.clientHeight)) collect();
    face.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
    if (before && before !== document.body) before.focus({ preventScroll: true });
    else face.blur();
    return entries;
  };
  const frame = document.getElementById('frmMData');
  const elements = ids
    ? ids.map((id) => document.getElementById(id) || (() => { throw new Error(`no control ${id}`); })())
    : Array.from(frame ? frame.querySelectorAll('.rk-control') : []);
  const controls = {};
  for (const element of elements) {
    const style = getComputedStyle(element);
    const state = {
      disabled: Boolean(element.disabled) || element.getAttribute('aria-disabled') === 'true',
      background: style.backgroundColor,
    };
    if (whole) {
      if (!element.getClientRects().length) {
        controls[element.id] = { hidden: true };
        continue;
      }
      Object.assign(state, {
        colour: style.color,
        painted: [element.style.backgroundColor, element.style.color],
        readOnly: Boolean(element.readOnly),
        tabIndex: element.tabIndex,
        name: element.getAttribute('aria-label') || element.getAttribute('aria-labelledby') || '',
        description: element.getAttribute('aria-description') || '',
      });
    } else {
      state.visible = element.offsetParent !== null && style.display !== 'none';
    }
    if (element.getAttribute('role') === 'combobox') {
      state.text = element.textContent;
      if (withPlace) Object.assign(state, placeOf(element));
      if (withEntries) {
        const entries = openedEntries(element, state.count);
        if (entries) state.entries = entries;
      }
    } else if (element.getAttribute('role') === 'listbox') {
      Object.assign(state, drawnLines(element));
    } else if (element.tagName === 'INPUT' && element.type === 'checkbox') {
      state.checked = element.checked;
    } else if (element.tagName === 'INPUT') {
      state.text = element.value;
    } else {
      state.text = element.textContent;
    }
    controls[element.id] = state;
  }
  return controls;
}

// One control's state, as readControls reads it; its entries when asked.
// Without its place (`place: false`) a drop-down's text is read as the eye
// reads it, with no click that would move the keyboard in its window.
export async function controlState(page, id, { entries = false, place = true } = {}) {
  return (await page.evaluate(readControls, [id], entries, false, place))[id];
}

// Every line of a list box as the program holds it, drawn or not: for a
// test about what the program made (its name says so).
export function programLines(page, id) {
  return page.$eval(byId(id), (list) => window.rkTest.lines(list));
}

async function pixelsInside(page, id, inset, right) {
  const box = await page.$eval(byId(id), (element) => {
    const r = element.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const clip = {
    x: Math.ceil(box.x + inset),
    y: Math.ceil(box.y + inset),
    width: Math.max(1, Math.floor(box.width - 2 * inset - right)),
    height: Math.max(1, Math.floor(box.height - 2 * inset)),
  };
  // Of the viewport as it stands: a capture beyond it makes Chromium lay the
  // page out for a moment at another size, which an open list answers by
  // moving (and scrolling) itself.
  const shot = await page.screenshot({ clip, type: 'png', captureBeyondViewport: false });
  return { clip, box, png: PNG.sync.read(Buffer.from(shot)) };
}

function mostCommon(png) {
  const counts = new Map();
  for (let i = 0; i < png.data.length; i += 4) {
    const key = `${png.data[i]},${png.data[i + 1]},${png.data[i + 2]}`;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const [best] = [...counts.entries()].sort((a, b) => b[1] - a[1]);
  return best[0].split(',').map(Number);
}

// The engine, gyro and sensor hit boxes, in the window's order.
export const hitBoxIds = ['chkEngine(0)', 'chkEngine(1)', 'chkEngine(2)', 'chkJyro(0)', 'chkJyro(1)', 'chkCenser(0)', 'chkCenser(1)'];

// Which hit boxes are checked, 1 or 0 each, in that order.
export async function checkedBoxes(page) {
  const out = [];
  for (const id of hitBoxIds) out.push((await controlState(page, id)).checked ? 1 : 0);
  return out;
}

// The sheet just after a hit of the kind qx4rHits lists: the line reads
// its hit, stays selected, and the boxes and the status say the hit.
export async function assertHitShown(page, hit) {
  const list = await controlState(page, `lstBody(${hit.list})`);
  assert.equal(list.lines[hit.line], hit.after);
  assert.equal(list.selected, hit.line);
  assert.deepEqual(await checkedBoxes(page), hit.boxes);
  assert.equal((await controlState(page, 'lblStatus')).text, hit.status);
}

// The colour most of the element's inside shows on the screen, as [r, g, b]:
// its border and text are the smaller part.
export async function shownColour(page, id) {
  return mostCommon((await pixelsInside(page, id, 3, 0)).png);
}

// Where the text inside the element stands: the middle of its ink (each
// pixel weighed by how much darker than the background it is), in CSS
// pixels down from the element's top. `right` leaves out that many pixels
// at the right, such as a drop-down's arrow.
export async function inkMiddle(page, id, { right = 0 } = {}) {
  const { clip, box, png } = await pixelsInside(page, id, 2, right);
  const [r, g, b] = mostCommon(png);
  const background = (r + g + b) / 3;
  let weight = 0;
  let moment = 0;
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      const i = (y * png.width + x) * 4;
      const ink = Math.max(0, background - (png.data[i] + png.data[i + 1] + png.data[i + 2]) / 3 - 20);
      weight += ink;
      moment += ink * (y + 0.5);
    }
  }
  const scale = png.height / clip.height;
  return weight ? clip.y - box.y + moment / weight / scale : null;
}

export const colours = {
  lightCyan: [192, 255, 255],
  lightYellow: [255, 255, 192],
  red: [255, 0, 0],
  lightGrey: [224, 224, 224],
};

// The page's own system colours, the same in every engine: those Chromium
// shows for its CSS system colours on a light page.
export const systemColours = {
  windowBackground: [255, 255, 255],
  buttonFace: [239, 239, 239],
  highlight: [51, 103, 209],
  highlightText: [255, 255, 255],
};

// The whole sheet as the player meets it, every control of the window in
// the page's order by its object name: of a control on the screen, all it
// shows and says (entries and choice, lines and selected line, text,
// caption, box, the colours on the screen and those the program painted,
// how far the player reaches it, its name and description); of a hidden
// one, only that it is hidden. Then the page around the window: its title,
// the notice above it, the end's text, an open message. Two dumps of one
// sheet are deepEqual, whatever the engine.
export async function wholeSheet(page) {
  const controls = await page.evaluate(readControls, null, true, true);
  return {
    ...await page.evaluate(() => {
      const text = (id) => document.getElementById(id)?.textContent ?? null;
      return {
        title: document.title,
        notice: text('rk-notice'),
        ended: text('rk-ended'),
        message: document.getElementById('rk-message')?.open ? text('rk-message-text') : null,
      };
    }),
    controls,
  };
}
