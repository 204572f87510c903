"""HUD pictures: panel backings, the jump gauge, banners, the hint panel.

Most backings are drawn translucent by the game (alpha 64..128), so they are
built from strong shapes: a dark glass screen inside a steel frame, with the
text area left plain for the white digits the game writes over it.

Where the game writes (panel-relative):
  48  clock panel: the frame clock at (32, 20), font 3; in Ticks mode the
      percentage centred at (85, 21) and the count at (85, 51).  The countdown
      panel starts 75 px below the clock panel's top, so the plate ends there.
  139 countdown "0:30" from (57, 0) / "T MINUS 0" from (32, 0), font 0;
      speed names centred at (77, 5), font 19: the text sits at the top.
  186 "Checkpoint" at (53, 13), "[R] Load Checkpoint" at (9, 54); icon 185
      at (0, 5).
  283 "Muon Levels" centred at (75, 15); a bar box over (25..125, 45..85).
"""

import math

from paint import drawing, linear, polygon, rgb, rounded_rect, fill, stroke_with
from .robot import draw_robot

INK = "#1d2733"
DEEP = "#0d1520"


def _plate(ctx, x, y, w, h, r, rim="#52f2ff", glass=("#1b3552", "#0a1626")):
    """A steel-framed glass screen: ink edge, lit bevel, dark glass, a rim line."""
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source(linear(x, y, x + w * 0.3, y + h, (0, "#9aabbd"), (0.5, "#5d7086"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    rounded_rect(ctx, x + 1.5, y + 1.5, w - 3, h - 3, r - 1)
    ctx.set_source_rgba(*rgb("#c9d6e3"))
    ctx.set_line_width(1)
    ctx.stroke()
    rounded_rect(ctx, x + 5, y + 5, w - 10, h - 10, max(2, r - 4))
    ctx.set_source(linear(0, y, 0, y + h, (0, glass[0]), (1, glass[1])))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2)
    rounded_rect(ctx, x + 7, y + 7, w - 14, h - 14, max(2, r - 6))
    stroke_with(ctx, rim, 1)


def _scanlines(ctx, x0, y0, x1, y1, col="#16304c", step=4):
    for y in range(int(y0), int(y1), step):
        ctx.move_to(x0, y + 0.5)
        ctx.line_to(x1, y + 0.5)
        stroke_with(ctx, col, 1)


def _brackets(ctx, x0, y0, x1, y1, size, col, width=2):
    for (x, y, sx, sy) in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        ctx.move_to(x, y + sy * size)
        ctx.line_to(x, y)
        ctx.line_to(x + sx * size, y)
        stroke_with(ctx, col, width)


def _lights(ctx, x, y, cols, step=8, r=2.2):
    for i, col in enumerate(cols):
        ctx.arc(x + i * step, y, r, 0, 2 * math.pi)
        fill(ctx, col)


# ---------------------------------------------------------------- clock / Ticks panel

@drawing(48, dither=True)
def clock_panel(ctx, w, h, n):
    ph = 75                         # the countdown panel hangs from y 75
    _plate(ctx, 1, 1, w - 2, ph - 2, 12)
    _scanlines(ctx, 10, 12, w - 10, ph - 10)
    # a lit band on the top edge of the glass and corner brackets
    rounded_rect(ctx, 16, 9, w - 32, 3, 1.5)
    fill(ctx, "#2f5f86")
    _brackets(ctx, 11, 11, w - 11, ph - 11, 10, "#8ff6ff")
    # a small clock mark left of the digits
    ctx.arc(19, 40, 7, 0, 2 * math.pi)
    stroke_with(ctx, "#52f2ff", 2)
    ctx.move_to(19, 40)
    ctx.line_to(19, 35)
    ctx.move_to(19, 40)
    ctx.line_to(22.5, 42)
    stroke_with(ctx, "#c8fbff", 1.5)
    _lights(ctx, w - 34, ph - 4, ("#52f2ff", "#2fb5c8", "#127b8c"))


# ---------------------------------------------------------------- countdown / speed banner

@drawing(139, dither=True)
def countdown_panel(ctx, w, h, n):
    # a tab hanging from the clock panel: its top frame is off the picture, so
    # the digits written at its top edge sit on the glass
    _plate(ctx, 1, -12, w - 2, h + 11, 8, rim="#ffb02e", glass=("#3a2a18", "#1a1008"))
    # hazard stripe along the bottom of the glass
    ctx.save()
    ctx.rectangle(8, h - 11, w - 16, 4)
    ctx.clip()
    _fill_stripes(ctx, 8, h - 11, w - 16, 4)
    ctx.restore()
    _brackets(ctx, 9, 3, w - 9, h - 13, 5, "#ffe08a", 1.5)


def _fill_stripes(ctx, x, y, w, h, step=8):
    ctx.rectangle(x, y, w, h)
    fill(ctx, "#f2c12e")
    for sx in range(int(x) - 20, int(x + w) + 20, step * 2):
        polygon(ctx, [(sx, y + h), (sx + step, y + h), (sx + step + h, y), (sx + h, y)])
        fill(ctx, INK)


# ---------------------------------------------------------------- jump gauge

@drawing(159)
def gauge_cell(ctx, w, h, n):
    # a charge capsule of time energy; the game dims it once it is used
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 6)
    ctx.set_source(linear(3, 3, 3, h - 3, (0, "#c8fbff"), (0.45, "#52f2ff"), (1, "#127b8c")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2)
    rounded_rect(ctx, 7, 6, w - 14, 4, 2)
    fill(ctx, "#ffffff")
    # a hoop of light across the middle, as on the timepad's field
    ctx.move_to(w / 2 - 3, 5)
    ctx.line_to(w / 2 - 3, h - 5)
    ctx.move_to(w / 2 + 3, 5)
    ctx.line_to(w / 2 + 3, h - 5)
    stroke_with(ctx, "#2fb5c8", 1.5)


def _gauge_cap(ctx, w, h, top):
    # the caps fill the gauge's 60-px column; the screen edge cuts the right
    if top:
        rounded_rect(ctx, 1, 1, w + 10, h + 10, 6)
    else:
        rounded_rect(ctx, 1, -10, w + 10, h + 9, 6)
    ctx.set_source(linear(0, 0, 0, h, (0, "#c9d6e3"), (0.5, "#7f93a8"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2)
    y = 4.5 if top else h - 4.5
    ctx.move_to(8, y)
    ctx.line_to(w - 8, y)
    stroke_with(ctx, "#2c3848", 1)
    ctx.arc(w - 14, h / 2, 2, 0, 2 * math.pi)
    fill(ctx, "#52f2ff")


@drawing(160)
def gauge_top(ctx, w, h, n):
    _gauge_cap(ctx, w, h, True)


@drawing(161)
def gauge_bottom(ctx, w, h, n):
    _gauge_cap(ctx, w, h, False)


# ---------------------------------------------------------------- checkpoint

@drawing(185)
def checkpoint_icon(ctx, w, h, n):
    # a marker beacon: a post with a green pennant and a lit lamp on top
    ctx.arc(w / 2, h - 8, 14, math.pi, 2 * math.pi)
    ctx.line_to(w / 2 + 14, h - 3)
    ctx.line_to(w / 2 - 14, h - 3)
    ctx.close_path()
    ctx.set_source(linear(0, h - 22, 0, h, (0, "#c9d6e3"), (1, "#5d7086")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    ctx.rectangle(14, 7, 6, h - 17)
    ctx.set_source(linear(14, 0, 20, 0, (0, "#c9d6e3"), (1, "#5d7086")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    ctx.move_to(20, 8)
    ctx.curve_to(28, 4, 36, 12, 46, 8)
    ctx.line_to(46, 28)
    ctx.curve_to(36, 32, 28, 24, 20, 28)
    ctx.close_path()
    ctx.set_source(linear(20, 8, 40, 30, (0, "#b9ffc4"), (0.45, "#5fe07a"), (1, "#2c9a48")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    ctx.move_to(24, 12)
    ctx.curve_to(28, 10, 31, 12, 34, 13)
    stroke_with(ctx, "#ffffff", 1.5)
    # the check on the base plate
    ctx.move_to(w / 2 - 6, h - 10)
    ctx.line_to(w / 2 - 2, h - 6)
    ctx.line_to(w / 2 + 7, h - 15)
    stroke_with(ctx, "#2c9a48", 2.5)
    ctx.arc(17, 5, 4, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
    ctx.arc(17, 5, 4, 0, 2 * math.pi)
    stroke_with(ctx, INK, 1.5)


@drawing(186, dither=True)
def checkpoint_banner(ctx, w, h, n):
    # flat on the screen's left edge, a slanted tip on the right
    polygon(ctx, [(-10, 2), (w - 22, 2), (w - 2, h / 2), (w - 22, h - 2), (-10, h - 2)])
    ctx.set_source(linear(0, 0, 0, h, (0, "#1e4a34"), (1, "#0a1f14")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    polygon(ctx, [(-10, 6), (w - 24, 6), (w - 8, h / 2), (w - 24, h - 6), (-10, h - 6)])
    stroke_with(ctx, "#5fe07a", 1.5)
    # a divider between the headline and the key hint
    ctx.move_to(53, 48.5)
    ctx.line_to(w - 34, 48.5)
    stroke_with(ctx, "#2c9a48", 1)
    _lights(ctx, w - 22, h / 2, ("#b9ffc4",), r=2.5)


# ---------------------------------------------------------------- dialog pointer

@drawing(233)
def dialog_pointer(ctx, w, h, n):
    # points up from its top-left pivot; the game turns it toward a panel
    tip = (w / 2, 2)
    polygon(ctx, [tip, (w - 4, h - 12), (w / 2 + 9, h - 12), (w / 2 + 9, h - 2),
                  (w / 2 - 9, h - 2), (w / 2 - 9, h - 12), (4, h - 12)])
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, "#ffe08a"), (0.6, "#ffb02e"), (1, "#c47a10")))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, INK, 2.5)
    ctx.move_to(w / 2 - 4, 8)
    ctx.line_to(14, h - 15)
    stroke_with(ctx, "#fff2c4", 1.5)


# ---------------------------------------------------------------- muon panel

@drawing(283, dither=True)
def muon_panel(ctx, w, h, n):
    _plate(ctx, 1, 1, w - 2, h - 2, 12, rim="#a99bff", glass=("#2a1e5a", "#120a2a"))
    _scanlines(ctx, 10, 12, w - 10, h - 10, col="#241a4a")
    _brackets(ctx, 11, 11, w - 11, h - 11, 9, "#e4dcff")
    # the slot the reserve bar fills
    rounded_rect(ctx, 21, 41, 108, 48, 5)
    stroke_with(ctx, "#7a5cff", 2)
    for i in range(1, 4):
        x = 25 + i * 25 + 0.5
        ctx.move_to(x, 37)
        ctx.line_to(x, 41)
        stroke_with(ctx, "#a99bff", 1)
    _lights(ctx, w - 30, h - 5, ("#e4dcff", "#a99bff", "#7a5cff"))


# ---------------------------------------------------------------- episode-1 hint panel

def _key(ctx, x, y, s, arrow):
    """A keycap s px square with an arrow pointing 'left', 'right' or 'up'."""
    rounded_rect(ctx, x, y, s, s, 6)
    ctx.set_source(linear(x, y, x, y + s, (0, "#f7fbff"), (0.7, "#c9d6e3"), (1, "#7f93a8")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2.5)
    rounded_rect(ctx, x + 4, y + 3, s - 8, s - 10, 4)
    stroke_with(ctx, "#9aabbd", 1)
    cx, cy, a = x + s / 2, y + s / 2 - 2, s * 0.22
    pts = {"left": [(cx - a, cy), (cx + a * 0.6, cy - a), (cx + a * 0.6, cy + a)],
           "right": [(cx + a, cy), (cx - a * 0.6, cy - a), (cx - a * 0.6, cy + a)],
           "up": [(cx, cy - a), (cx - a, cy + a * 0.7), (cx + a, cy + a * 0.7)]}[arrow]
    polygon(ctx, pts)
    fill(ctx, INK)


def _label(ctx, x, y, text, size, col="#ffffff"):
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size)
    ctx.move_to(x + 2, y + 2)
    ctx.text_path(text)
    fill(ctx, DEEP)
    ctx.move_to(x, y)
    ctx.text_path(text)
    fill(ctx, col)


@drawing(187, dither=True)
def hint_panel(ctx, w, h, n):
    # nothing is written over it: it carries its own words
    polygon(ctx, [(-10, 2), (w - 16, 2), (w - 2, 16), (w - 2, h - 16), (w - 16, h - 2), (-10, h - 2)])
    ctx.set_source(linear(0, 0, 0, h, (0, "#1b3552"), (1, "#0a1626")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    polygon(ctx, [(-10, 6), (w - 18, 6), (w - 6, 18), (w - 6, h - 18), (w - 18, h - 6), (-10, h - 6)])
    stroke_with(ctx, "#52f2ff", 1.5)
    _key(ctx, 16, 22, 40, "left")
    _key(ctx, 62, 22, 40, "right")
    _label(ctx, 114, 52, "WALK", 24)
    _key(ctx, 39, 78, 40, "up")
    _label(ctx, 114, 108, "FLY", 24)
    ctx.move_to(16, 70.5)
    ctx.line_to(200, 70.5)
    stroke_with(ctx, "#2f5f86", 1)
    # the robot, walking and flying, on the right, with solid motion strokes
    for (x0, y0, x1, y1) in ((214, 44, 228, 44), (210, 52, 226, 52), (262, 122, 262, 132), (282, 122, 282, 132)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        ctx.set_line_cap(1)
        stroke_with(ctx, "#7fd8ff", 2)
    draw_robot(ctx, 250, 66, 0.6, facing="right", line=2.4,
               legs=((-4, -11, 1.5, 0.28), (4, 11, 0, -0.12)))
    draw_robot(ctx, 272, 116, 0.6, facing="right", spin=0.3, line=2.4, whirl=0.8,
               legs=((-4, -6, 2.5, 0.42), (5, 4, 0.5, 0.30)))
