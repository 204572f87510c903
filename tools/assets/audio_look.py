#!/usr/bin/python3
"""Pictures of sounds, to check them by eye.

  audio_look.py FILE.wav|FILE.mp3 ... --dir DIR [--seconds S]

writes DIR/<name>.png per file: a waveform strip (peak envelope) over a
log-frequency spectrogram (40 Hz .. Nyquist, 70 dB range), time left to right.
MP3 files are decoded with lame.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
        data = np.frombuffer(w.readframes(n), "<i2").astype(float) / 32768
    return data.reshape(-1, ch).T, rate


def read_any(path):
    if path.endswith(".mp3"):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "x.wav")
            subprocess.run(["lame", "--quiet", "--decode", path, out], check=True)
            return read_wav(out)
    return read_wav(path)


def picture(x, rate, width=1200, height=360, strip=80):
    mono = x.mean(axis=0)
    n = len(mono)
    win = 2048 if n > 4 * rate else 512
    hop = max(1, (n - win) // width) if n > win else 1
    frames = []
    w = np.hanning(win)
    for i in range(width):
        a = i * hop
        seg = mono[a:a + win]
        if len(seg) < win:
            seg = np.pad(seg, (0, win - len(seg)))
        frames.append(np.abs(np.fft.rfft(seg * w)))
    S = np.array(frames).T                      # freq x time
    freqs = np.fft.rfftfreq(win, 1 / rate)
    rows = np.geomspace(40, rate / 2, height)[::-1]
    idx = np.clip(np.searchsorted(freqs, rows), 0, len(freqs) - 1)
    db = 20 * np.log10(S[idx] + 1e-9)
    db = np.clip((db - (db.max() - 70)) / 70, 0, 1)
    rgb = np.stack([db ** 0.6 * 255, db ** 1.5 * 255, (db ** 3) * 180 + 40 * db], axis=-1).astype(np.uint8)
    img = Image.new("RGB", (width, height + strip), (0, 0, 0))
    img.paste(Image.fromarray(rgb), (0, strip))
    d = ImageDraw.Draw(img)
    span = n / width
    for i in range(width):
        seg = mono[int(i * span):int((i + 1) * span) + 1]
        p = float(np.max(np.abs(seg))) if len(seg) else 0
        h = int(p * (strip / 2 - 2))
        d.line([(i, strip / 2 - h), (i, strip / 2 + h)], fill=(120, 200, 255))
    secs = n / rate
    step = 1 if secs < 10 else 10 if secs < 200 else 30
    for s in np.arange(0, secs, step):
        xpix = int(s / secs * width)
        d.line([(xpix, strip - 6), (xpix, strip)], fill=(255, 255, 255))
    for f in (100, 1000, 10000):
        if f < rate / 2:
            y = strip + int(np.searchsorted(-rows, -f))
            d.line([(0, y), (8, y)], fill=(255, 255, 255))
            d.text((10, y - 6), f"{f} Hz", fill=(255, 255, 255))
    d.text((4, 2), f"{secs:.2f} s, peak {np.max(np.abs(x)):.2f}", fill=(255, 255, 0))
    return img


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("files", nargs="+")
    ap.add_argument("--dir", required=True)
    ap.add_argument("--width", type=int, default=1200)
    a = ap.parse_args(argv)
    os.makedirs(a.dir, exist_ok=True)
    for f in a.files:
        x, rate = read_any(f)
        out = os.path.join(a.dir, os.path.splitext(os.path.basename(f))[0] + ".png")
        picture(x, rate, a.width).save(out)
        print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
