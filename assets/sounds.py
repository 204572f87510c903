"""Sound effects 0..71: one synthesiser recipe per number (tools/assets/synth.py).

Each entry is (recipe, parameters).  Every sound is normalised to a peak of 0.8
unless its parameters give `level` (0..1); the game sets loudness per use
through its volume factors.  Pitch 1000 in the game plays a sample as recorded,
so the pitches below are what the player hears at 1000; most are played from
500 to 2500, so each is designed to stay pleasant an octave down and sharp an
octave up.  Sounds the game retriggers every few frames (0, 4, 6, 33 and the
speaker voices) are short; the voices 13, 21, 30, 43, 54, 66, 70 differ in
pitch, resonance, wave and glide so speakers are told apart by ear.
A ready-made sound still replaces one via assets/supplied/sound<N>.wav.
"""

from synth import (announce, beeps, blast, blip, brass_fanfare, chime, chirp_voice, clink, explosion, jingle,
                   hum, machine, mix, propeller, rattle, room, shatter, silence_tick, then, thud, tick, warp,
                   whoosh, zap)

# The station computer's lines (36-39, 45, 56).
SAY = {36: "One minute.", 37: "Two minutes.", 38: "Thirty seconds.", 39: "Time's up.",
       45: "No arrival left.", 56: "Five seconds."}

