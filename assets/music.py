"""Music tracks 0..8: each is a score in assets/music/ (a readable text of notes,
chords and patterns, described in tools/assets/musicgen.py), rendered by our own
synthesiser and encoded with lame by the archive build.

A ready-made track still replaces one by putting assets/supplied/music<N>.mp3
in place.
"""

from musicgen import Track

TRACKS = {
    0: Track("sector_c.score"),    # episodes 1-10 and 30: calm curiosity (loops)
    1: Track("results.score"),     # results screen, watching a replay: triumphant (loops)
    2: Track("sector_b.score"),    # episodes 11-20: tension (loops)
    3: Track("death.score"),       # death jingle, played once
    4: Track("override.score"),    # episodes 18, 29, 30 after its checkpoint: the theme driven (loops)
    5: Track("sector_a.score"),    # episodes 21-28: strange and spacious (loops)
    6: Track("title.score"),       # title menu, settings, credits, selection: the identity (loops)
    7: Track("ending.score"),      # the ending song (>= 332.4 s) and the epilogue's music
    8: Track("challenge.score"),   # challenges 31-35: urgent (loops)
}
