// The page's side of the web window platform: the window and its controls
// as elements, one adapter a kind of control, each answering the same calls
// (WebDom.js, the bridge, hands them on from the program). This side knows
// elements and DOM events only: what a control holds, what an event means,
// how far the player reaches a control and what a screen reader hears is
// decided in C++, and every text comes from there. Every text from the
// program is set as text, never as markup.

import * as ComboBox from './ComboBox.js';
import { changing, makeRun } from './ControlRuns.js';
import { make, pageLayer, setTextOf } from './Helpers.js';
import * as ListBox from './ListBox.js';
import { dropMessages, showStopMessage } from './MessageBox.js';
import {
  announceBlank, announcePause, controlsChangedAside, placeEndedNotice, unselectLockedField,
} from './Quirks.js';
import { Presses, closeTouchPanel, openTouchPanel } from './TouchPanel.js';

const svgNs = 'http://www.w3.org/2000/svg';

// The window is never drawn smaller than its own size: there its targets,
// the tracks and number fields among them, stand 24 CSS px apart, as a
// finger's or a pointer's targets must (WCAG 2.5.8).
const smallestScale = 1;

// Where a field's text is wider than the field, its start shows. Setting
// the scroll needs the page laid out; a resize observer is told of the
// fields it watches once the frame that shows them has been laid out, so
// they are scrolled there, with nothing laid out early (one that is hidden,
// once it shows).
let unscrolled = null;
function scrollToStart(element) {
  if (!unscrolled) {
    unscrolled = new ResizeObserver((entries) => {
      for (const entry of entries) {
        entry.target.scrollLeft = 0;
        unscrolled.unobserve(entry.target);
      }
    });
  }
  unscrolled.observe(element);
}

// What every element-backed control answers.
class ElementControl {
  constructor(element) {
    this.element = element;
    // The place in the tab order, once the element has one.
    this.tabIndex = null;
  }

  setVisible(visible) {
    if (this.element.hidden === !visible) return;
    changing(this.element);
    this.element.hidden = !visible;
  }

  // How far the player reaches the element: an element that is no form
  // element leaves the tab order when out of reach.
  setReach(enabled) {
    const element = this.element;
    element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    element.classList.toggle('rk-disabled', !enabled);
    if (this.tabIndex !== null) element.tabIndex = enabled ? this.tabIndex : -1;
  }

  setColours(back, fore) {
    this.element.style.backgroundColor = back;
    this.element.style.color = fore;
  }

  setText(text) {
    if (this.element.textContent !== text) changing(this.element);
    setTextOf(this.element, text);
  }

  setLabel(text) { this.element.setAttribute('aria-label', text); }

  labelledBy(id) {
    this.element.removeAttribute('aria-label');
    this.element.setAttribute('aria-labelledby', id);
  }

  setDescription(text) {
    if (text) this.element.setAttribute('aria-description', text);
    else this.element.removeAttribute('aria-description');
  }

  setTabIndex(tab) {
    this.tabIndex = tab;
    this.element.tabIndex = this.element.getAttribute('aria-disabled') === 'true' ? -1 : tab;
  }

  hasFocus() { return document.activeElement === this.element && document.hasFocus(); }

  destroy() {}
}

// A text field or a check box: a read-only one keeps the focus, one out of
// reach is disabled.
class InputControl extends ElementControl {
  setReach(enabled, readOnly) {
    this.element.readOnly = readOnly;
    this.element.classList.toggle('rk-locked', readOnly);
    this.element.disabled = !enabled;
  }

  setText(text) {
    this.element.value = text;
    scrollToStart(this.element);
  }

  text() { return this.element.value; }

  setChecked(checked) { this.element.checked = checked; }

  checked() { return this.element.checked; }
}

// A push button: a click, a key or an assistive technology presses it; a
// finger's tap opens a panel with the one large button that does.
class ButtonControl extends ElementControl {
  constructor(element, page, handle) {
    super(element);
    const presses = new Presses(element);
    element.addEventListener('click', (event) => {
      if (!presses.tapped(event)) {
        page.dispatch(handle, page.names.event.click, 0);
        return;
      }
      openTouchPanel({
        control: element,
        closeCaption: page.texts.close,
        action: { caption: element.textContent, onPress: () => page.dispatch(handle, page.names.event.click, 0) },
      });
    });
  }

  setReach(enabled) { this.element.disabled = !enabled; }
}

