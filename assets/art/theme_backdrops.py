"""Back walls and back decor of Sector B, Sector A and the challenge wing:
the background tiles 180, 312, 384, the lift-shaft pieces 181-183,
309-311, 409-411 and the challenge wing's big window 385.

Back walls are far darker and greyer than anything solid, so the walls,
robot and machines stand off them; every element is drawn again one tile
over when it crosses an edge, so the tiles wrap.
"""

import math
import random

import cairo

from paint import drawing, fill, linear, rgb, rounded_rect
from .theme_materials import BACKGROUND, SHAFT, THEMES, bolt, theme_of
from .walls import box
from .backdrops import mullion_bolts, pane_row, window
from .doors import hazard_stripes, lamp



@drawing(BACKGROUND[1], opaque=True, dither=True)
def background_labs(ctx, w, h, n):
    """Sector B: a dark bottle-green tiled wall, a chemical line with gauge
    glasses across it and dim green process lights."""
    t = THEMES[0]
    fill_rect(ctx, 0, 0, w, h, t.back)
    for ty in range(0, h, 32):
        for tx in range(0, w, 32):
            ctx.rectangle(tx, ty, 32, 32)
            ctx.set_source(linear(tx, ty, tx + 10, ty + 32, (0, "#1e3a34"), (1, "#15291f")))
            ctx.fill()
            box(ctx, tx, ty, 32, 1, "#2a4a43")
            box(ctx, tx, ty + 1, 1, 31, "#254139")
            box(ctx, tx + 31, ty, 1, 32, t.back_low)
            box(ctx, tx, ty + 31, 32, 1, t.back_low)
            rounded_rect(ctx, tx + 4, ty + 4, 6, 2, 1)
            fill(ctx, (1, 1, 1, 0.05))
    # a dado band of darker tiles at the bottom of the tile
    box(ctx, 0, 192, w, 64, (0.02, 0.08, 0.06, 0.35))
    box(ctx, 0, 190, w, 3, "#2f5a50")
    # the process line: two pipes wrapping left-right, with gauge glasses
    for y, col in ((96, "#244e3f"), (110, "#2a3f44")):
        box(ctx, 0, y, w, 8, col)
        box(ctx, 0, y, w, 1, "#3f6e60")
        box(ctx, 0, y + 7, w, 1, t.back_low)
    for gx in (40, 168):
        rounded_rect(ctx, gx, 90, 14, 30, 3)
        fill(ctx, "#16302a")
        rounded_rect(ctx, gx + 3, 94, 8, 22, 2)
        fill(ctx, "#1d4a3c")
        box(ctx, gx + 3, 104, 8, 12, "#2f7a52")
    rnd = random.Random(180)
    for _ in range(6):
        x, y = rnd.randrange(8, 248, 16), rnd.randrange(16, 180, 16)
        ctx.arc(x, y, 1.5, 0, 2 * math.pi)
        fill(ctx, (0.37, 0.88, 0.48, 0.5))


@drawing(BACKGROUND[2], opaque=True, dither=True)
def background_core(ctx, w, h, n):
    """Sector A: deep indigo panels crossed by the curve of the accelerator
    ring, with dim violet field lights along it."""
    t = THEMES[1]
    fill_rect(ctx, 0, 0, w, h, t.back)
    for ty in range(0, h, 64):
        for tx in range(0, w, 64):
            ctx.rectangle(tx, ty, 64, 64)
            ctx.set_source(linear(tx, ty, tx + 20, ty + 64, (0, "#1a1636"), (1, "#110e24")))
            ctx.fill()
            box(ctx, tx, ty, 64, 1, "#262050")
            box(ctx, tx + 62, ty, 2, 64, t.back_low)
            box(ctx, tx, ty + 62, 64, 2, t.back_low)
            for bx, by in ((5, 5), (57, 5), (5, 57), (57, 57)):
                ctx.arc(tx + bx, ty + by, 1.2, 0, 2 * math.pi)
                fill(ctx, "#3a2e4a")
    # the beam line: a straight run of the accelerator with a bending
    # magnet every 128 px and dim violet field lights (wraps left-right)
    y = 150
    box(ctx, 0, y - 11, w, 22, "#0a0818")
    ctx.rectangle(0, y - 8, w, 16)
    ctx.set_source(linear(0, y - 8, 0, y + 8, (0, "#3a3168"), (0.4, "#2a2350"), (1, "#151030")))
    ctx.fill()
    box(ctx, 0, y - 1, w, 2, "#4a3a90")
    for mx in (40, 168):
        rounded_rect(ctx, mx, y - 18, 40, 36, 4)
        ctx.set_source(linear(mx, 0, mx + 40, 0, (0, "#3a3050"), (1, "#221a36")))
        ctx.fill()
        for k in range(5):
            box(ctx, mx + 4 + k * 7, y - 16, 4, 32, "#4a3424")
        box(ctx, mx, y - 18, 40, 1, "#4e4470")
    for x in range(20, w, 32):
        ctx.arc(x, y + 22, 1.6, 0, 2 * math.pi)
        fill(ctx, (0.6, 0.55, 1.0, 0.55))


