"""Placeholder music tracks 0..8 (tools/assets/musicgen.py renders them, lame encodes).

A composed track replaces a placeholder by putting assets/music/music<N>.mp3
in place (the manifest then says final).  Keys are semitones above A.
"""

from musicgen import Track

TRACKS = {
    # theme-0 episodes 1-10 and 30: calm, curious
    0: Track(key=0, mode="minor", bpm=96, progression=[1, 6, 3, 7, 1, 6, 4, 5],
             layers=["pad", "bass", "arp"], seed=0),
    # results screen and watching a replay: bright
    1: Track(key=3, mode="major", bpm=118, progression=[1, 5, 6, 4, 1, 5, 4, 5],
             layers=["pad", "bass", "arp", "drums"], seed=1),
    # episodes 11-20
    2: Track(key=5, mode="dorian", bpm=108, progression=[1, 4, 1, 7, 1, 4, 6, 5],
             layers=["pad", "bass", "arp"], seed=2),
    # death jingle, played once
    3: Track(key=0, mode="minor", bpm=80, progression=[1, 6], layers=["pad", "lead"], loop=False,
             melody=[(5, 1), (4, 1), (3, 1), (2, 1), (1, 4)], seed=3),
    # episodes 18, 29, and 30 after its checkpoint: tense
    4: Track(key=7, mode="phrygian", bpm=88, progression=[1, 2, 1, 7, 1, 2, 6, 7],
             layers=["pad", "bass", "drums"], seed=4),
    # episodes 21-28
    5: Track(key=9, mode="minor", bpm=104, progression=[1, 7, 6, 7, 1, 4, 6, 5],
             layers=["pad", "bass", "arp"], seed=5),
    # title menu, settings, credits, episode selection
    6: Track(key=10, mode="lydian", bpm=84, progression=[1, 2, 1, 5, 1, 2, 4, 5],
             layers=["pad", "arp"], seed=6),
    # ending song (at least 332.4 s; the ending counts 350 s) and the epilogue's music
    7: Track(key=3, mode="major", bpm=92, progression=[1, 5, 6, 3, 4, 1, 4, 5, 1, 5, 6, 3, 4, 1, 2, 5],
             layers=["pad", "bass", "arp", "lead"], seconds=352,
             melody=[(5, 2), (3, 1), (2, 1), (1, 2), (None, 2), (3, 2), (4, 1), (5, 1), (6, 4),
                     (8, 2), (7, 1), (6, 1), (5, 3), (None, 1), (4, 2), (3, 2), (2, 4)], seed=7),
    # challenges 31-35: driving
    8: Track(key=2, mode="minor", bpm=132, progression=[1, 1, 6, 6, 7, 7, 5, 5],
             layers=["pad", "bass", "arp", "drums"], seed=8),
}