// The drop-down list: the page's own widget (ComboBox.js). It asks for
// each text it draws; the entries stay in the program.
class DropDownControl extends ElementControl {
  constructor(element, page, handle, layer) {
    super(element);
    this.widget = ComboBox.attach(element, {
      texts: (first, count) => page.program.entryTexts(handle, first, count),
      onPick: (index) => page.dispatch(handle, page.names.event.pick, index),
      layer,
    });
  }

  // Each call that changes what a screen reader is told of the list says so
  // first (ControlRuns.js); of colours it is told nothing.
  setVisible(visible) {
    if (this.element.hidden !== !visible) changing(this.element);
    this.widget.setVisible(visible);
  }

  setReach(enabled) {
    if (this.widget.enabled !== !!enabled) changing(this.element);
    this.widget.setEnabled(enabled);
  }

  setColours(back, fore) { this.widget.setColours(back, fore); }
  setLabel(text) { this.widget.setLabel(text); }
  labelledBy(id) { this.widget.setLabelledBy(id); }

  setDescription(text) {
    if (this.widget.description !== (text || '')) changing(this.element);
    this.widget.setDescription(text);
  }

  setTabIndex(tab) { this.widget.setTabIndex(tab); }

  // How many entries there are and which is chosen (-1: none), with that
  // entry's text.
  setEntries(count, index, text) {
    if (count !== this.widget.getCount()) changing(this.element);
    this.widget.setCount(count);
    this.choose(index, text);
  }

  choose(index, text) {
    if (index !== this.widget.getIndex() || text !== this.widget.value.textContent) changing(this.element);
    this.widget.setIndex(index, text);
  }

  destroy() { this.widget.destroy(); }
}

// The list box (ListBox.js): the program keeps the lines.
class ListBoxControl extends ElementControl {
  constructor(element, page, handle, rowHeight, height) {
    super(element);
    const event = page.names.event;
    this.widget = ListBox.attach(element, {
      rowHeight,
      height,
      count: () => page.program.listCount(handle),
      rows: (first, count) => {
        const texts = page.program.listRows(handle, first, count);
        const rows = [];
        for (let k = 0; k + 1 < texts.length; k += 2) rows.push([texts[k], texts[k + 1]]);
        return rows;
      },
      onSelect: (line) => page.dispatch(handle, event.select, line),
      onActivate: (line) => page.dispatch(handle, event.activate, line),
      closeCaption: page.texts.close,
    });
  }

  clear() { this.widget.clear(); }
  changed() { this.widget.changed(); }
  select(index) { this.widget.select(index); }
  destroy() { this.widget.destroy(); }
}

// The window: a dialog named with its caption, scaled to the viewport, with
// the live region that says what an action made heard. Its drop-downs'
// popups stand in a layer of its own beside it, so that a window off the
// page takes its popups with it, and the page's main landmark holds only
// the shown window's. What the keyboard was on in the window, and how far
// its lists were scrolled, are kept while it is off the page.
class WindowControl extends ElementControl {
  constructor(element, width, height, announcer) {
    super(element);
    this.width = width;
    this.height = height;
    this.announcer = announcer;
    this.layer = make('div', 'rk-window-layer');
    this.sheet = this;
    this.handles = [];
    this.focused = null;
    this.scrolled = [];
    element.addEventListener('focusin', (event) => { this.focused = event.target; });
  }

  // A live region that comes back with text is heard saying it again: the
  // window comes back with an empty one.
  takeOff() {
    this.announcer.textContent = '';
    // A list comes back at its top; only those scrolled off it are set, as
    // setting a scroll lays the page out.
    this.scrolled = Array.from(this.element.querySelectorAll('.rk-listbox'), (list) => [list, list.scrollTop])
      .filter(([, top]) => top > 0);
    this.element.remove();
    this.layer.remove();
  }

  putOn(stage) {
    stage.appendChild(this.element);
    pageLayer().appendChild(this.layer);
    for (const [list, top] of this.scrolled) list.scrollTop = top;
  }
}

// The program's font styles, by the names the program gives them.
const fontClasses = { Default: 'rk-font-default', Bold9pt: 'rk-font-bold9', Bold11_25pt: 'rk-font-bold11' };

