// What the page's tests read of the program's own state, where a test is
// about that state (its name says so): window.rkTest, in the test site only.
//   rkTest.comboBox(element)  the drop-down widget of a face
//   rkTest.lines(element[, first, count]), rkTest.lineCount(element)
//                             a list box's lines as the program holds them,
//                             drawn or not
//   rkTest.textsAsked         how many texts the lists asked the program for
//   rkTest.asked, rkTest.said how many texts the program gave the window's
//                             live region, and how many of those it has said
//   rkTest.program            the program's module (its memory, for the bench)
//   rkTest.storageRoom        how many bytes one record of the page's storage
//                             may hold before the storage says it is full (a
//                             full disk or quota, as the browser reports it:
//                             the transaction fails); Infinity by default
// sessionStorage "rk-test.storage" of "refused" makes the page's storage
// refuse to open from the next start of the tab's page on, as a private
// window's may; a number there is the room above, from the start.
import { comboBoxOf } from '../../../src/console/platform/web/ComboBox.js';

// What the live regions were given and have said, counted for the page:
// each sheet's window has a region of its own, and a switch of sheets
// changes the one in the document. What a region was given as it left the
// page is never said, and counts as over.
const announced = { asked: 0, said: 0, region: null };
const liveRegion = () => document.getElementById('rk-announcer');

const rkTest = {
  get asked() { return announced.asked; },
  get said() { return announced.region && announced.region !== liveRegion() ? announced.asked : announced.said; },
  textsAsked: 0,
  program: null,
  dom: null,
  comboBox: (element) => comboBoxOf(element),
  listHandle(element) {
    const handle = rkTest.dom.controls.findIndex((control) => control && control.element === element);
    if (handle < 0 || !rkTest.dom.controls[handle].widget) throw new Error(`no list box ${element.id}`);
    return handle;
  },
  lineCount: (element) => rkTest.dom.program.listCount(rkTest.listHandle(element)),
  lines(element, first = 0, count) {
    const handle = rkTest.listHandle(element);
    const all = rkTest.dom.program.listCount(handle);
    const texts = rkTest.dom.program.listRows(handle, first, count === undefined ? all - first : count);
    return texts.filter((_, k) => k % 2 === 0);
  },
};
window.rkTest = rkTest;

// The page's storage full or refused, as the browser reports it.
rkTest.storageRoom = Infinity;
const storageFault = sessionStorage.getItem('rk-test.storage');
if (storageFault === 'refused') {
  IDBFactory.prototype.open = function refuse() {
    throw new DOMException('The user denied permission to access the database.', 'SecurityError');
  };
} else if (storageFault) {
  rkTest.storageRoom = Number(storageFault);
}
const recordSize = (value) => {
  let size = 0;
  for (const field of Object.values(value || {})) {
    if (typeof field === 'string') size += field.length * 2;
    else if (field && field.byteLength !== undefined) size += field.byteLength;
  }
  return size;
};
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function putWithinRoom(value, key) {
  const request = put.call(this, value, key);
  if (recordSize(value) > rkTest.storageRoom) this.transaction.abort();
  return request;
};

export function hookProgram(createProgram) {
  return (options) => {
    rkTest.program = options;
    return createProgram(options);
  };
}

// Counts what the lists ask and what the live region is given and says.
export function withTestHooks(dom) {
  rkTest.dom = dom;
  const start = dom.start.bind(dom);
  dom.start = (program) => {
    const entryTexts = program.entryTexts;
    program.entryTexts = (handle, first, count) => {
      rkTest.textsAsked += count;
      return entryTexts(handle, first, count);
    };
    start(program);
  };
  const announce = dom.announce.bind(dom);
  dom.announce = (text) => {
    const region = liveRegion();
    if (region) {
      ++announced.asked;
      announced.region = region;
    }
    announce(text);
  };
  // The region has said the latest text it was given once that text is in it.
  new MutationObserver((records) => {
    const region = liveRegion();
    if (!region || !records.some((record) => region.contains(record.target))) return;
    const text = region.textContent;
    if (text && text !== '\u00a0') announced.said = announced.asked;
  }).observe(document.documentElement, { subtree: true, childList: true, characterData: true });
  return dom;
}
