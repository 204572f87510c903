#!/usr/bin/python3
"""The selection strip's room thumbnails, drawn from the rooms themselves.

The resource archive is built in two stages so that the room renderer never
needs its own output:

  1. build_archives.py resources writes the base archive, in which every
     room thumbnail is the "in construction" drawing (assets/art/thumbnails.py).
  2. thumbnails.py room, once per room: a designed room is played headless
     for a few ticks by `skelvane-tool render --view` against the base
     archive and scaled to the manifest's thumbnail size; a room still a
     placeholder keeps the in-construction drawing.
     thumbnails.py pack then copies the base archive with every room's
     picture put in, which is the archive the game reads.

  thumbnails.py room --episode N --level L.txt --tool TOOL --base DIR
                     --construction IMAGE.bmp --size WxH --out IMAGE.bmp
  thumbnails.py pack --base BASE.dat --out OUT.dat --dat DAT IMAGE.bmp...

Light on purpose (PIL only): it runs once per room on every room change.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "manifest.tsv")
sys.path.insert(0, HERE)

# Placeholder rooms say so on their first line; a designed room replaces it.
PLACEHOLDER_MARK = "placeholder room"
# The view around the robot that a thumbnail shows, before scaling: a bit
# more than one screen, so a room reads from its neighbourhood.
VIEW = (1280, 960)
# Ticks played before the picture: the robot has stepped in by then.
TICKS = 30


def is_placeholder(level_path):
    with open(level_path, encoding="ascii") as f:
        return PLACEHOLDER_MARK in f.readline()


def room(args):
    w, h = (int(v) for v in args.size.split("x"))
    if is_placeholder(args.level):
        shutil.copyfile(args.construction, args.out + ".tmp")
        os.replace(args.out + ".tmp", args.out)
        return 0
    from PIL import Image
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "room.png")
        cmd = [os.path.abspath(args.tool), "render", "--level", os.path.abspath(args.level), "--episode", str(args.episode),
               "--tick", str(TICKS), "--view", f"{VIEW[0]}x{VIEW[1]}", "--out", png]
        proc = subprocess.run(cmd, cwd=args.base, capture_output=True, text=True)
        if proc.returncode != 0:
            print(f"error: rendering room {args.episode} failed:\n{proc.stdout}{proc.stderr}", file=sys.stderr)
            return 1
        picture = Image.open(png).convert("RGB").resize((w, h), Image.LANCZOS)
    picture.save(args.out + ".tmp", "BMP")
    os.replace(args.out + ".tmp", args.out)
    return 0


def pack(args):
    t0 = time.time()
    out = os.path.abspath(args.out)
    tmp = out + ".tmp"
    shutil.copyfile(args.base, tmp)
    # the file name becomes the object name: image256.bmp -> IMAGE256_BMP
    proc = subprocess.run([args.dat, "-a", "-t", "BMP", "-bpp", "16", "-s1", "-c1", tmp] + args.images,
                          capture_output=True, text=True)
    if proc.returncode != 0:
        print(f"error: dat failed:\n{proc.stdout}{proc.stderr}", file=sys.stderr)
        return 1
    # every object of the manifest still there, once, each room picture 16-bit
    import manifest
    want = {e.object for e in manifest.load(MANIFEST)}
    listed = subprocess.run([args.dat, "-l", tmp], capture_output=True, text=True).stdout
    have = [line.split()[3] for line in listed.splitlines() if line.startswith("- ") and len(line.split()) > 3]
    if sorted(have) != sorted(want):
        print(f"error: {tmp} does not hold exactly the manifest's objects", file=sys.stderr)
        return 1
    os.replace(tmp, out)
    print(f"skelvane.dat: {len(args.images)} room thumbnails put in, {time.time() - t0:.1f} s")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    r = sub.add_parser("room")
    r.add_argument("--episode", type=int, required=True)
    r.add_argument("--level", required=True)
    r.add_argument("--tool", required=True)
    r.add_argument("--base", required=True, help="directory of the base skelvane.dat")
    r.add_argument("--construction", required=True, help="the in-construction picture (BMP)")
    r.add_argument("--size", required=True)
    r.add_argument("--out", required=True)
    p = sub.add_parser("pack")
    p.add_argument("--base", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--dat", default="/usr/bin/dat")
    p.add_argument("images", nargs="+")
    args = ap.parse_args()
    return {"room": room, "pack": pack}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