@drawing(BACKGROUND[3], opaque=True, dither=True)
def background_range(ctx, w, h, n):
    """The challenge wing: a dark slate wall ruled like a measuring board,
    numbered every 64 px, with dim amber range lights."""
    t = THEMES[2]
    fill_rect(ctx, 0, 0, w, h, t.back)
    for k in range(0, 256, 16):
        major = k % 64 == 0
        col = t.back_line if major else "#1f2938"
        box(ctx, k, 0, 1 if not major else 2, h, col)
        box(ctx, 0, k, w, 1 if not major else 2, col)
    for k in range(0, 256, 64):
        for m in range(0, 64, 8):
            box(ctx, k + m, 2, 1, 4 if m % 32 else 8, "#3b4d66")
    ctx.select_font_face("DejaVu Sans Mono")
    ctx.set_font_size(8)
    ctx.set_source_rgba(*rgb("#3b4d66"))
    for k in range(0, 256, 64):
        ctx.move_to(k + 4, 16)
        ctx.show_text(f"{k // 16:02d}")
    ctx.new_path()
    for x, y in ((96, 96), (224, 224)):
        ctx.arc(x, y, 2, 0, 2 * math.pi)
        fill(ctx, (1.0, 0.7, 0.2, 0.5))
    # a faint diagonal hazard band near the floor of the tile
    ctx.save()
    ctx.rectangle(0, 232, w, 10)
    ctx.clip()
    for k in range(-20, w + 20, 16):
        ctx.move_to(k, 242)
        ctx.line_to(k + 10, 232)
        ctx.line_to(k + 18, 232)
        ctx.line_to(k + 8, 242)
        ctx.close_path()
    fill(ctx, (0.95, 0.76, 0.18, 0.16))
    ctx.restore()


def fill_rect(ctx, x, y, w, h, col):
    ctx.rectangle(x, y, w, h)
    fill(ctx, col)


# -- lift shafts (back decor) --------------------------------------------------

def shaft(ctx, t, w, h, part):
    """A shaft section: a dark back of the place's colour and two guide rails."""
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, w, 0, (0, t.back_low), (0.5, t.back_line), (1, t.back_low)))
    ctx.fill()
    box(ctx, 10, h - 1, w - 20, 1, (0, 0, 0, 0.35))
    for rx in (2, w - 9):
        ctx.rectangle(rx, 0, 7, h)
        ctx.set_source(linear(rx, 0, rx + 7, 0, (0, t.light), (0.5, t.base), (1, t.dark)))
        ctx.fill()
        box(ctx, rx, 0, 1, h, t.edge)
        box(ctx, rx + 6, 0, 1, h, t.edge)
        for ry in (10, 30):
            bolt(ctx, t, rx + 3.5, ry, 1.2)
    box(ctx, w / 2 - 1, 16, 2, 8, t.accent_dark)
    if part == 0:        # head housing with buffers
        ctx.rectangle(0, 0, w, 12)
        ctx.set_source(linear(0, 0, 0, 12, (0, t.light), (1, t.low)))
        ctx.fill()
        box(ctx, 0, 11, w, 1, t.edge)
        for bx in (14, w - 24):
            rounded_rect(ctx, bx, 12, 10, 6, 1.5)
            fill(ctx, t.edge)
            hazard_stripes(ctx, bx + 1, 13, 8, 4, step=5)
        lamp(ctx, w / 2, 6, 2.4, t.accent)
    elif part == 2:      # pit with springs
        for bx in (12, w - 24):
            for k in range(4):
                ctx.move_to(bx + 1, h - 4 - k * 3)
                ctx.line_to(bx + 11, h - 5.5 - k * 3)
            ctx.set_source_rgba(*rgb(t.light))
            ctx.set_line_width(1.4)
            ctx.stroke()
            rounded_rect(ctx, bx - 1, h - 20, 14, 5, 1.5)
            fill(ctx, t.edge)
            hazard_stripes(ctx, bx, h - 19, 12, 3, step=5)
        ctx.rectangle(0, h - 4, w, 4)
        fill(ctx, t.low)
        box(ctx, 0, h - 4, w, 1, t.light)


@drawing(*[SHAFT[t.number] + k for t in THEMES for k in range(3)], dither=True)
def themed_shaft(ctx, w, h, n):
    t = theme_of(n, SHAFT, span=3)
    shaft(ctx, t, w, h, n - SHAFT[t.number])


# -- the challenge wing's observation window ----------------------------------

@drawing(385)
def window_range(ctx, w, h, n):
    """Three tall panes in a heavy range frame with calibration marks."""
    t = THEMES[2]
    f = 14
    panes = pane_row(w, h, 3, f, 12, r=3)
    window(ctx, w, h, panes, outer_r=6, frame=f)
    # recolour the frame body in the range's composite (panes stay cut)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.set_source_rgba(*rgb(t.base, 0.55))
    ctx.fill()
    ctx.restore()
    mullion_bolts(ctx, panes, h, f)
    for i in range(0, int(w) - 40, 10):
        box(ctx, 20 + i, h - 7, 1, 3 if i % 20 else 5, t.edge)
    for x in (6, w - 12):
        for j in range(2):
            for k in range(2):
                box(ctx, x + j * 3, 5 + k * 3, 3, 3, t.edge if (j + k) % 2 == 0 else "#f7f1e6")
