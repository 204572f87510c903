"""Ticks: the small time particles a Ticks run collects.

422-425 spinning Tick (4 frames of a coin turning about its vertical axis;
the game also rotates it about (15, 15)), 426-430 burst when collected,
439 ring on a Tick collected in the watched replay (16x16, translucent),
440/441 the ghost's rings (30x30, both drawn translucent),
432-435 the big spinning Tick of the results board (110x110).
A Tick's box is 10x10, so the coin sits inside the middle 12x12 of its 30x30.
"""

import math

from paint import drawing, rgb, polygon
from .robot import sparkle

GOLD = ("#fff2c4", "#ffd27a", "#ffb02e", "#c47a10", "#5a3a10")


def _tick_coin(ctx, cx, cy, r, squash, scale=1.0):
    """A gold coin-gear with a clock hand; squash 1 = face on, ~0.2 = edge on."""
    lw = 1.3 * scale
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(squash, 0.18), 1)
    # gear teeth
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.82
        pts.append((rr * math.cos(a + 0.2), rr * math.sin(a + 0.2)))
    polygon(ctx, pts)
    ctx.restore()
    ctx.set_source_rgba(*rgb(GOLD[2]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(GOLD[4]))
    ctx.set_line_width(lw)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(squash, 0.18), 1)
    ctx.arc(0, 0, r * 0.62, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb(GOLD[1] if squash > 0.4 else GOLD[0]))
    ctx.fill()
    if squash > 0.4:
        # a clock hand and centre pin
        ctx.move_to(cx, cy)
        ctx.line_to(cx + 0.35 * r * squash, cy - 0.45 * r)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + 0.45 * r * squash, cy + 0.05 * r)
        ctx.set_source_rgba(*rgb(GOLD[3]))
        ctx.set_line_width(1.1 * scale)
        ctx.stroke()
        ctx.arc(cx - 0.3 * r * squash, cy - 0.3 * r, max(0.7, 0.16 * r), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()


SQUASH = (1.0, 0.62, 0.2, 0.62)


@drawing(range(422, 426))
def tick_spin(ctx, w, h, n):
    k = n - 422
    _tick_coin(ctx, 15, 15, 6.5, SQUASH[k])
    if k == 2:
        sparkle(ctx, 15, 15, 5, col="#fff2c4", core="#ffffff")


@drawing(range(426, 431))
def tick_burst(ctx, w, h, n):
    k = n - 426                 # 0..4
    c = 15
    if k < 2:
        _tick_coin(ctx, c, c, 6.5 - 1.5 * k, 1.0)
    r = 5 + 2.0 * k
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(GOLD[3]))
    ctx.set_line_width(3.2 - 0.4 * k)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(GOLD[0] if k < 3 else GOLD[1]))
    ctx.set_line_width(1.6 - 0.2 * k)
    ctx.stroke()
    for i in range(6):
        a = 2 * math.pi * i / 6 + k * 0.3
        d = 6 + 2.1 * k
        if k >= 1:
            sparkle(ctx, c + d * math.cos(a), c + d * math.sin(a), max(1.6, 4 - 0.6 * k), col="#fff2c4")
    if k == 0:
        sparkle(ctx, c, c, 11, col="#fff8e0", core="#ffffff")


@drawing(439)
def tick_ring_collected(ctx, w, h, n):
    ctx.arc(8, 8, 6.3, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#1d2733"))
    ctx.set_line_width(2.6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb("#5fe07a"))
    ctx.set_line_width(1.4)
    ctx.stroke()


@drawing(440, 441)
def ghost_tick_rings(ctx, w, h, n):
    # two dashed rings, offset so that together they read as one flickering halo
    k = n - 440
    r = 11.5 if k == 0 else 9
    dashes = 10 if k == 0 else 8
    for i in range(dashes):
        a0 = 2 * math.pi * (i + 0.5 * k) / dashes
        a1 = a0 + math.pi / dashes * 1.1
        ctx.arc(15, 15, r, a0, a1)
        ctx.set_source_rgba(*rgb("#e4dcff" if k == 0 else "#a99bff"))
        ctx.set_line_width(2.4)
        ctx.stroke()
        ctx.new_path()


@drawing(range(432, 436))
def ticks_board(ctx, w, h, n):
    k = n - 432
    c = w / 2
    # halo steps behind a big Tick, turning with the frames
    for r, col in ((46, "#5a3a10"), (44, "#c47a10"), (41, "#ffb02e")):
        pts = []
        for i in range(96):
            a = 2 * math.pi * i / 96
            rr = r * (0.86 + 0.14 * abs(math.cos(6 * a + k * math.pi / 12)))
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        polygon(ctx, pts)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.arc(c, c, 34, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#1d2733"))
    ctx.fill()
    _tick_coin(ctx, c, c, 30, SQUASH[k], scale=2.4)
    sparkle(ctx, c - 16, c - 18, 8 if k % 2 == 0 else 5, col="#ffffff")


@drawing(279)
def tick_icon(ctx, w, h, n):
    _tick_coin(ctx, w / 2, h / 2, 11, 1.0, scale=1.3)
