#!/usr/bin/env bash
# Runs inside xvfb-run: see e2e_intro.sh.
set -euo pipefail
cd "$E2E_WORK"
check=/usr/bin/python3
shots=0
saw_loading=0
"$E2E_BUILD/skelvane" -win &
pid=$!

# Watch the screen until the splash stands at full strength.
deadline=$((SECONDS + 40))
state=waiting
while [ $SECONDS -lt $deadline ]; do
    import -window root shot.png 2>/dev/null || { sleep 0.05; continue; }
    shots=$((shots + 1))
    verdict=$($check "$(dirname "$0")/e2e_screen.py" shot.png splash.bmp)
    case $verdict in
        loading) saw_loading=1 ;;
        splash) state=splash; break ;;
    esac
    kill -0 $pid 2>/dev/null || { echo "game ended before the splash"; exit 1; }
done
[ $state = splash ] || { echo "splash never showed ($shots screenshots)"; kill $pid; exit 1; }
[ $saw_loading = 1 ] || { echo "loading screen never seen ($shots screenshots)"; kill $pid; exit 1; }
cp shot.png "$E2E_BUILD/e2e_splash.png"

# Held like a finger would: the screens look at the keys once a frame
# (40 ms), so a tap shorter than that can be missed.
press() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.2
}

# Waits until the screen classifies as $1 (at most $2 seconds); the shot
# stays in shot.png.
await_screen() {
    local until=$((SECONDS + $2)) verdict=""
    while [ $SECONDS -lt $until ]; do
        if import -window root shot.png 2>/dev/null; then
            shots=$((shots + 1))
            verdict=$($check "$(dirname "$0")/e2e_screen.py" shot.png splash.bmp)
            [ "$verdict" = "$1" ] && return 0
        fi
        kill -0 $pid 2>/dev/null || { echo "game ended while waiting for the $1 screen"; exit 1; }
        sleep 0.1
    done
    echo "the $1 screen never showed (last seen: $verdict)"
    kill $pid
    exit 1
}

# ESC starts the splash's fade-out at once (the splash alone would stand
# about six seconds), and the title follows.
win=$(xdotool search --name skelvane 2>/dev/null | head -n 1 || true)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null || true
start=$SECONDS
press Escape
while [ "$($check "$(dirname "$0")/e2e_screen.py" shot.png splash.bmp)" = splash ]; do
    [ $((SECONDS - start)) -le 3 ] || { echo "ESC did not shorten the splash"; kill $pid; exit 1; }
    import -window root shot.png 2>/dev/null || true
    shots=$((shots + 1))
done
await_screen title 20
cp shot.png "$E2E_BUILD/e2e_title.png"

# Settings: the list replaces the menu; on the music volume (the first
# entry) RIGHT at 100% changes nothing, LEFT lowers it to 90%; ESC closes
# the list and the menu comes back.
press Down
press Return
await_screen settings 10
cp shot.png "$E2E_BUILD/e2e_settings.png"
press Right
press Left
press Escape
await_screen title 10

# Play: the episode selection opens on episode I, the only one open;
# ENTER starts it and the room plays; ESC leaves it for the selection,
# and ESC there leads back to the title.
press Up
press Return
await_screen selection 10
cp shot.png "$E2E_BUILD/e2e_selection.png"
press Return
await_screen play 20
cp shot.png "$E2E_BUILD/e2e_play.png"
press Escape
await_screen selection 15
press Escape
await_screen title 10

# ESC only moves the highlight to Exit; ENTER then leaves, and the game
# ends once the title has faded out.
press Escape
press Return
wait $pid
code=$?
echo "exit code $code, $shots screenshots"
[ $code -eq 0 ] || exit 1
# The settings are kept in the records file beside the game.
shown=$("$E2E_BUILD/skelvane-tool" records levels.dat)
echo "$shown" | grep -q '"integrity":"valid"' ||
  { echo "no valid levels.dat after the game"; exit 1; }
echo "$shown" | grep -q '"music_volume":9' ||
  { echo "the music volume set in the settings was not saved: $shown"; exit 1; }
