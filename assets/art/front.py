"""Pictures of the front end and the ending, and the shipyard's skylift:

  414 the title-screen ship (its flame is drawn at (13, 220)), 415/416 the
      flame's two frames
  282/340 the ending's flyers: a Milp with its wings up, then down
  350-355 credits heading icons (Created By, Music Composer, Voice Overs,
      Ending Song, Proofreading, Beta Testing)
  413 the skylift (exhausts at (0, 280), (220, 305), (420, 280)) and 420 its
      booth at (320, 80), the solid part the robot stands in.
"""

import math

import cairo

from paint import drawing, fill, linear, radial, rgb, rounded_rect, stroke_with
from .cast import shaded
from .creatures import _milp_at
from .walls import box

INK = "#1d2733"
HULL = ("#f7fbff", "#dfe8f1", "#9fb0c2", "#5d7086")
ORANGE = ("#ffd27a", "#ff9d3a", "#c4621a")


# -- the ship -------------------------------------------------------------------

def ship(ctx, scale=1.0):
    """Nell's ship, nose up: a tall hull on the left whose engine bell opens
    at (13..53, 220) and a round cargo pod strapped to its right side."""
    ctx.save()
    ctx.scale(scale, scale)
    # cargo pod and its struts
    for y in (90, 170):
        ctx.move_to(60, y)
        ctx.line_to(100, y - 6)
        stroke_with(ctx, INK, 7)
        ctx.move_to(60, y)
        ctx.line_to(100, y - 6)
        stroke_with(ctx, HULL[2], 4)
    rounded_rect(ctx, 96, 50, 92, 150, 40)
    shaded(ctx, 96, 50, 188, 200, (ORANGE[0], ORANGE[1], ORANGE[2]), 3)
    for y in (96, 150):
        box(ctx, 98, y, 88, 3, ORANGE[2])
    ctx.arc(142, 124, 14, 0, 2 * math.pi)
    shaded(ctx, 128, 110, 156, 138, ("#bfefff", "#3f9ccc", "#1f5a80"), 2.5)
    # the hull
    ctx.move_to(33, 4)
    ctx.curve_to(58, 30, 66, 80, 66, 130)
    ctx.line_to(66, 200)
    ctx.line_to(0, 200)
    ctx.line_to(0, 130)
    ctx.curve_to(0, 80, 8, 30, 33, 4)
    ctx.close_path()
    shaded(ctx, 0, 4, 66, 200, HULL, 3)
    # fins
    for sgn, x in ((-1, 4), (1, 62)):
        ctx.move_to(x, 150)
        ctx.line_to(x + sgn * 0 + (-18 if sgn < 0 else 18), 208)
        ctx.line_to(x, 196)
        ctx.close_path()
        shaded(ctx, x - 18, 150, x + 18, 208, (ORANGE[1], ORANGE[2], "#5a4030"), 2.5)
    # engine bell
    ctx.move_to(18, 200)
    ctx.line_to(48, 200)
    ctx.line_to(53, 221)
    ctx.line_to(13, 221)
    ctx.close_path()
    shaded(ctx, 13, 200, 53, 221, ("#9aabbd", "#5d7086", "#2c3848"), 2.5)
    # portholes and a stripe
    for y in (60, 96):
        ctx.arc(33, y, 9, 0, 2 * math.pi)
        shaded(ctx, 24, y - 9, 42, y + 9, ("#bfefff", "#3f9ccc", "#1f5a80"), 2.5)
        ctx.arc(30, y - 3, 2.5, 0, 2 * math.pi)
        fill(ctx, "#ffffff")
    box(ctx, 2, 134, 62, 6, ORANGE[1])
    box(ctx, 2, 134, 62, 1, ORANGE[0])
    ctx.restore()


@drawing(414, dither=True)
def title_ship(ctx, w, h, n):
    ship(ctx)


