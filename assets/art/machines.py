"""Sector C machines: conveyor belts 94-102 (three lengths, three frames
each), lift platforms 108, 113, 114, the tall lift 166 and the lift-shaft
pieces 109-111.

Conveyor frames: the game plays 96, 95, 94 for belts that carry to the
right and 94, 95, 96 for the other way, so from 94 to 96 the treads step a
third of a tread to the left each frame and the rollers turn with them.
"""

import math

from paint import drawing, linear, radial, rgb, rounded_rect
from .walls import (AMBER, METAL, METAL_DARK, METAL_HI, METAL_LIGHT, METAL_LOW, METAL_MID, OUTLINE, TEAL,
                    TEAL_GLOW, box, brushed, fill, fill_stroke, plate, rivet)
from .doors import hazard_stripes, lamp

TREAD = 12          # tread spacing, px


def roller(ctx, cx, cy, r, angle):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - r * 0.3, cy - r * 0.4, 0, r * 1.2, (0, METAL_HI), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    for k in range(3):
        a = angle + k * 2 * math.pi / 3
        ctx.move_to(cx + 1.5 * math.cos(a), cy + 1.5 * math.sin(a))
        ctx.line_to(cx + (r - 1.5) * math.cos(a), cy + (r - 1.5) * math.sin(a))
    ctx.set_source_rgba(*rgb(METAL_DARK))
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.arc(cx, cy, 1.6, 0, 2 * math.pi)
    fill(ctx, OUTLINE)


