"""Sparks, glints and smoke: 49, 50 (sparkle / smoke pair), 91 (turret smoke),
171 (spark, shrunk while it flies), 254 (falling energy spark).

Effects are drawn with solid bands of colour (the mask is a hard cut); the
game fades and shrinks them, which gives the softness.
"""

import math

from paint import drawing, rgb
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
