#!/usr/bin/python3
"""Music renderer: reads a score (assets/music/*.score), plays it on a few
instrument voices of our own (numpy), adds a simple reverb and hands the
result to lame.

Score format (one statement per line, ' #' or a '#' at the start begins a comment):

  title   free text
  tempo   92                 beats per minute
  beats   4                  beats per bar
  loop    yes|no             yes: the end wraps into the start (seamless loop)
  tail    4                  no-loop tracks: seconds of ring-out after the last bar
  reverb  2.2 0.35           reverb time (s) and overall wet level
  voice   NAME ROLE INSTRUMENT [key=value ...]
          ROLE is melody, pad, bass, arp or drum; options: gain, pan (-1..1),
          rev (reverb send), oct (register of chord tones), at (pad centre, MIDI),
          gate (fraction of a step an arp/bass note sounds)
  form    intro A A B ...    sections in play order
  lyricgap 0.5               seconds a lyric line ends before its phrase's last bar ends

  section NAME [< OTHER]     starts a section (optionally copying OTHER's lines)
                             (chords and melody lines may go on over several lines)
  chords  Am:4 F:2 G:2 ...   chord symbols with their length in beats
  NAME    ...                a line for voice NAME:
            melody: notes 'e5:1 g5:0.5 r:2 ...' (length kept until changed; '|' is a bar line)
            pad:    'on' (each chord held)
            bass/arp: a step pattern repeated every bar: digit = chord tone
                    (0 root, 1 next tone up, ...), 'o' root an octave up,
                    '.' holds, '-' rests
            drum:   a step pattern repeated every bar: X loud, x normal, o soft, '.' nothing
  words   FROM-TO text       a lyric line sung over bars FROM..TO of the section (1-based)

Run as a script (`musicgen.py render SCORE WAV MP3`) it renders and encodes
one track; the archive build starts one such process per track.
"""

import hashlib
import os
import re
import subprocess
import sys
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCORES = os.path.join(ROOT, "assets", "music")

SR = 32000
LAME = ["lame", "--quiet", "--cbr", "-b", "96", "-m", "j", "-q", "2"]
PEAK = 0.79          # master peak before encoding (MP3 overshoot stays well under full scale)

NOTE_PC = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
    "dim": (0, 3, 6), "aug": (0, 4, 8), "5": (0, 7), "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7sus4": (0, 5, 7, 10), "9": (0, 4, 7, 10, 14),
    "mmaj7": (0, 3, 7, 11), "m7b5": (0, 3, 6, 10),
}


class ScoreError(Exception):
    pass


# ------------------------------------------------------------------ score

class Voice:
    def __init__(self, name, role, instrument, opts):
        self.name, self.role, self.instrument = name, role, instrument
        self.gain = float(opts.get("gain", 0.5))
        self.pan = float(opts.get("pan", 0.0))
        self.rev = float(opts.get("rev", 0.3))
        self.oct = int(opts.get("oct", 4))
        self.at = int(opts.get("at", 62))
        self.gate = float(opts.get("gate", 0.9))