@drawing(range(94, 103), dither=True)
def conveyor(ctx, w, h, n):
    base = 94 if n < 97 else 97 if n < 100 else 100
    f = n - base
    shift = -f * TREAD / 3          # treads move left from frame to frame
    r = h / 2
    # the belt: a stadium of dark rubber
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, r - 0.5)
    ctx.set_source_rgba(*rgb("#232a33"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    # treads on the top run (moving with shift) and the bottom run (opposite)
    ctx.save()
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, r - 0.5)
    ctx.clip()
    for x in range(-TREAD, w + TREAD, TREAD):
        xt = x + shift
        box(ctx, xt, 1, 4, 3, "#55606e")
        box(ctx, xt, 1, 4, 1, "#8794a3")
        xb = x - shift
        box(ctx, xb, h - 4, 4, 3, "#404a57")
    ctx.restore()
    # the side frame between the rollers
    fx0, fx1 = r, w - r
    ctx.rectangle(fx0, 4, fx1 - fx0, h - 8)
    ctx.set_source(linear(0, 4, 0, h - 4, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill()
    brushed(ctx, fx0, 4, fx1 - fx0, h - 8, n % 3 + base)
    box(ctx, fx0, 4, fx1 - fx0, 1, OUTLINE)
    box(ctx, fx0, h - 5, fx1 - fx0, 1, OUTLINE)
    # teal direction lamps along the frame
    for i, x in enumerate(range(int(fx0) + 20, int(fx1) - 10, 40)):
        rounded_rect(ctx, x - 4, h / 2 - 1.5, 8, 3, 1.5)
        fill(ctx, TEAL_GLOW if (i + f) % 3 == 0 else TEAL)
    for x in range(int(fx0) + 40, int(fx1) - 4, 40):
        rivet(ctx, x, h / 2, 1.2)
    ang = shift / (r - 2)        # top of the roller moves with the top run
    roller(ctx, r, h / 2, r - 2.5, ang)
    roller(ctx, w - r, h / 2, r - 2.5, ang)


# -- lifts -----------------------------------------------------------------------

def platform(ctx, w, y, h, accent, stripes):
    rounded_rect(ctx, 0.5, y + 0.5, w - 1, h - 1, 2)
    ctx.set_source(linear(0, y, 0, y + h, (0, METAL_HI), (0.3, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill()
    brushed(ctx, 1, y + 1, w - 2, h - 2, 108)
    # deck plate on top
    box(ctx, 1, y + 1, w - 2, 3, METAL_HI)
    box(ctx, 1, y + 4, w - 2, 1, METAL_DARK)
    if stripes:
        hazard_stripes(ctx, 2, y + h - 7, w - 4, 5, step=8)
        box(ctx, 2, y + h - 8, w - 4, 1, OUTLINE)
    else:
        box(ctx, 2, y + h - 7, w - 4, 5, METAL_DARK)
        for x in range(6, w - 4, 10):
            rounded_rect(ctx, x, y + h - 6, 6, 3, 1.5)
            fill(ctx, accent)
    for x in (5, w - 5):
        rivet(ctx, x, y + 8.5, 1.3)
    lamp(ctx, w / 2, y + 9, 2.4, accent)
    rounded_rect(ctx, 0.5, y + 0.5, w - 1, h - 1, 2)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()


@drawing(108, dither=True)
def lift_a(ctx, w, h, n):
    platform(ctx, w, 0, h, AMBER, stripes=True)


@drawing(113, dither=True)
def lift_b(ctx, w, h, n):
    platform(ctx, w, 0, h, TEAL_GLOW, stripes=False)


@drawing(114, dither=True)
def lift_c(ctx, w, h, n):
    """A heavy freight platform with side guide shoes."""
    platform(ctx, w, 0, h, AMBER, stripes=False)
    for x in (0, w - 6):
        rounded_rect(ctx, x + 0.5, 4.5, 5, 11, 1.5)
        fill_stroke(ctx, METAL_DARK, 1)


@drawing(166, dither=True)
def lift_tall(ctx, w, h, n):
    """The tall lift: a cage frame over a 20-px platform at the bottom."""
    top = h - 20
    for px in (1, w - 6):
        rounded_rect(ctx, px, 4, 5, top, 1.5)
        ctx.set_source(linear(px, 0, px + 5, 0, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
    # thin diagonal bracing
    for x0, x1 in ((6, 20), (w - 6, w - 20)):
        ctx.move_to(x0, 12)
        ctx.line_to(x1, 6)
    ctx.set_source_rgba(*rgb(METAL_LOW))
    ctx.set_line_width(2)
    ctx.stroke()
    # roof bar with a beacon
    rounded_rect(ctx, 0.5, 2.5, w - 1, 7, 2)
    ctx.set_source(linear(0, 2, 0, 10, (0, METAL_HI), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    hazard_stripes(ctx, 14, 4, w - 28, 4, step=6)
    lamp(ctx, w / 2, 3, 2.6, AMBER)
    # mid rail
    box(ctx, 6, top - 18, w - 12, 2, METAL_LOW)
    box(ctx, 6, top - 18, w - 12, 1, METAL_LIGHT)
    platform(ctx, w, top, 20, AMBER, stripes=True)


# -- lift shaft (back decor) ----------------------------------------------------

def shaft_section(ctx, w, h, seed):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, w, 0, (0, "#1c2531"), (0.5, "#28354a"), (1, "#18202b")))
    ctx.fill()
    # back panels with faint seams every 40 px
    box(ctx, 10, h - 1, w - 20, 1, (0, 0, 0, 0.35))
    box(ctx, 10, 0, w - 20, 1, (1, 1, 1, 0.06))
    # rails
    for rx in (2, w - 9):
        ctx.rectangle(rx, 0, 7, h)
        ctx.set_source(linear(rx, 0, rx + 7, 0, (0, METAL_LIGHT), (0.5, METAL), (1, METAL_LOW)))
        ctx.fill()
        box(ctx, rx, 0, 1, h, OUTLINE)
        box(ctx, rx + 6, 0, 1, h, OUTLINE)
        for ry in (10, 30):
            box(ctx, rx + 2, ry, 3, 2, METAL_DARK)
    # small teal floor-markers in the middle of the shaft
    box(ctx, w / 2 - 1, 18, 2, 4, (0.18, 0.71, 0.78, 0.7))


@drawing(110, dither=True)
def shaft_middle(ctx, w, h, n):
    shaft_section(ctx, w, h, n)


@drawing(109, dither=True)
def shaft_top(ctx, w, h, n):
    shaft_section(ctx, w, h, n)
    # the head: a housing with a buffer hanging into the shaft (the stopper sits above)
    plate(ctx, 0, 0, w, 12, 1090)
    box(ctx, 0, 11, w, 1, OUTLINE)
    for bx in (14, w - 24):
        rounded_rect(ctx, bx, 12, 10, 6, 1.5)
        fill_stroke(ctx, "#2a2f36", 1)
        hazard_stripes(ctx, bx + 1, 13, 8, 4, step=5)
    lamp(ctx, w / 2, 6, 2.4, AMBER)


@drawing(111, dither=True)
def shaft_bottom(ctx, w, h, n):
    shaft_section(ctx, w, h, n)
    # the pit: buffers on springs (the stopper sits below this piece)
    for bx in (12, w - 24):
        for k in range(4):
            ctx.move_to(bx + 1, h - 4 - k * 3)
            ctx.line_to(bx + 11, h - 5.5 - k * 3)
        ctx.set_source_rgba(*rgb(METAL_LIGHT))
        ctx.set_line_width(1.4)
        ctx.stroke()
        rounded_rect(ctx, bx - 1, h - 20, 14, 5, 1.5)
        fill_stroke(ctx, "#2a2f36", 1)
        hazard_stripes(ctx, bx, h - 19, 12, 3, step=5)
    plate(ctx, 0, h - 4, w, 4, 1110, bevel=1)


@drawing(249, dither=True)
def lift_debris(ctx, w, h, n):
    """A broken quarter of a lift platform: deck plate and a striped edge."""
    def outline():
        ctx.move_to(1, 3)
        ctx.line_to(15, 1)
        ctx.line_to(19, 9)
        ctx.line_to(16, 17)
        ctx.line_to(3, 15)
        ctx.close_path()

    outline()
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    hazard_stripes(ctx, 0, 11, w, 6, step=6)
    box(ctx, 0, 4, w, 2, METAL_HI)
    ctx.restore()
    outline()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
