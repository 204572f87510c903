"""Sector C doors and senders: the sliding door 54-60, the exit door 115-119
with its doorway 120 and departure effect 121-126, the floor button 53 and
the sensor-beam housings 112, 164, 165.

Registration reminders (the game relies on them):
- door pictures are drawn at the cap wall's (x, y): the 40x20 cap on top,
  the door box 40x100 below it; the slab slides up into the cap.
- exit pictures share one origin; the threshold is picture (60, 120), the
  doorway runs x 20-100 and the floor line is the bottom edge.
- the beam itself is drawn by the game over the gap between the housings
  (vertical: x 8-11, y 24-114; horizontal: y 8-11 from x 24 on).
"""

import math

import cairo

from paint import drawing, linear, radial, rgb, rounded_rect
from .walls import (AMBER, AMBER_DARK, METAL, METAL_DARK, METAL_HI, METAL_LIGHT, METAL_LOW, METAL_MID, OUTLINE,
                    RED, RED_DARK, TEAL, TEAL_GLOW, GO, STRIPE, box, brushed, fill, fill_stroke, plate, rivet)
from .robot import draw_robot


def lamp(ctx, cx, cy, r, col, lit=True):
    if lit:
        rr, gg, bb, _ = rgb(col)
        ctx.set_source(radial(cx, cy, 0, r * 2.4, (0, (rr, gg, bb, 0.55)), (1, (rr, gg, bb, 0))))
        ctx.arc(cx, cy, r * 2.4, 0, 2 * math.pi)
        ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    if lit:
        ctx.set_source(radial(cx - r * 0.3, cy - r * 0.3, 0, r, (0, "#ffffff"), (0.45, col), (1, col)))
    else:
        ctx.set_source_rgba(*rgb(col))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()


def hazard_stripes(ctx, x, y, w, h, step=8):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    box(ctx, x, y, w, h, STRIPE)
    for k in range(int(x - h), int(x + w + h), step):
        ctx.move_to(k, y + h)
        ctx.line_to(k + h, y)
        ctx.line_to(k + h + step / 2, y)
        ctx.line_to(k + step / 2, y + h)
        ctx.close_path()
    fill(ctx, OUTLINE)
    ctx.restore()


# -- sliding door -----------------------------------------------------------------

DOOR_LAMP = {54: RED, 55: RED_DARK, 56: AMBER, 57: AMBER, 58: AMBER, 59: AMBER, 60: GO}
DOOR_SHOWN = {54: 100, 55: 100, 56: 80, 57: 60, 58: 40, 59: 20, 60: 0}


def door_slab(ctx, top, shown):
    """The slab, 100 high, anchored at its bottom edge y = top + shown."""
    y0 = top + shown - 100
    ctx.save()
    ctx.rectangle(0, top, 40, shown)
    ctx.clip()
    x0, sw = 3, 34
    ctx.rectangle(x0, y0, sw, 100)
    ctx.set_source(linear(x0, 0, x0 + sw, 0, (0, METAL_LIGHT), (0.35, METAL), (1, METAL_LOW)))
    ctx.fill()
    brushed(ctx, x0, y0, sw, 100, 54, vertical=True)
    # ribs
    for ry in range(6, 86, 10):
        box(ctx, x0 + 2, y0 + ry, sw - 4, 1, (0.05, 0.08, 0.14, 0.30))
        box(ctx, x0 + 2, y0 + ry + 1, sw - 4, 1, (1, 1, 1, 0.30))
    # a lit viewing slit
    rounded_rect(ctx, 16, y0 + 14, 8, 50, 3)
    fill_stroke(ctx, "#0c2a33", 1)
    rounded_rect(ctx, 18, y0 + 16, 4, 46, 2)
    ctx.set_source(linear(0, y0 + 16, 0, y0 + 62, (0, TEAL_GLOW), (1, TEAL)))
    ctx.fill()
    # hazard foot
    hazard_stripes(ctx, x0, y0 + 88, sw, 11)
    box(ctx, x0, y0 + 87, sw, 1, OUTLINE)
    # outline
    ctx.rectangle(x0 + 0.5, y0 + 0.5, sw - 1, 99)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.restore()


