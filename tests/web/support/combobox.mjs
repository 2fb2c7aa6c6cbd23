// The drop-down list's test page (tests/web/combobox/) served with the
// widget's own files beside it, as the page will load them.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from './build.mjs';
import { serveFolder } from './server.mjs';

const widgetDir = join(sourceDir, 'src/console/platform/web');

export function serveComboBoxPage() {
  return serveFolder(join(sourceDir, 'tests/web/combobox'), {
    'ComboBox.js': readFileSync(join(widgetDir, 'ComboBox.js')),
    'ComboBox.css': readFileSync(join(widgetDir, 'ComboBox.css')),
  });
}
