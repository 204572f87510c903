#!/bin/sh
# Redraws docs/art: a contact sheet per place (Sector B, Sector A, the
# challenge wing), one for the machines, one for the portraits and one for
# the front end, and one whole room per place (the Mutual Exclusion room
# drawn in each place's theme), so the look can be judged at a glance.
# Usage: tools/art_docs.sh [BUILD_DIR]   (default: build; needs the archives)
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
out="$src/docs/art"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

sheet() {  # name, cell size, columns, image numbers...
    name=$1 cell=$2 cols=$3
    shift 3
    /usr/bin/python3 "$src/tools/assets/build_archives.py" sheet --dir "$tmp/$name" --cell "$cell" --cols "$cols" "$@" >/dev/null
    convert "$tmp/$name/sheet-dark-01.png" -strip -colors 256 "$out/$name.png"
    echo "$out/$name.png"
}

theme_numbers() {  # wall block, first piece, first picture, booth, shaft, overlay, background
    echo "$7 $1 $(seq -s ' ' "$2" $(($2 + 17))) $3 $(($3 + 1)) $4 $(($4 + 1)) $5 $(($5 + 1)) $(($5 + 2)) $6"
}

sheet sheet-sector-b 260x270 8 $(theme_numbers 224 202 220 222 181 314 180)
sheet sheet-sector-a 260x270 8 $(theme_numbers 308 286 304 306 309 315 312)
sheet sheet-challenge-wing 260x270 8 $(theme_numbers 408 386 404 406 409 412 384) 385
sheet sheet-machines 230x230 8 61 62 63 167 168 169 170 251 252 178 179 325 284 333 332 331 330 329 328 327 \
    341 342 343 344 345 346 347 348 349 358 359 360 364 365 375 361 362 363 367 368 369 370 371 \
    234 250 235 237 236 244 248 413 420
sheet sheet-portraits 240x280 7 140 141 148 149 150 151 152 155 156 225 226 245 246 247 356 376 377 418 436 437 438
sheet sheet-front-end 260x300 6 414 415 416 282 340 350 351 352 353 354 355 255 277 281 378 379 421 31 46

cd "$build"
# One tick in: walls are built with Sector C's block as the picture to draw
# and take their place's own on the first frame, as they do in play.
for pair in 6:sector-c 11:sector-b 21:sector-a 31:challenge-wing; do
    episode=${pair%%:*} name=${pair#*:}
    ./skelvane-tool render --level "$src/levels/L6.txt" --episode "$episode" --data . --tick 1 --out "$tmp/$name.png" >/dev/null
    convert "$tmp/$name.png" -resize '1400x1400>' -strip -colors 256 "$out/room-$name.png"
    echo "$out/room-$name.png"
done
