#!/usr/bin/python3
"""Builds the game's archives from the sources in the repository.

  build_archives.py resources --out skelvane.dat --work DIR
      pictures, sounds, music and fonts -> skelvane.dat (546 objects)
  build_archives.py levels --out skelvane2.dat --work DIR --password-file FILE
      levels/L1.txt .. L36.txt -> skelvane2.dat (password-protected)
  build_archives.py check            manifest, drawings and levels, no output
  build_archives.py sync-manifest    rewrite the manifest's status column
  build_archives.py preview N... --dir DIR
      render pictures to PNG (transparent where the mask is) for a quick look
  build_archives.py sheet --dir DIR [N...]
      contact sheets of the pictures with their numbers (tools/assets/sheet.py)

Run with Debian's /usr/bin/python3 (it sees python3-pil, -numpy and -cairo).
"""

import argparse
import hashlib
import importlib
import os
import pkgutil
import re
import shutil
import subprocess
import sys
import time
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
LEVELS = os.path.join(ROOT, "levels")
MANIFEST = os.path.join(ASSETS, "manifest.tsv")
sys.path[:0] = [HERE, ASSETS]

import levels  # noqa: E402
import manifest  # noqa: E402
import paint  # noqa: E402
import placeholders  # noqa: E402


class BuildError(Exception):
    pass


# ------------------------------------------------------------------ drawings

def load_drawings():
    """Imports every module of assets/art, which registers its drawings."""
    import art
    for mod in sorted(m.name for m in pkgutil.iter_modules(art.__path__)):
        importlib.import_module(f"art.{mod}")
    return paint.DRAWINGS


def load_manifest(check_status=True):
    try:
        entries = manifest.load(MANIFEST)
    except manifest.ManifestError as e:
        raise BuildError(str(e))
    drawings = load_drawings()
    images = {e.number for e in entries if e.kind == "image"}
    stray = sorted(set(drawings) - images)
    if stray:
        raise BuildError(f"drawings registered for image numbers that do not exist: {stray}")
    if check_status:
        stale = [e for e in entries if e.status != manifest.expected_status(e, drawings, ASSETS)]
        if stale:
            lines = [f"{e.kind} {e.number}: manifest says {e.status}, "
                     f"should be {manifest.expected_status(e, drawings, ASSETS)}" for e in stale]
            raise BuildError("assets/manifest.tsv status column is stale:\n  " + "\n  ".join(lines) +
                             "\nrun: /usr/bin/python3 tools/assets/build_archives.py sync-manifest")
    return entries, drawings


# ------------------------------------------------------------------ pictures

def render_rgba(entry):
    """The picture of one image number as straight RGBA, plus whether it is opaque."""
    n, w, h = entry.number, entry.width, entry.height
    supplied = manifest.supplied_path(ASSETS, "image", n)
    if os.path.exists(supplied):
        from PIL import Image
        import numpy as np
        img = Image.open(supplied).convert("RGBA")
        if img.size != (w, h):
            raise BuildError(f"{supplied} is {img.size[0]}x{img.size[1]}, the manifest says {w}x{h}")
        rgba = np.array(img)
        magenta = (rgba[..., 0] == 255) & (rgba[..., 1] == 0) & (rgba[..., 2] == 255)
        rgba[magenta, 3] = 0
        return rgba, placeholders.is_opaque(n), False
    surface, ctx = paint.new_surface(w, h)
    d = paint.DRAWINGS.get(n)
    if d:
        d.fn(ctx, w, h, n)
        return paint.surface_rgba(surface), d.opaque, d.dither
    placeholders.draw(ctx, w, h, n, entry.role)
    return paint.surface_rgba(surface), placeholders.is_opaque(n), False


def to_rgb(entry):
    rgba, opaque, dither = render_rgba(entry)
    return (paint.to_opaque_rgb(rgba, dither) if opaque else paint.to_masked_rgb(rgba, dither)), opaque


def write_image(job):
    entry, path = job
    from PIL import Image
    rgb, _ = to_rgb(entry)
    Image.fromarray(rgb, "RGB").save(path, "BMP")
    return entry.number


# ------------------------------------------------------------------ sounds, music, fonts

def write_sound(job):
    n, path = job
    import synth
    from sounds import SOUNDS
    supplied = manifest.supplied_path(ASSETS, "sound", n)
    if os.path.exists(supplied):
        shutil.copyfile(supplied, path)
        return n
    recipe, params = SOUNDS[n]
    params = dict(params)
    level = params.pop("level", 0.8)   # peak level, 0..1
    synth.write_wav(path, synth.finish(recipe(**params), peak=level))
    return n


def source_digest(*names):
    h = hashlib.sha256()
    for name in names:
        with open(os.path.join(HERE, name), "rb") as f:
            h.update(f.read())
    return h


