#!/bin/sh
# Redraws the room pictures of docs/rooms: each designed room whole, from
# the level archive, with the paths its proof tape takes, scaled down to at
# most 1400 pixels wide. Run after changing a room or its tape.
# Usage: tools/render_rooms.sh [BUILD_DIR]   (default: build)
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$build"
for tape in "$src"/levels/solutions/L*.tape; do
    n=$(basename "$tape" .tape | tr -d L)
    # the picture keeps its name; a new room gets "L<n>.png"
    out=$(ls "$src"/docs/rooms/L"$n"-*.png 2>/dev/null | head -n 1)
    out=${out:-$src/docs/rooms/L$n.png}
    ./skelvane-tool render --episode "$n" --data . --tape "$tape" --out "$tmp/L$n.png"
    convert "$tmp/L$n.png" -resize '1400x1400>' -strip -colors 256 "$out"
    echo "$out"
done
