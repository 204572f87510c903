"""Placeholder music: simple chord loops rendered with numpy, encoded by lame.

A track (assets/music.py) is a chord progression in a key and mode with a
tempo and a set of layers (pad, bass, arpeggio, drums, lead).  Looping tracks
are rendered with wrap-around, so notes ringing past the end continue at the
start and the loop has no seam.  The ending song is a long track made of its
loop repeated up to the length the ending sequence needs.
"""

import subprocess

import numpy as np

from synth import RATE, adsr, band, decay, noise, note_hz, phase, write_wav

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}

LAME = ["lame", "--quiet", "--cbr", "-b", "56", "-m", "m"]


class Track:
    """key: semitones above A of the tonic; progression: scale degrees 1..7,
    one per bar; layers: any of pad, bass, arp, drums, lead; seconds: total
    length (the loop is repeated and faded out) or None for one loop;
    melody: (degree or None, beats) pairs for the lead, repeated."""

    def __init__(self, key, mode, bpm, progression, layers, seconds=None, loop=True, melody=(), seed=0):
        self.key, self.mode, self.bpm = key, mode, bpm
        self.progression, self.layers = list(progression), set(layers)
        self.seconds, self.loop, self.melody, self.seed = seconds, loop, list(melody), seed


def scale_note(track, degree, octave=0):
    """Semitones from A4 of a scale degree (1-based, may exceed 7)."""
    steps = MODES[track.mode]
    d = degree - 1
    return track.key + steps[d % 7] + 12 * (d // 7 + octave)


def chord(track, degree):
    return [scale_note(track, degree + k) for k in (0, 2, 4)]


def _add(buf, x, at, wrap):
    i = int(round(at * RATE))
    n = len(buf)
    if wrap:
        idx = (np.arange(len(x)) + i) % n
        np.add.at(buf, idx, x)
    else:
        end = min(n, i + len(x))
        if end > i:
            buf[i:end] += x[:end - i]


def _pad(f, dur):
    n = int(dur * RATE)
    x = np.zeros(n)
    for detune in (0.997, 1.003):
        ph = phase(np.full(n, f * detune))
        x += np.sin(ph) + 0.35 * np.sin(2 * ph) + 0.15 * np.sin(3 * ph) + 0.08 * np.sin(4 * ph)
    return x * adsr(n, min(0.4, dur / 3), 0.2, 0.8, min(0.6, dur / 3)) * 0.12


def _pluck(f, dur):
    n = int(dur * RATE)
    ph = phase(np.full(n, f))
    tri = 2 * np.abs((ph / np.pi % 2.0) - 1.0) - 1.0
    return tri * decay(n, 0.18) * adsr(n, 0.003, 0.01, 1.0, 0.05) * 0.22


def _bass(f, dur):
    n = int(dur * RATE)
    ph = phase(np.full(n, f))
    return (np.sin(ph) + 0.3 * np.sin(2 * ph)) * adsr(n, 0.01, 0.1, 0.7, 0.08) * 0.35


def _lead(f, dur):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    ph = phase(f * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * t)))
    sq = np.sign(np.sin(ph)) * 0.5 + 0.5 * np.sin(ph)
    return band(sq, 100, 3500) * adsr(n, 0.02, 0.1, 0.6, min(0.2, dur / 2)) * 0.16


def _kick(seed):
    n = int(0.25 * RATE)
    f = 45 + 90 * decay(n, 0.03)
    return np.sin(phase(f)) * decay(n, 0.08) * 0.6


def _snare(seed):
    n = int(0.2 * RATE)
    return (band(noise(n, seed), 1200, 7000) * 0.8 + np.sin(phase(np.full(n, 190.0))) * 0.3) * decay(n, 0.05) * 0.35


def _hat(seed):
    n = int(0.06 * RATE)
    return band(noise(n, seed), 6000, 10000) * decay(n, 0.015) * 0.18


def render_loop(track):
    beat = 60.0 / track.bpm
    bar = 4 * beat
    length = bar * len(track.progression)
    buf = np.zeros(int(round(length * RATE)))
    wrap = track.loop
    rng = np.random.default_rng(track.seed)
    for i, degree in enumerate(track.progression):
        t0 = i * bar
        notes = chord(track, degree)
        if "pad" in track.layers:
            for s in notes:
                _add(buf, _pad(note_hz(s - 12), bar * 1.05), t0, wrap)
        if "bass" in track.layers:
            root = note_hz(notes[0] - 24)
            for b in (0, 2, 2.5):
                _add(buf, _bass(root, beat * (0.9 if b == 0 else 0.45)), t0 + b * beat, wrap)
        if "arp" in track.layers:
            pattern = [notes[0], notes[1], notes[2], notes[0] + 12, notes[2], notes[1], notes[0] + 12, notes[2]]
            for k, s in enumerate(pattern):
                _add(buf, _pluck(note_hz(s), beat * 0.9), t0 + k * beat / 2, wrap)
        if "drums" in track.layers:
            for b in range(4):
                if b in (0, 2):
                    _add(buf, _kick(0), t0 + b * beat, wrap)
                else:
                    _add(buf, _snare(int(rng.integers(1 << 30))), t0 + b * beat, wrap)
            for h in range(8):
                _add(buf, _hat(int(rng.integers(1 << 30))), t0 + h * beat / 2, wrap)
    if "lead" in track.layers and track.melody:
        t, k = 0.0, 0
        while t < length - 1e-6:
            degree, beats = track.melody[k % len(track.melody)]
            if degree is not None:
                _add(buf, _lead(note_hz(scale_note(track, degree)), beats * beat * 0.95), t, wrap)
            t += beats * beat
            k += 1
    return buf


def render(track):
    loop = render_loop(track)
    if track.seconds is None:
        out = loop
    else:
        reps = int(np.ceil(track.seconds * RATE / len(loop)))
        out = np.tile(loop, reps)[:int(track.seconds * RATE)]
        fade = int(min(8.0, track.seconds / 4) * RATE)
        out[-fade:] *= np.linspace(1, 0, fade)
    if not track.loop:
        n = min(len(out), int(0.02 * RATE))
        out[:n] *= np.linspace(0, 1, n)
        tail = min(len(out), int(0.3 * RATE))
        out[-tail:] *= np.linspace(1, 0, tail)
    peak = np.max(np.abs(out)) or 1.0
    return out * (0.7 / peak)


def encode(track, wav_path, mp3_path):
    write_wav(wav_path, render(track))
    return subprocess.Popen(LAME + [wav_path, mp3_path])
