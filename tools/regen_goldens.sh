#!/bin/sh
# Rewrites the golden pictures of tests/golden after a deliberate change of
# the art or the view: the same rooms, tapes and ticks as the Golden tests.
# Usage: tools/regen_goldens.sh [BUILD_DIR]   (default: build)
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
cd "$build"
# regen ROOM TAPE GOLDEN_DIR
regen() {
    ticks=$(head -n 1 "$src/$3/shots.txt")
    ./skelvane-tool run --level "$src/$1" --tape "$src/$2" --shots "$ticks" --shot-dir "$src/$3" > /dev/null
    echo "golden pictures for ticks $ticks written to $src/$3"
}
regen tests/data/golden_room.txt tests/data/golden.tape tests/golden
regen tests/data/machines_room_lifts.txt tests/data/machines_lifts.tape tests/golden/machines_lifts
regen tests/data/machines_room.txt tests/data/machines.tape tests/golden/machines