@drawing(range(54, 61), dither=True)
def door(ctx, w, h, n):
    shown = DOOR_SHOWN[n]
    # guide rails at both sides of the doorway
    for gx in (0, 37):
        ctx.rectangle(gx, 20, 3, 100)
        ctx.set_source(linear(gx, 0, gx + 3, 0, (0, METAL_MID), (1, METAL_DARK)))
        ctx.fill()
        box(ctx, gx + (2 if gx == 0 else 0), 20, 1, 100, (0.1, 0.14, 0.2, 0.6))
    if shown:
        door_slab(ctx, 20, shown)
    else:
        # the slab's foot just shows under the cap
        hazard_stripes(ctx, 3, 20, 34, 3)
        box(ctx, 3, 23, 34, 1, OUTLINE)
    # the cap housing
    plate(ctx, 0, 0, 40, 20, 540, base=METAL_MID, light=METAL, low=METAL_LOW)
    box(ctx, 2, 16, 36, 4, METAL_DARK)
    box(ctx, 3, 17, 34, 2, "#10161d")
    lamp(ctx, 20, 8, 3.2, DOOR_LAMP[n], lit=n != 55)
    rivet(ctx, 5, 7, 1.3)
    rivet(ctx, 35, 7, 1.3)


# -- floor button -----------------------------------------------------------------

