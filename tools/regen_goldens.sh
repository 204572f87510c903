#!/bin/sh
# Rewrites the golden pictures of tests/golden after a deliberate change of
# the art or the view: the same room, tape and ticks as the Golden test.
# Usage: tools/regen_goldens.sh [BUILD_DIR]   (default: build)
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
ticks=$(head -n 1 "$src/tests/golden/shots.txt")
cd "$build"
./skelvane-tool run --level "$src/tests/data/golden_room.txt" --tape "$src/tests/data/golden.tape" \
    --shots "$ticks" --shot-dir "$src/tests/golden" > /dev/null
echo "golden pictures for ticks $ticks written to $src/tests/golden"
