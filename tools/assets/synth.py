"""Small synthesiser for the sound effects.

Every recipe returns a float array at RATE (mono, roughly -1..1).  `finish`
removes DC, fades both ends (no clicks), normalises and writes 16-bit PCM.
The sound table (assets/sounds.py) names a recipe and its parameters per
sound number.  Building blocks: oscillators, noise, envelopes, FFT filters,
pitch sweeps, a short convolution reverb; `announce` speaks a phrase with
espeak-ng and makes it sound like the station's computer.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 22050


def t_axis(dur):
    return np.arange(int(dur * RATE)) / RATE


def phase(freq):
    """Phase (radians) of a possibly time-varying frequency array."""
    return 2 * np.pi * np.cumsum(freq) / RATE


def sweep(f0, f1, n, curve="exp"):
    if curve == "exp":
        return f0 * (f1 / f0) ** np.linspace(0, 1, n)
    return np.linspace(f0, f1, n)


def osc(freq, wave="sine"):
    ph = phase(freq)
    if wave == "sine":
        return np.sin(ph)
    if wave == "square":
        return np.sign(np.sin(ph)) * 0.6
    if wave == "saw":
        return (ph / np.pi % 2.0) - 1.0
    if wave == "tri":
        return 2 * np.abs((ph / np.pi % 2.0) - 1.0) - 1.0
    raise ValueError(wave)


def decay(n, tau):
    """Exponential decay with time constant tau seconds."""
    return np.exp(-np.arange(n) / (tau * RATE))


def adsr(n, a=0.005, d=0.05, s=0.7, r=0.05):
    env = np.full(n, s)
    na, nd, nr = int(a * RATE), int(d * RATE), int(r * RATE)
    na = min(na, n)
    env[:na] = np.linspace(0, 1, na, endpoint=False)
    nd = min(nd, n - na)
    env[na:na + nd] = np.linspace(1, s, nd, endpoint=False)
    nr = min(nr, n)
    if nr:
        env[n - nr:] *= np.linspace(1, 0, nr)
    return env


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def band(x, lo, hi):
    """Band-pass by zeroing FFT bins outside lo..hi Hz."""
    bins = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    bins[(f < lo) | (f > hi)] = 0
    return np.fft.irfft(bins, len(x))


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be an array (a sweeping filter)."""
    cutoff = np.broadcast_to(np.asarray(cutoff, float), x.shape)
    a = 1 - np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):  # short effects only; fine in pure Python
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def place(buf, x, at):
    i = int(at * RATE)
    end = min(len(buf), i + len(x))
    buf[i:end] += x[:end - i]


def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


# ------------------------------------------------------------------ recipes

def blip(f=880, dur=0.08, to=None, wave="sine", tau=None):
    """A short tone, optionally sliding to another pitch."""
    n = int(dur * RATE)
    freq = sweep(f, to, n) if to else np.full(n, float(f))
    env = decay(n, tau) if tau else adsr(n, 0.003, 0.02, 0.8, dur * 0.4)
    return osc(freq, wave) * env


def beeps(f=1000, dur=0.07, count=2, gap=0.05, wave="square", step=0):
    """A row of beeps, each `step` semitones above the previous one."""
    out = np.zeros(int((dur + gap) * count * RATE) + 1)
    for i in range(count):
        place(out, blip(f * 2 ** (i * step / 12), dur, wave=wave), i * (dur + gap))
    return out


def buzz(f=90, dur=0.11, harmonics=10, grit=0.15, seed=0):
    """Propeller-like whirr: a rich low tone with some air noise."""
    n = int(dur * RATE)
    ph = phase(np.full(n, float(f)))
    x = sum(np.sin(k * ph) / k for k in range(1, harmonics + 1))
    x = x / np.max(np.abs(x)) + grit * band(noise(n, seed), 800, 5000)
    return x * adsr(n, 0.01, 0.02, 0.9, 0.02)


