"""The machine voices of the slot-b portraits (230x270, looking left):

  225 the Gardener calm  226 sad  155 happy   (old horticulture robot)
  418 the echo: an earlier Tock, faint violet lines behind scanlines
  356 CENTRAL  156 CENTRAL furious   (the lift intelligence, amber)
  376 one polybox  377 many polyboxes
  437 the ship Nell builds, "to anywhere without opinions"
"""

import math

import cairo

from paint import drawing, fill, linear, rgb, rounded_rect, stroke_with
from .cast import shaded
from .dialog import _backing, _clip_backing
from .portraits import _ellipse
from .robot import draw_robot
from .security import polybox_body

INK = "#1d2733"
MOSS = ("#b9e0a0", "#7fb060", "#4a7a34", "#2a4a1c")
AMBER = ("#ffe08a", "#ffb02e", "#c47a10", "#5a3a10")


# -- the Gardener -------------------------------------------------------------

GARDENER_MOOD = {225: "calm", 226: "sad", 155: "happy"}


@drawing(*GARDENER_MOOD)
def gardener(ctx, w, h, n):
    mood = GARDENER_MOOD[n]
    _backing(ctx, w, h, MOSS[1], MOSS[0], inner=("#1c3018", "#0a140a"))
    ctx.save()
    _clip_backing(ctx, w, h)
    # a barrel body, weathered green, with a watering spout arm
    rounded_rect(ctx, 40, 186, 150, 120, 30)
    shaded(ctx, 40, 186, 190, 300, ("#9ab48a", "#6a8a5a", "#3a5030"), 3)
    for y in (214, 240):
        ctx.move_to(46, y)
        ctx.line_to(184, y)
        stroke_with(ctx, "#3a5030", 2)
    ctx.move_to(48, 230)
    ctx.curve_to(20, 220, 14, 200, 22, 184)
    stroke_with(ctx, INK, 9)
    ctx.move_to(48, 230)
    ctx.curve_to(20, 220, 14, 200, 22, 184)
    stroke_with(ctx, "#7f93a8", 5)
    _ellipse(ctx, 22, 180, 8, 5)
    shaded(ctx, 14, 175, 30, 185, ("#c9d6e3", "#7f93a8", "#3b4a5c"), 2)
    # the dome head, a little rusty, looking left
    ctx.arc(112, 132, 56, math.pi, 2 * math.pi)
    ctx.line_to(168, 176)
    ctx.curve_to(168, 190, 56, 190, 56, 176)
    ctx.close_path()
    shaded(ctx, 56, 76, 168, 190, ("#c4d8b4", "#8aa47a", "#4a6440"), 3)
    for rx, ry in ((150, 110), (160, 150), (70, 160)):
        _ellipse(ctx, rx, ry, 6, 3)
        fill(ctx, "#8e6a44")
    # one wide visor with two round lamps for eyes
    rounded_rect(ctx, 64, 118, 86, 34, 14)
    fill(ctx, "#17212c")
    lid = {"calm": 0, "sad": 6, "happy": -1}[mood]
    for ex in (86, 124):
        ctx.arc(ex, 135, 9, 0, 2 * math.pi)
        fill(ctx, AMBER[1] if mood != "sad" else AMBER[2])
        ctx.arc(ex - 3, 132, 3, 0, 2 * math.pi)
        fill(ctx, "#fff2c4")
        if mood == "happy":
            ctx.rectangle(ex - 10, 136, 20, 10)
            fill(ctx, "#17212c")
        elif lid:
            ctx.move_to(ex - 10, 126)
            ctx.line_to(ex + 10, 126)
            ctx.line_to(ex + (10 if ex > 100 else -10), 126 + lid * 1.5)
            ctx.close_path()
            fill(ctx, "#17212c")
    # a fern growing out of the top of the head
    for k, (dx, lean) in enumerate(((-6, -0.6), (0, 0.0), (8, 0.5))):
        ctx.move_to(112 + dx, 78)
        ctx.curve_to(112 + dx + lean * 20, 60, 112 + dx + lean * 40, 46, 112 + dx + lean * 50, 40 + k * 4)
        stroke_with(ctx, MOSS[3], 3)
        for s in range(1, 5):
            t = s / 5
            lx = 112 + dx + lean * 50 * t
            ly = 78 - 38 * t
            _ellipse(ctx, lx - 5, ly, 5, 2.5)
            _ellipse(ctx, lx + 5, ly - 1, 5, 2.5)
            fill(ctx, MOSS[1] if mood != "sad" else MOSS[2])
    ctx.restore()


# -- the echo ----------------------------------------------------------------------

