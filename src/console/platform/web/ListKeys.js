// The keys of the page's lists, in one place: what a key means to a list
// (getActionFromKey), and where that takes its current entry
// (getUpdatedIndex), in the shape of the select-only combobox of the WAI-ARIA
// Authoring Practices. The drop-down list (closed, and its open popup), the
// list box and the touch panel's list all read their keys here.

export const Action = Object.freeze({
  First: 'first',
  Last: 'last',
  Next: 'next',
  Previous: 'previous',
  PageDown: 'pageDown',
  PageUp: 'pageUp',
  Open: 'open',          // a closed drop-down opens
  Close: 'close',        // an open popup closes, picking nothing
  Pick: 'pick',          // an open popup takes its current entry
  Activate: 'activate',  // a list acts on its current line (a double-click's key)
  Leave: 'leave',        // Tab from an open popup: it takes the entry moved to, and the keyboard goes on
  Type: 'type',          // a printable character, for type-ahead
  Nothing: 'nothing',    // the key is the list's, and does nothing
});

// What a list is as the key comes: a closed drop-down, an open popup, or a
// list whose lines stay in view (a list box, a touch panel's list).
export const Mode = Object.freeze({ Closed: 'closed', Open: 'open', List: 'list' });

const moves = {
  Home: Action.First,
  End: Action.Last,
  PageDown: Action.PageDown,
  PageUp: Action.PageUp,
};

// The action of `event` (its key, and Alt) on a list in `mode`, or null for
// a key the list leaves to the page. Space opens or picks; within a drop-down's
// type-ahead run it is typed, which the drop-down decides before asking here.
export function getActionFromKey(event, mode) {
  const { key, altKey } = event;
  if (moves[key]) return moves[key];
  if (mode === Mode.List) {
    switch (key) {
      case 'ArrowDown': return Action.Next;
      case 'ArrowUp': return Action.Previous;
      case 'Enter': return Action.Activate;
      case ' ': return Action.Nothing;  // no page scroll; Space changes no line
      default: return null;
    }
  }
  const printable = key.length === 1 && !altKey;
  if (mode === Mode.Closed) {
    switch (key) {
      case 'ArrowDown': return altKey ? Action.Open : Action.Next;
      case 'ArrowUp': return altKey ? null : Action.Previous;
      case 'Enter':
      case ' ':
      case 'F4':
        return Action.Open;
      default: return printable ? Action.Type : null;
    }
  }
  switch (key) {
    case 'ArrowDown': return altKey ? Action.Nothing : Action.Next;
    case 'ArrowUp': return altKey ? Action.Pick : Action.Previous;
    case 'Enter':
    case ' ':
      return Action.Pick;
    case 'Escape':
    case 'F4':
      return Action.Close;
    case 'Tab': return Action.Leave;
    default: return printable ? Action.Type : null;
  }
}

// The entry a move action takes a list of `count` entries to from `current`
// (-1: none yet), `pageSize` entries a page; the other actions keep it.
export function getUpdatedIndex(current, count, action, pageSize) {
  let to;
  switch (action) {
    case Action.First: to = 0; break;
    case Action.Last: to = count - 1; break;
    case Action.Next: to = current < 0 ? 0 : current + 1; break;
    case Action.Previous: to = current < 0 ? 0 : current - 1; break;
    case Action.PageDown: to = Math.max(current, 0) + pageSize; break;
    case Action.PageUp: to = current - pageSize; break;
    default: return current;
  }
  return Math.max(0, Math.min(to, count - 1));
}

// Whether `action` moves the current entry.
export function isMove(action) {
  return action === Action.First || action === Action.Last || action === Action.Next ||
    action === Action.Previous || action === Action.PageDown || action === Action.PageUp;
}