def thud(f=120, dur=0.18, click=0.4, seed=1):
    """Low impact: a pitch-dropping sine and a short noise click."""
    n = int(dur * RATE)
    body = np.sin(phase(sweep(f, f * 0.45, n))) * decay(n, dur / 4)
    k = int(0.012 * RATE)
    clk = np.zeros(n)
    clk[:k] = band(noise(k, seed), 200, 3000) * np.linspace(1, 0, k)
    return body + click * clk


def whoosh(dur=0.5, lo=300, hi=3000, rising=True, seed=2):
    """Filtered noise sweep; rising or falling in pitch, swelling in the middle."""
    n = int(dur * RATE)
    x = noise(n, seed)
    cut = sweep(lo, hi, n) if rising else sweep(hi, lo, n)
    y = lowpass(x, cut) - lowpass(x, cut * 0.3)
    env = np.sin(np.linspace(0, np.pi, n)) ** 1.5
    return y * env


def zap(f0=1800, f1=150, dur=0.35, seed=3):
    """Energetic descending zap with crackle."""
    n = int(dur * RATE)
    freq = sweep(f0, f1, n)
    x = osc(freq, "saw") * 0.7 + 0.3 * band(noise(n, seed), 2000, 8000)
    return x * decay(n, dur / 3)


def explosion(dur=1.0, rumble=55, seed=4):
    n = int(dur * RATE)
    x = lowpass(noise(n, seed), sweep(3000, 200, n)) * 2.5
    x += 0.6 * np.sin(phase(sweep(rumble * 1.6, rumble * 0.7, n)))
    return x * decay(n, dur / 4) * adsr(n, 0.002, 0.01, 1.0, 0.1)


def shatter(dur=0.5, pings=14, seed=5):
    """Glass: bright noise burst plus random high pings."""
    n = int(dur * RATE)
    rng = np.random.default_rng(seed)
    x = band(noise(n, seed), 3000, 10000) * decay(n, dur / 6)
    for _ in range(pings):
        at = rng.uniform(0, dur * 0.6)
        p = blip(rng.uniform(2500, 6000), rng.uniform(0.05, 0.15), tau=0.03)
        place(x, 0.5 * p, at)
    return x


def clink(f=3200, dur=0.15):
    n = int(dur * RATE)
    ph = phase(np.full(n, float(f)))
    return (np.sin(ph) + 0.5 * np.sin(2.76 * ph) + 0.3 * np.sin(5.4 * ph)) * decay(n, 0.035)


def chime(notes=(0, 4, 7), step=0.09, ring=0.6, root=12):
    """Bell-like arpeggio; notes are semitones above A4 + root."""
    dur = step * (len(notes) - 1) + ring
    out = np.zeros(int(dur * RATE) + 1)
    for i, s in enumerate(notes):
        f = note_hz(root + s)
        n = int(ring * RATE)
        ph = phase(np.full(n, f))
        bell = (np.sin(ph) + 0.4 * np.sin(2.0 * ph) + 0.2 * np.sin(3.01 * ph)) * decay(n, ring / 4)
        place(out, bell, i * step)
    return out


def jingle(notes, beat=0.12, wave="square", root=0, tail=0.25):
    """Melody of (semitones above A4 + root, beats) pairs; None is a rest."""
    total = sum(b for _, b in notes) * beat + tail
    out = np.zeros(int(total * RATE) + 1)
    at = 0.0
    for s, b in notes:
        if s is not None:
            d = b * beat + tail * 0.5
            n = int(d * RATE)
            f = note_hz(root + s)
            tone = osc(np.full(n, f), wave) * 0.6 + osc(np.full(n, f * 2), "sine") * 0.25
            place(out, tone * adsr(n, 0.004, 0.05, 0.6, d * 0.5), at)
        at += b * beat
    return out


def hum(f=60, dur=0.25, wobble=6):
    n = int(dur * RATE)
    t = t_axis(dur)
    freq = f * (1 + 0.02 * np.sin(2 * np.pi * wobble * t))
    ph = phase(freq)
    x = np.sin(ph) + 0.5 * np.sin(2 * ph) + 0.35 * np.sin(3 * ph) + 0.2 * np.sin(5 * ph)
    return x * adsr(n, 0.03, 0.02, 1.0, 0.06)


