#!/usr/bin/env bash
# Says which versions of the tools a test run uses, so that its log tells a
# failure that came with a new compiler or browser from one that came with
# the code. Each tool is named by the Debian package that holds it, with that
# package's version; a tool from outside Debian by its own --version.
set -uo pipefail

# "package version" of the Debian package that holds the file `path`, or
# nothing.
package_of_file() {
  local owner
  owner=$(dpkg-query -S "$1" 2>/dev/null | head -n 1) || return 0
  owner=${owner%%: *}
  [ -n "$owner" ] && printf '%s %s' "$owner" "$(dpkg-query -W -f='${Version}' "$owner" 2>/dev/null)"
}

# A tool run as `command`. Optional tools are named only when installed.
tool() {
  local label=$1 command=$2 need=${3:-needed} path version
  if ! path=$(command -v "$command"); then
    [ "$need" = optional ] || printf '  %-18s not installed\n' "$label"
    return 0
  fi
  version=$(package_of_file "$(readlink -f "$path")")
  [ -n "$version" ] || version=$("$command" --version 2>/dev/null | head -n 1)
  printf '  %-18s %s\n' "$label" "${version:-unknown}"
}

# A library, by its Debian package.
library() {
  local label=$1 package=$2 version
  if version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) && [ -n "$version" ]; then
    printf '  %-18s %s %s\n' "$label" "$package" "$version"
  else
    printf '  %-18s not installed\n' "$label"
  fi
}

echo "Tools of this run:"
tool "g++" g++
tool "clang++ (fuzz)" clang++-14
tool "CMake" cmake
library "Qt 6 Widgets" libqt6widgets6
tool "emscripten" emcc
tool "esbuild" esbuild
tool "node" node
tool "Chromium" chromium
tool "Firefox ESR" firefox-esr optional
tool "WebKitWebDriver" WebKitWebDriver optional
tool "rsvg-convert" rsvg-convert
tool "Java (Nu checker)" java
tool "Orca" orca
tool "lintian" lintian