@drawing(418)
def echo(ctx, w, h, n):
    """An earlier Tock caught in a chronal field: the robot in violet line
    light, faded, with a broken scan."""
    _backing(ctx, w, h, "#a99bff", "#7a5cff", inner=("#1a1436", "#0a0818"))
    ctx.save()
    _clip_backing(ctx, w, h)
    ctx.push_group()
    draw_robot(ctx, w / 2 + 4, h + 14 * 3.4, 3.4, facing="three", spin=0.3, lean=-0.03, line=0.9, eyes="worried")
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(1.0)
    # wash it violet and fade it toward the backing
    ctx.set_operator(cairo.OPERATOR_HSL_COLOR)
    ctx.set_source_rgba(*rgb("#7a5cff"))
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.set_source_rgba(0.1, 0.08, 0.22, 0.35)
    ctx.paint()
    for y in range(60, h, 3):
        ctx.rectangle(0, y, w, 1)
    ctx.set_source_rgba(0.04, 0.03, 0.1, 0.45)
    ctx.fill()
    # the tear in the scan
    for y, dx in ((150, 8), (156, -6), (200, 10)):
        ctx.rectangle(0, y, w, 3)
        ctx.set_source_rgba(*rgb("#e4dcff", 0.5))
        ctx.fill()
    ctx.restore()


# -- CENTRAL -------------------------------------------------------------------------

@drawing(356, 156)
def central(ctx, w, h, n):
    """A booming lift-control panel: a wide amber screen with a timetable
    grin and two big bar eyes; furious, it goes red."""
    furious = n == 156
    col = ("#ff4a3a", "#ffb0a0", "#3a0f0c") if furious else (AMBER[1], AMBER[0], "#3a2608")
    _backing(ctx, w, h, col[0], col[0], inner=("#2e1c08", "#120a02"))
    ctx.save()
    _clip_backing(ctx, w, h)
    rounded_rect(ctx, 24, 78, 182, 170, 16)
    shaded(ctx, 24, 78, 206, 248, ("#c9d6e3", "#7f93a8", "#3b4a5c"), 4)
    rounded_rect(ctx, 38, 92, 154, 110, 10)
    ctx.set_source(linear(0, 92, 0, 202, (0, col[2]), (1, "#0d0604")))
    ctx.fill_preserve()
    stroke_with(ctx, "#0d1520", 3)
    tilt = 6 if furious else 0
    for ex, s in ((80, 1), (150, -1)):
        ctx.move_to(ex - 22, 122 - tilt * s)
        ctx.line_to(ex + 8, 122 + tilt * s)
        ctx.line_to(ex + 8, 134 + tilt * s)
        ctx.line_to(ex - 22, 134 - tilt * s)
        ctx.close_path()
        fill(ctx, col[0])
    # the timetable mouth: rows of departure bars
    for k in range(5):
        rounded_rect(ctx, 60 + k * 22, 160, 16, 6 + (k % 2) * 8, 2)
        fill(ctx, col[1])
    for y in range(94, 202, 4):
        ctx.rectangle(38, y, 154, 1)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    # a speaker grille and a lift arrow
    for k in range(6):
        rounded_rect(ctx, 50 + k * 12, 214, 6, 24, 3)
        fill(ctx, "#2c3848")
    ctx.move_to(170, 238)
    ctx.line_to(184, 222)
    ctx.line_to(198, 238)
    ctx.close_path()
    fill(ctx, col[0])
    ctx.restore()


# -- polyboxes ---------------------------------------------------------------------

@drawing(376, 377)
def polyboxes(ctx, w, h, n):
    _backing(ctx, w, h, "#a99bff", "#5fe07a", inner=("#1a1436", "#0a0818"))
    ctx.save()
    _clip_backing(ctx, w, h)
    spots = [(115, 170, 3.0)] if n == 376 else [(70, 120, 1.6), (160, 130, 1.8), (112, 190, 2.4)]
    for k, (cx, cy, s) in enumerate(spots):
        ctx.save()
        ctx.translate(cx - 60 * s, cy - 40 * s)
        ctx.scale(s, s)
        polybox_body(ctx, k % 3)
        ctx.restore()
    ctx.restore()


# -- the ship ------------------------------------------------------------------------

@drawing(437)
def ship_portrait(ctx, w, h, n):
    """Nell's ship seen nose-on through the shipyard's light."""
    from .front import ship
    _backing(ctx, w, h, "#ff9d3a", "#ffd27a", inner=("#12283a", "#081420"))
    ctx.save()
    _clip_backing(ctx, w, h)
    ctx.translate(15, 40)
    ship(ctx, 1.0)
    ctx.restore()