def voice(f=180, dur=0.07, formant=900, glide=1.15, seed=0):
    """A syllable-like blip: a buzzy tone through a resonance, pitch gliding."""
    n = int(dur * RATE)
    src = osc(sweep(f, f * glide, n), "saw")
    y = band(src, formant * 0.5, formant * 2.2) + 0.25 * src
    return y * adsr(n, 0.006, 0.02, 0.8, dur * 0.35)


def speech(pattern, f=150, syllable=0.13, gap=0.03, formants=(700, 1100, 500, 1500)):
    """Robotic announcement placeholder: one syllable per pitch step in pattern."""
    out = np.zeros(int(len(pattern) * (syllable + gap) * RATE) + 1)
    for i, step in enumerate(pattern):
        s = voice(f * 2 ** (step / 12), syllable, formants[i % len(formants)], glide=0.95)
        place(out, s, i * (syllable + gap))
    return out


def fanfare(notes, beat=0.11, root=3):
    """Brassy fanfare: square lead doubled by a fifth-lower saw."""
    a = jingle(notes, beat, "square", root)
    b = jingle([(None if s is None else s - 5, d) for s, d in notes], beat, "saw", root)
    return a + 0.4 * b


def rattle(dur=0.35, rate=30, f=140, seed=6):
    """Buzzing refusal / motor rattle."""
    t = t_axis(dur)
    gate = (np.sin(2 * np.pi * rate * t) > 0).astype(float)
    x = osc(np.full(len(t), float(f)), "square") * (0.5 + 0.5 * gate)
    return x * adsr(len(t), 0.005, 0.02, 0.9, 0.05)


def machine(dur=0.5, f0=70, f1=140, seed=7):
    """Servo start/stop: a gliding motor tone with clatter."""
    n = int(dur * RATE)
    x = osc(sweep(f0, f1, n), "saw") * 0.6 + 0.3 * band(noise(n, seed), 500, 2500)
    return lowpass(x, 2500) * adsr(n, 0.01, 0.05, 0.8, dur * 0.3)


def silence_tick(dur=0.05):
    """For numbers the program never plays: a faint tick."""
    return blip(1500, dur, tau=0.01) * 0.2


def mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out


def then(*parts, gap=0.0):
    """Parts one after another, `gap` seconds apart."""
    out = np.zeros(0)
    for p in parts:
        if len(out):
            out = np.concatenate([out, np.zeros(int(gap * RATE))])
        out = np.concatenate([out, p])
    return out


# ------------------------------------------------------------------ designed recipes

def peak_band(x, f, width):
    """Resonance: keeps a Gaussian band around f (Hz) of relative width."""
    bins = np.fft.rfft(x)
    fr = np.fft.rfftfreq(len(x), 1 / RATE)
    bins *= np.exp(-((fr - f) / (f * width)) ** 2)
    return np.fft.irfft(bins, len(x))


def room(x, seconds=0.4, wet=0.3, seed=11):
    """A short convolution reverb; the result is longer by `seconds`."""
    n_ir = int(seconds * RATE)
    t = np.arange(n_ir) / RATE
    ir = np.random.default_rng(seed).standard_normal(n_ir) * np.exp(-t * 6.9 / seconds)
    ir[: int(0.008 * RATE)] = 0
    ir = band(ir, 150, 7000)
    ir /= np.sqrt(np.sum(ir ** 2)) or 1.0
    n = len(x) + n_ir
    y = np.fft.irfft(np.fft.rfft(x, n) * np.fft.rfft(ir, n), n)
    dry = np.concatenate([x, np.zeros(n_ir)])
    return dry + wet * y * (np.max(np.abs(x)) / (np.max(np.abs(y)) or 1.0))


