"""Composes a small Sector C test room from the current drawings, the way the
game layers them (background tile, window onto the star field, back decor,
walls, doors, boxes, beams), and saves it as a PNG for reviewing the art.

    /usr/bin/python3 docs/art/room_composite.py [room|closeup] [out.png] [scale]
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


# draw layers of the game by picture (the kind that shows it)
LAYER = {**{n: 1 for n in (103, 109, 110, 111, 120, 146, *range(238, 244), 374)},
         **{n: 2 for n in range(121, 127)}, **{n: 3 for n in range(115, 120)}, 53: 6, 227: 11,
         196: 14, 200: 14, 201: 14, **{n: 15 for n in range(54, 61)},
         **{n: 18 for n in (108, 113, 114, 166, *range(94, 103))},
         **{n: 20 for n in (8, 9, 10, 106, 252)}, 167: 25, **{n: 30 for n in range(1, 8)},
         112: 40, 164: 40, 165: 40, 104: 43, 145: 43, 105: 45, 372: 58}


class Canvas:
    def __init__(self, w, h):
        self.px = np.zeros((h, w, 3), np.uint8)
        self.deferred = None

    def begin_layers(self):
        self.deferred = []

    def end_layers(self):
        todo, self.deferred = sorted(self.deferred), None
        for layer, _, n, x, y, alpha in todo:
            self.sprite(n, x, y, alpha)

    def tile(self, n, factor=1.0, cam=(0, 0), rows=None):
        rgb, _ = picture(n)
        th, tw = rgb.shape[:2]
        h, w = self.px.shape[:2]
        ox, oy = int(cam[0] * factor) % tw, int(cam[1] * factor) % th
        big = np.tile(rgb, (h // th + 2, w // tw + 2, 1))[oy:oy + h, ox:ox + w]
        r0, r1 = rows or (0, h)
        self.px[r0:r1] = big[r0:r1]

    def sprite(self, n, x, y, alpha=None, layer=None):
        if self.deferred is not None:
            layer = layer if layer is not None else LAYER.get(n, 10)
            self.deferred.append((layer, len(self.deferred), n, x, y, alpha))
            return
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


def beam_lines(c, x, y, length, vertical, hit=False):
    """The game's overlay for a sensor beam: four lines at the flicker alpha."""
    cols = [(50, 200, 50), (128, 255, 128), (128, 255, 128), (50, 200, 50)] if hit else \
        [(200, 200, 200), (255, 255, 255), (255, 255, 255), (200, 200, 200)]
    for k, col in enumerate(cols):
        if vertical:
            sub = c.px[y:y + length, x + k]
        else:
            sub = c.px[y + k, x:x + length]
        sub[:] = (sub * 0.5 + np.array(col) * 0.5).astype(np.uint8)


def room():
    c = Canvas(1024, 768)
    horizon = 120
    c.tile(21, 0.2, rows=(0, horizon))
    c.tile(43, 1.0, rows=(horizon, 768))
    floor = 648
    c.begin_layers()
    # back decor and windows
    c.window(144, 330, 170)
    c.window(184, 60, 200)
    c.sprite(120, 860, floor - 120)
    for k, n in enumerate((109, 110, 110, 110, 111)):
        c.sprite(n, 720, 328 + 40 * k)
    c.sprite(129, 190, 330)
    c.sprite(130, 560, 420)
    c.sprite(103, 470, 40 + 120)
    c.sprite(240, 200, floor - 100)
    c.sprite(239, 660, floor - 160)
    # walls
    for x in range(0, 1024, 40):
        for y in (floor, floor + 40, floor + 80):
            c.sprite(0, x, y)
    for y in range(120, floor, 40):
        c.sprite(0, 0, y)
    for x in range(40, 1024, 40):
        c.sprite(0, x, 120)
    c.sprite(85, 40, floor - 120)
    c.sprite(74, 160, 368)
    c.sprite(76, 320, 368)
    c.sprite(82, 360, 448)
    c.sprite(79, 440, 448)
    c.sprite(86, 460, 448)
    c.sprite(81, 800, 360)
    c.sprite(80, 760, 360)
    c.sprite(87, 520, 260)
    c.sprite(89, 820, 340)
    # machines and objects
    c.sprite(53, 300, floor)                      # pressed: sunk 10 px, hidden by the floor
    c.sprite(9, 290, floor - 60)
    c.sprite(54, 420, floor - 120)
    c.sprite(97, 500, floor - 20)
    c.sprite(108, 720, 460)
    c.sprite(8, 560, floor - 60)
    c.sprite(10, 160, floor - 80)
    c.sprite(167, 250, floor - 60)
    c.sprite(196, 640, floor - 70)
    c.sprite(227, 880, 360 - 48)
    c.sprite(115 + 4, 860, floor - 120)
    c.sprite(104, 470, 160, alpha=150)
    c.sprite(105, 470, 160)
    c.sprite(112, 620, 200)
    c.sprite(164, 100, 300)
    c.sprite(53, 600, floor - 10)
    c.sprite(1, 520 - 49 + 20, floor - 20 - 92)
    c.sprite(372, 700, 120)
    c.end_layers()
    beam_lines(c, 628, 224, 90, True)
    beam_lines(c, 100 + 24, 308, 152, False, hit=True)
    return c


def closeup():
    """A 520x300 strip of machines and objects, meant to be viewed at 2x."""
    c = Canvas(520, 300)
    c.tile(43)
    floor = 240
    c.begin_layers()
    for x in range(0, 520, 40):
        c.sprite(0, x, floor)
        c.sprite(0, x, floor + 40)
    for k, n in enumerate((109, 110, 110, 111)):
        c.sprite(n, 10, 60 + 40 * k)
    c.sprite(166, 10, 134)
    c.sprite(54, 100, floor - 120)
    c.sprite(58, 140, floor - 120)
    c.sprite(53, 190, floor - 10)                 # a free button
    c.sprite(53, 260, floor)                      # pressed under a box: sunk behind the floor
    c.sprite(106, 250, floor - 60)
    c.sprite(94, 320, floor - 20)
    c.sprite(8, 360, floor - 60)
    c.sprite(120, 400, floor - 120)
    c.sprite(123, 400, floor - 120)
    c.sprite(119, 400, floor - 120)
    c.sprite(81, 100, 98)
    c.sprite(196, 110, 28)
    c.sprite(201, 175, 48)
    c.sprite(200, 230, 18)
    c.sprite(82, 300, 98)
    c.sprite(82, 380, 98)
    c.sprite(82, 460, 98)
    c.sprite(227, 301, 50)
    c.sprite(167, 392, 38)
    c.sprite(252, 446, 38)
    c.end_layers()
    return c


if __name__ == "__main__":
    which = sys.argv[1] if len(sys.argv) > 1 else "room"
    out = sys.argv[2] if len(sys.argv) > 2 else f"/tmp/{which}.png"
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    {"room": room, "closeup": closeup}[which]().save(out, scale)
    print(out)
