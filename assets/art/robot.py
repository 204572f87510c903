"""The robot: a small walking machine with a propeller on its head.

`draw_robot` draws it in robot units: the game's robot box is 40 units wide
and 65 high, the origin is the middle of its feet and y grows downwards, so
the propeller blades reach up to about y = -76.  Other drawings (the loading
picture, the splash, later the animation frames) place and scale it.
"""

import math

import cairo

from paint import rgb, rounded_rect

SHELL = "#dfe8f1"
SHELL_SHADE = "#9fb0c2"
OUTLINE = "#1d2733"
VISOR = "#17212c"
EYE = "#52f2ff"
ACCENT = "#2fb5c8"
BLADE = "#ff9d3a"
BLADE_DARK = "#c4621a"


def _fill_stroke(ctx, fill, width, outline=OUTLINE):
    ctx.set_source_rgba(*(rgb(fill) if isinstance(fill, str) else fill))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(outline))
    ctx.set_line_width(width)
    ctx.stroke()


def _shell(ctx, x, y, w, h, r, lw):
    """A shell part: light fill shaded toward the bottom, dark outline."""
    rounded_rect(ctx, x, y, w, h, r)
    g = cairo.LinearGradient(x, y, x + w * 0.3, y + h)
    g.add_color_stop_rgba(0, *rgb("#f7fbff"))
    g.add_color_stop_rgba(0.55, *rgb(SHELL))
    g.add_color_stop_rgba(1, *rgb(SHELL_SHADE))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(lw)
    ctx.stroke()


def draw_robot(ctx, x, y, scale, facing="right", spin=0.0, lean=0.0, line=2.2):
    """Draws the robot with its feet centred on (x, y).

    facing: "right" (side view) or "front"; spin: propeller angle in turns
    (0..1) for the blade foreshortening; lean: body tilt in radians.
    line: outline width in robot units.
    """
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.rotate(lean)
    lw = line
    side = facing == "right"

    # legs and feet
    for lx in ((-9, 7) if not side else (-6, 6)):
        rounded_rect(ctx, lx - 3, -16, 6, 12, 2)
        _fill_stroke(ctx, SHELL_SHADE, lw)
    for lx in ((-9, 7) if not side else (-5, 7)):
        fx = lx - 7 if not side else lx - 6
        rounded_rect(ctx, fx, -6, 14 if not side else 15, 6, 3)
        _fill_stroke(ctx, "#5d6f82", lw)

    # body with a chest light
    _shell(ctx, -16, -40, 32, 27, 8, lw)
    ctx.arc(7 if side else 0, -27, 4, 0, 2 * math.pi)
    _fill_stroke(ctx, ACCENT, lw * 0.7)
    ctx.arc(6 if side else -1, -28, 1.3, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    rounded_rect(ctx, -12, -18, 24, 3, 1.5)   # belt
    ctx.set_source_rgba(*rgb(OUTLINE, 0.55))
    ctx.fill()

    # neck and head
    rounded_rect(ctx, -4, -45, 8, 7, 1.5)
    _fill_stroke(ctx, "#7f91a5", lw)
    _shell(ctx, -16, -64, 32, 21, 9, lw)
    if side:
        rounded_rect(ctx, -3, -59, 17, 10, 4)
        _fill_stroke(ctx, VISOR, lw * 0.6)
        ctx.arc(8, -54, 2.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(EYE))
        ctx.fill()
    else:
        rounded_rect(ctx, -12, -59, 24, 10, 4)
        _fill_stroke(ctx, VISOR, lw * 0.6)
        for ex in (-5, 5):
            ctx.arc(ex, -54, 2.6, 0, 2 * math.pi)
            ctx.set_source_rgba(*rgb(EYE))
            ctx.fill()
    # antenna ear
    ctx.arc(-14 if side else -16, -53, 3, 0, 2 * math.pi)
    _fill_stroke(ctx, ACCENT, lw * 0.7)

    # mast, hub and blades
    rounded_rect(ctx, -1.8, -72, 3.6, 9, 1)
    _fill_stroke(ctx, "#7f91a5", lw * 0.7)
    reach = 24 * abs(math.cos(2 * math.pi * spin)) + 4
    for sgn in (-1, 1):
        ctx.save()
        ctx.translate(0, -73.5)
        ctx.scale(1, 0.22)
        ctx.arc(sgn * reach / 2, 0, reach / 2, 0, 2 * math.pi)
        ctx.restore()
        _fill_stroke(ctx, BLADE if sgn > 0 else BLADE_DARK, lw * 0.7)
    ctx.arc(0, -73.5, 3, 0, 2 * math.pi)
    _fill_stroke(ctx, "#ffd27a", lw * 0.7)
    ctx.restore()