def propeller(f=95, dur=0.11, chop=38, air=0.35, seed=0):
    """Rotor whirr: a buzzy tone and air noise, both chopped by the passing blades.
    Short and evenly loud so that retriggering every 80 ms sounds continuous."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    ph = phase(np.full(n, float(f)))
    tone = sum(np.sin(k * ph) / k ** 1.2 for k in range(1, 14))
    tone /= np.max(np.abs(tone))
    gust = band(noise(n, seed), 500, 3500)
    gust /= np.max(np.abs(gust))
    blades = 0.6 + 0.4 * np.sin(2 * np.pi * chop * t) ** 2
    return (0.7 * tone + air * gust) * blades * adsr(n, 0.008, 0.01, 1.0, 0.03)


def tick(partials=(1800, 2950), dur=0.05, tau=0.008, click=0.5, seed=4):
    """A small mechanical tick: decaying resonant partials and a noise click."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    x = sum(np.sin(2 * np.pi * f * t) * np.exp(-t / (tau * (1 + 0.4 * i))) / (1 + i)
            for i, f in enumerate(partials))
    k = min(n, int(0.004 * RATE))
    x[:k] += click * noise(k, seed) * np.linspace(1, 0, k)
    return x * adsr(n, 0.0008, 0.01, 1.0, 0.005)


def chirp_voice(f=220, dur=0.075, formants=((900, 1.0), (2300, 0.4)), wave="saw", glide=1.12, growl=0.0,
                seed=0):
    """A syllable-like blip for a speaker: a gliding tone through resonances.
    Each speaker has its own pitch, resonances, wave and glide."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    src = osc(sweep(f, f * glide, n), wave)
    if growl:
        src *= 1 + growl * np.sin(2 * np.pi * 32 * t)
    y = sum(a * peak_band(src, fc, 0.35) for fc, a in formants) + 0.15 * src
    return y * adsr(n, 0.005, 0.02, 0.85, dur * 0.45)


def warp(dur=1.8, seed=70):
    """Time-warp: a rising, phasing swirl of detuned tones and noise that is
    pulled backwards into a soft low boom at the end."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    rise = np.clip(t / (dur * 0.78), 0, 1)
    swell = np.sin(np.pi / 2 * rise) ** 2
    x = np.zeros(n)
    for i, det in enumerate((1.0, 1.007, 0.993, 1.5, 2.003)):
        f = sweep(140 * det, 2600 * det, n)
        x += np.sin(phase(f) + i) * (0.5 if i < 3 else 0.22)
    x *= 0.55 + 0.45 * np.sin(2 * np.pi * sweep(3, 18, n).cumsum() / RATE)   # flutter speeding up
    air = whoosh(dur, 300, 7000, True, seed)
    body = (0.5 * x + 1.2 * air) * swell * (t < dur * 0.8)
    # the snap back and the boom
    k = int(dur * 0.8 * RATE)
    m = n - k
    boom = np.sin(phase(sweep(160, 40, m))) * decay(m, 0.12)
    boom += 0.4 * band(noise(m, seed + 1), 100, 1500) * decay(m, 0.05)
    out = body
    out[k:] += boom * 0.9
    fade = int(0.03 * RATE)
    out[k - fade:k] *= np.linspace(1, 0.3, fade)
    return out


def blast(dur=1.3, rumble=50, crackle=18, seed=11):
    """Explosion: a hard noise burst closing from bright to dark, a low boom and
    scattered crackles of debris."""
    n = int(dur * RATE)
    rng = np.random.default_rng(seed)
    t = np.arange(n) / RATE
    body = lowpass(noise(n, seed), sweep(5000, 180, n)) * 3.0 * decay(n, dur / 3.5)
    boom = np.sin(phase(sweep(rumble * 2.2, rumble * 0.6, n))) * decay(n, dur / 3)
    x = body + 0.9 * boom
    for _ in range(crackle):
        at = rng.uniform(0.05, dur * 0.7)
        k = int(rng.uniform(0.004, 0.015) * RATE)
        c = band(noise(k, int(rng.integers(1 << 30))), 1500, 8000) * np.linspace(1, 0, k)
        place(x, c * rng.uniform(0.2, 0.6) * np.exp(-at / dur * 2), at)
    k = int(0.003 * RATE)
    x[:k] *= np.linspace(0, 1, k)
    return x * (1 - 0.2 * (t / dur))


