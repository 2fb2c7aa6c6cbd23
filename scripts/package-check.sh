#!/usr/bin/env bash
# Builds the Debian package as make package does, in a folder of its own, and
# checks it: lintian must report no error and no warning (its info and
# pedantic notes are shown), AppStream must accept its metainfo with no issue
# above a pedantic hint, and every manual page in it must render with man
# without a warning.
# Usage: scripts/package-check.sh [BUILD_DIR]     (default build-package-check; JOBS=n)
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build-package-check}

scripts/build-package.sh "$build" >/dev/null
debs=("$build"/stompfield-rivetkeeper_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was built in $build/"; exit 1; }

echo "lintian $deb"
lintian --fail-on error,warning --display-info --pedantic "$deb"

staged=$(mktemp -d)
trap 'rm -rf "$staged"' EXIT
dpkg-deb -x "$deb" "$staged"

metainfo=usr/share/metainfo/io.github.stompfield.rivetkeeper.metainfo.xml
echo "appstreamcli validate /$metainfo"
appstreamcli validate --no-net --strict --pedantic "$staged/$metainfo"

pages=$(find "$staged/usr/share/man" -name '*.[0-9].gz' | sort)
expected=4  # two commands, in English and Japanese
count=$(printf '%s\n' "$pages" | grep -c . || true)
if [ "$count" -ne "$expected" ]; then
  echo "the package holds $count manual pages, not $expected"
  exit 1
fi
status=0
for page in $pages; do
  shown=${page#"$staged"}
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | wc -l)
  if [ -n "$warnings" ] || [ "$lines" -lt 10 ]; then
    echo "FAIL  man -l $shown ($lines lines)"
    printf '%s\n' "$warnings" | sed 's/^/      /'
    status=1
  else
    echo "ok    man -l $shown ($lines lines)"
  fi
done
exit $status
