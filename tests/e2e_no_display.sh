#!/usr/bin/env bash
# Without an X display the library cannot start: the game must end with its
# fixed text on stderr and exit code 1, never crash or hang.
# Usage: e2e_no_display.sh SKELVANE
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u DISPLAY timeout 20 "$1" -win 2>err.txt >/dev/null
code=$?
[ $code -eq 1 ] || { echo "exit code $code, not 1"; exit 1; }
grep -qx "Fatal initialization error 3012" err.txt || { echo "stderr was:"; cat err.txt; exit 1; }
echo "ok: exit code 1, \"$(head -n 1 err.txt)\""
