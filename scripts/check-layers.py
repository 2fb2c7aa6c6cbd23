#!/usr/bin/env python3
"""Checks that the folders of src/ stack as layers: every #include of a C++
source and every relative import of a script names a file of its own folder
or of a folder below it, and no source file lies loose beside the layer
folders. A script's bare import names what the build links in, not a source.

    check-layers.py [SOURCE_DIR]

Exit status 0 when the layers hold, 1 with every offending line listed.
"""

import os
import re
import sys

# Each layer and the layers it stands on, from the bottom up. The
# implementations of the window platform stand on its interface alone, and
# only the programs' starts choose one.
LAYERS = {
    "console/platform": [],
    "console/platform/memory": ["console/platform"],
    "console/platform/qt": ["console/platform"],
    "console/platform/web": ["console/platform"],
    "mechdata": ["console/platform"],
    "sheet": ["console/platform", "mechdata"],
    "console/form": ["console/platform", "mechdata", "sheet"],
    "app/desktop": ["console/platform", "console/platform/qt", "mechdata", "sheet", "console/form"],
    "app/web": ["console/platform", "console/platform/web", "mechdata", "sheet", "console/form"],
    "app/kova-check": ["console/platform", "mechdata", "sheet"],
}

SOURCE = re.compile(r"\.(cpp|h|js|css|html)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
IMPORT = re.compile(r"""^\s*(?:import|export)\b[^'"]*['"](\.{1,2}/[^'"]+)['"]""")


def target_layer(src, folder, line):
    """The layer a line of a source file reaches into, or None."""
    found = INCLUDE.match(line)
    if found:
        return found.group(1), os.path.dirname(found.group(1))
    found = IMPORT.match(line)
    if found:
        target = os.path.normpath(os.path.join(folder, found.group(1)))
        return found.group(1), os.path.relpath(os.path.dirname(target), src).replace(os.sep, "/")
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    src = os.path.join(root, "src")
    problems = []
    seen_layers = set()
    for folder, subfolders, files in os.walk(src):
        layer = os.path.relpath(folder, src).replace(os.sep, "/")
        sources = sorted(f for f in files if SOURCE.search(f))
        if not sources:
            continue
        if layer not in LAYERS:
            problems.extend(f"src/{layer}/{name}: lies outside every layer folder" for name in sources)
            continue
        seen_layers.add(layer)
        allowed = set(LAYERS[layer]) | {layer}
        for name in sources:
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    reached = target_layer(src, folder, line)
                    if not reached:
                        continue
                    target, into = reached
                    if into not in allowed:
                        problems.append(f"src/{layer}/{name}:{number}: includes {target}, "
                                        f"from {into or 'no layer'}, which {layer} does not stand on")
    for layer in sorted(set(LAYERS) - seen_layers):
        problems.append(f"src/{layer}: a layer with no source file")
    for problem in problems:
        print(problem)
    if not problems:
        print(f"check-layers: {len(seen_layers)} layers, every include points down")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
