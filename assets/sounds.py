"""Placeholder sound effects 0..71: one synth recipe per number.

Each entry is (recipe, parameters); recipes live in tools/assets/synth.py.
Every sound is normalised to a peak of 0.8 unless its parameters give
`level` (0..1); the game sets loudness per use through its volume factors.
Pitch 1000 in the game plays a sample as recorded, so the pitches below are
what the player hears at 1000.  A designed sound replaces a placeholder by
putting assets/sounds/sound<N>.wav in place (the manifest then says final).
"""

from synth import (beeps, blip, buzz, chime, clink, explosion, fanfare, hum, jingle, machine, mix, rattle,
                   shatter, silence_tick, speech, then, thud, voice, whoosh, zap)

SOUNDS = {
    0: (buzz, dict(f=95, dur=0.10, harmonics=12)),                      # propeller thrust, retriggered every 80 ms
    1: (blip, dict(f=660, to=1320, dur=0.12, wave="tri")),              # activation blip
    2: (blip, dict(f=1000, dur=0.035, wave="square", tau=0.012)),       # neutral UI click
    3: (silence_tick, dict(level=0.1)),                                 # not used
    4: (blip, dict(f=1800, dur=0.05, wave="tri", tau=0.015)),           # time-dial tick
    5: (thud, dict(f=140, dur=0.16)),                                   # thud / landing
    6: (blip, dict(f=420, dur=0.04, wave="square", tau=0.01)),          # footstep / motor tick
    7: (lambda: mix(whoosh(1.8, 150, 4000, True, seed=70), 0.5 * zap(400, 2400, 1.8)), {}),  # time-warp whoosh
    8: (lambda: mix(whoosh(0.9, 4000, 300, False, seed=80), 0.4 * blip(900, 0.9, to=200, wave="tri")), {}),
    9: (lambda: mix(whoosh(1.1, 300, 4000, True, seed=90), 0.4 * chime((0, 7, 12, 19), 0.12, 0.6)), {}),
    10: (zap, dict(f0=2400, f1=180, dur=0.40)),                         # energetic zap
    11: (explosion, dict(dur=1.2)),                                     # the main blast
    12: (lambda: then(zap(3000, 100, 0.25, seed=12), jingle([(3, 1), (2, 1), (-6, 3)], 0.12, "saw", -12)), {}),
    13: (voice, dict(f=220, dur=0.07, formant=1000)),                   # voice blip, left panel
    14: (whoosh, dict(dur=0.45, lo=400, hi=5000, rising=True, seed=14)),
    15: (blip, dict(f=900, to=300, dur=0.22, wave="tri")),              # portrait out
    16: (blip, dict(f=300, to=900, dur=0.22, wave="tri")),              # portrait in
    17: (blip, dict(f=1400, dur=0.12, wave="square")),                  # beep
    18: (lambda: then(blip(500, 0.25, to=120, wave="saw"), buzz(60, 0.2, grit=0.4)), {}),  # energy empty
    19: (chime, dict(notes=(0, 7, 12), step=0.08, ring=0.9)),           # chime / stinger
    20: (whoosh, dict(dur=0.6, lo=200, hi=2500, rising=False, seed=20)),
    21: (voice, dict(f=140, dur=0.07, formant=700)),                    # voice blip
    22: (machine, dict(dur=0.45, f0=60, f1=130)),                       # door mechanism start
    23: (thud, dict(f=220, dur=0.12, click=0.8)),                       # door fully open
    24: (lambda: mix(thud(90, 0.3, click=1.0), 0.3 * clink(900, 0.2)), {}),  # door slam
    25: (zap, dict(f0=1500, f1=400, dur=0.15)),                         # turret shot
    26: (machine, dict(dur=0.5, f0=60, f1=160)),                        # machine start
    27: (machine, dict(dur=0.5, f0=160, f1=55)),                        # machine stop
    28: (blip, dict(f=700, dur=0.05, wave="square", tau=0.015)),        # impact / UI tick
    29: (thud, dict(f=75, dur=0.35, click=0.6)),                        # heavy thump
    30: (blip, dict(f=1200, dur=0.09, wave="sine")),                    # sensor-beam tone, voice blip
    31: (lambda: mix(whoosh(0.3, 2000, 300, False, seed=31), 0.6 * thud(160, 0.2)), {}),  # drop / re-form
    32: (blip, dict(f=900, to=90, dur=0.8, wave="tri")),                # fall out of the room
    33: (hum, dict(f=70, dur=0.22)),                                    # gamma-wave hum
    34: (silence_tick, dict(level=0.1)),                                # not used
    35: (chime, dict(notes=(0, 4, 7, 12), step=0.07, ring=0.7)),        # checkpoint / success chime
    36: (speech, dict(pattern=(0, 0, 3, -2), f=150)),                   # "one minute"
    37: (speech, dict(pattern=(2, 2, 3, 0, -2), f=150)),                # "two minutes"
    38: (speech, dict(pattern=(0, 2, 0, 3, -3), f=150)),                # "thirty seconds"
    39: (speech, dict(pattern=(5, 0, 3, -2, -5), f=150)),               # "T minus zero"
    40: (blip, dict(f=880, to=600, dur=0.15, wave="square")),           # energy low
    41: (beeps, dict(f=1300, dur=0.1, count=2, gap=0.08)),              # warning beep
    42: (blip, dict(f=1000, dur=0.05, wave="tri", tau=0.02)),           # toggle blip
    43: (voice, dict(f=300, dur=0.06, formant=1400)),                   # voice blip
    44: (lambda: mix(*[0.7 * zap(3500, 200, 0.5, seed=s) for s in range(3)], explosion(0.9, 45, seed=44)), {}),
    45: (speech, dict(pattern=(0, 3, 0, -4), f=180)),                   # "no arrival left"
    46: (lambda: mix(thud(110, 0.3), 0.5 * blip(300, 0.4, to=900, wave="saw")), {}),  # canister heats up
    47: (lambda: mix(blip(200, 0.7, to=1600, wave="saw") * 0.5, whoosh(0.7, 300, 5000, True, seed=47)), {}),
    48: (lambda: mix(blip(1600, 0.7, to=200, wave="saw") * 0.5, whoosh(0.7, 5000, 300, False, seed=48)), {}),
    49: (rattle, dict(dur=0.35, rate=28, f=110)),                       # refusal buzz
    50: (clink, dict(f=3200, dur=0.15)),                                # glass clink
    51: (silence_tick, dict(level=0.1)),                                # not used
    52: (shatter, dict(dur=0.6)),                                       # glass shatter
    53: (chime, dict(notes=(12, 7, 12, 19), step=0.08, ring=0.8)),      # checkpoint loaded
    54: (lambda: then(voice(500, 0.05, 2200, 1.4), voice(650, 0.06, 2500, 1.3), gap=0.02), {}),  # Milp chirp
    55: (jingle, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2), (7, 1), (12, 4)], beat=0.11, wave="tri", root=3)),
    56: (speech, dict(pattern=(3, 0, -2, 0), f=165)),                   # "five seconds"
    57: (blip, dict(f=500, to=900, dur=0.12, wave="tri")),              # rising whine / typing
    58: (blip, dict(f=660, dur=0.25, wave="tri")),                      # memory-game tone
    59: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 2)])),
    60: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2)])),
    61: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (9, 1), (12, 2)])),
    62: (fanfare, dict(notes=[(0, 1), (7, 1), (4, 1), (12, 1), (7, 1), (16, 2)])),
    63: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 1), (7, 1), (12, 1), (16, 3)])),
    64: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 1), (16, 1), (12, 1), (16, 1), (19, 3)])),
    65: (fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2), (11, 1), (12, 1), (14, 1), (16, 2),
                              (14, 1), (16, 1), (19, 1), (24, 4)])),
    66: (lambda: then(voice(110, 0.06, 600, 0.8), voice(90, 0.08, 500, 0.8), gap=0.01), {}),  # polybox noise
    67: (lambda: mix(whoosh(1.4, 5000, 200, False, seed=67), 0.5 * blip(1200, 1.4, to=80, wave="tri")), {}),
    68: (machine, dict(dur=0.9, f0=50, f1=220)),                        # pod starts running
    69: (lambda: mix(explosion(2.0, 40, seed=69) * 0.6, whoosh(2.0, 100, 3000, True, seed=690)), {}),
    70: (blip, dict(f=1760, to=2640, dur=0.09, wave="sine")),           # Tick pick-up
    71: (chime, dict(notes=(0, 4, 7, 12, 16, 19, 24), step=0.07, ring=0.8)),  # all Ticks collected
}
