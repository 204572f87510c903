"""Varga's pod (220x210): the machine that rolls the station back to the
last good day.  360 casing, 364/365 body running, 375 body waiting (drawn
at (20, 0)), lower light 361-363 (drawn at (20, 100)), debris 367-371.

The game draws the body first, then the lights (the lower light at
(20, 100), the polybox frames 341-343 at (80, 20)) and its grey gauge over
x 85..205, y 100..200, and the casing last.  So the casing is a heavy
warm-brass shell with four openings: the rotor window (left), the heart
window where the polybox-shaped core blinks (top right), the lower lamp
port and the gauge bay.  Debris are pieces of the casing cut where they
fly from.
"""

import math
import random

import cairo

from paint import drawing, fill, linear, radial, rgb, rounded_rect
from .walls import box

INK = "#1d2733"
BRASS = ("#e8c9a0", "#c49a6c", "#8e6a44", "#5a4030")
ROTOR_WINDOW = (16, 14, 58, 76)          # x, y, w, h
HEART_WINDOW = (112, 34, 56, 52)         # shows the polybox box at (120..160, 40..80)
LAMP_PORT = (26, 106, 28, 28)            # the lower light at (20..60, 100..140)
GAUGE_BAY = (87, 102, 116, 96)           # the game's gauge at (85..205, 100..200)
OPENINGS = (ROTOR_WINDOW, HEART_WINDOW, LAMP_PORT, GAUGE_BAY)


def casing(ctx, w, h):
    # drawn as a group so cutting the openings never erases what lies below
    ctx.push_group()
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 18)
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, BRASS[0]), (0.45, BRASS[1]), (1, BRASS[2])))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3)
    ctx.stroke()
    # plate seams and rivets
    for y in (96, 150):
        box(ctx, 6, y, 76, 1, BRASS[3])
        box(ctx, 6, y + 1, 76, 1, BRASS[0])
    for x in range(14, w - 8, 22):
        for y in (8, h - 9):
            ctx.arc(x, y, 1.6, 0, 2 * math.pi)
            fill(ctx, BRASS[3])
            ctx.arc(x - 0.4, y - 0.4, 1, 0, 2 * math.pi)
            fill(ctx, BRASS[0])
    # the name plate and the last-good-day dial marks
    rounded_rect(ctx, 14, 160, 62, 18, 3)
    fill(ctx, "#2c3848")
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(9)
    ctx.move_to(22, 172.5)
    ctx.set_source_rgba(*rgb("#ffd27a"))
    ctx.show_text("UNDO POD")
    ctx.new_path()
    for k in range(7):
        box(ctx, 16 + k * 9, 186, 2, 8 if k % 3 == 0 else 5, BRASS[3])
    # rims round each opening, then the openings cut out
    for x, y, ow, oh in OPENINGS:
        rounded_rect(ctx, x - 4, y - 4, ow + 8, oh + 8, 8)
        ctx.set_source(linear(x, y, x + ow, y + oh, (0, BRASS[3]), (1, BRASS[0])))
        ctx.fill()
        rounded_rect(ctx, x - 1.5, y - 1.5, ow + 3, oh + 3, 6)
        fill(ctx, INK)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    for x, y, ow, oh in OPENINGS:
        rounded_rect(ctx, x, y, ow, oh, 5)
        ctx.fill()
    ctx.restore()
    ctx.pop_group_to_source()
    ctx.paint()


@drawing(360, dither=True)
def pod_casing(ctx, w, h, n):
    casing(ctx, w, h)


def interior(ctx, x0, w, h, running, frame):
    """Behind the windows: dark machinery, the rotor of time energy."""
    ctx.rectangle(x0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, (0, "#1a2330"), (1, "#0b1118")))
    ctx.fill()
    for y in range(8, h, 12):
        box(ctx, x0, y, w, 1, "#222d3b")
    cx, cy = ROTOR_WINDOW[0] + ROTOR_WINDOW[2] / 2, ROTOR_WINDOW[1] + ROTOR_WINDOW[3] / 2
    spin = frame * math.pi / 6
    cols = ("#52f2ff", "#c8fbff") if running else ("#2fb5c8", "#127b8c")
    for k in range(3):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(spin + k * math.pi / 3)
        ctx.scale(1, 0.35)
        ctx.arc(0, 0, 24, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb(cols[k % 2] if running else cols[1]))
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.arc(cx, cy, 7, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 2, cy - 2, 0, 8, (0, "#ffffff"), (0.5, cols[0]), (1, cols[1])))
    ctx.fill()
    if running:
        for k in range(6):
            a = spin * 2 + k * math.pi / 3
            box(ctx, cx + 28 * math.cos(a) - 1, cy + 30 * math.sin(a) - 1, 2, 2, "#ffffff")


@drawing(364, 365, dither=True)
def pod_running(ctx, w, h, n):
    interior(ctx, 0, w, h, running=True, frame=n - 364)


@drawing(375, dither=True)
def pod_waiting(ctx, w, h, n):
    # drawn at (20, 0): shift so the rotor sits behind the same window
    ctx.translate(-20, 0)
    interior(ctx, 20, w, h, running=False, frame=0)


@drawing(361, 362, 363)
def pod_lower_light(ctx, w, h, n):
    """A warm beacon seen through the lower port (drawn translucent)."""
    phase = n - 361
    cols = (("#ffe08a", "#ffb02e"), ("#ffb02e", "#c47a10"), ("#c47a10", "#5a4030"))[phase]
    ctx.arc(20, 20, 14, 0, 2 * math.pi)
    fill(ctx, cols[1])
    ctx.arc(20, 20, 9, 0, 2 * math.pi)
    fill(ctx, cols[0])
    ctx.arc(17, 17, 3, 0, 2 * math.pi)
    fill(ctx, "#ffffff" if phase == 0 else cols[0])


# -- debris: pieces of the casing, each cut where it flies from ------------------

DEBRIS_AT = {367: (100, 100), 368: (0, 0), 369: (120, 0), 370: (200, 80), 371: (150, 100)}


@drawing(*DEBRIS_AT, dither=True)
def pod_debris(ctx, w, h, n):
    ox, oy = DEBRIS_AT[n]
    rnd = random.Random(n)
    # a jagged outline inside the piece's box
    pts = []
    for side in range(4):
        for k in range(4):
            u = (k + rnd.uniform(0.1, 0.9)) / 4
            inset = rnd.uniform(2, min(w, h) * 0.18)
            pts.append([(u * w, inset), (w - inset, u * h), ((1 - u) * w, h - inset), (inset, (1 - u) * h)][side])
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    ctx.translate(-ox, -oy)
    interior(ctx, 0, 220, 210, running=False, frame=0)
    casing(ctx, 220, 210)
    ctx.restore()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