def start_music(work):
    """Starts lame for every track whose cached MP3 is out of date; returns the jobs."""
    import musicgen
    from music import TRACKS
    base = source_digest("musicgen.py", "synth.py")
    jobs = []
    for n in range(9):
        mp3 = os.path.join(work, f"music{n}.mp3")
        supplied = manifest.supplied_path(ASSETS, "music", n)
        if os.path.exists(supplied):
            shutil.copyfile(supplied, mp3)
            continue
        t = TRACKS[n]
        h = base.copy()
        h.update(repr(sorted(vars(t).items(), key=lambda kv: kv[0])).encode())
        h.update(repr(musicgen.LAME).encode())
        key = h.hexdigest()
        stamp = mp3 + ".key"
        if os.path.exists(mp3) and os.path.exists(stamp) and open(stamp).read() == key:
            continue
        for p in (mp3, stamp):
            if os.path.exists(p):
                os.remove(p)
        wav = os.path.join(work, f"music{n}.wav")
        jobs.append((n, musicgen.encode(t, wav, mp3), wav, stamp, key))
    return jobs


def finish_music(jobs):
    for n, proc, wav, stamp, key in jobs:
        if proc.wait() != 0:
            raise BuildError(f"lame failed on music track {n}")
        os.remove(wav)
        with open(stamp, "w") as f:
            f.write(key)


def write_fonts(work):
    import fontgen
    from fonts import FONTS
    if sorted(FONTS) != list(range(23)):
        raise BuildError("assets/fonts.py must define fonts 0..22")
    for n, want in FONTS.items():
        try:
            fontgen.write_font(want, os.path.join(work, f"font{n}.pcx"))
        except ValueError as e:
            raise BuildError(f"font {n}: {e}")


# ------------------------------------------------------------------ packing

def run_dat(dat, args, secret=None):
    proc = subprocess.run([dat] + args, capture_output=True, text=True)
    out = proc.stdout + proc.stderr
    if secret:
        out = out.replace(secret, "*****")
    if proc.returncode != 0:
        raise BuildError(f"dat failed:\n{out}")
    return out


LIST_LINE = re.compile(r"^- (\S+)\s+- (\S+)\s+- (.*)$")


def listing(dat, archive, secret=None):
    args = ["-l", archive] if not secret else ["-007", secret, "-l", archive]
    objs = {}
    for line in run_dat(dat, args, secret).splitlines():
        m = LIST_LINE.match(line.strip())
        if m:
            objs[m.group(2)] = (m.group(1), m.group(3))
    return objs


def verify_resources(dat, archive, entries):
    objs = listing(dat, archive)
    errors = []
    for e in entries:
        got = objs.get(e.object)
        if not got:
            errors.append(f"{e.object} missing")
            continue
        typ, desc = got
        if typ != e.type:
            errors.append(f"{e.object} has type {typ}, expected {e.type}")
        elif e.kind == "image" and f"({e.width}x{e.height}, 16 bit)" not in desc:
            errors.append(f"{e.object} is '{desc}', expected a {e.width}x{e.height} 16-bit bitmap")
        elif e.kind == "font" and "mono font" not in desc:
            errors.append(f"{e.object} is '{desc}', expected a mono font")
    extra = sorted(set(objs) - {e.object for e in entries})
    if extra:
        errors.append(f"unexpected objects: {extra}")
    if errors:
        raise BuildError(f"{archive} failed its check:\n  " + "\n  ".join(errors))
    return len(objs)


def build_resources(args):
    t0 = time.time()
    entries, drawings = load_manifest()
    work = os.path.abspath(args.work)
    dirs = {k: os.path.join(work, k) for k in ("image", "sound", "music", "font")}
    for d in dirs.values():
        os.makedirs(d, exist_ok=True)
    images = [e for e in entries if e.kind == "image"]

    music_jobs = start_music(dirs["music"])        # lame runs while the rest is drawn
    image_jobs = [(e, os.path.join(dirs["image"], f"image{e.number}.bmp")) for e in images]
    image_jobs.sort(key=lambda j: -j[0].width * j[0].height)  # big ones first balance the pool
    sound_jobs = [(n, os.path.join(dirs["sound"], f"sound{n}.wav")) for n in range(72)]
    with Pool(args.jobs) as pool:
        pending_images = pool.map_async(write_image, image_jobs, chunksize=4)
        pending_sounds = pool.map_async(write_sound, sound_jobs, chunksize=4)
        write_fonts(dirs["font"])
        pending_images.get()
        pending_sounds.get()
    finish_music(music_jobs)
    t_gen = time.time() - t0

    out = os.path.abspath(args.out)
    tmp = out + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    common = ["-s1", "-c1"]  # names only; each object compressed alone, so one loads without the rest
    for kind, typ, ext, extra in (("font", "FONT", "pcx", []), ("sound", "SAMP", "wav", []),
                                  ("music", "DATA", "mp3", []), ("image", "BMP", "bmp", ["-bpp", "16"])):
        files = [os.path.join(dirs[kind], f"{kind}{e.number}.{ext}") for e in entries if e.kind == kind]
        run_dat(args.dat, ["-a", "-t", typ] + extra + common + [tmp] + files)
    count = verify_resources(args.dat, tmp, entries)
    os.replace(tmp, out)
    final = sum(e.status == "final" for e in entries)
    print(f"skelvane.dat: {count} objects ({final} final, {count - final} placeholder), "
          f"{os.path.getsize(out) / 2 ** 20:.1f} MiB, {time.time() - t0:.1f} s (generating {t_gen:.1f} s)")


