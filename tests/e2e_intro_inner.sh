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

# ESC starts the fade-out at once: the game ends well before the splash
# would have ended by itself (about six seconds).
win=$(xdotool search --name skelvane 2>/dev/null | head -n 1 || true)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null || true
start=$SECONDS
# Held like a finger would: the splash looks at the key once a frame.
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
# The intro leads into episode 1; a second ESC, once its curtain is open,
# leaves the episode and the program ends. Had the first ESC not shortened
# the splash, this one would land on the splash and the episode would run on.
sleep 3
kill -0 $pid 2>/dev/null || { echo "game ended instead of starting episode 1"; exit 1; }
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
wait $pid
code=$?
took=$((SECONDS - start))
echo "exit code $code, ended ${took}s after the first ESC, $shots screenshots"
[ $code -eq 0 ] || exit 1
[ $took -le 6 ] || { echo "ESC did not shorten the splash or leave the episode"; exit 1; }
# A first start writes the records file beside the game: defaults, 2004 bytes.
"$E2E_BUILD/skelvane-tool" records levels.dat | grep -q '"integrity":"valid"' ||
  { echo "no valid levels.dat after a first start"; exit 1; }