class Score:
    def __init__(self, path):
        self.path = path
        self.name = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            self.text = f.read()
        self.title, self.tempo, self.beats, self.loop = "", 100.0, 4, True
        self.tail, self.reverb, self.wet, self.lyricgap = 3.0, 1.6, 0.3, 0.5
        self.voices, self.form, self.sections = {}, [], {}
        self._parse()

    def err(self, lineno, msg):
        raise ScoreError(f"{self.name}:{lineno}: {msg}")

    def _parse(self):
        current = None
        for lineno, raw in enumerate(self.text.splitlines(), 1):
            line = re.sub(r"(^|\s)#.*$", "", raw).strip()   # c#5 is a note, "# ..." a comment
            if not line:
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "title":
                self.title = rest
            elif word == "tempo":
                self.tempo = float(rest)
            elif word == "beats":
                self.beats = int(rest)
            elif word == "loop":
                self.loop = rest == "yes"
            elif word == "tail":
                self.tail = float(rest)
            elif word == "reverb":
                a, b = rest.split()
                self.reverb, self.wet = float(a), float(b)
            elif word == "lyricgap":
                self.lyricgap = float(rest)
            elif word == "voice":
                parts = rest.split()
                if len(parts) < 3:
                    self.err(lineno, "voice NAME ROLE INSTRUMENT [options]")
                opts = dict(p.split("=", 1) for p in parts[3:])
                if parts[1] not in ("melody", "pad", "bass", "arp", "drum"):
                    self.err(lineno, f"unknown role {parts[1]}")
                if parts[2] not in INSTRUMENTS:
                    self.err(lineno, f"unknown instrument {parts[2]}")
                self.voices[parts[0]] = Voice(parts[0], parts[1], parts[2], opts)
            elif word == "form":
                self.form = rest.split()
            elif word == "section":
                m = re.match(r"^(\S+)(?:\s*<\s*(\S+))?$", rest)
                if not m:
                    self.err(lineno, "section NAME [< OTHER]")
                name, base = m.groups()
                if base and base not in self.sections:
                    self.err(lineno, f"section {base} is not defined above")
                current = dict(self.sections[base]) if base else {}
                current["words"], current["_seen"] = [], set()
                self.sections[name] = current
            elif current is None:
                self.err(lineno, f"'{word}' outside a section")
            elif word == "words":
                m = re.match(r"^(\d+)-(\d+)\s+(.+)$", rest)
                if not m:
                    self.err(lineno, "words FROM-TO text")
                current["words"].append((int(m.group(1)), int(m.group(2)), m.group(3).strip(), lineno))
            elif word == "chords" or word in self.voices:
                # a chords or melody line may go on over several lines of the same name
                seen = current.setdefault("_seen", set())
                multi = word == "chords" or self.voices[word].role == "melody"
                if multi and word in seen:
                    current[word] += " " + rest
                else:
                    current[word] = rest
                seen.add(word)
            else:
                self.err(lineno, f"unknown statement or voice '{word}'")
        for s in self.form:
            if s not in self.sections:
                raise ScoreError(f"{self.name}: form names unknown section {s}")
        if not self.form:
            raise ScoreError(f"{self.name}: no form")

    # -- timing
    @property
    def beat_s(self):
        return 60.0 / self.tempo

    @property
    def bar_s(self):
        return self.beats * self.beat_s

    def section_beats(self, name):
        return sum(b for _, b in parse_chords(self.sections[name].get("chords", ""), self.name))

    def layout(self):
        """(section name, start beat, beats) in play order."""
        out, at = [], 0.0
        for name in self.form:
            n = self.section_beats(name)
            if n <= 0 or n % self.beats:
                raise ScoreError(f"{self.name}: section {name} has {n} beats of chords, not whole bars")
            out.append((name, at, n))
            at += n
        return out

    def total_beats(self):
        return sum(n for _, _, n in self.layout())

    def length_s(self):
        return self.total_beats() * self.beat_s + (0 if self.loop else self.tail)

    def lyric_lines(self):
        """(start s, end s, text) of every words line, in order."""
        lines = []
        for name, start, n in self.layout():
            for a, b, text, lineno in self.sections[name]["words"]:
                if not 1 <= a <= b <= n // self.beats:
                    self.err(lineno, f"words bars {a}-{b} outside section {name}")
                t0 = (start + (a - 1) * self.beats) * self.beat_s
                t1 = (start + b * self.beats) * self.beat_s - self.lyricgap
                lines.append((t0, t1, text))
        return lines

    def digest(self):
        h = hashlib.sha256(self.text.encode())
        with open(os.path.abspath(__file__), "rb") as f:
            h.update(f.read())
        return h.hexdigest()


