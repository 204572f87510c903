"""Pictures the program does not name yet, drawn so every number in the
archive is final and ready for the screen that takes it up:

  255 an episode-selection backdrop (1024x768, opaque): the station's ring
      over a planet's limb in the star field
  277 a frame for a 200x150 thumbnail (4 px all round, open in the middle)
  281 a locked panel (200x150): a padlock over hazard stripes
  378, 379, 421 spare 64x64 icons: padlock, trophy star, tick badge
"""

import math

from paint import drawing, fill, linear, radial, rgb, rounded_rect, stroke_with
from .doors import hazard_stripes
from .stars import SPACE, draw_stars
from .walls import box

INK = "#1d2733"


@drawing(255, opaque=True, dither=True)
def selection_backdrop(ctx, w, h, n):
    ctx.set_source_rgba(*rgb(SPACE))
    ctx.paint()
    draw_stars(ctx, w, h, count=w * h // 1400, seed=255)
    # a planet's limb low on the screen, lit from the top left
    ctx.arc(w * 0.35, h * 1.9, h * 1.25, 0, 2 * math.pi)
    ctx.set_source(radial(w * 0.2, h * 0.8, 20, h * 1.4, (0, "#2a6f9a"), (0.4, "#173e5c"), (1, "#0b1a2c")))
    ctx.fill()
    ctx.arc(w * 0.35, h * 1.9, h * 1.25, math.pi * 1.2, math.pi * 1.8)
    stroke_with(ctx, "#7fd8ff", 3)
    # the station's ring, far off, tilted
    ctx.save()
    ctx.translate(w * 0.72, h * 0.34)
    ctx.rotate(-0.25)
    ctx.scale(1, 0.32)
    for r, col, lw in ((170, "#0d1520", 22), (170, "#3b4a5c", 16), (170, "#7f93a8", 4)):
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(col))
        ctx.set_line_width(lw)
        ctx.stroke()
    for k in range(6):
        a = k * math.pi / 3
        ctx.move_to(0, 0)
        ctx.line_to(170 * math.cos(a), 170 * math.sin(a))
    ctx.set_source_rgba(*rgb("#3b4a5c"))
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.arc(0, 0, 26, 0, 2 * math.pi)
    fill(ctx, "#5d7086")
    ctx.restore()
    for k in range(12):          # lit windows along the ring
        a = k * math.pi / 6
        x = w * 0.72 + 170 * math.cos(a) * math.cos(-0.25) - 54 * math.sin(a) * math.sin(-0.25)
        y = h * 0.34 + 170 * math.cos(a) * math.sin(-0.25) + 54 * math.sin(a) * math.cos(-0.25)
        ctx.arc(x, y, 2, 0, 2 * math.pi)
        fill(ctx, "#ffd27a" if k % 3 else "#52f2ff")


@drawing(277, dither=True)
def thumbnail_frame(ctx, w, h, n):
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 4)
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.set_fill_rule(1)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, "#c9d6e3"), (1, "#3b4a5c")))
    ctx.fill()
    ctx.set_fill_rule(0)
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 4)
    stroke_with(ctx, INK, 1)
    ctx.rectangle(3.5, 3.5, w - 7, h - 7)
    stroke_with(ctx, INK, 1)
    for x, y in ((0, 0), (w - 14, 0), (0, h - 4), (w - 14, h - 4)):
        box(ctx, x + 2, y + 1, 12, 2, "#52f2ff")


def padlock(ctx, cx, cy, s):
    ctx.arc(cx, cy - 6 * s, 9 * s, math.pi, 2 * math.pi)
    ctx.line_to(cx + 9 * s, cy)
    ctx.move_to(cx - 9 * s, cy)
    ctx.line_to(cx - 9 * s, cy - 6 * s)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(6 * s)
    ctx.stroke()
    ctx.arc(cx, cy - 6 * s, 9 * s, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#9aabbd"))
    ctx.set_line_width(3 * s)
    ctx.stroke()
    rounded_rect(ctx, cx - 14 * s, cy - 2 * s, 28 * s, 22 * s, 4 * s)
    ctx.set_source(linear(cx - 14 * s, cy, cx + 14 * s, cy + 20 * s, (0, "#ffe08a"), (1, "#c47a10")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2 * s)
    ctx.arc(cx, cy + 7 * s, 3 * s, 0, 2 * math.pi)
    fill(ctx, INK)
    box(ctx, cx - 1.2 * s, cy + 7 * s, 2.4 * s, 7 * s, INK)


@drawing(281, dither=True)
def locked_panel(ctx, w, h, n):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, (0, "#2c3848"), (1, "#0d1520")))
    ctx.fill()
    hazard_stripes(ctx, 0, h - 14, w, 10, step=12)
    hazard_stripes(ctx, 0, 4, w, 10, step=12)
    padlock(ctx, w / 2, h / 2 - 6, 1.6)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    stroke_with(ctx, INK, 1)


@drawing(378, dither=True)
def spare_padlock(ctx, w, h, n):
    padlock(ctx, w / 2, h / 2 - 2, 1.2)


@drawing(379, dither=True)
def spare_star(ctx, w, h, n):
    pts = []
    for k in range(10):
        r = 28 if k % 2 == 0 else 12
        a = k * math.pi / 5 - math.pi / 2
        pts.append((32 + r * math.cos(a), 34 + r * math.sin(a)))
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_source(radial(26, 26, 2, 30, (0, "#fff2c4"), (0.5, "#ffd27a"), (1, "#c47a10")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2.5)


@drawing(421, dither=True)
def spare_tick_badge(ctx, w, h, n):
    ctx.arc(32, 32, 28, 0, 2 * math.pi)
    ctx.set_source(radial(24, 22, 2, 32, (0, "#b9ffc4"), (0.5, "#5fe07a"), (1, "#2c9a48")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2.5)
    ctx.move_to(18, 33)
    ctx.line_to(28, 43)
    ctx.line_to(46, 21)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    stroke_with(ctx, INK, 8)
    ctx.move_to(18, 33)
    ctx.line_to(28, 43)
    ctx.line_to(46, 21)
    stroke_with(ctx, "#ffffff", 4)
