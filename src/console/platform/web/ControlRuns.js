// Drop-down lists that follow one another in the tab order (a mech's armour
// tracks, its ammunition counters) stand, with their labels, in a group of
// their own: a run. An action that changes many of a run's controls at once
// ("再選択" empties every track) takes the run off the page while it does,
// and puts it back once the task's changes are made, so that a screen reader
// is told of the run gone and come in place of each change (see Quirks.js,
// controlsChangedAside).

import { controlsChangedAside } from './Quirks.js';

const RUN_CLASS = 'rk-run';

const changed = new Map();  // each run's controls changed in this task
const aside = [];           // the runs off the page, in the order they went
let settleQueued = false;

// Holds the elements, which stand in this order in one parent, in a run put
// where the first of them stood.
export function makeRun(elements) {
  const first = elements[0];
  const run = document.createElement('div');
  run.className = RUN_CLASS;
  // A group, with no name of its own, for engines to hold it as one thing
  // (Firefox holds a plain block's children as its parent's).
  run.setAttribute('role', 'group');
  first.parentNode.insertBefore(run, first);
  for (const element of elements) run.appendChild(element);
  return run;
}

// `element`, a control or a label, is about to change. Its run goes off the
// page once enough of its controls change in one task, unless it holds the
// keyboard: the focus would go with it.
export function changing(element) {
  const run = element.parentElement;
  if (!run || !run.classList.contains(RUN_CLASS) || !run.isConnected) return;
  let controls = changed.get(run);
  if (!controls) changed.set(run, controls = new Set());
  controls.add(element);
  if (!settleQueued) {
    settleQueued = true;
    queueMicrotask(settle);
  }
  if (controls.size < controlsChangedAside || run.contains(document.activeElement)) return;
  aside.push({ run, parent: run.parentNode, before: run.nextSibling });
  run.remove();
}

// The runs back where they stood, the last gone first back: the place of
// one may be the run gone after it.
function settle() {
  settleQueued = false;
  changed.clear();
  for (const { run, parent, before } of aside.splice(0).reverse()) parent.insertBefore(run, before);
}