def midi_of(tok, where):
    m = re.match(r"^([a-g])([#b]?)(-?\d)$", tok)
    if not m:
        raise ScoreError(f"{where}: bad note '{tok}'")
    pc = NOTE_PC[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def parse_chords(text, where):
    out = []
    for tok in text.replace("|", " ").split():
        sym, _, beats = tok.partition(":")
        out.append((sym, float(beats or 4)))
    return out


def chord_tones(sym, where):
    """(root pitch class, intervals, bass pitch class) of a chord symbol like F#m7/C#."""
    m = re.match(r"^([A-G])([#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?$", sym)
    if not m or m.group(3) not in QUALITIES:
        raise ScoreError(f"{where}: bad chord '{sym}'")
    root = (NOTE_PC[m.group(1).lower()] + {"": 0, "#": 1, "b": -1}[m.group(2)]) % 12
    bass = root
    if m.group(4):
        b = m.group(4)
        bass = (NOTE_PC[b[0].lower()] + {"": 0, "#": 1, "b": -1}[b[1:]]) % 12
    return root, QUALITIES[m.group(3)], bass


def parse_melody(text, where):
    notes, dur = [], 1.0
    for tok in text.replace("|", " ").split():
        p, _, d = tok.partition(":")
        if d:
            dur = float(d)
        notes.append((None if p == "r" else midi_of(p, where), dur))
    return notes


# ------------------------------------------------------------------ instruments

def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def env_adsr(n, a, d, s, r_start, r):
    """Attack a, decay d to level s, release of length r beginning at sample r_start."""
    t = np.arange(n) / SR
    e = np.where(t < a, t / max(a, 1e-4), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-4)))
    rs = r_start / SR
    e = np.where(t > rs, e * np.exp(-(t - rs) / max(r, 1e-4) * 4.0), e)
    return e


TABLE = 4096


def additive(f, n, amps, decays=None, detune=0.0, vib=None, seed=0):
    """Sum of harmonics k*f with amplitudes amps (band-limited below SR/2).
    Without per-harmonic decays it reads one cycle from a wavetable, which is cheap."""
    rng = np.random.default_rng(seed)
    f = f * (1 + detune)
    kmax = max(1, min(len(amps), int(SR * 0.45 / f)))
    phases = rng.uniform(0, 2 * np.pi, kmax)
    if vib is not None:
        cyc = np.cumsum(f * vib) / SR
    else:
        cyc = f * np.arange(n) / SR
    if decays is None:
        theta = 2 * np.pi * np.arange(TABLE) / TABLE
        table = sum(amps[k] * np.sin((k + 1) * theta + phases[k]) for k in range(kmax))
        idx = ((cyc % 1.0) * TABLE).astype(np.int64) % TABLE
        return table[idx]
    t = np.arange(n) / SR
    ph = 2 * np.pi * cyc
    x = np.zeros(n)
    for k in range(kmax):
        if amps[k]:
            x += amps[k] * np.sin((k + 1) * ph + phases[k]) * np.exp(-t / decays[k])
    return x


def i_pad(f, dur, vel, seed):
    rel = 1.6
    n = int((dur + rel) * SR)
    amps = [1 / k ** 1.6 for k in range(1, 9)]
    x = sum(additive(f, n, amps, detune=d, seed=seed + i) for i, d in enumerate((-0.0035, 0.0, 0.004)))
    t = np.arange(n) / SR
    x *= 1 + 0.08 * np.sin(2 * np.pi * 0.25 * t + seed)
    return x * env_adsr(n, min(0.8, dur * 0.4), 0.5, 0.8, int(dur * SR), rel) * 0.15 * vel


def i_glass(f, dur, vel, seed):
    """A shimmering glassy pad: sine partials at octaves and a fifth, slow swell."""
    rel = 2.0
    n = int((dur + rel) * SR)
    t = np.arange(n) / SR
    x = additive(f, n, [1, 0, 0.3, 0.25, 0, 0, 0, 0.12], seed=seed)
    x += 0.5 * additive(f * 1.5, n, [1, 0, 0, 0.2], detune=0.002, seed=seed + 3)
    x *= 1 + 0.25 * np.sin(2 * np.pi * (0.3 + 0.05 * (seed % 5)) * t)
    return x * env_adsr(n, min(1.2, dur * 0.5), 1.0, 0.85, int(dur * SR), rel) * 0.2 * vel


