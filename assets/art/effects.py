"""Sparks, glints and smoke: 49, 50 (sparkle / smoke pair), 91 (turret smoke),
171 (spark, shrunk while it flies), 254 (falling energy spark).

Effects are drawn with solid bands of colour (the mask is a hard cut); the
game fades and shrinks them, which gives the softness.
"""

import math

import numpy as np

from paint import drawing, rgb, polygon
from .robot import sparkle


def _puff(ctx, blobs, light, mid, dark, rim):
    """A cloud of overlapping circles, lit from the top-left, with a soft rim."""
    for x, y, r in blobs:                     # rim
        ctx.arc(x, y, r + 1.2, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(rim))
        ctx.fill()
    for x, y, r in blobs:                     # shade
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(dark))
        ctx.fill()
    for x, y, r in blobs:                     # body
        ctx.arc(x - r * 0.12, y - r * 0.14, r * 0.84, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(mid))
        ctx.fill()
    for x, y, r in blobs:                     # light
        ctx.arc(x - r * 0.3, y - r * 0.34, r * 0.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(light))
        ctx.fill()


@drawing(49)
def glint_a(ctx, w, h, n):
    # a pale puff with a bright four-point glint: reads as sparkle or as smoke
    _puff(ctx, [(16, 17, 8.5), (11, 19, 5.5), (21, 19, 5.5)], "#f2fbff", "#cfe3ee", "#9cb4c6", "#6f8699")
    sparkle(ctx, 15, 15, 12, col="#ffffff", core="#ffffff")
    sparkle(ctx, 15, 15, 6, col="#c8fbff", core="#ffffff")


@drawing(50)
def glint_b(ctx, w, h, n):
    _puff(ctx, [(15, 15, 7), (21, 18, 6.5), (11, 20, 6), (18, 23, 5)], "#f2fbff", "#cfe3ee", "#9cb4c6", "#6f8699")
    sparkle(ctx, 21, 11, 7, col="#ffffff", core="#ffffff")
    sparkle(ctx, 9, 22, 4, col="#e8feff", core="#ffffff")


@drawing(91)
def turret_smoke(ctx, w, h, n):
    _puff(ctx, [(20, 21, 11), (12, 24, 7.5), (28, 24, 7.5), (17, 13, 7), (25, 14, 6), (20, 29, 6)],
          "#e6e9ec", "#b8bfc6", "#868f99", "#5b636d")


@drawing(171)
def spark(ctx, w, h, n):
    cx, cy = w / 2, h / 2
    # eight tapered rays, long and short, in hot yellow with ink edges
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        r = 37 if i % 2 == 0 else 24
        wdt = 5.5 if i % 2 == 0 else 4
        px, py = -math.sin(a) * wdt / 2, math.cos(a) * wdt / 2
        ctx.move_to(cx + px, cy + py)
        ctx.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
        ctx.line_to(cx - px, cy - py)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("#ffb02e"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb("#c47a10"))
        ctx.set_line_width(1)
        ctx.stroke()
    for r, col in ((15, "#c47a10"), (13, "#ffb02e"), (10, "#ffe08a"), (6, "#fff8e0")):
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    sparkle(ctx, cx, cy, 24, col="#fff2c4", core="#ffffff")
    sparkle(ctx, cx, cy, 9, col="#ffffff", core="#ffffff")


@drawing(254)
def falling_spark(ctx, w, h, n):
    c = w / 2
    sparkle(ctx, c, c, 6, col="#ffb02e", core="#ffffff")
    sparkle(ctx, c, c, 4, col="#fff2c4", core="#ffffff")


# ---------------------------------------------------------------- death pictures (80x30)
# Small vignettes of the robot's end, drawn at the right end of the death
# strip (right edge x 994, bottom y 738) above the cause's message.

from .robot import draw_robot, render, paint_rgba  # noqa: E402

S = 0.34            # robot scale: about 26 px from feet to blades
LINE = 4.4          # outline in robot units, ~1.5 px


def _floor(ctx, w, h, y=None):
    y = h - 3 if y is None else y
    ctx.rectangle(0, y, w, h - y)
    ctx.set_source_rgba(*rgb("#5d7086"))
    ctx.fill()
    ctx.rectangle(0, y, w, 1)
    ctx.set_source_rgba(*rgb("#9aabbd"))
    ctx.fill()


@drawing(134)
def death_fall(ctx, w, h, n):
    _floor(ctx, w, h)
    # the robot lands on its head; speed lines above, impact stars beside
    ctx.save()
    ctx.translate(40, h - 3)
    ctx.rotate(math.pi * 0.92)
    draw_robot(ctx, 0, 27, S, facing="front", spin=0.2, line=LINE, eyes="wide")
    ctx.restore()
    for x in (30, 40, 50):
        ctx.move_to(x, 1)
        ctx.line_to(x, 6)
        ctx.set_source_rgba(*rgb("#c9d6e3"))
        ctx.set_line_width(1.2)
        ctx.stroke()
    for x in (20, 60):
        sparkle(ctx, x, h - 7, 4, col="#ffe08a")


