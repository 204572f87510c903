#!/usr/bin/python3
"""Checks of the game's sounds, music and ending lyrics.

  test_audio_assets.py WORK_DIR

WORK_DIR is the archive build's work directory (build/assets/work): the
encoded tracks are read from WORK_DIR/music/music<N>.mp3 and decoded with
lame.  The 72 effects are rendered here exactly as the build renders them.
"""

import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(ROOT, "tools", "assets"), os.path.join(ROOT, "assets")]

import audio_lyrics  # noqa: E402
import audio_sounds  # noqa: E402
import musicgen  # noqa: E402
import synth  # noqa: E402
from music import TRACKS  # noqa: E402

WORK = None

UNUSED = {3, 34, 51}
VOICES = {13, 21, 30, 43, 54, 66, 70}
# longest allowed length (s) for sounds the game replays quickly
MAX_LEN = {0: 0.13, 6: 0.08, 4: 0.24, 33: 0.25, 28: 0.12, 17: 0.3, 41: 0.6, 49: 0.48, 57: 0.24, 58: 0.36,
           12: 1.2, 55: 1.6, 2: 0.1, 42: 0.1}
MAX_LEN.update({v: 0.16 for v in VOICES})
# sounds that must be long enough for what they accompany
LONG = {7: (1.5, 2.0), 11: (0.8, 2.0), 35: (0.6, 2.0), 9: (0.8, 1.6)}
SPOKEN = (36, 37, 38, 39, 45, 56)
LOOPING = (0, 1, 2, 4, 5, 6, 8)


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, rate = w.getnchannels(), w.getframerate()
        x = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
    return x.reshape(-1, ch).T, rate