@drawing(53, dither=True)
def floor_button(ctx, w, h, n):
    # plunger (below the floor line until the button is pressed)
    box(ctx, 8, 10, w - 16, 10, METAL_DARK)
    box(ctx, 9, 10, 2, 10, (1, 1, 1, 0.2))
    # the pad
    rounded_rect(ctx, 1, 1, w - 2, 10, 3)
    ctx.set_source(linear(0, 1, 0, 11, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.4)
    ctx.stroke()
    rounded_rect(ctx, 7, 2.5, w - 14, 4, 2)
    ctx.set_source(linear(0, 2, 0, 7, (0, TEAL_GLOW), (1, TEAL)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0e4c56"))
    ctx.set_line_width(0.8)
    ctx.stroke()
    box(ctx, 10, 3, w - 24, 1, (1, 1, 1, 0.7))
    for rx in (4, w - 4):
        rivet(ctx, rx, 6.5, 1.2)


# -- sensor-beam housings ---------------------------------------------------------

def emitter(ctx, x, y, w, h, facing, seed):
    """A small housing with a lens facing the beam: 'down', 'up', 'right', 'left'."""
    rounded_rect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, 3)
    ctx.set_source(linear(x, y, x + w * 0.5, y + h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    cx, cy = x + w / 2, y + h / 2
    # lens on the beam side: a lit source with a bright core, so the beam
    # the game draws between two emitters reads as light leaving a lamp
    if facing in ("down", "up"):
        ly = y + h - 4 if facing == "down" else y + 4
        rounded_rect(ctx, cx - 6, ly - 3.5, 12, 7, 2.5)
        fill_stroke(ctx, "#0c2a33", 1)
        rounded_rect(ctx, cx - 4.5, ly - 2, 9, 4, 2)
        fill(ctx, TEAL_GLOW)
        rounded_rect(ctx, cx - 2.5, ly - 1, 5, 2, 1)
        fill(ctx, "#ffffff")
        box(ctx, x + 4, cy - 3 if facing == "down" else cy, w - 8, 1, (0.05, 0.1, 0.16, 0.4))
        rivet(ctx, cx, y + 5 if facing == "down" else y + h - 5, 1.3)
    else:
        lx = x + w - 4 if facing == "right" else x + 4
        rounded_rect(ctx, lx - 3.5, cy - 6, 7, 12, 2.5)
        fill_stroke(ctx, "#0c2a33", 1)
        rounded_rect(ctx, lx - 2, cy - 4.5, 4, 9, 2)
        fill(ctx, TEAL_GLOW)
        rounded_rect(ctx, lx - 1, cy - 2.5, 2, 5, 1)
        fill(ctx, "#ffffff")
        rivet(ctx, x + 5 if facing == "right" else x + w - 5, cy, 1.3)


@drawing(112, dither=True)
def beam_vertical(ctx, w, h, n):
    emitter(ctx, 0, 0, 20, 23, "down", 1)
    box(ctx, 3, 0, 14, 3, AMBER)
    hazard_stripes(ctx, 2, 0, 16, 3, step=6)
    emitter(ctx, 0, 115, 20, 25, "up", 2)


@drawing(164, 165, dither=True)
def beam_horizontal(ctx, w, h, n):
    emitter(ctx, 0, 0, 23, 20, "right", 1)
    emitter(ctx, w - 23, 0, 23, 20, "left", 2)


# -- exit ------------------------------------------------------------------------

EXIT_GAP = {115: 0, 116: 10, 117: 20, 118: 30, 119: 40}   # how far each half has slid away
DOOR_TOP = 24


def exit_surround(ctx, lamp_col, sign_lit):
    """Pillars x 0-20 and 100-120, a lintel over the doorway, a sign."""
    for px in (0, 100):
        plate(ctx, px, 0, 20, 120, 1150 + px, vertical=True)
        box(ctx, px, 0, 1, 120, OUTLINE)
        box(ctx, px + 19, 0, 1, 120, OUTLINE)
        for ry in (30, 60, 90):
            rivet(ctx, px + 10, ry, 1.3)
    plate(ctx, 0, 0, 120, DOOR_TOP, 1160)
    box(ctx, 0, 0, 120, 1, OUTLINE)
    # teal light strips down the inner edges of the doorway
    for sx in (17, 100):
        box(ctx, sx, DOOR_TOP, 3, 96, "#0e3a44")
        if sign_lit:
            ctx.rectangle(sx, DOOR_TOP, 3, 96)
            ctx.set_source(linear(0, DOOR_TOP, 0, 120, (0, TEAL_GLOW), (1, TEAL)))
            ctx.fill()
    box(ctx, 20, DOOR_TOP - 2, 80, 2, OUTLINE)
    # sign
    rounded_rect(ctx, 34, 4, 52, 14, 3)
    fill_stroke(ctx, "#0b1d24", 1.2)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(10)
    ext = ctx.text_extents("EXIT")
    ctx.move_to(60 - ext.width / 2 - ext.x_bearing - 5, 15)
    ctx.set_source_rgba(*rgb(TEAL_GLOW if sign_lit else "#3f6f78"))
    ctx.show_text("EXIT")
    ctx.new_path()
    ctx.move_to(75, 7.5)
    ctx.line_to(81, 11)
    ctx.line_to(75, 14.5)
    ctx.close_path()
    fill(ctx, TEAL_GLOW if sign_lit else "#3f6f78")
    lamp(ctx, 10, 12, 3.2, lamp_col)
    lamp(ctx, 110, 12, 3.2, lamp_col)


def exit_half(ctx, x0, x1, left):
    """One door half covering x0..x1 of the doorway (clipped to it)."""
    w = x1 - x0
    if w <= 0:
        return
    # the half is 40 wide; only its inner part shows as it slides into the pillar
    full0 = x1 - 40 if left else x0
    ctx.save()
    ctx.rectangle(x0, DOOR_TOP, w, 120 - DOOR_TOP)
    ctx.clip()
    ctx.rectangle(full0, DOOR_TOP, 40, 96)
    ctx.set_source(linear(full0, 0, full0 + 40, 0, (0, METAL_LIGHT), (0.5, METAL), (1, METAL_LOW)))
    ctx.fill()
    brushed(ctx, full0, DOOR_TOP, 40, 96, 1170 + int(left), vertical=True)
    edge = full0 + 40 if left else full0           # the meeting edge
    # chevrons pointing at the meeting edge
    for cy in (52, 70, 88):
        d = 1 if left else -1
        ctx.move_to(edge - d * 22, cy - 7)
        ctx.line_to(edge - d * 12, cy)
        ctx.line_to(edge - d * 22, cy + 7)
        ctx.set_line_width(3)
        ctx.set_source_rgba(*rgb("#16444d"))
        ctx.stroke()
    box(ctx, full0 + 2, 34, 36, 1, (0.05, 0.08, 0.14, 0.3))
    box(ctx, full0 + 2, 106, 36, 1, (0.05, 0.08, 0.14, 0.3))
    box(ctx, edge - (3 if left else 0), DOOR_TOP, 3, 96, METAL_DARK)
    ctx.rectangle(full0 + 0.5, DOOR_TOP + 0.5, 39, 95)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.restore()


@drawing(range(115, 120), dither=True)
def exit_door(ctx, w, h, n):
    gap = EXIT_GAP[n]
    lamp_col = {115: RED, 119: GO}.get(n, AMBER)
    exit_half(ctx, 20, 60 - gap, True)
    exit_half(ctx, 60 + gap, 100, False)
    exit_surround(ctx, lamp_col, sign_lit=n == 119)


def corridor(ctx):
    """The lit passage seen through the open exit."""
    x0, x1, y0, y1 = 20, 100, DOOR_TOP, 120
    vx0, vx1, vy0, vy1 = 46, 74, 48, 92     # the far end, bright
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
    fill(ctx, "#0d1d26")
    # walls, ceiling, floor as quads
    quads = [((x0, y0), (vx0, vy0), (vx0, vy1), (x0, y1), "#20434f", "#3f8a97"),
             ((x1, y0), (vx1, vy0), (vx1, vy1), (x1, y1), "#173743", "#35808e"),
             ((x0, y0), (x1, y0), (vx1, vy0), (vx0, vy0), "#12303a", "#2c6f7c"),
             ((x0, y1), (x1, y1), (vx1, vy1), (vx0, vy1), "#2b5360", "#5aa9b5")]
    for a, b, c, d, near, far in quads:
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.line_to(*c)
        ctx.line_to(*d)
        ctx.close_path()
        mx, my = (a[0] + d[0]) / 2, (a[1] + d[1]) / 2
        ctx.set_source(linear(mx, my, 60, 70, (0, near), (1, far)))
        ctx.fill()
    # rings of light along the passage
    for t in (0.35, 0.62, 0.82):
        ax0, ax1 = x0 + (vx0 - x0) * t, x1 + (vx1 - x1) * t
        ay0, ay1 = y0 + (vy0 - y0) * t, y1 + (vy1 - y1) * t
        ctx.rectangle(ax0, ay0, ax1 - ax0, ay1 - ay0)
        ctx.set_source_rgba(0.5, 0.95, 1.0, 0.25 + 0.35 * t)
        ctx.set_line_width(1.2)
        ctx.stroke()
    # the bright far end
    ctx.rectangle(vx0, vy0, vx1 - vx0, vy1 - vy0)
    ctx.set_source(radial(60, 72, 2, 26, (0, "#ffffff"), (0.5, "#c8fbff"), (1, "#5fd6e6")))
    ctx.fill()
    # a floor guide line toward the light
    ctx.move_to(60, 120)
    ctx.line_to(60, vy1)
    ctx.set_source_rgba(*rgb(TEAL_GLOW, 0.9))
    ctx.set_line_width(1.5)
    ctx.stroke()


@drawing(120, dither=True)
def exit_doorway(ctx, w, h, n):
    corridor(ctx)
    exit_surround(ctx, GO, sign_lit=True)


@drawing(range(121, 127), dither=True)
def exit_departure(ctx, w, h, n):
    """The robot, facing the viewer as it leaves, drifts back down the lit
    passage, paling into the light, and the light flares and closes."""
    f = n - 121                      # 0..5
    t = f / 5
    ctx.save()
    ctx.rectangle(20, DOOR_TOP, 80, 96)
    ctx.clip()
    # a bloom at the far end, drawn as solid bands (the picture is masked)
    r = 9 + 30 * math.sin(math.pi * min(1, t * 1.15))
    for k, col in enumerate(("#5fd6e6", "#9ff0fa", "#c8fbff", "#ffffff")):
        ctx.arc(60, 70, r * (1 - k * 0.22), 0, 2 * math.pi)
        fill(ctx, col)
    if f < 5:
        scale = 1.0 - 0.15 * f
        fy = 120 - 26 * (1 - (1 - t) ** 1.5)
        ctx.push_group()
        draw_robot(ctx, 60, fy, scale, facing="front")
        if f:
            ctx.set_operator(cairo.OPERATOR_ATOP)
            ctx.set_source_rgba(0.78, 0.98, 1.0, min(1, 0.25 + 0.2 * f))
            ctx.paint()
        ctx.pop_group_to_source()
        ctx.paint()
    ctx.restore()
