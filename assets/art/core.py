"""CENTRAL, the lift core that blocks the way to the Master Switch, and its
logic nodes: 234 lift core (lightning leaves from its centre (55, 55)), 235
logic node spinning, 237 dark, 236 node debris, 244 the node's back plate
(the node sits at x 40..70, y 20..50 of it), 250 lift-core debris (a
quarter of the core's shell), 248 door debris.

The node turns about its centre in the game, so it is drawn symmetric
enough to read at any angle and its light is in the middle.
"""

import math

from paint import drawing, fill, linear, radial, rgb, rounded_rect
from .walls import box

INK = "#1d2733"
STEEL = ("#dfe8f1", "#c9d6e3", "#9aabbd", "#7f93a8", "#5d7086", "#3b4a5c", "#2c3848")
ENERGY = ("#ffffff", "#c8fbff", "#52f2ff", "#2fb5c8", "#127b8c")


def stroke_ink(ctx, lw):
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw)
    ctx.stroke()


def core_shell(ctx, cx, cy, r):
    """A steel sphere in a cage of four clamps, a window onto the charge."""
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - r * 0.35, cy - r * 0.4, 2, r * 1.2, (0, STEEL[0]), (0.5, STEEL[3]),
                          (1, STEEL[6])))
    ctx.fill_preserve()
    stroke_ink(ctx, 3)
    ctx.arc(cx, cy, r * 0.55, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, 1, r * 0.55, (0, ENERGY[0]), (0.35, ENERGY[2]), (0.8, ENERGY[3]),
                          (1, ENERGY[4])))
    ctx.fill_preserve()
    stroke_ink(ctx, 2.5)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        ctx.save()
        ctx.translate(cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a))
        ctx.rotate(a)
        rounded_rect(ctx, -7, -9, 14, 18, 3)
        ctx.restore()
        ctx.set_source(linear(cx - r, cy - r, cx + r, cy + r, (0, STEEL[2]), (1, STEEL[5])))
        ctx.fill_preserve()
        stroke_ink(ctx, 2)
    # arcs of charge crawling over the window
    for a0 in (0.3, 2.4, 4.4):
        ctx.move_to(cx + r * 0.2 * math.cos(a0), cy + r * 0.2 * math.sin(a0))
        for s in range(1, 5):
            rr = r * (0.2 + s * 0.07)
            aa = a0 + (0.25 if s % 2 else -0.25)
            ctx.line_to(cx + rr * math.cos(aa), cy + rr * math.sin(aa))
        ctx.set_source_rgba(*rgb(ENERGY[0]))
        ctx.set_line_width(1.2)
        ctx.stroke()


@drawing(234, dither=True)
def lift_core(ctx, w, h, n):
    cx, cy = 55, 55
    # a warning ring on the back
    ctx.arc(cx, cy, 52, 0, 2 * math.pi)
    fill(ctx, INK)
    ctx.arc(cx, cy, 50, 0, 2 * math.pi)
    fill(ctx, "#f2c12e")
    for k in range(16):
        a0 = k * math.pi / 8
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, 50, a0, a0 + math.pi / 16)
        ctx.close_path()
        fill(ctx, INK)
    core_shell(ctx, cx, cy, 42)


@drawing(250, dither=True)
def core_debris(ctx, w, h, n):
    """A curved piece of the core's shell with a clamp still on it."""
    ctx.move_to(2, 38)
    ctx.arc(40, 40, 37, math.pi, 1.5 * math.pi)
    ctx.line_to(38, 16)
    ctx.line_to(30, 18)
    ctx.line_to(22, 24)
    ctx.line_to(16, 34)
    ctx.line_to(14, 38)
    ctx.close_path()
    ctx.set_source(radial(14, 12, 2, 40, (0, STEEL[0]), (0.6, STEEL[3]), (1, STEEL[6])))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.8)
    ctx.save()
    ctx.translate(14, 14)
    ctx.rotate(math.pi / 4)
    rounded_rect(ctx, -5, -7, 10, 14, 2)
    ctx.restore()
    ctx.set_source_rgba(*rgb(STEEL[4]))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.5)