export class DomPlatform {
  constructor() {
    // The program's control kinds, events and fonts, by name; the program
    // hands over their numbers at start (name), so this side holds none of
    // its own.
    this.names = { kind: {}, event: {}, font: {} };
    // The page's own texts, from the program at start (pageText).
    this.texts = {};
    this.controls = [];
    this.program = null;
    this.busy = false;
    this.queue = [];
    // The window on the page; the page may hold others off it.
    this.windowControl = null;
    this.windows = new Set();
    this.announced = 0;
    this.fit = null;
  }

  // The program's calls back: dispatch(handle, event, arg), dispatchDone(),
  // entryTexts(handle, first, count), listCount(handle) and
  // listRows(handle, first, count), which gives each line's text and place.
  start(program) {
    this.program = program;
  }

  control(handle) {
    const control = this.controls[handle];
    if (!control) throw new Error('the page has no element ' + handle);
    return control;
  }

  keep(control) {
    this.controls.push(control);
    return this.controls.length - 1;
  }

  // The control's window keeps its handle, to drop it with the window.
  keepIn(sheet, control) {
    const handle = this.keep(control);
    control.sheet = sheet;
    sheet.handles.push(handle);
    return handle;
  }

  // One event at a time, each handled to its end: an event that the
  // program's own changes raise while it handles another waits its turn.
  dispatch(handle, event, arg) {
    if (event === undefined) throw new Error('an event the program has not named');
    if (this.busy) {
      this.queue.push([handle, event, arg]);
      return;
    }
    this.busy = true;
    try {
      this.program.dispatch(handle, event, arg);
      while (this.queue.length) this.program.dispatch(...this.queue.shift());
    } finally {
      this.busy = false;
      this.queue.length = 0;
      // The action is over: the program says what it made heard.
      this.program.dispatchDone();
    }
  }

  name(group, name, value) {
    if (!this.names[group]) throw new Error('the page knows no such group of names');
    this.names[group][name] = value;
  }

  pageText(name, text) {
    this.texts[name] = text;
  }

  // The page's palette, on the root so that the widgets' popups outside the
  // window have it too.
  systemColour(name, css) {
    document.documentElement.style.setProperty('--rk-' + name, css);
  }

  stage() {
    return document.getElementById('rk-stage') || document.body;
  }

  createWindow(name, caption, width, height) {
    const element = make('div', 'rk-window');
    element.id = name;
    element.setAttribute('role', 'dialog');
    element.setAttribute('aria-label', caption);
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.hidden = true;
    const announcer = make('div', 'rk-announcer', element);
    announcer.id = 'rk-announcer';
    announcer.setAttribute('role', 'status');
    announcer.setAttribute('aria-live', 'polite');
    announcer.setAttribute('aria-atomic', 'true');
    document.title = caption;
    const control = new WindowControl(element, width, height, announcer);
    const handle = this.keep(control);
    this.windows.add(control);
    if (!this.fit) {
      this.fit = () => this.fitToViewport();
      window.addEventListener('resize', this.fit);
    }
    // The page's first window goes on the page at once; a later one waits
    // off it until it is attached.
    if (!this.windowControl) this.attachWindow(handle);
    return handle;
  }

  // This window on the page, in place of the one there.
  attachWindow(handle) {
    const control = this.control(handle);
    const shown = this.windowControl;
    if (shown === control) return;
    if (shown) {
      for (const handle of shown.handles) {
        const widget = this.controls[handle]?.widget;
        if (widget && widget.close) widget.close();
      }
      closeTouchPanel();
      shown.takeOff();
    }
    control.putOn(this.stage());
    this.windowControl = control;
    // A window of the size of the one it replaces takes its scale, with no
    // layout to learn it again.
    if (shown && shown.width === control.width && shown.height === control.height) {
      control.element.style.transform = shown.element.style.transform;
    } else {
      this.fitToViewport();
    }
  }

  // The window and everything of it, gone; a page with no window left is
  // empty, as at its start.
  dropWindow(handle) {
    const control = this.control(handle);
    for (const own of control.handles) {
      this.controls[own].destroy();
      this.controls[own] = undefined;
    }
    if (this.windowControl === control) {
      closeTouchPanel();
      this.windowControl = null;
    }
    control.takeOff();
    this.controls[handle] = undefined;
    this.windows.delete(control);
    if (!this.windows.size) {
      dropMessages();
      document.getElementById('rk-ended')?.remove();
    }
  }

