#!/usr/bin/env bash
# The real game in a real (virtual) X display: start-up shows the loading
# screen, then the intro splash; ESC shortens the splash and the title
# follows; the settings change the music volume; Play leads through the
# episode selection into episode 1 and ESC back out to the title; Exit
# ends the process cleanly and the records file keeps the setting. Usage: e2e_intro.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build/skelvane.dat" "$build/skelvane2.dat" "$work/"
# The splash as the archive holds it, to compare the screen with.
(cd "$work" && dat "$build/skelvane.dat" -e IMAGE335_BMP -o splash.bmp >/dev/null)
export E2E_WORK=$work E2E_BUILD=$build
timeout 120 xvfb-run -a -s "-screen 0 1024x768x16" bash "$here/e2e_intro_inner.sh"
