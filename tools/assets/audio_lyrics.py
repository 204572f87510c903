#!/usr/bin/python3
"""The ending's lyric lines, taken from the ending song's score.

  audio_lyrics.py write    rewrite assets/lyrics.tsv from assets/music/ending.score
  audio_lyrics.py check    the file agrees with the score and keeps the ending's rules

assets/lyrics.tsv has one line per lyric line: start_ms <TAB> end_ms <TAB> text
(song position in milliseconds; lines starting with '#' are comments). Each
line starts on the first beat of its phrase and ends `lyricgap` before the
phrase's last bar ends, so a line is on screen while it is sung.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import musicgen  # noqa: E402

SCORE = os.path.join(ROOT, "assets", "music", "ending.score")
LYRICS = os.path.join(ROOT, "assets", "lyrics.tsv")

COUNT = 44
FIRST_MS, LAST_MS = 27468, 331667        # every line lies within these song positions
SHOWN_MS = (2500, 12000)                  # each line is shown this long
GAP_MS = (300, 55000)                     # between one line's end and the next one's start
MAX_CHARS = 69
SONG_MIN_S = 332.388                      # the song must outlast the closing fade's start


def from_score():
    s = musicgen.Score(SCORE)
    return [(int(round(a * 1000)), int(round(b * 1000)), t) for a, b, t in s.lyric_lines()]


def render_tsv(lines):
    out = ["# Lyric lines of the ending song (track 7): start_ms, end_ms, text.",
           "# Written by tools/assets/audio_lyrics.py from assets/music/ending.score; edit the score."]
    out += [f"{a}\t{b}\t{t}" for a, b, t in lines]
    return "\n".join(out) + "\n"


def read_tsv(path=LYRICS):
    lines = []
    with open(path, encoding="ascii") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw or raw.startswith("#"):
                continue
            a, b, t = raw.split("\t")
            lines.append((int(a), int(b), t))
    return lines


def rule_errors(lines):
    errs = []
    if len(lines) != COUNT:
        errs.append(f"{len(lines)} lines, the ending has {COUNT}")
    for i, (a, b, t) in enumerate(lines, 1):
        if not t.strip() or len(t) > MAX_CHARS or not t.isascii():
            errs.append(f"line {i}: text must be 1..{MAX_CHARS} ASCII characters")
        if a < FIRST_MS or b > LAST_MS:
            errs.append(f"line {i}: {a}..{b} ms outside {FIRST_MS}..{LAST_MS}")
        if not SHOWN_MS[0] <= b - a <= SHOWN_MS[1]:
            errs.append(f"line {i}: shown {b - a} ms, must be {SHOWN_MS[0]}..{SHOWN_MS[1]}")
        if i > 1:
            gap = a - lines[i - 2][1]
            if not GAP_MS[0] <= gap <= GAP_MS[1]:
                errs.append(f"line {i}: gap {gap} ms after the previous line, must be {GAP_MS[0]}..{GAP_MS[1]}")
    return errs


def check():
    errs = rule_errors(read_tsv())
    if read_tsv() != from_score():
        errs.append("assets/lyrics.tsv differs from the score's words lines: run audio_lyrics.py write")
    if musicgen.Score(SCORE).length_s() < SONG_MIN_S:
        errs.append(f"the ending song is shorter than {SONG_MIN_S} s")
    return errs


def main(argv):
    if argv == ["write"]:
        lines = from_score()
        errs = rule_errors(lines)
        if errs:
            print("\n".join(errs), file=sys.stderr)
            return 1
        with open(LYRICS, "w", encoding="ascii", newline="\n") as f:
            f.write(render_tsv(lines))
        print(f"{LYRICS}: {len(lines)} lines, {lines[0][0]}..{lines[-1][1]} ms")
        return 0
    if argv == ["check"]:
        errs = check()
        print("\n".join(errs) if errs else "lyrics agree with the score and keep the ending's rules")
        return 1 if errs else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