  // What the keyboard was on in the shown window, once more; else the
  // window's first control.
  focusWindow() {
    const control = this.windowControl;
    if (!control) return;
    const last = control.focused;
    const target = last && last.isConnected && !last.disabled && last.tabIndex >= 0
      ? last : control.element.querySelector('[tabindex="0"]');
    if (target) target.focus();
  }

  showWindow(handle) {
    this.control(handle).element.hidden = false;
    this.fitToViewport();
  }

  // Takes the window off the page and says `ended` in its place, where the
  // keyboard goes (see Quirks.js).
  unloadWindow(handle, ended) {
    const notice = make('p', 'rk-ended');
    notice.id = 'rk-ended';
    notice.textContent = ended;
    placeEndedNotice(notice, this.stage());
    this.dropWidgets();
    const control = this.control(handle);
    control.element.remove();
    control.layer.remove();
    this.windowControl = null;
    // Only a page that a script opened (it has an opener) may close itself;
    // for any other the browser refuses and logs an error. That page stays,
    // saying that the program has ended.
    if (window.opener) window.close();
  }

  // Places are CSS pixels at scale 1, from the container's corner; a text's
  // lines stand on rows `rowHeight` high, `rowPitch` apart (0: as the page
  // sets them).
  create(kind, name, container, left, top, width, height, font, text, rowHeight, rowPitch) {
    const kinds = this.names.kind;
    let element;
    let kindClass;
    const sheet = this.control(container).sheet;
    let adapt = (made) => new ElementControl(made);
    switch (kind) {
      case kinds.DropDownList:
        element = document.createElement('div');
        kindClass = 'rk-dropdown';
        adapt = (made, handle) => new DropDownControl(made, this, handle, sheet.layer);
        break;
      case kinds.ListBox:
        element = document.createElement('div');
        element.tabIndex = 0;
        kindClass = 'rk-listbox';
        adapt = (made, handle) => new ListBoxControl(made, this, handle, rowHeight, height);
        break;
      case kinds.TextField:
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.value = text;
        element.addEventListener('focus', () => unselectLockedField(element));
        kindClass = 'rk-text';
        adapt = (made) => new InputControl(made);
        break;
      case kinds.Label:
        element = document.createElement('div');
        element.textContent = text;
        kindClass = 'rk-label';
        break;
      case kinds.CheckBox:
        element = document.createElement('input');
        element.type = 'checkbox';
        kindClass = 'rk-check';
        adapt = (made) => new InputControl(made);
        break;
      case kinds.PushButton:
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        kindClass = 'rk-button';
        adapt = (made, handle) => new ButtonControl(made, this, handle);
        break;
      case kinds.Frame: {
        element = document.createElement('div');
        element.setAttribute('role', 'group');
        make('div', 'rk-frame-border', element);
        const caption = make('span', 'rk-frame-caption', element);
        caption.id = name + '-caption';
        caption.textContent = text;
        element.setAttribute('aria-labelledby', caption.id);
        kindClass = 'rk-frame';
        break;
      }
      default:
        throw new Error('the page makes no element for control kind ' + kind);
    }
    element.id = name;
    element.className = 'rk-control ' + kindClass + ' ' + this.fontClass(font);
    place(element, left, top, width, height);
    // The rows a text's lines stand on, as laid out; the style sheet reads them.
    if (rowHeight) element.style.setProperty('--rk-row-height', rowHeight + 'px');
    if (rowPitch) element.style.setProperty('--rk-row-pitch', rowPitch + 'px');
    const handle = this.controls.length;
    this.keepIn(sheet, adapt(element, handle));
    this.control(container).element.appendChild(element);
    return handle;
  }

  // A line drawn `pen` pixels wide in its box, between two points of the box.
  createLine(name, container, left, top, width, height, x1, y1, x2, y2, pen) {
    const svg = document.createElementNS(svgNs, 'svg');
    svg.id = name;
    svg.setAttribute('class', 'rk-control rk-drawn-line');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    place(svg, left, top, width, height);
    const line = document.createElementNS(svgNs, 'line');
    // Through the middle of the pixels, so that the pen covers whole ones.
    line.setAttribute('x1', x1 + pen / 2);
    line.setAttribute('y1', y1 + pen / 2);
    line.setAttribute('x2', x2 + pen / 2);
    line.setAttribute('y2', y2 + pen / 2);
    line.setAttribute('stroke-width', pen);
    svg.appendChild(line);
    const sheet = this.control(container).sheet;
    this.control(container).element.appendChild(svg);
    return this.keepIn(sheet, new ElementControl(svg));
  }

