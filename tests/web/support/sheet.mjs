// What the player sees of the sheet, read from the page: the shown entry of
// each drop-down list with its entries, the lines of the list boxes,
// captions, boxes, and colours as they come out on the screen.
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';

const byId = (id) => `[id="${id.replace(/"/g, '\\"')}"]`;

// Runs in the page: the state of each control named, or of every control of
// the window when `ids` is null, by object name. Of a control on the screen,
// what it shows (a drop-down list's shown entry and choice, and its entries
// unless `withEntries` is false, since the widget reads them one text at a
// time from the program; a list box's lines, drawn or not, and its selected
// line; a box; a text or caption) and its colour on the screen; `whole` adds
// all else a reload must bring back. Of a hidden control, with `whole`, only
// that it is hidden.
function readControls(ids, withEntries, whole) {
  // The selected line of a list box, as drawn: -1 when none is drawn so.
  const selectedLine = (list) => {
    const line = list.querySelector('[role="option"][aria-selected="true"]');
    return line ? Number(line.id.slice(list.id.length + 1)) : -1;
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
    // A drop-down list is the page's own widget: its face shows the chosen
    // entry, and its count and texts are read through its interface.
    const dropDown = window.rkTest?.comboBox(element);
    if (dropDown) {
      state.text = element.textContent;
      state.index = dropDown.getIndex();
      if (withEntries) state.entries = Array.from({ length: dropDown.getCount() }, (_, i) => dropDown.text(i));
    } else if (element.getAttribute('role') === 'listbox') {
      // Every line, drawn or not: a long list draws only the rows in view,
      // and gives all its lines from the program.
      state.lines = window.rkTest.lines(element);
      state.selected = selectedLine(element);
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

// One control's state, as readControls reads it.
export async function controlState(page, id, { entries = true } = {}) {
  return (await page.evaluate(readControls, [id], entries, false))[id];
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