# ------------------------------------------------------------------ levels

def level_texts():
    texts, errors = {}, []
    for n in range(1, levels.EPISODES + 1):
        path = os.path.join(LEVELS, f"L{n}.txt")
        if not os.path.exists(path):
            errors.append(f"levels/L{n}.txt is missing")
            continue
        with open(path, encoding="ascii") as f:
            text = f.read()
        errors += levels.check(text, f"levels/L{n}.txt")
        texts[n] = text
    if errors:
        raise BuildError("level scripts:\n  " + "\n  ".join(errors))
    return texts


def build_levels(args):
    t0 = time.time()
    with open(args.password_file) as f:
        password = f.read().rstrip("\r\n")
    if not password:
        raise BuildError("the level archive password is empty")
    texts = level_texts()
    work = os.path.join(os.path.abspath(args.work), "levels")
    os.makedirs(work, exist_ok=True)
    files = []
    for n, text in texts.items():
        p = os.path.join(work, f"L{n}")  # the file name becomes the object name
        with open(p, "w", encoding="ascii", newline="\n") as f:
            f.write(text)
        files.append(p)
    out = os.path.abspath(args.out)
    tmp = out + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    # uncompressed: reading an object back line by line gives exactly the file's lines
    run_dat(args.dat, ["-007", password, "-a", "-t", "DATA", "-s1", "-c0", tmp] + files, password)
    objs = listing(args.dat, tmp, password)
    want = {f"L{n}" for n in texts}
    if set(objs) != want or any(t != "DATA" for t, _ in objs.values()):
        raise BuildError(f"skelvane2.dat failed its check: has {sorted(objs)}")
    os.replace(tmp, out)
    print(f"skelvane2.dat: {len(objs)} level scripts, {os.path.getsize(out)} bytes, {time.time() - t0:.1f} s")


# ------------------------------------------------------------------ maintenance

def sync_manifest(args):
    entries, drawings = load_manifest(check_status=False)
    changed = 0
    for e in entries:
        want = manifest.expected_status(e, drawings, ASSETS)
        if e.status != want:
            e.status, changed = want, changed + 1
    manifest.write(MANIFEST, entries)
    print(f"assets/manifest.tsv: {changed} status entries updated")


def check(args):
    entries, _ = load_manifest()
    level_texts()
    print(f"manifest ({len(entries)} objects), drawings and {levels.EPISODES} level scripts are consistent")


def preview(args):
    from PIL import Image
    entries, _ = load_manifest(check_status=False)
    by_number = {e.number: e for e in entries if e.kind == "image"}
    os.makedirs(args.dir, exist_ok=True)
    for n in args.numbers:
        rgb, opaque = to_rgb(by_number[n])
        img = Image.fromarray(rgb, "RGB").convert("RGBA")
        if not opaque:
            import numpy as np
            a = np.array(img)
            a[(a[..., 0] == 255) & (a[..., 1] == 0) & (a[..., 2] == 255), 3] = 0
            img = Image.fromarray(a, "RGBA")
        path = os.path.join(args.dir, f"image{n}.png")
        img.save(path)
        print(path)


def sheet(args):
    import sheet as contact
    entries, drawings = load_manifest(check_status=False)
    contact.command(args, entries, drawings, ASSETS)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    r = sub.add_parser("resources")
    r.add_argument("--out", required=True)
    r.add_argument("--work", required=True)
    r.add_argument("--dat", default="/usr/bin/dat")
    r.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    lv = sub.add_parser("levels")
    lv.add_argument("--out", required=True)
    lv.add_argument("--work", required=True)
    lv.add_argument("--password-file", required=True)
    lv.add_argument("--dat", default="/usr/bin/dat")
    sub.add_parser("check")
    sub.add_parser("sync-manifest")
    pv = sub.add_parser("preview")
    pv.add_argument("numbers", type=int, nargs="+")
    pv.add_argument("--dir", default=".")
    sh = sub.add_parser("sheet")
    sh.add_argument("numbers", type=int, nargs="*")
    sh.add_argument("--dir", default=".")
    sh.add_argument("--cols", type=int, default=8)
    sh.add_argument("--cell", default="200x140")
    sh.add_argument("--per-page", type=int, default=64)
    args = ap.parse_args()
    try:
        {"resources": build_resources, "levels": build_levels, "check": check,
         "sync-manifest": sync_manifest, "preview": preview, "sheet": sheet}[args.command](args)
    except BuildError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