  fontClass(font) {
    for (const [name, value] of Object.entries(this.names.font)) {
      if (value === font && fontClasses[name]) return fontClasses[name];
    }
    throw new Error('no style for font ' + font);
  }

  // The keyboard visits the controls in the laid-out order, whatever their
  // places: the page's order is theirs, each with the label that names it
  // just before it, and each takes the keyboard in that order (tabindex 0),
  // as every page does. The window's other parts (its headings, lines and
  // unnamed labels) come first; a frame stands where its first control does.
  tabOrder(handles) {
    if (!handles.length) return;
    const window = this.control(handles[0]).sheet.element;
    for (const handle of handles) {
      const element = this.control(handle).element;
      let outer = element;
      while (outer.parentElement && outer.parentElement !== window) outer = outer.parentElement;
      if (outer !== element && !outer.rkOrdered) {
        outer.rkOrdered = true;
        window.appendChild(outer);
      }
      // The window may be off the page: its label is the sibling so named.
      const labelId = element.getAttribute('aria-labelledby');
      const label = labelId ? Array.from(element.parentElement.children).find((e) => e.id === labelId) : null;
      if (label) element.parentElement.appendChild(label);
      element.parentElement.appendChild(element);
      this.control(handle).setTabIndex(0);
    }
    this.makeRuns(handles);
  }

  // The drop-down lists that follow one another in the tab order, straight
  // in the window: each run of enough of them stands, with their labels, in
  // a run of its own (ControlRuns.js).
  makeRuns(handles) {
    const window = this.windowControl.element;
    let run = [];
    const end = () => {
      if (run.length >= controlsChangedAside) makeRun(run.flat());
      run = [];
    };
    for (const handle of handles) {
      const control = this.control(handle);
      const element = control.element;
      if (!(control instanceof DropDownControl) || element.parentElement !== window) {
        end();
        continue;
      }
      const label = element.previousElementSibling;
      const tied = label && label.id === element.getAttribute('aria-labelledby');
      run.push(tied ? [label, element] : [element]);
    }
    end();
  }

  // What a screen reader is told beyond the control it is on: the region
  // says it a moment after the action (see Quirks.js); of two said within
  // the pause the later stands.
  announce(text) {
    const region = this.windowControl?.announcer;
    if (!region) return;
    if (region.textContent === text) region.textContent = announceBlank;
    const mine = ++this.announced;
    setTimeout(() => {
      if (mine === this.announced && region.isConnected) region.textContent = text;
    }, announcePause);
  }

  stopMessage(title, text) {
    showStopMessage(title, text);
  }

  // The window scaled to the viewport, proportions kept; what the page shows
  // above the window (a notice) takes its share. A viewport too small for
  // the window at its smallest (a phone's) pans over it.
  fitToViewport() {
    const control = this.windowControl;
    if (!control) return;
    const { element, width, height } = control;
    const stage = this.stage();
    // With nothing above the window, the page is not laid out to learn it.
    const above = stage !== document.body && stage.previousElementSibling
      ? Math.max(0, stage.getBoundingClientRect().top + window.scrollY) : 0;
    const fit = Math.min(window.innerWidth / width, (window.innerHeight - above) / height);
    const scale = fit > smallestScale ? fit : smallestScale;
    document.documentElement.classList.toggle('rk-pans', scale > fit);
    element.style.transform = 'scale(' + scale + ')';
    stage.style.width = Math.floor(width * scale) + 'px';
    stage.style.height = Math.floor(height * scale) + 'px';
  }

  // The widgets' popups and panels stand outside the window, on the page.
  dropWidgets() {
    for (const control of this.controls) control?.destroy();
    closeTouchPanel();
  }

  // An empty page, for a new window.
  reset() {
    this.dropWidgets();
    for (const control of this.controls) {
      const element = control?.element;
      if (element?.parentNode && !element.parentNode.closest('.rk-window')) element.remove();
      control?.layer?.remove();
    }
    this.controls = [];
    this.queue.length = 0;
    this.windowControl = null;
    this.windows.clear();
    dropMessages();
    document.getElementById('rk-ended')?.remove();
  }
}

function place(element, left, top, width, height) {
  element.style.left = left + 'px';
  element.style.top = top + 'px';
  element.style.width = width + 'px';
  element.style.height = height + 'px';
}