@drawing(415, 416)
def ship_flame(ctx, w, h, n):
    """Solid bands from white core to red tip; B is shorter and wider."""
    long_ = n == 415
    length = h - 2 if long_ else h - 14
    half = 16 if long_ else 18
    for k, (col, f) in enumerate((("#b0231a", 1.0), ("#ff9d3a", 0.78), ("#ffd27a", 0.55), ("#ffffff", 0.3))):
        hw, ln = half * f, length * (f if k else 1.0)
        ctx.move_to(w / 2 - hw, 0)
        ctx.curve_to(w / 2 - hw, ln * 0.4, w / 2 - hw * 0.3, ln * 0.8, w / 2, ln)
        ctx.curve_to(w / 2 + hw * 0.3, ln * 0.8, w / 2 + hw, ln * 0.4, w / 2 + hw, 0)
        ctx.close_path()
        fill(ctx, col)


# -- the ending's flyers -----------------------------------------------------------

@drawing(282, 340)
def flyer(ctx, w, h, n):
    up = n == 282
    cx, cy = 60, 44
    for sgn in (-1, 1):
        tip_y = cy - 34 if up else cy + 26
        ctx.move_to(cx + sgn * 10, cy - 4)
        ctx.curve_to(cx + sgn * 30, cy - 12 if up else cy, cx + sgn * 48, tip_y, cx + sgn * 56, tip_y)
        ctx.curve_to(cx + sgn * 46, tip_y + (14 if up else -12), cx + sgn * 30, cy + 6, cx + sgn * 10, cy + 8)
        ctx.close_path()
        ctx.set_source(linear(cx, cy, cx + sgn * 56, tip_y, (0, "#e4dcff"), (1, "#7a5cff")))
        ctx.fill_preserve()
        stroke_with(ctx, INK, 2)
    _milp_at(ctx, cx, cy, 0.8)


# -- credits icons -----------------------------------------------------------------

ICON_COLOURS = {350: "#52f2ff", 351: "#a99bff", 352: "#5fe07a", 353: "#ffd27a", 354: "#ff9d3a", 355: "#ff4a3a"}


def badge(ctx, col):
    ctx.arc(48, 48, 44, 0, 2 * math.pi)
    fill(ctx, INK)
    ctx.arc(48, 48, 41, 0, 2 * math.pi)
    ctx.set_source(radial(36, 34, 4, 48, (0, "#2c3848"), (1, "#0d1520")))
    ctx.fill()
    ctx.arc(48, 48, 38, 0, 2 * math.pi)
    stroke_with(ctx, col, 3)


def glyph_stroke(ctx, col, lw=5):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw + 3)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(col))
    ctx.set_line_width(lw)
    ctx.stroke()


@drawing(*ICON_COLOURS, dither=True)
def credits_icon(ctx, w, h, n):
    col = ICON_COLOURS[n]
    badge(ctx, col)
    if n == 350:            # Created By: a gear and a pencil
        for k in range(8):
            a = k * math.pi / 4
            ctx.move_to(40 + 14 * math.cos(a), 44 + 14 * math.sin(a))
            ctx.line_to(40 + 20 * math.cos(a), 44 + 20 * math.sin(a))
        ctx.new_sub_path()
        ctx.arc(40, 44, 12, 0, 2 * math.pi)
        glyph_stroke(ctx, col, 4)
        ctx.move_to(52, 70)
        ctx.line_to(72, 36)
        glyph_stroke(ctx, "#ffd27a", 6)
    elif n == 351:          # Music Composer: two beamed notes
        ctx.move_to(36, 66)
        ctx.line_to(36, 30)
        ctx.line_to(64, 24)
        ctx.line_to(64, 60)
        glyph_stroke(ctx, col, 4)
        for x, y in ((30, 66), (58, 60)):
            _disc(ctx, x, y, 7, col)
    elif n == 352:          # Voice Overs: a microphone
        rounded_rect(ctx, 38, 20, 20, 36, 10)
        glyph_stroke(ctx, col, 4)
        ctx.arc(48, 46, 18, 0, math.pi)
        ctx.move_to(48, 64)
        ctx.line_to(48, 76)
        ctx.move_to(38, 76)
        ctx.line_to(58, 76)
        glyph_stroke(ctx, col, 4)
    elif n == 353:          # Ending Song: a Milp singing a note
        _milp_at(ctx, 42, 52, 0.62)
        ctx.move_to(66, 40)
        ctx.line_to(66, 20)
        ctx.line_to(76, 24)
        glyph_stroke(ctx, col, 3)
        _disc(ctx, 62, 40, 5, col)
    elif n == 354:          # Proofreading: a magnifier over lines of text
        for k in range(4):
            ctx.move_to(22, 28 + k * 11)
            ctx.line_to(58 - (k % 2) * 10, 28 + k * 11)
        glyph_stroke(ctx, "#9fb0c2", 3)
        ctx.arc(56, 50, 14, 0, 2 * math.pi)
        ctx.move_to(66, 60)
        ctx.line_to(78, 72)
        glyph_stroke(ctx, col, 5)
    else:                   # Beta Testing: a clipboard with a tick
        rounded_rect(ctx, 28, 22, 40, 54, 5)
        glyph_stroke(ctx, "#9fb0c2", 4)
        ctx.move_to(36, 50)
        ctx.line_to(46, 60)
        ctx.line_to(62, 36)
        glyph_stroke(ctx, col, 5)