class Effects(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {n: audio_sounds.make(n)[1] for n in range(72)}

    def test_every_effect_is_clean(self):
        for n, x in self.sounds.items():
            with self.subTest(sound=n):
                secs = len(x) / synth.RATE
                self.assertTrue(0.02 <= secs <= 3.0, f"{secs:.3f} s")
                self.assertLessEqual(np.max(np.abs(x)), 0.9, "too close to clipping")
                self.assertLess(abs(np.mean(x)), 0.005, "DC offset")
                self.assertLess(abs(x[0]) + abs(x[-1]), 1e-3, "does not start and end at zero")
                k = max(2, int(0.001 * synth.RATE))
                self.assertLess(np.max(np.abs(x[:k])), 0.15, "clicks at the start")
                self.assertLess(np.max(np.abs(x[-k:])), 0.05, "clicks at the end")
                if n not in UNUSED:
                    rms = np.sqrt(np.mean(x ** 2))
                    self.assertGreater(rms, 0.03, "nearly silent")

    def test_lengths_fit_their_use(self):
        for n, limit in MAX_LEN.items():
            with self.subTest(sound=n):
                self.assertLessEqual(len(self.sounds[n]) / synth.RATE, limit)
        for n, (lo, hi) in LONG.items():
            with self.subTest(sound=n):
                self.assertTrue(lo <= len(self.sounds[n]) / synth.RATE <= hi)
        for n in SPOKEN:
            with self.subTest(sound=n):
                self.assertTrue(0.5 <= len(self.sounds[n]) / synth.RATE <= 2.5)

    def test_voices_are_told_apart(self):
        """Each speaker's blip has its own spectral shape: the band energies
        (12 bands, 80 Hz..8 kHz) of any two voices differ by 8 dB RMS or more."""
        edges = np.geomspace(80, 8000, 13)
        f = np.fft.rfftfreq(8192, 1 / synth.RATE)
        shape = {}
        for n in VOICES:
            power = np.abs(np.fft.rfft(self.sounds[n], 8192)) ** 2
            e = np.array([power[(f >= a) & (f < b)].sum() for a, b in zip(edges, edges[1:])])
            shape[n] = 10 * np.log10(e / e.sum() + 1e-6)
        for a in VOICES:
            for b in VOICES:
                if a < b:
                    d = np.sqrt(np.mean((shape[a] - shape[b]) ** 2))
                    self.assertGreater(d, 8.0, f"voices {a} and {b} sound alike ({d:.1f} dB)")

    def test_spoken_calls_exist(self):
        import shutil
        self.assertTrue(shutil.which("espeak-ng"), "espeak-ng is needed for the spoken calls")


class Music(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tracks = {}
        with tempfile.TemporaryDirectory() as d:
            for n in range(9):
                mp3 = os.path.join(WORK, "music", f"music{n}.mp3")
                if not os.path.exists(mp3):
                    raise RuntimeError(f"{mp3} is missing: build the archives first")
                wav = os.path.join(d, f"{n}.wav")
                subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
                cls.tracks[n] = read_wav(wav)

    def test_lengths(self):
        for n, (x, rate) in self.tracks.items():
            secs = x.shape[1] / rate
            score = musicgen.Score(os.path.join(musicgen.SCORES, TRACKS[n].score))
            with self.subTest(track=n):
                self.assertAlmostEqual(secs, score.length_s(), delta=0.05, msg="encoded track is stale")
                if n in LOOPING:
                    self.assertTrue(85 <= secs <= 180, f"loop of {secs:.1f} s")
        self.assertTrue(3.0 <= self.tracks[3][0].shape[1] / self.tracks[3][1] <= 5.0)
        ending = self.tracks[7][0].shape[1] / self.tracks[7][1]
        self.assertTrue(340.0 <= ending <= 360.0 and ending >= 332.4, ending)

    def test_levels(self):
        for n, (x, rate) in self.tracks.items():
            with self.subTest(track=n):
                self.assertLess(np.max(np.abs(x)), 0.99, "clips")
                rms_db = 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
                self.assertTrue(-30 <= rms_db <= -10, f"loudness {rms_db:.1f} dBFS")
                # no long silent stretch in the middle (5 s windows)
                w = 5 * rate
                m = x.mean(axis=0)
                for i in range(w, len(m) - 2 * w, w):
                    self.assertGreater(np.sqrt(np.mean(m[i:i + w] ** 2)), 0.005, f"silent at {i / rate:.0f} s")

    def test_loops_are_seamless(self):
        for n in LOOPING:
            x, rate = self.tracks[n]
            with self.subTest(track=n):
                step = np.abs(np.diff(x, axis=1))
                typical = np.percentile(step, 99.9)
                seam = np.abs(x[:, 0] - x[:, -1])
                self.assertTrue(np.all(seam <= typical), f"step {seam} at the seam, 99.9% of steps <= {typical}")
                # the level just before the end matches the level just after the start
                k = rate // 2
                a = np.sqrt(np.mean(x[:, -k:] ** 2))
                b = np.sqrt(np.mean(x[:, :k] ** 2))
                self.assertLess(abs(20 * np.log10(a / b)), 6, "the loop's ends differ in loudness")

    def test_one_shots_start_and_end_quietly(self):
        for n in (3, 7):
            x, rate = self.tracks[n]
            with self.subTest(track=n):
                self.assertLess(np.max(np.abs(x[:, :8])), 0.02)
                self.assertLess(np.max(np.abs(x[:, -rate // 10:])), 0.02)


class Lyrics(unittest.TestCase):
    def test_lyrics_follow_the_song(self):
        self.assertEqual(audio_lyrics.check(), [])

    def test_lines_start_on_sung_phrases(self):
        """Every lyric line starts where the lead voice starts a phrase."""
        s = musicgen.Score(audio_lyrics.SCORE)
        onsets = []
        for name, start, nbeats in s.layout():
            line = s.sections[name].get("lead")
            if not line:
                continue
            b = start
            for midi, d in musicgen.parse_melody(line, name):
                if midi is not None:
                    onsets.append(b * s.beat_s)
                b += d
        for a, _, text in audio_lyrics.read_tsv():
            self.assertTrue(any(abs(a / 1000 - o) < 0.002 for o in onsets), f"'{text}' at {a} ms starts no phrase")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    WORK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