SOUNDS = {
    # propeller: 95 Hz rotor buzz chopped at 38 Hz, 110 ms (retriggered every 80 ms; pitch follows the climb)
    0: (propeller, dict(f=95, dur=0.11, level=0.6)),   # continuous while flying: a little softer
    # activation: a rising triangle slide with a bright ping on top
    1: (lambda: mix(blip(660, 0.14, to=1320, wave="tri"), 0.35 * chime((12,), 0.1, 0.25, root=12)), {}),
    # neutral UI click: a soft two-partial tick (works from 500 to 1300)
    2: (tick, dict(partials=(1300, 2100), dur=0.045, tau=0.007, click=0.25)),
    3: (silence_tick, dict(level=0.1)),                                 # not used
    # time-dial tick: a clock tick, dry and woody, 60 ms
    4: (tick, dict(partials=(1750, 2950, 4400), dur=0.06, tau=0.006, click=0.6)),
    # landing thud: a falling sine body and a dull click (also a UI bump)
    5: (thud, dict(f=140, dur=0.16)),
    # footstep / motor tick: a short metallic tap, 40 ms
    6: (tick, dict(partials=(420, 1650, 3100), dur=0.04, tau=0.006, click=0.8, seed=6, level=0.65)),
    # time warp: swirling detuned tones and air rising for 1.4 s, then snapped back into a low boom
    7: (warp, dict(dur=1.8)),
    # dematerialise: falling air and a sinking tone
    8: (lambda: mix(whoosh(0.9, 4000, 300, False, seed=80), 0.4 * blip(900, 0.9, to=200, wave="tri")), {}),
    # materialise: rising air with a chime forming in it
    9: (lambda: mix(whoosh(1.1, 300, 4000, True, seed=90), 0.4 * chime((0, 7, 12, 19), 0.12, 0.6)), {}),
    # energetic zap: a saw diving 2400 -> 180 Hz with crackle
    10: (zap, dict(f0=2400, f1=180, dur=0.40)),
    # the main blast: bright-to-dark noise, a low boom and debris crackles, 1.3 s
    11: (blast, dict(dur=1.3)),
    # chrono-frag sting: a zap then a sour falling saw figure
    12: (lambda: then(zap(3000, 100, 0.25, seed=12), jingle([(3, 1), (2, 1), (-6, 3)], 0.12, "saw", -12)), {}),
    # voice, left panel: a mid, bright chirp (saw through 900/2300 Hz, gliding up)
    13: (chirp_voice, dict(f=230, dur=0.075, formants=((900, 1.0), (2300, 0.45)), wave="saw", glide=1.15)),
    # whoosh / teleport
    14: (whoosh, dict(dur=0.45, lo=400, hi=5000, rising=True, seed=14)),
    15: (blip, dict(f=900, to=300, dur=0.22, wave="tri")),              # portrait out
    16: (blip, dict(f=300, to=900, dur=0.22, wave="tri")),              # portrait in
    # beep: a clean 1400 Hz tone with a soft edge
    17: (blip, dict(f=1400, dur=0.12, wave="tri")),
    # propeller energy empty: a sagging whine and a dying buzz
    18: (lambda: then(blip(500, 0.25, to=120, wave="saw"), propeller(70, 0.25, chop=20)), {}),
    # chime / stinger: bell arpeggio root-fifth-octave
    19: (chime, dict(notes=(0, 7, 12), step=0.08, ring=0.9)),
    # curtain sweep: falling air
    20: (whoosh, dict(dur=0.6, lo=200, hi=2500, rising=False, seed=20)),
    # voice: low and gruff (saw at 140 Hz through 700/1250 Hz, a growl, gliding down)
    21: (chirp_voice, dict(f=140, dur=0.085, formants=((700, 1.0), (1250, 0.6)), wave="saw", glide=0.9,
                           growl=0.5)),
    22: (machine, dict(dur=0.45, f0=60, f1=130)),                       # door mechanism start
    23: (thud, dict(f=220, dur=0.12, click=0.8)),                       # door fully open
    24: (lambda: mix(thud(90, 0.3, click=1.0), 0.3 * clink(900, 0.2)), {}),  # door slam
    25: (zap, dict(f0=1500, f1=400, dur=0.15)),                         # turret shot
    26: (machine, dict(dur=0.5, f0=60, f1=160)),                        # machine start
    27: (machine, dict(dur=0.5, f0=160, f1=55)),                        # machine stop
    # impact / UI tick: 50 ms, fine from 500 to 2500
    28: (tick, dict(partials=(700, 1900), dur=0.05, tau=0.01, click=0.5, seed=28)),
    29: (thud, dict(f=75, dur=0.35, click=0.6)),                        # heavy thump
    # sensor-beam tone, also a voice: a pure 1200 Hz sine with a quick wobble
    30: (chirp_voice, dict(f=1200, dur=0.09, formants=((1200, 1.0),), wave="sine", glide=1.03)),
    31: (lambda: mix(whoosh(0.3, 2000, 300, False, seed=31), 0.6 * thud(160, 0.2)), {}),  # drop / re-form
    32: (blip, dict(f=900, to=90, dur=0.8, wave="tri")),                # fall out of the room
    # gamma-wave hum: 70 Hz with a slow wobble, 220 ms (retriggered every 200 ms)
    33: (hum, dict(f=70, dur=0.22, level=0.65)),
    34: (silence_tick, dict(level=0.1)),                                # not used
    # checkpoint / success chime: a major bell arpeggio ringing out in a small room
    35: (lambda: room(chime((0, 4, 7, 12), 0.07, 1.0), 0.5, 0.25), {}),
    36: (announce, dict(text=SAY[36], seed=36)),
    37: (announce, dict(text=SAY[37], seed=37)),
    38: (announce, dict(text=SAY[38], seed=38)),
    39: (announce, dict(text=SAY[39], seed=39)),
    40: (blip, dict(f=880, to=600, dur=0.15, wave="square")),           # energy low
    # warning beep: two square beeps, 0.3 s
    41: (beeps, dict(f=1300, dur=0.1, count=2, gap=0.08)),
    42: (blip, dict(f=1000, dur=0.05, wave="tri", tau=0.02)),           # toggle blip
    # voice: high and nasal (triangle at 330 Hz through 1800/3000 Hz, a quick rise)
    43: (chirp_voice, dict(f=330, dur=0.065, formants=((1800, 1.0), (3000, 0.5)), wave="tri", glide=1.3)),
    # lightning volley: three crackling zaps over a thunder rumble
    44: (lambda: mix(*[0.7 * zap(3500, 200, 0.5, seed=s) for s in range(3)], 0.8 * blast(0.9, 45, 10, seed=44)),
         {}),
    45: (announce, dict(text=SAY[45], seed=45)),
    46: (lambda: mix(thud(110, 0.3), 0.5 * blip(300, 0.4, to=900, wave="saw")), {}),  # canister heats up
    47: (lambda: mix(blip(200, 0.7, to=1600, wave="saw") * 0.5, whoosh(0.7, 300, 5000, True, seed=47)), {}),
    48: (lambda: mix(blip(1600, 0.7, to=200, wave="saw") * 0.5, whoosh(0.7, 5000, 300, False, seed=48)), {}),
    49: (rattle, dict(dur=0.35, rate=28, f=110)),                       # refusal buzz
    50: (clink, dict(f=3200, dur=0.15)),                                # glass clink
    51: (silence_tick, dict(level=0.1)),                                # not used
    52: (shatter, dict(dur=0.6)),                                       # glass shatter
    # checkpoint loaded: a bell figure falling and rising back
    53: (lambda: room(chime((12, 7, 12, 19), 0.08, 0.8), 0.4, 0.2), {}),
    # Milp chirp, also a voice: two quick bird-like rising chirps
    54: (lambda: then(chirp_voice(520, 0.05, ((2200, 1.0),), "tri", 1.5),
                      chirp_voice(680, 0.06, ((2600, 1.0),), "tri", 1.35), gap=0.02), {}),
    # first Milp rescue: a bright little triangle jingle
    55: (jingle, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2), (7, 1), (12, 4)], beat=0.11, wave="tri", root=3)),
    56: (announce, dict(text=SAY[56], seed=56)),
    57: (blip, dict(f=500, to=900, dur=0.12, wave="tri")),              # rising whine / typing
    58: (blip, dict(f=660, dur=0.25, wave="tri")),                      # memory-game tone
    # memory-game fanfares, growing with the stage reached
    59: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 2)])),
    60: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2)])),
    61: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (9, 1), (12, 2)])),
    62: (brass_fanfare, dict(notes=[(0, 1), (7, 1), (4, 1), (12, 1), (7, 1), (16, 2)])),
    63: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 1), (7, 1), (12, 1), (16, 3)])),
    64: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 1), (16, 1), (12, 1), (16, 1), (19, 3)])),
    65: (brass_fanfare, dict(notes=[(0, 1), (4, 1), (7, 1), (12, 2), (11, 1), (12, 1), (14, 1), (16, 2),
                                    (14, 1), (16, 1), (19, 1), (24, 4)])),
    # polybox noise, also a voice: a hollow two-part "blorp", a deep triangle bubbling through 330 Hz
    66: (lambda: then(chirp_voice(90, 0.06, ((330, 1.0),), "tri", 0.75, 0.9),
                      chirp_voice(70, 0.08, ((280, 1.0),), "tri", 0.8, 0.9), gap=0.01), {}),
    67: (lambda: mix(whoosh(1.4, 5000, 200, False, seed=67), 0.5 * blip(1200, 1.4, to=80, wave="tri")), {}),
    68: (machine, dict(dur=0.9, f0=50, f1=220)),                        # pod starts running
    69: (lambda: mix(blast(2.0, 40, 12, seed=69) * 0.6, whoosh(2.0, 100, 3000, True, seed=690)), {}),
    # Tick pick-up, also a voice: a bright sine flick up a fifth
    70: (blip, dict(f=1760, to=2640, dur=0.09, wave="sine")),
    # all Ticks collected: a long rising bell arpeggio
    71: (lambda: room(chime((0, 4, 7, 12, 16, 19, 24), 0.07, 0.8), 0.5, 0.25), {}),
}
