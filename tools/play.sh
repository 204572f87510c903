#!/usr/bin/env bash
# Builds everything and starts the game in a window from build/, where the
# archives live. Extra arguments are passed on (give none for full screen
# by running build/skelvane yourself).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
cd build
exec ./skelvane -win