def node(ctx, w, lit):
    c = w / 2
    # an eight-toothed wheel with a lens in the middle
    teeth = 8
    for k in range(teeth * 2):
        a = k * math.pi / teeth
        r = c - 1 if k % 2 == 0 else c - 5
        a0, a1 = a - math.pi / teeth / 2, a + math.pi / teeth / 2
        if k == 0:
            ctx.move_to(c + r * math.cos(a0), c + r * math.sin(a0))
        else:
            ctx.line_to(c + r * math.cos(a0), c + r * math.sin(a0))
        ctx.line_to(c + r * math.cos(a1), c + r * math.sin(a1))
    ctx.close_path()
    ctx.set_source(radial(c - 4, c - 4, 1, c, (0, STEEL[1]), (1, STEEL[4] if lit else STEEL[6])))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.5)
    ctx.arc(c, c, c * 0.45, 0, 2 * math.pi)
    if lit:
        ctx.set_source(radial(c, c, 0, c * 0.45, (0, ENERGY[0]), (0.5, ENERGY[2]), (1, ENERGY[3])))
    else:
        ctx.set_source_rgba(*rgb("#17212c"))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.2)
    if not lit:
        ctx.move_to(c - 3, c - 3)
        ctx.line_to(c + 3, c + 3)
        ctx.set_source_rgba(*rgb(STEEL[5]))
        ctx.set_line_width(1)
        ctx.stroke()


@drawing(235, dither=True)
def logic_node(ctx, w, h, n):
    node(ctx, w, lit=True)


@drawing(237, dither=True)
def logic_node_dark(ctx, w, h, n):
    node(ctx, w, lit=False)


@drawing(236, dither=True)
def node_debris(ctx, w, h, n):
    """One tooth of a node."""
    ctx.move_to(1.5, 10.5)
    ctx.line_to(3, 2)
    ctx.line_to(10.5, 1.5)
    ctx.line_to(8, 7)
    ctx.close_path()
    ctx.set_source(linear(0, 0, 12, 12, (0, STEEL[1]), (1, STEEL[5])))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.5)


@drawing(244, dither=True)
def node_plate(ctx, w, h, n):
    """The wall socket a node turns in front of: cables to both sides."""
    for y in (32, 38):
        box(ctx, 0, y, w, 3, "#2c3848")
        box(ctx, 0, y, w, 1, "#5d7086")
    rounded_rect(ctx, 30, 10, 50, 50, 6)
    ctx.set_source(linear(30, 10, 80, 60, (0, STEEL[2]), (1, STEEL[5])))
    ctx.fill_preserve()
    stroke_ink(ctx, 2)
    ctx.arc(55, 35, 18, 0, 2 * math.pi)
    fill(ctx, "#17212c")
    for x, y in ((35, 15), (75, 15), (35, 55), (75, 55)):
        ctx.arc(x, y, 1.6, 0, 2 * math.pi)
        fill(ctx, STEEL[0])
    for x in (6, w - 10):
        rounded_rect(ctx, x, 28, 4, 14, 1)
        fill(ctx, ENERGY[3])


@drawing(248, dither=True)
def door_debris(ctx, w, h, n):
    """A torn-off piece of a sliding door: steel with a chevron."""
    ctx.move_to(2, 4)
    ctx.line_to(30, 1.5)
    ctx.line_to(38, 10)
    ctx.line_to(34, 26)
    ctx.line_to(12, 28)
    ctx.line_to(4, 20)
    ctx.close_path()
    ctx.set_source(linear(0, 0, 40, 30, (0, STEEL[1]), (0.5, STEEL[2]), (1, STEEL[4])))
    ctx.fill_preserve()
    stroke_ink(ctx, 1.8)
    ctx.move_to(12, 8)
    ctx.line_to(22, 15)
    ctx.line_to(12, 22)
    ctx.set_source_rgba(*rgb("#16444d"))
    ctx.set_line_width(3)
    ctx.stroke()
    box(ctx, 30, 6, 3, 18, STEEL[5])
