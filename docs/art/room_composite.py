"""Composes a small Sector C test room from the current drawings, the way the
game layers them (background tile, window onto the star field, back decor,
walls, doors, boxes, beams), and saves it as a PNG for reviewing the art.

    /usr/bin/python3 docs/art/room_composite.py [out.png] [scale]
"""

import os
import sys

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path[:0] = [os.path.join(ROOT, "tools", "assets"), os.path.join(ROOT, "assets")]

import build_archives as ba  # noqa: E402

ENTRIES, _ = ba.load_manifest(check_status=False)
BY_NUMBER = {e.number: e for e in ENTRIES if e.kind == "image"}
_cache = {}


def picture(n):
    if n not in _cache:
        rgb, opaque = ba.to_rgb(BY_NUMBER[n])
        # the game shows 16-bit colour: keep the top 5/6/5 bits
        rgb = rgb & np.array([0xF8, 0xFC, 0xF8], np.uint8)
        mask = np.zeros(rgb.shape[:2], bool) if opaque else ((rgb[..., 0] == 0xF8) & (rgb[..., 1] == 0) &
                                                            (rgb[..., 2] == 0xF8))
        _cache[n] = (rgb, mask)
    return _cache[n]


class Canvas:
    def __init__(self, w, h):
        self.px = np.zeros((h, w, 3), np.uint8)

    def tile(self, n, factor=1.0, cam=(0, 0), rows=None):
        rgb, _ = picture(n)
        th, tw = rgb.shape[:2]
        h, w = self.px.shape[:2]
        ox, oy = int(cam[0] * factor) % tw, int(cam[1] * factor) % th
        big = np.tile(rgb, (h // th + 2, w // tw + 2, 1))[oy:oy + h, ox:ox + w]
        r0, r1 = rows or (0, h)
        self.px[r0:r1] = big[r0:r1]

    def sprite(self, n, x, y, alpha=None):
        rgb, mask = picture(n)
        h, w = rgb.shape[:2]
        H, W = self.px.shape[:2]
        x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, W), min(y + h, H)
        if x0 >= x1 or y0 >= y1:
            return
        src = rgb[y0 - y:y1 - y, x0 - x:x1 - x]
        m = ~mask[y0 - y:y1 - y, x0 - x:x1 - x]
        dst = self.px[y0:y1, x0:x1]
        if alpha is None:
            dst[m] = src[m]
        else:
            dst[m] = (dst[m] * (1 - alpha / 255) + src[m] * (alpha / 255)).astype(np.uint8)

    def window(self, n, x, y):
        """A window decor: stars behind, the picture on top, outside flood-filled away."""
        rgb, mask = picture(n)
        h, w = rgb.shape[:2]
        stars, _ = picture(21)
        sh, sw = stars.shape[:2]
        sky = np.tile(stars, (h // sh + 2, w // sw + 2, 1))[:h, :w]
        comp = sky.copy()
        comp[~mask] = rgb[~mask]
        # flood fill from (1, 1) over pixels of the same colour
        target = tuple(comp[1, 1])
        keep = np.ones((h, w), bool)
        same = np.all(comp == target, axis=2)
        stack = [(1, 1)]
        while stack:
            cx, cy = stack.pop()
            if 0 <= cx < w and 0 <= cy < h and same[cy, cx] and keep[cy, cx]:
                keep[cy, cx] = False
                stack += [(cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)]
        H, W = self.px.shape[:2]
        sub = self.px[y:y + h, x:x + w]
        k = keep[:sub.shape[0], :sub.shape[1]]
        sub[k] = comp[:sub.shape[0], :sub.shape[1]][k]

    def save(self, path, scale=1):
        img = Image.fromarray(self.px, "RGB")
        if scale != 1:
            img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
        img.save(path)


def room():
    c = Canvas(1024, 768)
    horizon = 150
    c.tile(21, 0.2, rows=(0, horizon))
    c.tile(43, 1.0, rows=(horizon, 768))
    # back decor
    c.window(144, 330, 190)
    c.window(184, 40, 230)
    c.sprite(120, 840, 528)
    for sy in (368, 408, 448, 488):
        pass
    c.sprite(109, 700, 328)
    c.sprite(110, 700, 368)
    c.sprite(110, 700, 408)
    c.sprite(110, 700, 448)
    c.sprite(111, 700, 488)
    c.sprite(129, 180, 420)
    c.sprite(130, 560, 430)
    c.sprite(103, 470, 300)
    c.sprite(238, 250, 528)
    # walls: floor, left side, a ledge
    for x in range(0, 1024, 40):
        c.sprite(0, x, 648)
        c.sprite(0, x, 688)
        c.sprite(0, x, 728)
    for y in range(168, 648, 40):
        c.sprite(0, 0, y)
    c.sprite(85, 40, 528)
    c.sprite(74, 160, 368)
    c.sprite(0, 320, 368)
    c.sprite(76, 360, 368)
    c.sprite(82, 400, 448)
    c.sprite(79, 480, 448)
    c.sprite(80, 760, 608)
    c.sprite(87, 560, 600)
    c.sprite(89, 880, 280)
    c.sprite(81, 800, 300)
    c.sprite(86, 960, 300)
    # machines and objects
    c.sprite(53, 300, 638)
    c.sprite(9, 300, 578 + 10)
    c.sprite(54, 420, 528)
    c.sprite(97, 560, 628)
    c.sprite(108, 700, 448)
    c.sprite(8, 600, 588)
    c.sprite(10, 160, 568)
    c.sprite(167, 240, 588)
    c.sprite(196, 480, 578)
    c.sprite(227, 880, 252)
    c.sprite(115, 840, 528)
    c.sprite(104, 470, 300, alpha=150)
    c.sprite(105, 470, 300)
    c.sprite(112, 640, 508)
    c.sprite(165, 40, 428)
    c.sprite(1, 590, 561)
    return c


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/lookB/room.png"
    scale = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    room().save(out, scale)
    print(out)