def i_pluck(f, dur, vel, seed):
    n = int((min(dur, 2.5) + 0.5) * SR)
    amps = [1 / k ** 1.1 for k in range(1, 16)]
    decays = [0.9 / (1 + 0.55 * k) for k in range(1, 16)]
    x = additive(f, n, amps, decays, seed=seed)
    return x * env_adsr(n, 0.002, 1, 1, int(min(dur, 2.5) * SR), 0.25) * 0.35 * vel


def i_bell(f, dur, vel, seed):
    n = int((max(dur, 1.2) + 1.0) * SR)
    t = np.arange(n) / SR
    index = 2.2 * np.exp(-t / 0.25) + 0.3
    x = np.sin(2 * np.pi * f * t + index * np.sin(2 * np.pi * f * 3.5 * t))
    x = x * np.exp(-t / 1.1) + 0.3 * np.sin(2 * np.pi * 2 * f * t) * np.exp(-t / 0.4)
    return x * env_adsr(n, 0.002, 1, 1, n, 1) * 0.42 * vel


def i_keys(f, dur, vel, seed):
    """Electric-piano-like keys: FM with a decaying index."""
    n = int((min(dur, 3) + 0.6) * SR)
    t = np.arange(n) / SR
    index = 1.4 * np.exp(-t / 0.35)
    x = np.sin(2 * np.pi * f * t + index * np.sin(2 * np.pi * f * t)) * np.exp(-t / 1.6)
    x += 0.15 * np.sin(2 * np.pi * 4 * f * t) * np.exp(-t / 0.08)
    return x * env_adsr(n, 0.003, 1, 1, int(min(dur, 3) * SR), 0.3) * 0.34 * vel


def i_bass(f, dur, vel, seed):
    n = int((dur + 0.15) * SR)
    amps = [1, 0.45, 0.2, 0.1, 0.05]
    decays = [3, 1, 0.4, 0.25, 0.2]
    x = additive(f, n, amps, decays, seed=seed)
    return x * env_adsr(n, 0.006, 0.3, 0.85, int(dur * SR), 0.12) * 0.3 * vel


def i_synbass(f, dur, vel, seed):
    """Driven saw bass whose upper partials close quickly."""
    n = int((dur + 0.1) * SR)
    amps = [1 / k for k in range(1, 12)]
    decays = [2.0] + [0.35 / k ** 0.5 for k in range(2, 12)]
    x = additive(f, n, amps, decays, seed=seed)
    return x * env_adsr(n, 0.004, 0.2, 0.8, int(dur * SR), 0.06) * 0.45 * vel


def _vowel(k, f, formants=((650, 1.0), (1100, 0.5), (2600, 0.18))):
    fk = k * f
    return sum(a * np.exp(-((fk - c) / (c * 0.35)) ** 2) for c, a in formants) + 0.6 / k ** 1.5


def i_lead(f, dur, vel, seed):
    """A singing lead: voice-like harmonics through two formants, vibrato that grows."""
    rel = 0.25
    n = int((dur + rel) * SR)
    t = np.arange(n) / SR
    depth = 0.006 * np.clip((t - 0.25) / 0.4, 0, 1)
    vib = 1 + depth * np.sin(2 * np.pi * 5.2 * t + seed)
    amps = [_vowel(k, f) for k in range(1, 14)]
    x = additive(f, n, amps, vib=vib, seed=seed)
    return x * env_adsr(n, 0.06, 0.3, 0.9, int(dur * SR), rel) * 0.3 * vel


def i_flute(f, dur, vel, seed):
    rel = 0.2
    n = int((dur + rel) * SR)
    t = np.arange(n) / SR
    vib = 1 + 0.004 * np.clip((t - 0.2) / 0.3, 0, 1) * np.sin(2 * np.pi * 4.8 * t)
    x = additive(f, n, [1, 0.25, 0.1, 0.04], vib=vib, seed=seed)
    breath = np.random.default_rng(seed).standard_normal(n)
    breath = np.convolve(breath, np.ones(4) / 4, mode="same") * 0.03
    return (x + breath) * env_adsr(n, 0.08, 0.3, 0.85, int(dur * SR), rel) * 0.32 * vel


