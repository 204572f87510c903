"""Hyper-chambers (130x120): 178 idle, 179 glow, 325 unbreakable glow, 284
shattered, 333..327 re-forming (333 first).

Registration shared by every frame: the pad is x 50..80, y 108..113 (the
robot stands on y 108), the posts fill x 30..40 and 90..100 from y 93 down.
The chamber is a violet cousin of the timepad: a plinth, two posts and a
cage of thin arcs over the pad.  The cage is line work only, so the robot
inside stays visible.  The glows are drawn translucent by the game, so they
are solid fills of the cage's inside.
"""

import math

from paint import drawing, fill, linear, rgb, rounded_rect
from .walls import box

INK = "#1d2733"
VIOLET = ("#e4dcff", "#a99bff", "#7a5cff", "#44309a")
PAD = (50, 80, 108, 113)
POSTS = ((30, 40), (90, 100))
POST_TOP = 93
CX = 65
ARCH_TOP = 16          # top of the cage
RIBS = (-1.0, -0.55, 0.0, 0.55, 1.0)      # rib positions across the cage
REFORM_FIRST = 333


def plinth(ctx, h, lit=True):
    ctx.move_to(20, h - 1)
    ctx.line_to(28, PAD[2])
    ctx.line_to(102, PAD[2])
    ctx.line_to(110, h - 1)
    ctx.close_path()
    ctx.set_source(linear(0, PAD[2], 0, h, (0, "#5e5a80"), (1, "#2e2b44")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
    # the pad: a lit violet strip
    rounded_rect(ctx, PAD[0], PAD[2], PAD[1] - PAD[0], PAD[3] - PAD[2], 1.5)
    fill(ctx, VIOLET[1] if lit else "#3a3650")
    box(ctx, PAD[0] + 1, PAD[2], PAD[1] - PAD[0] - 2, 1, VIOLET[0] if lit else "#55506e")
    box(ctx, 29, PAD[2] + 1.5, 72, 1, "#a9a4c8")


def post(ctx, x0, x1, lit=True):
    rounded_rect(ctx, x0, POST_TOP, x1 - x0, 120 - POST_TOP, 2)
    ctx.set_source(linear(x0, 0, x1, 0, (0, "#a9a4c8"), (1, "#44415f")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.6)
    ctx.stroke()
    ctx.arc((x0 + x1) / 2, POST_TOP + 7, 2.2, 0, 2 * math.pi)
    fill(ctx, VIOLET[1] if lit else "#2e2b44")


def rib_path(ctx, k, upto=1.0):
    """Rib k rises from its foot on the plinth and bends over the pad;
    `upto` draws only the first part of it (re-forming)."""
    foot_x = CX + RIBS[k] * 52
    top_x = CX + RIBS[k] * 14
    steps = 16
    for s in range(int(steps * upto) + 1):
        u = s / steps
        x = foot_x + (top_x - foot_x) * math.sin(u * math.pi / 2)
        y = PAD[2] - (PAD[2] - ARCH_TOP) * math.sin(u * math.pi / 2) ** 0.8
        (ctx.move_to if s == 0 else ctx.line_to)(x, y)


def cage(ctx, upto=1.0, colour=VIOLET[2], core=VIOLET[0]):
    for k in range(len(RIBS)):
        rib_path(ctx, k, upto)
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(4)
        ctx.stroke()
        rib_path(ctx, k, upto)
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(2)
        ctx.stroke()
    if upto >= 1.0:
        # the crown ring holding the ribs together, and its emitter
        ctx.save()
        ctx.translate(CX, ARCH_TOP)
        ctx.scale(1, 0.3)
        ctx.arc(0, 0, 16, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(3.5)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(1.8)
        ctx.stroke()
        rounded_rect(ctx, CX - 6, ARCH_TOP - 12, 12, 10, 3)
        ctx.set_source_rgba(*rgb("#5e5a80"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.arc(CX, ARCH_TOP - 7, 2.5, 0, 2 * math.pi)
        fill(ctx, core)


def chamber_inside(ctx):
    """The volume of the cage, for the glows."""
    ctx.move_to(CX - 52, PAD[2])
    ctx.curve_to(CX - 52, 60, CX - 30, ARCH_TOP, CX, ARCH_TOP - 2)
    ctx.curve_to(CX + 30, ARCH_TOP, CX + 52, 60, CX + 52, PAD[2])
    ctx.close_path()


@drawing(178, dither=True)
def chamber_idle(ctx, w, h, n):
    plinth(ctx, h)
    cage(ctx)
    for x0, x1 in POSTS:
        post(ctx, x0, x1)


@drawing(179)
def chamber_glow(ctx, w, h, n):
    """Frozen time inside the cage: violet bands and scan lines."""
    glow(ctx, ("#44309a", "#7a5cff", "#a99bff"), "#e4dcff")


@drawing(325)
def unbreakable_glow(ctx, w, h, n):
    """The unbreakable chambers glow cyan-white: they can be used again."""
    glow(ctx, ("#127b8c", "#2fb5c8", "#52f2ff"), "#ffffff")


def glow(ctx, bands, lines):
    chamber_inside(ctx)
    fill(ctx, bands[0])
    ctx.save()
    chamber_inside(ctx)
    ctx.clip()
    for i, r in enumerate((46, 30)):
        ctx.save()
        ctx.translate(CX, PAD[2] - 30)
        ctx.scale(1, 1.5)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        fill(ctx, bands[i + 1])
    for y in range(ARCH_TOP + 6, PAD[2], 8):
        box(ctx, 0, y, 130, 1, lines)
    ctx.restore()


@drawing(284, dither=True)
def chamber_shattered(ctx, w, h, n):
    """Only stumps of the ribs stand; the crown lies in pieces on the plinth."""
    plinth(ctx, h, lit=False)
    cage(ctx, upto=0.3, colour="#44309a")
    for x, y, a in ((40, 104, 0.4), (56, 105, -0.3), (78, 104, 0.8), (88, 106, -0.6)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        ctx.move_to(-5, 2)
        ctx.line_to(-1, -3)
        ctx.line_to(6, -1)
        ctx.line_to(3, 2)
        ctx.close_path()
        ctx.restore()
        ctx.set_source_rgba(*rgb("#a99bff"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.2)
        ctx.stroke()
    for x0, x1 in POSTS:
        post(ctx, x0, x1, lit=False)


@drawing(range(327, 334), dither=True)
def chamber_reforming(ctx, w, h, n):
    """The ribs grow back from their feet, 333 first."""
    step = REFORM_FIRST - n + 1          # 1..7
    plinth(ctx, h, lit=step == 7)
    cage(ctx, upto=step / 7, colour=VIOLET[1])
    # the growing tips glow
    if step < 7:
        for k in range(len(RIBS)):
            u = step / 7
            foot_x, top_x = CX + RIBS[k] * 52, CX + RIBS[k] * 14
            x = foot_x + (top_x - foot_x) * math.sin(u * math.pi / 2)
            y = PAD[2] - (PAD[2] - ARCH_TOP) * math.sin(u * math.pi / 2) ** 0.8
            ctx.arc(x, y, 3, 0, 2 * math.pi)
            fill(ctx, INK)
            ctx.arc(x, y, 2, 0, 2 * math.pi)
            fill(ctx, "#ffffff")
    for x0, x1 in POSTS:
        post(ctx, x0, x1, lit=step == 7)