@drawing(135)
def death_shot(ctx, w, h, n):
    _floor(ctx, w, h)
    draw_robot(ctx, 46, h - 3, S, facing="three", spin=0.1, line=LINE, eyes="worried")
    # a scorch over the face and a curl of smoke; the shot's trail from the left
    ctx.arc(48, 8.5, 3.2, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#1d2733"))
    ctx.fill()
    for (x, y, r) in ((54, 5, 2.4), (58, 3, 2), (61, 2, 1.6)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#b8bfc6"))
        ctx.fill()
    for i in range(3):
        ctx.move_to(6 + i * 8, 9)
        ctx.line_to(11 + i * 8, 9)
        ctx.set_source_rgba(*rgb("#ff4a3a"))
        ctx.set_line_width(1.6)
        ctx.stroke()


@drawing(136)
def death_crushed(ctx, w, h, n):
    _floor(ctx, w, h)
    # a heavy slab pressed down on a very flat robot
    ctx.rectangle(14, 0, 52, h - 11)
    ctx.set_source_rgba(*rgb("#3b4a5c"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#1a2330"))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for x in range(16, 66, 8):
        ctx.move_to(x, h - 13)
        ctx.line_to(x + 4, h - 13)
        ctx.set_source_rgba(*rgb("#f2c12e"))
        ctx.set_line_width(2)
        ctx.stroke()
    def wide(c):
        c.translate(40, 118)
        c.scale(1.35, 1)
        draw_robot(c, 0, 0, S * 1.2, facing="front", line=LINE * 0.8, eyes="wide")
    flat = render(w, 120, wide)
    squashed = np.zeros((h, w, 4))
    rows = np.linspace(118 - 78 * S * 1.2, 117, 8).astype(int)   # 8 rows: the robot pressed flat
    body = flat[rows]
    squashed[h - 11:h - 3] = body
    paint_rgba(ctx, squashed)
    for x in (10, 70):
        sparkle(ctx, x, h - 8, 3.5, col="#ffe08a")


@drawing(137)
def death_chrono_frag(ctx, w, h, n):
    _floor(ctx, w, h)
    # a past-future self arriving right inside the robot: two overlapping robots
    draw_robot(ctx, 34, h - 3, S, facing="right", spin=0.1, line=LINE, eyes="wide")
    ghost = render(w, h, lambda c: draw_robot(c, 46, h - 3, S, facing="right", spin=0.3, line=LINE))
    cyan = np.array(rgb("#52f2ff")[:3])
    a = ghost[..., 3:4]
    tinted = np.concatenate([np.where(a > 0, 0.35 * ghost[..., :3] / np.maximum(a, 1e-6) + 0.65 * cyan, 0) * a, a], -1)
    tinted[::2] = 0                      # scanlines: it is still arriving
    paint_rgba(ctx, tinted)
    sparkle(ctx, 40, 13, 6, col="#ffffff")


@drawing(138)
def death_energy(ctx, w, h, n):
    _floor(ctx, w, h)
    draw_robot(ctx, 40, h - 3, S, facing="front", spin=0.1, line=LINE, eyes="wide", eye="#ffe08a")
    # crackling bolts around it
    for pts in (((22, 4), (27, 9), (23, 13), (29, 19)), ((58, 3), (53, 9), (58, 13), (51, 20))):
        for wd, col in ((3, "#1d2733"), (1.4, "#b9ffc4")):
            polygon(ctx, pts, close=False)
            ctx.set_source_rgba(*rgb(col))
            ctx.set_line_width(wd)
            ctx.stroke()
    sparkle(ctx, 14, 8, 4, col="#5fe07a")
    sparkle(ctx, 66, 10, 4, col="#5fe07a")


@drawing(158)
def death_aphasia(ctx, w, h, n):
    from .robot import aphasia_wreck
    ctx.save()
    ctx.translate(40 - 69 * 0.36, h - 92 * 0.36)
    ctx.scale(0.36, 0.36)
    aphasia_wreck(ctx, 138, 92, 157)
    ctx.restore()
    # muddled question marks
    f = ("DejaVu Sans", 0, 1)
    ctx.select_font_face("DejaVu Sans", 0, 1)
    for x, y, s in ((10, 16, 13), (60, 13, 11), (68, 24, 8)):
        ctx.set_font_size(s)
        ctx.move_to(x, y)
        ctx.text_path("?")
        ctx.set_source_rgba(*rgb("#ffb02e"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb("#1d2733"))
        ctx.set_line_width(1)
        ctx.stroke()


@drawing(172)
def death_explosion(ctx, w, h, n):
    _floor(ctx, w, h)
    cx, cy = 40, 15
    for i in range(10):
        a = i * math.pi / 5
        r = 15 if i % 2 == 0 else 10
        ctx.move_to(cx + math.cos(a - 0.2) * 5, cy + math.sin(a - 0.2) * 5)
        ctx.line_to(cx + math.cos(a) * r * 2.2, cy + math.sin(a) * r)
        ctx.line_to(cx + math.cos(a + 0.2) * 5, cy + math.sin(a + 0.2) * 5)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("#ffb02e"))
        ctx.fill()
    for r, col in ((9, "#ffb02e"), (6.5, "#ffe08a"), (3.5, "#ffffff")):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1.6, 1)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    # a blackened robot head tumbling out of it
    ctx.save()
    ctx.translate(66, 11)
    ctx.rotate(0.6)
    ctx.scale(0.36, 0.36)
    from .robot import _part_head
    _part_head(ctx, 3.6, eye="#ff4a3a", cracked=True, dead=True)
    ctx.restore()


@drawing(366)
def death_dissolved(ctx, w, h, n):
    _floor(ctx, w, h)
    # the robot thinning into horizontal lines from the top down
    body = render(w, h, lambda c: draw_robot(c, 40, h - 3, S, facing="front", spin=0.1, line=LINE))
    for y in range(h - 3):
        if y < 18 and y % 3:
            body[y] = 0
        if y < 10 and y % 6:
            body[y] = 0
    paint_rgba(ctx, body)
    for x, y in ((24, 6), (56, 9), (30, 2), (50, 3)):
        sparkle(ctx, x, y, 2.6, col="#c8fbff")