def i_brass(f, dur, vel, seed):
    """Soft synth brass: each partial swells in later and fades sooner the higher it is."""
    rel = 0.25
    n = int((dur + rel) * SR)
    env = env_adsr(n, 0.07, 0.4, 0.8, int(dur * SR), rel)
    t = np.arange(n) / SR
    ph = 2 * np.pi * f * t
    x = np.zeros(n)
    for k in range(1, 12):
        if f * k > SR * 0.45:
            break
        x += (1 / k) * np.sin(k * ph + k) * env ** (1 + 0.35 * k)
    return x * 0.36 * vel


def i_saw(f, dur, vel, seed):
    """A bright arpeggio synth with a fast filter-like decay."""
    n = int((dur + 0.08) * SR)
    amps = [1 / k for k in range(1, 14)]
    decays = [0.5 / k ** 0.7 for k in range(1, 14)]
    x = additive(f, n, amps, decays, detune=0.0, seed=seed)
    return x * env_adsr(n, 0.003, 1, 1, int(dur * SR), 0.05) * 0.3 * vel


def _noise(n, seed):
    return np.random.default_rng(seed).standard_normal(n)


def _hp(x, cut):
    X = np.fft.rfft(x)
    fr = np.fft.rfftfreq(len(x), 1 / SR)
    X *= 1 / (1 + (cut / np.maximum(fr, 1)) ** 4)
    return np.fft.irfft(X, len(x))


def _bp(x, lo, hi):
    X = np.fft.rfft(x)
    fr = np.fft.rfftfreq(len(x), 1 / SR)
    X *= 1 / (1 + (lo / np.maximum(fr, 1)) ** 4) / (1 + (fr / hi) ** 4)
    return np.fft.irfft(X, len(x))


def d_kick(vel, seed):
    n = int(0.35 * SR)
    t = np.arange(n) / SR
    f = 48 + 110 * np.exp(-t / 0.03)
    x = np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t / 0.12)
    x[:40] += _noise(40, seed) * np.linspace(0.3, 0, 40)
    return x * 0.8 * vel


def d_snare(vel, seed):
    n = int(0.3 * SR)
    t = np.arange(n) / SR
    x = _bp(_noise(n, seed), 1500, 7000) * np.exp(-t / 0.07) * 0.5
    x += np.sin(2 * np.pi * 185 * t) * np.exp(-t / 0.05) * 0.5
    return x * 0.7 * vel


def d_hat(vel, seed):
    n = int(0.08 * SR)
    t = np.arange(n) / SR
    return _hp(_noise(n, seed), 7000) * np.exp(-t / 0.018) * 0.35 * vel


def d_shaker(vel, seed):
    n = int(0.12 * SR)
    t = np.arange(n) / SR
    e = np.minimum(t / 0.025, 1) * np.exp(-t / 0.035)
    return _bp(_noise(n, seed), 4000, 11000) * e * 0.9 * vel


def d_tom(vel, seed):
    n = int(0.45 * SR)
    t = np.arange(n) / SR
    f = 95 + 60 * np.exp(-t / 0.05)
    return np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t / 0.16) * 0.6 * vel


def d_rim(vel, seed):
    n = int(0.06 * SR)
    t = np.arange(n) / SR
    x = np.sin(2 * np.pi * 1700 * t) * np.exp(-t / 0.008) + _bp(_noise(n, seed), 2000, 6000) * np.exp(-t / 0.006)
    return x * 0.8 * vel


def d_crash(vel, seed):
    n = int(2.0 * SR)
    t = np.arange(n) / SR
    return _hp(_noise(n, seed), 4000) * np.exp(-t / 0.6) * 0.25 * vel


INSTRUMENTS = {
    "pad": i_pad, "glass": i_glass, "pluck": i_pluck, "bell": i_bell, "keys": i_keys, "bass": i_bass,
    "synbass": i_synbass, "lead": i_lead, "flute": i_flute, "brass": i_brass, "saw": i_saw,
    "kick": d_kick, "snare": d_snare, "hat": d_hat, "shaker": d_shaker, "tom": d_tom, "rim": d_rim,
    "crash": d_crash,
}
DRUMS = {"kick", "snare", "hat", "shaker", "tom", "rim", "crash"}