def _disc(ctx, x, y, r, col):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(col))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)


# -- the skylift -------------------------------------------------------------------

BOOTH_AT = (320, 80)


def skylift_booth(ctx, w, h):
    """Two white columns with orange trim round an open cabin."""
    for x in (0, w - 40):
        rounded_rect(ctx, x + 1, 1, 38, h - 2, 4)
        shaded(ctx, x, 0, x + 40, h, HULL, 2.5)
        box(ctx, x + 6, 10, 28, 6, ORANGE[1])
        for k in range(4):
            box(ctx, x + 16, 28 + k * 14, 8, 6, "#52f2ff" if k % 2 == 0 else "#2fb5c8")
    rounded_rect(ctx, 36, 0, w - 72, 10, 3)
    shaded(ctx, 36, 0, w - 36, 10, (ORANGE[0], ORANGE[1], ORANGE[2]), 2)


@drawing(420, dither=True)
def skylift_booth_picture(ctx, w, h, n):
    skylift_booth(ctx, w, h)


@drawing(413, dither=True)
def skylift(ctx, w, h, n):
    """An open lifting deck with three engine pods under it, a pilot bubble
    at the left and the booth at the right."""
    # engines: nozzles end where the exhaust sparks start
    for ex, ey in ((0, 280), (220, 300), (420, 280)):
        x = max(ex, 4)
        rounded_rect(ctx, x, ey - 50, 60, 44, 12)
        shaded(ctx, x, ey - 50, x + 60, ey - 6, HULL, 2.5)
        ctx.move_to(x + 14, ey - 8)
        ctx.line_to(x + 46, ey - 8)
        ctx.line_to(x + 50, min(ey, h - 2))
        ctx.line_to(x + 10, min(ey, h - 2))
        ctx.close_path()
        shaded(ctx, x + 10, ey - 8, x + 50, ey, ("#9aabbd", "#5d7086", "#2c3848"), 2)
    # the deck
    rounded_rect(ctx, 2, 180, w - 4, 52, 14)
    shaded(ctx, 2, 180, w - 2, 232, HULL, 3)
    box(ctx, 10, 192, w - 20, 6, ORANGE[1])
    for x in range(24, w - 20, 40):
        ctx.arc(x, 214, 4, 0, 2 * math.pi)
        shaded(ctx, x - 4, 210, x + 4, 218, ("#bfefff", "#3f9ccc", "#1f5a80"), 1.5)
    # pilot bubble at the left
    ctx.arc(90, 180, 60, math.pi, 2 * math.pi)
    ctx.close_path()
    ctx.set_source(linear(30, 120, 150, 180, (0, "#bfefff"), (0.5, "#7fd8ff"), (1, "#3f9ccc")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 3)
    ctx.arc(90, 180, 50, math.pi * 1.1, math.pi * 1.4)
    stroke_with(ctx, "#ffffff", 4)
    # rails between bubble and booth
    box(ctx, 150, 150, BOOTH_AT[0] - 150, 4, HULL[2])
    box(ctx, 150, 150, BOOTH_AT[0] - 150, 1, INK)
    for x in range(160, BOOTH_AT[0], 32):
        box(ctx, x, 150, 4, 30, HULL[2])
    ctx.save()
    ctx.translate(*BOOTH_AT)
    skylift_booth(ctx, 160, 100)
    ctx.restore()
