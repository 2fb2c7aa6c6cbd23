#!/usr/bin/env bash
# Installs the npm packages of the page's tests (tests/web/package-lock.json)
# only when they are not already there: node_modules keeps the hash of the
# package files it was installed from, so a run after a completed install
# needs no network, and a changed lock file installs afresh.
set -euo pipefail

cd "$(dirname "$0")/../tests/web"
stamp=node_modules/.rivetkeeper-installed-from.sha256
# package.json too: npm ci refuses a lock that no longer matches it, and
# saying so is better than testing with packages it no longer asks for.
wanted=$(cat package.json package-lock.json | sha256sum | cut -d' ' -f1)

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "npm: tests/web/node_modules already holds the packages of package-lock.json; nothing to install"
  exit 0
fi
echo "npm: installing the packages of tests/web/package-lock.json"
npm ci --no-audit --no-fund --loglevel=error
echo "$wanted" > "$stamp"
