#!/bin/sh
# e2e_sound.sh tone|music|effect TOOL PROBE DATA_DIR
# Plays through the real sound driver and checks what came out. ALSA's
# default device is pointed at a file (a "file" PCM over a "null" PCM, set
# in a throwaway HOME), skelvane-tool plays under Xvfb (Allegro's ALSA
# driver needs a display to start), and the probe checks the capture is
# not silent and carries the expected frequency.
set -eu
what=$1 tool=$2 probe=$3 data=$4

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "e2e_sound: xvfb-run is missing" >&2
    exit 77
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
capture=$home/capture.wav
cat >"$home/.asoundrc" <<CONF
pcm.!default {
    type file
    slave.pcm "null"
    file "$capture"
    format "wav"
}
CONF

case $what in
tone)  args="--tone 440 --seconds 2"; hz=440 ;;
# Track 6 of the test archive is a 900 Hz tone (300 + 100 x track).
music) args="--music 6 --seconds 2 --data $data"; hz=900 ;;
# Effect 19 of the test archive is a 1200 Hz tone, played by play_effect.
effect) args="--effect 19 --seconds 2 --data $data"; hz=1200 ;;
*) echo "e2e_sound: tone, music or effect" >&2; exit 2 ;;
esac

# ALSA complains on stderr that this machine has no card; only the
# tool's own words matter.
HOME=$home xvfb-run -a "$tool" sound $args 2>"$home/stderr" || {
    grep -v '^ALSA lib' "$home/stderr" >&2
    exit 1
}
test -s "$capture" || { echo "e2e_sound: nothing was captured" >&2; exit 1; }
"$probe" "$capture" "$hz"
