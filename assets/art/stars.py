"""Image 21, the star field: an opaque tile that repeats seamlessly.

`draw_stars` is shared with the splash.  Stars near an edge are drawn again
one tile over, so the tile wraps without a seam when it is tiled.
"""

import math
import random

from paint import drawing, radial, rgb

SPACE = "#060912"
TINTS = [(1.0, 1.0, 1.0), (0.78, 0.86, 1.0), (0.7, 0.8, 1.0), (1.0, 0.93, 0.8), (1.0, 0.82, 0.7)]


def star(ctx, x, y, r, brightness, tint):
    rr, gg, bb = tint
    if r > 1.2:
        ctx.set_source(radial(x, y, 0, r * 3.2, (0, (rr, gg, bb, 0.35 * brightness)), (1, (rr, gg, bb, 0))))
        ctx.arc(x, y, r * 3.2, 0, 2 * math.pi)
        ctx.fill()
    ctx.set_source_rgba(rr, gg, bb, brightness)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    if r > 1.6:  # a faint cross on the brightest
        ctx.set_line_width(0.8)
        ctx.set_source_rgba(rr, gg, bb, 0.5 * brightness)
        for dx, dy in ((r * 4, 0), (0, r * 4)):
            ctx.move_to(x - dx, y - dy)
            ctx.line_to(x + dx, y + dy)
        ctx.stroke()


def draw_stars(ctx, w, h, count, seed, wrap=False, big=0.04):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        roll = rnd.random()
        r = rnd.uniform(1.4, 2.1) if roll < big else rnd.uniform(0.45, 1.1)
        b = rnd.uniform(0.35, 1.0) if r < 1.2 else 1.0
        tint = rnd.choice(TINTS)
        offsets = [(0, 0)]
        if wrap:
            reach = r * 4 + 2
            xs = [0] + ([w] if x < reach else []) + ([-w] if x > w - reach else [])
            ys = [0] + ([h] if y < reach else []) + ([-h] if y > h - reach else [])
            offsets = [(dx, dy) for dx in xs for dy in ys]
        for dx, dy in offsets:
            star(ctx, x + dx, y + dy, r, b, tint)


@drawing(21, opaque=True)
def star_field(ctx, w, h, n):
    ctx.set_source_rgba(*rgb(SPACE))
    ctx.paint()
    draw_stars(ctx, w, h, count=w * h // 900, seed=21, wrap=True)