# ------------------------------------------------------------------ rendering

class Bus:
    """A stereo buffer; notes past the end wrap into the start when looping."""

    def __init__(self, n, wrap):
        self.buf = np.zeros((2, n))
        self.n, self.wrap = n, wrap

    def add(self, x, at_s, gain, pan):
        i = int(round(at_s * SR))
        lg = gain * np.cos((pan + 1) * np.pi / 4)
        rg = gain * np.sin((pan + 1) * np.pi / 4)
        if self.wrap:
            while len(x):
                i %= self.n
                k = min(len(x), self.n - i)
                self.buf[0, i:i + k] += lg * x[:k]
                self.buf[1, i:i + k] += rg * x[:k]
                x, i = x[k:], i + k
        else:
            end = min(self.n, i + len(x))
            if end > i:
                self.buf[0, i:end] += lg * x[:end - i]
                self.buf[1, i:end] += rg * x[:end - i]


def fft_size(n):
    """Smallest 2^a * 3^b * 5^c >= n (fast FFT lengths)."""
    best = 1 << (n - 1).bit_length()
    p5 = 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            m = p35
            while m < n:
                m *= 2
            best = min(best, m)
            p35 *= 3
        p5 *= 5
    return best


def reverb(wet, seconds, seed, circular):
    """Convolution with decaying, darkening stereo noise (two different seeds)."""
    n_ir = int(seconds * SR)
    t = np.arange(n_ir) / SR
    out = np.zeros_like(wet)
    mono = wet.mean(axis=0)
    for ch in range(2):
        rng = np.random.default_rng(seed + 17 * ch)
        ir = rng.standard_normal(n_ir) * np.exp(-t * 6.9 / seconds)
        # darker as it decays: blend toward a smoothed copy
        smooth = np.convolve(ir, np.ones(6) / 6, mode="same")
        mix = np.clip(t / seconds * 2, 0, 1)
        ir = ir * (1 - mix) + smooth * mix
        ir[: int(0.012 * SR)] = 0   # pre-delay
        ir /= np.sqrt(np.sum(ir ** 2))
        src = 0.7 * wet[ch] + 0.3 * mono
        N = len(src)
        M = fft_size(N + n_ir)
        y = np.fft.irfft(np.fft.rfft(src, M) * np.fft.rfft(ir, M), M)
        out[ch] = y[:N]
        if circular:   # the tail past the loop's end rings on at its start
            tail = y[N:N + n_ir]
            out[ch, :len(tail)] += tail
    return out