def brass_note(f, dur):
    """A small brass tone for fanfares: partials swell in one after another."""
    n = int((dur + 0.12) * RATE)
    env = adsr(n, 0.03, 0.15, 0.75, 0.12)
    t = np.arange(n) / RATE
    ph = phase(np.full(n, f) * (1 + 0.003 * np.sin(2 * np.pi * 5.5 * t)))
    return sum(np.sin(k * ph) / k * env ** (1 + 0.4 * k) for k in range(1, 10) if f * k < RATE * 0.45)


def brass_fanfare(notes, beat=0.11, root=3, harmony=True):
    """Fanfare on brass of (semitones above A4 + root, beats) pairs, with a
    third below and a bell on the last note."""
    total = sum(b for _, b in notes) * beat + 0.6
    out = np.zeros(int(total * RATE) + 1)
    at = 0.0
    for i, (s, b) in enumerate(notes):
        if s is not None:
            d = b * beat
            place(out, brass_note(note_hz(root + s), d), at)
            if harmony and i % 2 == 0:
                place(out, 0.45 * brass_note(note_hz(root + s - 5), d), at)
        at += b * beat
    last = notes[-1][0]
    place(out, 0.4 * chime((last + 12,), 0.1, 0.6, root), at - notes[-1][1] * beat)
    return out


SPEECH_VOICE = ["-v", "en-us+m3", "-s", "140", "-p", "38", "-a", "160"]


def announce(text, rate=1.0, seed=36):
    """The station computer speaks: espeak-ng's words, band-limited like a
    loudspeaker, lightly ring-modulated and chorused, in a small metal room."""
    exe = shutil.which("espeak-ng")
    if not exe:
        print(f"warning: espeak-ng is missing; '{text}' becomes a placeholder", file=sys.stderr)
        return speech(pattern=(0, 2, 0, -2), f=150)
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "say.wav")
        subprocess.run([exe, "-w", path] + SPEECH_VOICE + [text], check=True, capture_output=True)
        with wave.open(path, "rb") as w:
            src_rate = w.getframerate()
            x = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
    if src_rate != RATE:
        x = np.interp(np.arange(int(len(x) * RATE / src_rate)) / RATE, np.arange(len(x)) / src_rate, x)
    # trim espeak's leading and trailing silence
    loud = np.nonzero(np.abs(x) > 0.02)[0]
    x = x[max(0, loud[0] - 200): loud[-1] + 400]
    t = np.arange(len(x)) / RATE
    x = band(x, 280, 3800)
    ring = x * np.sin(2 * np.pi * 55 * t)
    x = 0.8 * x + 0.3 * ring
    chorus = np.zeros_like(x)
    for ms, g in ((9, 0.35), (17, 0.25)):
        k = int(ms / 1000 * RATE)
        chorus[k:] += g * x[:-k]
    x = x + chorus
    x = np.tanh(2.0 * x / (np.max(np.abs(x)) or 1)) * 0.9
    return room(x, 0.45, 0.35, seed)


# ------------------------------------------------------------------ output

def finish(x, peak=0.8, fade_in=0.003, fade_out=0.012):
    """Removes DC and rumble below 20 Hz, fades both ends to exact zero (no
    clicks) and normalises the peak to `peak` (headroom below full scale)."""
    x = np.asarray(x, float)
    x = x - np.mean(x)
    bins = np.fft.rfft(x)
    fr = np.fft.rfftfreq(len(x), 1 / RATE)
    bins *= 1 / (1 + (20 / np.maximum(fr, 0.5)) ** 4)
    x = np.fft.irfft(bins, len(x))
    fade_out = max(fade_out, min(0.05, 0.04 * len(x) / RATE))   # longer sounds get a longer fade
    n_in, n_out = min(len(x), int(fade_in * RATE)), min(len(x), int(fade_out * RATE))
    x[:n_in] *= np.linspace(0, 1, n_in) ** 2
    if n_out:
        x[-n_out:] *= np.linspace(1, 0, n_out) ** 2
    x[0] = x[-1] = 0.0
    w = np.hanning(len(x)) if len(x) > 2 else np.zeros(len(x))
    if np.sum(w):
        x -= np.mean(x) / np.mean(w) * w      # zero mean, ends untouched
    m = np.max(np.abs(x)) or 1.0
    return x * (peak / m)


def write_wav(path, x, rate=RATE):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())
