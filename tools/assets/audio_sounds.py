#!/usr/bin/python3
"""Renders the sound effects to a directory without building the archive.

  audio_sounds.py --dir DIR [N ...]

writes DIR/sound<N>.wav exactly as the archive build makes them (the same
recipe, level and finishing), all 72 unless numbers are given.
"""

import argparse
import os
import sys
import time
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")]


def make(n):
    import synth
    from sounds import SOUNDS
    recipe, params = SOUNDS[n]
    params = dict(params)
    level = params.pop("level", 0.8)
    return n, synth.finish(recipe(**params), peak=level)


def write(job):
    n, d = job
    import synth
    _, x = make(n)
    synth.write_wav(os.path.join(d, f"sound{n}.wav"), x)
    return n


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("numbers", type=int, nargs="*")
    ap.add_argument("--dir", required=True)
    a = ap.parse_args(argv)
    os.makedirs(a.dir, exist_ok=True)
    t0 = time.time()
    nums = a.numbers or list(range(72))
    with Pool() as p:
        p.map(write, [(n, a.dir) for n in nums])
    print(f"{len(nums)} sounds in {a.dir}, {time.time() - t0:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
