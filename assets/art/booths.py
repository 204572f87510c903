"""Booths, theme 0: drawn in front of the robot, so their middles are open.

153, the booth (level type 62): 160x100 over walls 80x100 at -40 and +120:
     two scanner columns (x 0..40 and 120..160) around an 80-px cabin
     open at the top: the robot comes in from above.
154, the start booth (level type 63): 160x80 over walls at x 0..40 and
     120..160 (80 high) and a roof at x 40..120, y 0..30.  The robot lies in
     it upside down on the first morning: the delivery cradle it came in.
"""

from paint import drawing, linear, polygon, rgb, rounded_rect, stroke_with
from .walls import EDGE, OUTLINE, box, edges, plate, rivet

STRIPE = "#f2c12e"


def _stripes(ctx, x, y, w, h, step=7):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    box(ctx, x, y, w, h, STRIPE)
    for sx in range(int(x) - int(h) - step * 2, int(x + w) + step * 2, step * 2):
        polygon(ctx, [(sx, y + h), (sx + step, y + h), (sx + step + h, y), (sx + h, y)])
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.fill()
    ctx.restore()
    ctx.rectangle(x + 0.5, y + 0.5, w - 1, h - 1)
    stroke_with(ctx, EDGE, 1)


def _column(ctx, x, y, w, h, seed, inner_left):
    """A solid column with a lit emitter strip on the side facing the passage."""
    ctx.save()
    ctx.translate(x, y)
    plate(ctx, 0, 0, w, h, seed, vertical=True)
    edges(ctx, w, h)
    ex = 4 if inner_left else w - 12
    rounded_rect(ctx, ex, 10, 8, h - 22, 3)
    ctx.set_source(linear(ex, 0, ex + 8, 0, (0, "#1f5a80"), (1, "#0b1a2c")))
    ctx.fill_preserve()
    stroke_with(ctx, EDGE, 1.5)
    for i in range(int((h - 26) // 9)):
        ctx.rectangle(ex + 2, 14 + i * 9, 4, 5)
        ctx.set_source_rgba(*rgb("#52f2ff" if i % 2 == 0 else "#2fb5c8"))
        ctx.fill()
    # a vent and rivets on the outer part
    vx = w - 22 if inner_left else 8
    for i in range(4):
        box(ctx, vx, 16 + i * 6, 14, 2, "#2c3848")
    for ry in (5, h - 6):
        rivet(ctx, vx + 7, ry)
    ctx.restore()


@drawing(153, dither=True)
def booth(ctx, w, h, n):
    _column(ctx, 0, 0, 40, h, 153, inner_left=False)
    _column(ctx, 120, 0, 40, h, 154, inner_left=True)
    # open at the top: the robot drops in between the columns; a hazard
    # edge on each column top and a lamp facing into the booth
    for x, lx in ((0, 27), (120, 123)):
        _stripes(ctx, x, 0, 40, 6)
        rounded_rect(ctx, lx - 1, 8, 12, 6, 2)
        ctx.set_source_rgba(*rgb("#5fe07a"))
        ctx.fill_preserve()
        stroke_with(ctx, OUTLINE, 1.2)
    # footplates where the columns meet the floor
    for x in (0, 120):
        box(ctx, x, h - 6, 40, 6, "#3b4a5c")
        box(ctx, x, h - 6, 40, 1, "#7f93a8")


@drawing(154, dither=True)
def start_booth(ctx, w, h, n):
    warm = dict(base="#c49a6c", light="#e8c9a0", low="#8e6a44")
    for x, seed in ((0, 160), (120, 161)):
        plate(ctx, x, 0, 40, h, seed, vertical=True, **warm)
        ctx.rectangle(x + 1, 1, 38, h - 2)
        stroke_with(ctx, "#5a4030", 2)
        # crate battens and a hazard foot
        for y in (18, 44):
            box(ctx, x + 3, y, 34, 4, "#8e6a44")
            box(ctx, x + 3, y, 34, 1, "#e8c9a0")
        _stripes(ctx, x + 2, h - 12, 36, 10)
        for rx in (x + 6, x + 34):
            rivet(ctx, rx, 8)
    # the roof: a lid with a stencilled arrow (this way up, ignored)
    plate(ctx, 36, 0, 88, 30, 162, **warm)
    ctx.rectangle(37, 1, 86, 28)
    stroke_with(ctx, "#5a4030", 2)
    for i in range(2):
        polygon(ctx, [(70 + i * 20, 8), (76 + i * 20, 8), (76 + i * 20, 16), (80 + i * 20, 16),
                      (73 + i * 20, 24), (66 + i * 20, 16), (70 + i * 20, 16)])
        ctx.set_source_rgba(*rgb("#5a4030"))
        ctx.fill()
    # the clamps that held the robot's feet, open now
    for x in (62, 94):
        polygon(ctx, [(x, 29), (x + 4, 29), (x + 5, 35), (x - 1, 35)])
        ctx.set_source_rgba(*rgb("#5d7086"))
        ctx.fill_preserve()
        stroke_with(ctx, OUTLINE, 1.5)
    # a delivery tag on the left side
    rounded_rect(ctx, 8, 26, 24, 14, 2)
    ctx.set_source_rgba(*rgb("#f7fbff"))
    ctx.fill_preserve()
    stroke_with(ctx, OUTLINE, 1.5)
    for y in (30.5, 34.5):
        ctx.move_to(11, y)
        ctx.line_to(28 if y < 32 else 22, y)
        stroke_with(ctx, "#5d7086", 1)
