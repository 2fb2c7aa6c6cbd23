// The stop message: a modal dialog over the page with its title, a stop
// icon, the text and an OK button, one message at a time. A page cannot wait
// for a dialog, so the messages queue and open one after another.

import { make, pageLayer } from './Helpers.js';

const waiting = [];

function dialogElement() {
  let dialog = document.getElementById('rk-message');
  if (dialog) return dialog;
  dialog = make('dialog', 'rk-message');
  dialog.id = 'rk-message';
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-labelledby', 'rk-message-title');
  dialog.setAttribute('aria-describedby', 'rk-message-text');
  const title = make('div', 'rk-message-title', dialog);
  title.id = 'rk-message-title';
  const body = make('div', 'rk-message-body', dialog);
  const icon = make('div', 'rk-message-icon', body);
  icon.setAttribute('aria-hidden', 'true');
  const text = make('div', 'rk-message-text', body);
  text.id = 'rk-message-text';
  const buttons = make('div', 'rk-message-buttons', dialog);
  const ok = make('button', '', buttons);
  ok.type = 'button';
  ok.id = 'rk-message-ok';
  ok.textContent = 'OK';
  ok.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', showNext);
  pageLayer().appendChild(dialog);
  return dialog;
}

function showNext() {
  if (!waiting.length) return;
  const open = document.getElementById('rk-message');
  if (open && open.open) return;
  const dialog = dialogElement();
  const message = waiting.shift();
  document.getElementById('rk-message-title').textContent = message.title;
  document.getElementById('rk-message-text').textContent = message.text;
  dialog.showModal();
  document.getElementById('rk-message-ok').focus();
}

export function showStopMessage(title, text) {
  waiting.push({ title, text });
  showNext();
}

// No message waits or shows.
export function dropMessages() {
  waiting.length = 0;
  const dialog = document.getElementById('rk-message');
  if (!dialog) return;
  if (dialog.open) dialog.close();
  dialog.remove();
}
