#!/bin/sh
# Starts the program offscreen with only the fonts that FONTCONFIG_FILE lists
# and checks what it says: with EXPECT=warning, one line on standard error
# naming the packages that bring a Japanese font; with EXPECT=silence, nothing.
# Either way the window opens and the program keeps running until stopped.
# Usage: no-japanese-font-test.sh PROGRAM warning|silence
set -u
program=$1
expect=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
[ -f "${FONTCONFIG_FILE:-}" ] || { echo "FONTCONFIG_FILE names no file: ${FONTCONFIG_FILE:-}"; exit 1; }

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" timeout 5 "$program" >"$work/out" 2>"$work/err"
status=$?
failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ "$status" -eq 124 ] || fail "the program ended by itself, exit status $status"
[ -s "$work/out" ] && fail "the program wrote to standard output: $(cat "$work/out")"
case $expect in
  warning)
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on standard error"
    grep -q 'fonts-ipafont-gothic' "$work/err" && grep -q 'fonts-noto-cjk' "$work/err" ||
      fail "the line names not both font packages"
    ;;
  silence)
    [ -s "$work/err" ] && fail "the program wrote to standard error"
    ;;
  *) fail "unknown expectation $expect" ;;
esac
echo "standard error:"
cat "$work/err"
exit $failed