def render(score, normalise=True):
    """The track as a (2, n) float array at SR."""
    bpm_s = score.beat_s
    layout = score.layout()
    total = score.total_beats() * bpm_s
    n = int(round((total + (0 if score.loop else score.tail)) * SR))
    dry, send = Bus(n, score.loop), Bus(n, score.loop)
    rng = np.random.default_rng(len(score.text))
    seed = 0
    drum_cache = {}
    for name, start_b, nbeats in layout:
        sec = score.sections[name]
        where = f"{score.name} section {name}"
        chords = []
        at = start_b
        for sym, b in parse_chords(sec.get("chords", ""), where):
            chords.append((at, at + b, chord_tones(sym, where)))
            at += b

        def chord_at(beat):
            for a, b, c in chords:
                if a <= beat + 1e-6 < b:
                    return c
            return chords[-1][2]

        for vname, v in score.voices.items():
            line = sec.get(vname)
            if not line:
                continue
            inst = INSTRUMENTS[v.instrument]
            events = []   # (beat, midi or None, beats, velocity)
            if v.role == "melody":
                b = start_b
                for midi, d in parse_melody(line, where):
                    if midi is not None:
                        events.append((b, midi, d, 1.0))
                    b += d
                if abs(b - (start_b + nbeats)) > 1e-6:
                    raise ScoreError(f"{where}: voice {vname} has {b - start_b} beats, chords have {nbeats}")
            elif v.role == "pad":
                for a, b, (root, iv, bass) in chords:
                    tones = sorted(((root + i) % 12) for i in iv)
                    for pc in tones:
                        m = v.at - 6 + ((pc - (v.at - 6)) % 12)
                        events.append((a, m, b - a, 0.8))
            elif v.role in ("bass", "arp", "drum"):
                pat = line.replace(" ", "")
                steps = len(pat)
                step_b = score.beats / steps
                for bar in range(int(nbeats // score.beats)):
                    for i, ch in enumerate(pat):
                        if ch in ".-":
                            continue
                        beat = start_b + bar * score.beats + i * step_b
                        j = i + 1
                        while j < steps and pat[j] == ".":
                            j += 1
                        length = (j - i) * step_b
                        if v.role == "drum":
                            vel = {"X": 1.0, "x": 0.75, "o": 0.4}.get(ch)
                            if vel is None:
                                raise ScoreError(f"{where}: drum step '{ch}'")
                            events.append((beat, None, length, vel))
                            continue
                        root, iv, bass = chord_at(beat)
                        base = 12 * (v.oct + 1) + (bass if v.role == "bass" else root)
                        if ch == "o":
                            m = base + 12
                        elif ch.isdigit():
                            k = int(ch)
                            ivs = sorted(iv)
                            if v.role == "bass":
                                ivs = sorted(((root + i - bass) % 12) for i in iv)
                            m = base + ivs[k % len(ivs)] + 12 * (k // len(ivs))
                        else:
                            raise ScoreError(f"{where}: step '{ch}' in {vname}")
                        events.append((beat, m, length * v.gate, 0.9 if i % 2 else 1.0))
            for beat, midi, d, vel in events:
                seed += 1
                jitter = rng.normal(0, 0.004) if v.role in ("arp", "melody") else 0.0
                vel = vel * (1 + rng.normal(0, 0.05))
                if v.instrument in DRUMS:
                    key = (v.instrument, seed % 6)
                    if key not in drum_cache:
                        drum_cache[key] = inst(1.0, seed % 6)
                    x = drum_cache[key] * vel
                else:
                    x = inst(hz(midi), d * bpm_s, vel, seed)
                t0 = max(0.0, beat * bpm_s + jitter)
                dry.add(x, t0, v.gain, v.pan)
                if v.rev > 0:
                    send.add(x, t0, v.gain * v.rev, v.pan)
    out = dry.buf + score.wet * 3.0 * reverb(send.buf, score.reverb, 7, score.loop)
    out -= out.mean(axis=1, keepdims=True) if score.loop else 0
    if not score.loop:
        # start and end at rest
        k = int(0.01 * SR)
        out[:, :k] *= np.linspace(0, 1, k)
        k = int(min(score.tail, 3.0) * SR)
        out[:, -k:] *= np.linspace(1, 0, k) ** 2
    return out * (PEAK / (np.max(np.abs(out)) or 1.0)) if normalise else out


def write_wav(path, x):
    pcm = np.clip(np.round(x.T * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def render_to_mp3(score_path, wav, mp3):
    write_wav(wav, render(Score(score_path)))
    subprocess.run(LAME + [wav, mp3], check=True)


class Track:
    """What the archive build needs of a track: its score (hashed for the cache)."""

    def __init__(self, score):
        self.score = score
        s = Score(os.path.join(SCORES, score))
        self.digest = s.digest()


def encode(track, wav_path, mp3_path):
    """Renders and encodes in a child process, so tracks render side by side."""
    return subprocess.Popen([sys.executable, "-B", os.path.abspath(__file__), "render",
                             os.path.join(SCORES, track.score), wav_path, mp3_path])


def main(argv):
    if len(argv) == 4 and argv[0] == "render":
        render_to_mp3(*argv[1:])
        return 0
    if len(argv) == 3 and argv[0] == "wav":
        write_wav(argv[2], render(Score(argv[1])))
        return 0
    print("usage: musicgen.py render SCORE WAV MP3 | wav SCORE WAV", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
