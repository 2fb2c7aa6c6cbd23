// Small helpers every widget of the page uses.

// A new element of `tag` with `className`, appended to `parent` when given.
export function make(tag, className, parent) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  if (parent) parent.appendChild(element);
  return element;
}

export function clamp(value, low, high) {
  return Math.max(low, Math.min(value, high));
}

// Where the widgets' popups, panels and messages stand: inside the page's
// main landmark, with the window, so that nothing of the page is outside it.
export function pageLayer() {
  return document.querySelector('main') || document.body;
}

export function now() {
  return window.performance ? performance.now() : Date.now();
}

// The name a screen reader gives the element: its label's text, or its own.
// The label is looked for where the element is, which may be off the page
// for a moment (ControlRuns.js).
export function accessibleNameOf(element) {
  const by = element.getAttribute('aria-labelledby');
  const root = element.getRootNode();
  const label = !by ? null : root.getElementById ? root.getElementById(by) : root.querySelector('#' + CSS.escape(by));
  if (label) return label.textContent;
  return element.getAttribute('aria-label') || '';
}

// Sets the element's text. Where the element holds its text as one text
// node, that node's text changes, and only where it differs: an engine then
// tells a screen reader of the characters that changed, where new text
// would be a node gone and another come, each told on its own.
export function setTextOf(element, text) {
  const node = element.firstChild;
  if (node && node === element.lastChild && node.nodeType === Node.TEXT_NODE) {
    if (node.data !== text) node.data = text;
  } else if (element.textContent !== text) {
    element.textContent = text;
  }
}
