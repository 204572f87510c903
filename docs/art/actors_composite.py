"""Puts the robot, the timepad, the Milp, Ticks and effects into a Sector C
strip at 1:1, layered the way the game draws them (robot behind the timepad,
Milp glow translucent under the Milp, speech box at alpha 120), and saves it
as a PNG for judging the art at game scale.

    /usr/bin/python3 docs/art/actors_composite.py [out.png] [scale]
"""

import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path[:0] = [os.path.join(ROOT, "tools", "assets"), os.path.join(ROOT, "assets")]

import build_archives as ba  # noqa: E402

ENTRIES, _ = ba.load_manifest(check_status=False)
BY_NUMBER = {e.number: e for e in ENTRIES if e.kind == "image"}
_cache = {}


def picture(n):
    """RGBA at 16-bit precision, alpha 0 where the mask is."""
    if n not in _cache:
        rgb, opaque = ba.to_rgb(BY_NUMBER[n])
        rgb = rgb & np.array([0xF8, 0xFC, 0xF8], np.uint8)
        a = np.full(rgb.shape[:2], 255, np.uint8)
        if not opaque:
            a[(rgb[..., 0] == 0xF8) & (rgb[..., 1] == 0) & (rgb[..., 2] == 0xF8)] = 0
        _cache[n] = Image.fromarray(np.dstack([rgb, a]), "RGBA")
    return _cache[n]


def put(img, n, x, y, alpha=255, flip=False, angle=0):
    p = picture(n)
    if flip:
        p = p.transpose(Image.FLIP_LEFT_RIGHT)
    if angle:
        p = p.rotate(angle, resample=Image.NEAREST)
    if alpha < 255:
        a = np.array(p)
        a[..., 3] = (a[..., 3].astype(int) * alpha // 255).astype(np.uint8)
        p = Image.fromarray(a, "RGBA")
    img.alpha_composite(p, (x, y))


def scene():
    W, H = 1024, 768
    img = Image.new("RGBA", (W, H))
    bg = picture(43)
    for y in range(0, H, bg.height):
        for x in range(0, W, bg.width):
            img.alpha_composite(bg, (x, y))
    floor = 600
    for x in range(0, W, 40):
        for y in range(floor, H, 40):
            put(img, 0, x, y)
    # walking cycle 2 3 2 1, left to right, then a turn 4 7 4(m) and flight 5 6
    x = 10
    for n, flip in ((1, False), (2, False), (3, False), (2, False), (1, False), (4, False), (7, False), (4, True)):
        put(img, n, x, floor - 92, flip=flip)
        x += 58
    for k, n in enumerate((5, 6)):
        put(img, n, 480 + 70 * k, floor - 200 - 20 * k)
    # a timepad with the robot powering up on it, target readout over it
    tx, ty = 620, floor - 131                  # level position of the pad entity
    put(img, 1, tx + 1 + 97 - 69, ty + 7 + 108 - 92)    # feet (69, 92) on the pad centre (97, 108)
    put(img, 18, tx + 1, ty + 7)
    d = ImageDraw.Draw(img)
    f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 18)
    d.text((tx + 1 + 74, ty + 7 + 83), "00:12", font=f, fill=(0, 0, 0, 255))
    d.text((tx + 1 + 73, ty + 7 + 82), "00:12", font=f, fill=(255, 255, 255, 255))
    # an idle pad and a disabled one
    put(img, 11, 820, floor - 124)
    put(img, 93, 820, floor - 124 - 160)
    # the wreck, its debris, and the arriving robot
    put(img, 157, 20, floor - 92 - 230)
    for n, dx, dy, ang in ((33, 170, -300, 30), (34, 200, -270, -20), (35, 230, -250, 10), (36, 270, -280, 60),
                           (37, 300, -250, 0)):
        put(img, n, dx, floor + dy, angle=ang)
    put(img, 26, 360, floor - 92 - 230)
    put(img, 175, 440, floor - 92 - 330)
    # the Milp with its glow, Ticks and sparks
    mx, my = 720, 260
    put(img, 71, mx, my, alpha=150)
    put(img, 70, mx, my)
    for k, n in enumerate((422, 423, 424, 425, 427, 429)):
        put(img, n, 560 + 34 * k, 380)
    put(img, 171, 900, 120)
    put(img, 49, 860, 240)
    put(img, 50, 890, 250)
    put(img, 91, 940, 230)
    return img


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/actors.png"
    scale = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    img = scene().convert("RGB")
    if scale != 1:
        img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
    img.save(out)
    print(out)
