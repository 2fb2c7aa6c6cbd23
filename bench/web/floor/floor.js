// The floor page of the page's start benchmark: the window's controls at
// the program's places, as plain elements and no wasm; the same KOVA.txt,
// read with the browser's Shift_JIS decoder, fills the two selectors. It
// does what the page does before its selectors show, the fastest way a page
// can. The places come from the program's own page (bench/web/page-start.mjs
// reads them off it and puts them into this page as its layout).
const layout = JSON.parse(document.getElementById('floor-layout').textContent);

const makers = {
  label: () => document.createElement('div'),
  text: () => Object.assign(document.createElement('input'), { type: 'text' }),
  check: () => Object.assign(document.createElement('input'), { type: 'checkbox' }),
  button: () => document.createElement('button'),
  dropdown: () => document.createElement('select'),
  listbox: () => Object.assign(document.createElement('select'), { size: 6 }),
  frame: () => document.createElement('fieldset'),
  line: () => document.createElement('div'),
};

function fill(select, texts) {
  for (const text of texts) select.add(new Option(text));
  select.selectedIndex = 0;
}

function build(bytes) {
  const lines = new TextDecoder('shift_jis').decode(bytes).split(/\r\n|\r|\n/).filter((line) => line !== '');
  // A line: a framing character, then the code and the name, each ended by a comma.
  const fields = lines.map((line) => line.slice(1).split(',', 2));
  const stage = document.getElementById('floor-stage');
  const { width, height, controls } = layout;
  for (const control of controls) {
    const element = makers[control.kind]();
    element.className = 'floor-' + control.kind;
    element.id = control.id;
    element.style.cssText = `left:${control.left}px;top:${control.top}px;width:${control.width}px;height:${control.height}px`;
    if (control.text) {
      if (control.kind === 'text') element.value = control.text;
      else if (control.kind === 'frame') element.appendChild(document.createElement('legend')).textContent = control.text;
      else element.textContent = control.text;
    }
    for (const line of control.lines) element.add(new Option(line));
    element.hidden = control.hidden;
    stage.appendChild(element);
  }
  fill(document.getElementById('cboCode'), fields.map((f) => f[0]));
  fill(document.getElementById('cboName'), fields.map((f) => f[1]));
  // Scaled to the viewport as the program's window is.
  const scale = Math.max(1, Math.min(innerWidth / width, innerHeight / height));
  stage.style.width = width + 'px';
  stage.style.height = height + 'px';
  stage.style.transform = `scale(${scale})`;
  performance.mark('rk-ready');
}

fetch('KOVA.txt', { cache: 'no-cache' }).then((response) => response.arrayBuffer()).then(build);
