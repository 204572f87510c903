"""The game's 23 fonts: face, preferred pixel size and the limits each must keep.

Sizes are lowered automatically until every limit holds (tools/assets/fontgen.py).
Heights are Allegro text heights: the ink box of the whole ASCII set.
Dialog fonts stay well below their line spacing; the game draws their shadows.
"""

from fontgen import Font

FONTS = {
    # HUD countdown "00:00" at x 907 and "T MINUS 0" at 882 (screen edge 1004),
    # Ticks count, timepad target readout above the pad
    0: Font("DejaVuSans-Bold", 18, height=22, fits=[("00:00", 95), ("T MINUS 0", 120)]),
    # '~' dialog lines, spacing 40; Ticks percentage
    1: Font("DejaVuSansMono", 18, height=30),
    # '%' dialog lines, spacing 24, typed every frame
    2: Font("DejaVuSansMono", 15, height=20),
    # HUD frame clock from x 866 in the clock panel; end-sequence total time
    3: Font("DejaVuSans-Bold", 26, height=34, fits=[("00:00", 132), ("100 / 100 (100.0%)", 300)]),
    # episode name on the title card, end-sequence labels, death headline, credits lines
    4: Font("DejaVuSans-Bold", 22, height=30, fits=[("Skelvane Paradoxes:", 300)]),
    # title card, pause labels, menu entries and settings rows (35 apart, 100x100 scratch);
    # the longest settings entry must end before the values at x 360
    5: Font("DejaVuSans", 24, height=31,
            fits=[("Settings", 96), ("Hardware accelerated paradox pipelining", 356),
                  ("When replaying finished episodes", 286), ("Calculating Paradoxes...", 330)]),
    # end-sequence title, paradox count, "Gameplay Keys"
    6: Font("DejaVuSans-Bold", 36, height=48, fits=[("Challenge Complete", 520)]),
    # room labels, key hints (rows 19 apart), death messages right-aligned at 1004
    7: Font("DejaVuSans", 14, height=18,
            fits=[("You were crushed by a door that a past instance of yourself had closed on you.", 980),
                  ("[R] Load Checkpoint", 200)]),
    # replay instance numbers (<96 in a 100x100 scratch), time captions (<648), '#' lines, tagline
    8: Font("DejaVuSans-Bold", 24, height=32,
            fits=[("1 MINUTE AND 30 SECONDS EARLIER", 640), ("LATER... MUCH, MUCH LATER...", 640), ("100", 90)]),
    # end-sequence badges, rows 23 apart
    9: Font("DejaVuSans-Bold", 18, height=22, fits=[("New Record!", 140)]),
    # '@', ':' and '|' dialog lines; memory-game score digits (<=29 high)
    10: Font("DejaVuSerif", 19, height=27, fits=[("9999", 96)]),
    # unmarked dialog lines, spacing 40
    11: Font("DejaVuSans", 19, height=30),
    # time-bomb seconds, centred on the bomb's face
    12: Font("DejaVuSans-Bold", 13, height=16, fits=[("88", 30)]),
    # "CHRONO-FRAGGED!" caption
    13: Font("DejaVuSans-Bold", 52, height=64, fits=[("CHRONO-FRAGGED!", 640)]),
    # '{' dialog lines, spacing 66 (only three fit on screen); credits names
    14: Font("DejaVuSerif-Bold", 34, height=56),
    # '^' dialog lines, spacing 40; credits headings
    15: Font("DejaVuSans-Bold", 22, height=32),
    # '}' dialog lines, spacing 28
    16: Font("DejaVuSansMono-Bold", 17, height=24),
    # loading screen at (900,720), muon and best panels, pause tip, score popup
    17: Font("DejaVuSans", 13, height=20,
             fits=[("00:00.00", 60), ("New Record!", 98), ("Loading... (100%)", 122), ("Muon Levels", 98)]),
    # not used by the program: a spare medium text font
    18: Font("DejaVuSans", 16, height=22),
    # statistics rows 13 apart, speed banner, records address at y 753, version
    19: Font("DejaVuSans", 11, height=13, fits=[("Ludicrous speed", 148)]),
    # not used by the program: a spare small monospaced font
    20: Font("DejaVuSansMono", 12, height=16),
    # title letters of "SKELVANE", each drawn alone in a 210x210 scratch with a 10-px shadow;
    # the title screen places them 95, 55, 85, 75, 72, 75 and 75 px apart
    21: Font("DejaVuSans-Bold", 90, glyph=(200, 200), fits=[("K", 70), ("A", 75), ("N", 78)]),
    # '$' and '_' dialog lines, spacing 40
    22: Font("DejaVuSerif", 20, height=30),
}
