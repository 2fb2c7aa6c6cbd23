#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt, and checks the
# installed program: its folder holds KOVA.txt, it starts offscreen and keeps
# running without printing anything, and kova-check passes the installed roster.
# When Xvfb is present it also opens the installed program on a virtual screen
# and saves a picture of its window to build-package/installed.png.
#
# This changes the machine (it installs the package); it is not part of make test.
# Usage: scripts/install-package-test.sh        (JOBS=n to set the build jobs)
set -euo pipefail

cd "$(dirname "$0")/.."
pkg_build=build-package
app_dir=/usr/lib/stompfield-rivetkeeper
failures=0

step() { printf '\n== %s\n' "$*"; }
pass() { printf 'ok    %s\n' "$*"; }
fail() { printf 'FAIL  %s\n' "$*"; failures=$((failures + 1)); }

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

step "Building the package"
make package PKG_BUILD="$pkg_build" JOBS="${JOBS:-4}"
debs=("$pkg_build"/stompfield-rivetkeeper_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was built in $pkg_build/"; exit 1; }
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Package Version Depends Recommends

step "Installing it with apt"
# --reinstall: a rebuilt package of the same version replaces the installed one.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --reinstall "./$deb"
dpkg-query -W -f='installed: ${Package} ${Version} ${Status}\n' stompfield-rivetkeeper

step "Checking the installed files"
for f in "$app_dir/stompfield-rivetkeeper" "$app_dir/kova-check" \
         /usr/bin/stompfield-rivetkeeper /usr/bin/kova-check; do
  if [ -x "$f" ]; then pass "$f"; else fail "$f is missing or not executable"; fi
done
if [ -s "$app_dir/KOVA.txt" ]; then
  pass "$app_dir/KOVA.txt ($(wc -l <"$app_dir/KOVA.txt") lines) beside the program"
else
  fail "$app_dir/KOVA.txt is missing or empty"
fi
for f in /usr/share/applications/stompfield-rivetkeeper.desktop \
         /usr/share/icons/hicolor/scalable/apps/stompfield-rivetkeeper.svg; do
  if [ -s "$f" ]; then pass "$f"; else fail "$f is missing"; fi
done
if command -v desktop-file-validate >/dev/null; then
  if desktop-file-validate /usr/share/applications/stompfield-rivetkeeper.desktop; then
    pass "desktop entry validates"
  else
    fail "desktop entry does not validate"
  fi
fi
missing_libs=$(ldd "$app_dir/stompfield-rivetkeeper" | grep 'not found' || true)
if [ -z "$missing_libs" ]; then pass "every shared library of the program resolves"
else fail "unresolved libraries: $missing_libs"; fi
if fc-list :lang=ja family | grep -q .; then
  pass "a Japanese font is installed: $(fc-list :lang=ja family | head -n 1)"
else
  fail "no font with Japanese glyphs is installed"
fi

# Qt complains when the runtime folder is missing, as it is for root shells;
# give the program one so that any output it prints is its own.
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT

step "Starting the installed program offscreen for 3 s"
log="$runtime_dir/program.log"
(cd / && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir" \
   exec stompfield-rivetkeeper) >"$log" 2>&1 &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
  pass "still running after 3 s (pid $pid)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
else
  wait "$pid" && rc=0 || rc=$?
  fail "the program ended within 3 s (exit status $rc)"
fi
if [ -s "$log" ]; then
  fail "the program printed:"
  sed 's/^/      /' "$log"
else
  pass "the program printed nothing"
fi

step "Checking the installed roster with kova-check"
if command -v kova-check >/dev/null; then
  if (cd / && kova-check "$app_dir/KOVA.txt"); then
    pass "kova-check $app_dir/KOVA.txt exits 0"
  else
    fail "kova-check found problems in the installed roster"
  fi
else
  fail "kova-check is not installed"
fi

if command -v xvfb-run >/dev/null; then
  step "Opening the installed program on a virtual screen"
  # The record sheet window is over 600 x 600 pixels; the message box of a
  # missing data file, titled the same, is far smaller.
  shot="$pkg_build/installed.png"
  : >"$runtime_dir/windows"
  XDG_RUNTIME_DIR="$runtime_dir" xvfb-run -a -s "-screen 0 1600x1400x24" sh -c '
    stompfield-rivetkeeper & pid=$!
    sleep 3
    if command -v xwininfo >/dev/null; then
      xwininfo -root -tree | grep "\"Stompfield Rivetkeeper Ver.1.04\"" |
        while read -r id rest; do
          xwininfo -id "$id" | grep -q IsViewable || continue
          w=$(xwininfo -id "$id" | sed -n "s/^ *Width: //p")
          h=$(xwininfo -id "$id" | sed -n "s/^ *Height: //p")
          echo "$id $w $h"
        done >"$2"
    fi
    # A picture of the record sheet window alone, else of the whole screen.
    big=$(awk '\''$2 >= 600 && $3 >= 600 { print $1; exit }'\'' "$2")
    if command -v import >/dev/null; then import -window "${big:-root}" "$1"; fi
    kill "$pid"' sh "$shot" "$runtime_dir/windows"
  if ! command -v xwininfo >/dev/null; then
    echo "xwininfo (x11-utils) is not installed: the window is not looked for"
  elif [ -s "$runtime_dir/windows" ]; then
    sed 's/^\([^ ]*\) \([^ ]*\) \(.*\)/window \1: \2 x \3/' "$runtime_dir/windows"
    if awk '$2 >= 600 && $3 >= 600 { found = 1 } END { exit !found }' "$runtime_dir/windows"; then
      pass "the record sheet window opened"
    else fail "no record sheet window opened (a message box instead?)"; fi
  else
    fail "no window titled Stompfield Rivetkeeper Ver.1.04 was shown"
  fi
  if [ -s "$shot" ]; then pass "picture of the screen: $shot"; fi
fi

step "Result"
if [ "$failures" -eq 0 ]; then
  echo "The installed package works."
else
  echo "$failures check(s) failed."
  exit 1
fi
