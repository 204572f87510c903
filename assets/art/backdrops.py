"""Sector C backdrops: the background tile 43, the windows onto space 90,
142, 143, 144, 184, 313, and the theme-0 back and front decor 145, 146,
238-243, 372, 374.

Windows follow the game's window rule: the picture is drawn over the star
field, then everything connected to pixel (1, 1) that has that pixel's
colour is cut away.  So each window has a 2-px margin of one flat colour
(OUTSIDE) all round, a closed frame whose outer edge is drawn without
antialiasing (no blended pixels touch the margin), and panes left empty
(magenta) so the stars show through.  Windows are not dithered, so the
margin stays one colour at 16 bits.

Back decor sits behind everything: `recede` dims it a little so it never
reads as something solid.  Decor 146 is also drawn mirrored, so it has no
lettering.
"""

import math
import random

import cairo

from paint import drawing, linear, radial, rgb, rounded_rect
from .walls import (AMBER, METAL, METAL_DARK, METAL_HI, METAL_LIGHT, METAL_LOW, METAL_MID, OUTLINE, RED, TEAL,
                    TEAL_GLOW, box, brushed, fill, fill_stroke, plate, rivet)
from .doors import hazard_stripes, lamp

OUTSIDE = "#141c26"        # the flat colour cut away around a window
WALL_BG = "#2c3747"


# -- background tile ------------------------------------------------------------

@drawing(43, opaque=True, dither=True)
def background(ctx, w, h, n):
    """The lab's back wall: dim plated panels, a cable duct, a few status
    lights.  Drawn so the tile wraps: every element lies on the 64-px grid."""
    ctx.set_source_rgba(*rgb(WALL_BG))
    ctx.paint()
    rnd = random.Random(43)
    cell = 64
    for gy in range(0, h, cell):
        for gx in range(0, w, cell):
            ctx.rectangle(gx, gy, cell, cell)
            ctx.set_source(linear(gx, gy, gx + cell * 0.3, gy + cell, (0, "#354357"), (1, "#263140")))
            ctx.fill()
            brushed(ctx, gx, gy, cell, cell, gx * 3 + gy, strength=0.6)
            # grooves: light on top/left, dark on bottom/right
            box(ctx, gx, gy, cell, 1, (1, 1, 1, 0.07))
            box(ctx, gx, gy, 1, cell, (1, 1, 1, 0.05))
            box(ctx, gx, gy + cell - 2, cell, 2, "#1a222d")
            box(ctx, gx + cell - 2, gy, 2, cell, "#1a222d")
            kind = (gx // cell + 2 * (gy // cell)) % 5
            if kind == 1:        # ribbed panel
                for k in range(8, cell - 8, 6):
                    box(ctx, gx + k, gy + 10, 2, cell - 20, "#222c39")
                    box(ctx, gx + k + 2, gy + 10, 1, cell - 20, (1, 1, 1, 0.05))
            elif kind == 3:      # inset hatch
                ctx.rectangle(gx + 12.5, gy + 12.5, cell - 25, cell - 25)
                ctx.set_source_rgba(0.08, 0.1, 0.14, 0.5)
                ctx.set_line_width(1)
                ctx.stroke()
                ctx.rectangle(gx + 13.5, gy + 13.5, cell - 27, cell - 27)
                ctx.set_source_rgba(1, 1, 1, 0.05)
                ctx.stroke()
            for rx, ry in ((5, 5), (cell - 7, 5), (5, cell - 7), (cell - 7, cell - 7)):
                ctx.arc(gx + rx, gy + ry, 1.2, 0, 2 * math.pi)
                fill(ctx, "#465469")
    # a horizontal cable duct across the tile (wraps left-right)
    dy = 150
    box(ctx, 0, dy, w, 14, "#1f2834")
    box(ctx, 0, dy, w, 1, "#3d4b5f")
    box(ctx, 0, dy + 13, w, 1, "#121820")
    for k, col in enumerate(("#3a2f2a", "#27404a", "#3b3a2a")):
        box(ctx, 0, dy + 3 + k * 3.5, w, 2, col)
    for x in range(0, w, 64):
        box(ctx, x + 14, dy - 1, 6, 16, "#4a586c")
        box(ctx, x + 14, dy - 1, 6, 1, "#65758b")
    # a thin vertical conduit (wraps top-bottom)
    cx = 96
    box(ctx, cx, 0, 6, h, "#222c38")
    box(ctx, cx, 0, 1, h, "#3b495c")
    for y in range(20, h, 64):
        box(ctx, cx - 1, y, 8, 4, "#4a586c")
    # sparse dim status lights
    for x, y, col in ((200, 40, (0.18, 0.71, 0.78)), (40, 104, (0.18, 0.71, 0.78)), (168, 232, (1.0, 0.7, 0.23))):
        ctx.set_source(radial(x, y, 0, 5, (0, (*col, 0.35)), (1, (*col, 0))))
        ctx.arc(x, y, 5, 0, 2 * math.pi)
        ctx.fill()
        ctx.arc(x, y, 1.3, 0, 2 * math.pi)
        ctx.set_source_rgba(*col, 0.8)
        ctx.fill()


# -- windows onto space -----------------------------------------------------------

def window(ctx, w, h, panes, outer_r=10, frame=9, round_=False):
    """panes: list of (x, y, w, h, r) rectangles, or for round_ a circle."""
    ctx.set_antialias(cairo.ANTIALIAS_NONE)
    ctx.set_source_rgba(*rgb(OUTSIDE))
    ctx.paint()
    m = 2
    if round_:
        ctx.arc(w / 2, h / 2, min(w, h) / 2 - m, 0, 2 * math.pi)
    else:
        rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, outer_r)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.fill()
    ctx.set_antialias(cairo.ANTIALIAS_DEFAULT)
    # the frame body inside the 1-px outline
    ctx.save()
    if round_:
        ctx.arc(w / 2, h / 2, min(w, h) / 2 - m - 1.5, 0, 2 * math.pi)
    else:
        rounded_rect(ctx, m + 1.5, m + 1.5, w - 2 * m - 3, h - 2 * m - 3, outer_r - 1.5)
    ctx.clip()
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, METAL_LIGHT), (0.5, METAL), (1, METAL_LOW)))
    ctx.fill()
    brushed(ctx, 0, 0, w, h, w + h)
    ctx.restore()
    # gaskets round the panes, then the panes cut out
    for p in panes:
        pane_path(ctx, p, grow=3)
        fill(ctx, "#2a3340")
        pane_path(ctx, p, grow=1.5)
        fill(ctx, OUTLINE)
    # highlight along the frame's top edge
    if not round_:
        box(ctx, m + outer_r, m + 2, w - 2 * m - 2 * outer_r, 1, (1, 1, 1, 0.5))
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    for p in panes:
        pane_path(ctx, p, grow=0)
        ctx.fill()
    ctx.restore()


def pane_path(ctx, p, grow):
    if len(p) == 3:
        cx, cy, r = p
        ctx.arc(cx, cy, r + grow, 0, 2 * math.pi)
    else:
        x, y, pw, ph, r = p
        rounded_rect(ctx, x - grow, y - grow, pw + 2 * grow, ph + 2 * grow, r + grow * 0.5)


def pane_row(w, h, count, frame, mullion, r=4, top=None, bottom=None):
    top = frame if top is None else top
    bottom = frame if bottom is None else bottom
    inner = w - 2 * frame - (count - 1) * mullion
    pw = inner / count
    return [(frame + i * (pw + mullion), top, pw, h - top - bottom, r) for i in range(count)]


def sill(ctx, w, h, frame):
    """A teal light strip along the lower frame and corner bolts."""
    y = h - frame + 1
    rounded_rect(ctx, w * 0.3, y, w * 0.4, 3, 1.5)
    fill(ctx, TEAL)
    box(ctx, w * 0.3 + 2, y, w * 0.4 - 4, 1, TEAL_GLOW)
    for x, yy in ((frame / 2 + 1, frame / 2 + 1), (w - frame / 2 - 1, frame / 2 + 1),
                  (frame / 2 + 1, h - frame / 2 - 1), (w - frame / 2 - 1, h - frame / 2 - 1)):
        rivet(ctx, x, yy, 1.5)


def mullion_bolts(ctx, panes, h, frame):
    for a, b in zip(panes, panes[1:]):
        mx = (a[0] + a[2] + b[0]) / 2
        for y in (frame + 10, h - frame - 10):
            rivet(ctx, mx, y, 1.3)


@drawing(90)
def window_90(ctx, w, h, n):
    f = 12
    panes = pane_row(w, h, 2, f, 10)
    window(ctx, w, h, panes, outer_r=8, frame=f)
    sill(ctx, w, h, f)
    mullion_bolts(ctx, panes, h, f)


@drawing(142)
def window_142(ctx, w, h, n):
    f = 12
    # one pane split by a thin cross bar
    panes = [(f, f, w - 2 * f, 58, 8), (f, f + 64, w - 2 * f, h - 2 * f - 64, 8)]
    window(ctx, w, h, panes, outer_r=14, frame=f)
    sill(ctx, w, h, f)


@drawing(143)
def window_143(ctx, w, h, n):
    f = 14
    panes = pane_row(w, h, 3, f, 10, r=6)
    window(ctx, w, h, panes, outer_r=12, frame=f)
    sill(ctx, w, h, f)
    mullion_bolts(ctx, panes, h, f)


@drawing(144)
def window_144(ctx, w, h, n):
    f = 16
    cols = pane_row(w, h, 4, f, 10, r=6)
    panes = []
    for x, y, pw, ph, r in cols:        # two rows: a narrow upper band of glass and the main panes
        panes.append((x, y, pw, 44, r))
        panes.append((x, y + 52, pw, ph - 52, r))
    window(ctx, w, h, panes, outer_r=14, frame=f)
    sill(ctx, w, h, f)
    mullion_bolts(ctx, cols, h, f)


@drawing(184)
def window_184(ctx, w, h, n):
    """A porthole."""
    r = min(w, h) / 2 - 15
    window(ctx, w, h, [(w / 2, h / 2, r)], round_=True)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        rivet(ctx, w / 2 + (r + 7) * math.cos(a), h / 2 + (r + 7) * math.sin(a), 1.7)


@drawing(313)
def window_313(ctx, w, h, n):
    f = 16
    panes = pane_row(w, h, 5, f, 10, r=6)
    window(ctx, w, h, panes, outer_r=16, frame=f)
    sill(ctx, w, h, f)
    mullion_bolts(ctx, panes, h, f)
    # warning label plates on the frame corners
    for x in (24, w - 48):
        ctx.rectangle(x, 3.5, 24, 5)
        ctx.save()
        ctx.clip()
        hazard_stripes(ctx, x, 3.5, 24, 5, step=6)
        ctx.restore()


# -- back decor -----------------------------------------------------------------

def recede(ctx, amount=0.3):
    """Pushes a back decor into the background: a dim blue veil over
    whatever has been drawn (transparent parts stay transparent)."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    ctx.set_source_rgba(0.09, 0.12, 0.18, amount)
    ctx.paint()
    ctx.restore()


def screen(ctx, x, y, w, h, seed, kind="bars"):
    rounded_rect(ctx, x, y, w, h, 2)
    fill_stroke(ctx, "#0a1c24", 1.2)
    rnd = random.Random(seed)
    ctx.save()
    ctx.rectangle(x + 2, y + 2, w - 4, h - 4)
    ctx.clip()
    if kind == "bars":
        bw = 4
        for i in range(int((w - 6) // (bw + 2))):
            bh = rnd.uniform(0.2, 0.9) * (h - 8)
            box(ctx, x + 4 + i * (bw + 2), y + h - 4 - bh, bw, bh, TEAL if i % 3 else TEAL_GLOW)
    elif kind == "wave":
        ctx.move_to(x + 2, y + h / 2)
        for i in range(int(w)):
            ctx.line_to(x + 2 + i, y + h / 2 + math.sin(i * 0.35 + seed) * (h / 4) * math.sin(i * 0.05 + 1))
        ctx.set_source_rgba(*rgb("#7dffb0"))
        ctx.set_line_width(1.2)
        ctx.stroke()
    else:                      # text lines
        for k in range(int((h - 6) // 5)):
            box(ctx, x + 4, y + 4 + k * 5, rnd.uniform(0.3, 0.9) * (w - 8), 2, (0.5, 0.95, 1, 0.7))
    ctx.restore()
    box(ctx, x + 2, y + 2, w - 4, 1, (1, 1, 1, 0.15))


@drawing(146, dither=True)
def decor_bench(ctx, w, h, n):
    """A lab bench with a terminal and a microscope (looks right mirrored)."""
    top = 42
    # legs and cabinet
    for lx in (6, w - 12):
        box(ctx, lx, top + 8, 6, h - top - 8, METAL_LOW)
        box(ctx, lx, top + 8, 1, h - top - 8, OUTLINE)
        box(ctx, lx + 5, top + 8, 1, h - top - 8, OUTLINE)
    rounded_rect(ctx, 62, top + 8, 48, h - top - 9, 2)
    ctx.set_source(linear(0, top + 8, 0, h, (0, METAL), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    for dy in (top + 14, top + 26):
        box(ctx, 64, dy + 9, 44, 1, OUTLINE)
        box(ctx, 80, dy + 3, 12, 2, METAL_HI)
    # bench top
    rounded_rect(ctx, 1, top, w - 2, 8, 2)
    ctx.set_source(linear(0, top, 0, top + 8, (0, "#e9eef3"), (1, METAL_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.stroke()
    # terminal
    rounded_rect(ctx, 10, 8, 44, 30, 3)
    fill_stroke(ctx, METAL_LIGHT, 1.2)
    screen(ctx, 13, 11, 38, 22, 146, "text")
    box(ctx, 28, 38, 10, 4, METAL_LOW)
    # microscope
    ctx.move_to(78, top)
    ctx.line_to(98, top)
    ctx.line_to(96, top - 4)
    ctx.line_to(80, top - 4)
    ctx.close_path()
    fill_stroke(ctx, METAL_MID, 1)
    ctx.move_to(92, top - 4)
    ctx.curve_to(100, top - 14, 96, top - 26, 88, top - 28)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.move_to(92, top - 4)
    ctx.curve_to(100, top - 14, 96, top - 26, 88, top - 28)
    ctx.set_source_rgba(*rgb(METAL_LIGHT))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.save()
    ctx.translate(84, top - 22)
    ctx.rotate(-0.5)
    rounded_rect(ctx, -3, -10, 6, 20, 2)
    ctx.restore()
    fill_stroke(ctx, "#e9eef3", 1)
    box(ctx, 80, top - 12, 12, 2, METAL_LOW)
    ctx.arc(86, top - 11, 2, 0, 2 * math.pi)
    fill(ctx, TEAL_GLOW)
    # a flask
    ctx.move_to(104, top - 16)
    ctx.line_to(108, top - 16)
    ctx.line_to(108, top - 10)
    ctx.line_to(113, top)
    ctx.line_to(99, top)
    ctx.line_to(104, top - 10)
    ctx.close_path()
    fill_stroke(ctx, "#7fe07a", 1)
    recede(ctx)


@drawing(238, dither=True)
def decor_fan(ctx, w, h, n):
    """A big ventilation fan set in the wall."""
    cx, cy = w / 2, h / 2
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 8)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, METAL), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.arc(cx, cy, 50, 0, 2 * math.pi)
    fill_stroke(ctx, "#1a222d", 2)
    for k in range(6):
        a = k * math.pi / 3
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        ctx.move_to(6, -4)
        ctx.curve_to(24, -16, 42, -12, 46, 0)
        ctx.curve_to(36, 6, 20, 6, 6, 4)
        ctx.close_path()
        ctx.restore()
        ctx.set_source(linear(cx - 40, cy - 40, cx + 40, cy + 40, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
    ctx.arc(cx, cy, 9, 0, 2 * math.pi)
    fill_stroke(ctx, METAL_LIGHT, 1.2)
    ctx.arc(cx, cy, 3, 0, 2 * math.pi)
    fill(ctx, TEAL)
    # grille bars in front
    for k in range(-48, 49, 12):
        half = math.sqrt(max(0, 50 ** 2 - k ** 2))
        box(ctx, cx - half, cy + k - 0.5, 2 * half, 1.5, (0.12, 0.16, 0.22, 0.8))
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        rivet(ctx, x, y, 1.8)
    recede(ctx)


@drawing(239, dither=True)
def decor_rack(ctx, w, h, n):
    """A tall equipment rack with blinking modules."""
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 3)
    ctx.set_source(linear(0, 0, w, 0, (0, "#4b596c"), (1, "#2b3442")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rnd = random.Random(239)
    y = 8
    while y < h - 20:
        mh = rnd.choice((12, 12, 18, 24))
        rounded_rect(ctx, 7, y, w - 14, mh - 2, 1.5)
        ctx.set_source(linear(0, y, 0, y + mh, (0, METAL_LIGHT), (1, METAL_MID)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
        for i in range(rnd.randint(2, 5)):
            col = rnd.choice((TEAL_GLOW, TEAL, TEAL, AMBER, "#7dffb0"))
            box(ctx, 11 + i * 6, y + 3, 3, 2, col)
        if mh >= 18:
            for k in range(3):
                box(ctx, w - 34, y + 4 + k * 4, 22, 1.5, METAL_DARK)
        y += mh
    for x in (4, w - 6):
        box(ctx, x, 6, 2, h - 12, METAL_DARK)
    box(ctx, 6, h - 14, w - 12, 8, "#1a222d")
    recede(ctx)


@drawing(240, dither=True)
def decor_console(ctx, w, h, n):
    """A control console with three screens and a sloped desk."""
    rounded_rect(ctx, 2, 2, w - 4, 58, 4)
    ctx.set_source(linear(0, 0, 0, 60, (0, METAL), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    screen(ctx, 8, 8, 56, 44, 240, "bars")
    screen(ctx, 70, 8, 60, 44, 241, "wave")
    screen(ctx, 136, 8, 56, 44, 242, "text")
    # desk
    ctx.move_to(2, 62)
    ctx.line_to(w - 2, 62)
    ctx.line_to(w - 10, 78)
    ctx.line_to(10, 78)
    ctx.close_path()
    ctx.set_source(linear(0, 62, 0, 78, (0, METAL_LIGHT), (1, METAL_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    rnd = random.Random(240)
    for i in range(16):
        bx = 18 + i * 10.5
        rounded_rect(ctx, bx, 66 + (i % 2) * 5, 6, 3, 1)
        fill(ctx, rnd.choice((TEAL, TEAL_GLOW, AMBER, METAL_DARK, METAL_DARK, RED)))
    box(ctx, 20, 78, w - 40, h - 80, "#3a4657")
    box(ctx, 20, 78, w - 40, 1, OUTLINE)
    box(ctx, 20, h - 2, w - 40, 1, OUTLINE)
    for x in range(30, w - 30, 30):
        box(ctx, x, 82, 14, 2, METAL_DARK)
    recede(ctx)


@drawing(241, dither=True)
def decor_pipes(ctx, w, h, n):
    """A bundle of pipes and cables running along the wall, with a gauge."""
    cols = (("#8a4a3a", "#c9826b"), (METAL_LOW, METAL_LIGHT), ("#2d6f7c", "#6fc6d4"), (METAL_LOW, METAL_LIGHT))
    for k, (dark, light) in enumerate(cols):
        y = 10 + k * 15
        ctx.rectangle(0, y, w, 10)
        ctx.set_source(linear(0, y, 0, y + 10, (0, dark), (0.3, light), (1, dark)))
        ctx.fill()
        box(ctx, 0, y, w, 1, OUTLINE)
        box(ctx, 0, y + 9, w, 1, OUTLINE)
    for x in (20, w - 30):
        rounded_rect(ctx, x, 6, 10, 62, 2)
        ctx.set_source(linear(x, 0, x + 10, 0, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
    # gauge
    cx, cy = w / 2, 40
    ctx.arc(cx, cy, 15, 0, 2 * math.pi)
    fill_stroke(ctx, METAL_LIGHT, 1.5)
    ctx.arc(cx, cy, 11, 0, 2 * math.pi)
    fill_stroke(ctx, "#eef6f8", 1)
    for k in range(7):
        a = math.pi * (0.8 + 1.4 * k / 6)
        ctx.move_to(cx + 8 * math.cos(a), cy + 8 * math.sin(a))
        ctx.line_to(cx + 10.5 * math.cos(a), cy + 10.5 * math.sin(a))
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(cx, cy, 9, math.pi * 1.85, math.pi * 2.2)
    ctx.set_source_rgba(*rgb(RED))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(cx, cy)
    ctx.line_to(cx + 8 * math.cos(-0.9), cy + 8 * math.sin(-0.9))
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.4)
    ctx.stroke()
    # cable loop hanging below
    ctx.move_to(40, 70)
    ctx.curve_to(55, 78, 95, 78, 110, 70)
    ctx.set_source_rgba(*rgb("#1a222d"))
    ctx.set_line_width(3)
    ctx.stroke()
    recede(ctx)


@drawing(242, dither=True)
def decor_tank(ctx, w, h, n):
    """A tall coolant tank with a level gauge."""
    rounded_rect(ctx, 6, 8, w - 12, h - 16, 12)
    ctx.set_source(linear(6, 0, w - 6, 0, (0, METAL_MID), (0.3, METAL_HI), (0.7, METAL), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # sight glass
    rounded_rect(ctx, w / 2 - 6, 24, 12, h - 52, 5)
    fill_stroke(ctx, "#10242c", 1)
    rounded_rect(ctx, w / 2 - 4, 50, 8, h - 80, 4)
    ctx.set_source(linear(0, 50, 0, h - 30, (0, TEAL_GLOW), (1, TEAL)))
    ctx.fill()
    for y in range(30, h - 30, 8):
        box(ctx, w / 2 + 7, y, 4, 1, OUTLINE)
    for y in (16, h - 16):
        box(ctx, 4, y - 2, w - 8, 4, METAL_LOW)
        box(ctx, 4, y - 2, w - 8, 1, OUTLINE)
        box(ctx, 4, y + 1, w - 8, 1, OUTLINE)
    rounded_rect(ctx, w / 2 - 5, 0.5, 10, 9, 2)
    fill_stroke(ctx, METAL_LIGHT, 1)
    box(ctx, 10, h - 8, 6, 8, METAL_DARK)
    box(ctx, w - 16, h - 8, 6, 8, METAL_DARK)
    recede(ctx)


@drawing(243, dither=True)
def decor_shelf(ctx, w, h, n):
    """Two wall shelves of lab kit: flasks, sample racks, a small centrifuge."""
    rnd = random.Random(243)
    for sy in (56, 112):
        # items standing on the shelf
        x = 8
        while x < w - 30:
            kind = rnd.choice(("flask", "bottle", "rack", "box"))
            if kind == "flask":
                col = rnd.choice(("#7fe07a", "#ff9d3a", "#7ff4ff", "#d48cff"))
                ctx.move_to(x + 5, sy - 30)
                ctx.line_to(x + 11, sy - 30)
                ctx.line_to(x + 11, sy - 20)
                ctx.line_to(x + 18, sy)
                ctx.line_to(x - 2, sy)
                ctx.line_to(x + 5, sy - 20)
                ctx.close_path()
                fill_stroke(ctx, "#d8eef2", 1)
                ctx.move_to(x + 1, sy - 8)
                ctx.line_to(x + 15, sy - 8)
                ctx.line_to(x + 18, sy)
                ctx.line_to(x - 2, sy)
                ctx.close_path()
                fill(ctx, col)
                x += 26
            elif kind == "bottle":
                rounded_rect(ctx, x, sy - 26, 14, 26, 3)
                fill_stroke(ctx, rnd.choice(("#2f7f8f", "#8a4a3a", "#586a80")), 1)
                box(ctx, x + 3, sy - 32, 8, 6, METAL_DARK)
                box(ctx, x + 2, sy - 18, 10, 7, "#e9eef3")
                x += 22
            elif kind == "rack":
                rounded_rect(ctx, x, sy - 10, 34, 10, 1.5)
                fill_stroke(ctx, METAL_LIGHT, 1)
                for i in range(5):
                    rounded_rect(ctx, x + 3 + i * 6, sy - 24, 4, 18, 2)
                    fill_stroke(ctx, rnd.choice(("#7ff4ff", "#ff9d3a", "#7fe07a", "#e9eef3")), 0.8)
                x += 42
            else:
                rounded_rect(ctx, x, sy - 20, 28, 20, 2)
                fill_stroke(ctx, METAL, 1)
                ctx.arc(x + 14, sy - 10, 6, 0, 2 * math.pi)
                fill_stroke(ctx, "#1a222d", 1)
                ctx.arc(x + 14, sy - 10, 2, 0, 2 * math.pi)
                fill(ctx, TEAL_GLOW)
                x += 36
        # the shelf board and brackets
        rounded_rect(ctx, 1, sy, w - 2, 6, 1.5)
        ctx.set_source(linear(0, sy, 0, sy + 6, (0, METAL_HI), (1, METAL_MID)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
        for bx in (14, w - 20):
            ctx.move_to(bx, sy + 6)
            ctx.line_to(bx + 6, sy + 6)
            ctx.line_to(bx + 6, sy + 5 + 7)
            ctx.close_path()
            fill_stroke(ctx, METAL_LOW, 1)
    recede(ctx)


@drawing(374, dither=True)
def decor_apparatus(ctx, w, h, n):
    """The chronometric test rig: a ring gantry round a glowing core on a plinth."""
    cx, cy = w / 2, 70
    # plinth
    ctx.move_to(40, h - 2)
    ctx.line_to(w - 40, h - 2)
    ctx.line_to(w - 56, h - 30)
    ctx.line_to(56, h - 30)
    ctx.close_path()
    ctx.set_source(linear(0, h - 30, 0, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    hazard_stripes(ctx, 62, h - 24, w - 124, 5, step=8)
    # support arms
    for sx in (-1, 1):
        ctx.move_to(cx + sx * 40, h - 30)
        ctx.line_to(cx + sx * 60, cy + 20)
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(8)
        ctx.stroke()
        ctx.move_to(cx + sx * 40, h - 30)
        ctx.line_to(cx + sx * 60, cy + 20)
        ctx.set_source_rgba(*rgb(METAL))
        ctx.set_line_width(5)
        ctx.stroke()
    # glow and core
    ctx.set_source(radial(cx, cy, 0, 56, (0, (0.6, 1, 1, 0.8)), (0.5, (0.2, 0.8, 0.9, 0.3)), (1, (0.2, 0.8, 0.9, 0))))
    ctx.arc(cx, cy, 56, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(cx, cy, 16, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 4, cy - 4, 0, 18, (0, "#ffffff"), (0.5, TEAL_GLOW), (1, TEAL)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0e4c56"))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # two crossed rings (tilted ellipses)
    for rot, rx, ry in ((0.0, 62, 20), (0.9, 52, 16), (-0.9, 52, 16)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(rot)
        ctx.scale(1, ry / rx)
        ctx.arc(0, 0, rx, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(6)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(METAL_LIGHT))
        ctx.set_line_width(3.5)
        ctx.stroke()
    # status lamps on the plinth
    for i, col in enumerate((TEAL_GLOW, TEAL_GLOW, AMBER, TEAL_GLOW)):
        lamp(ctx, cx - 30 + i * 20, h - 12, 2.2, col)
    recede(ctx, 0.15)


# -- front decor (drawn in front of the robot) ------------------------------------

@drawing(145, dither=True)
def front_pipes(ctx, w, h, n):
    """Foreground: two coolant pipes rising past the view with a valve box;
    open between them so the robot is still seen behind."""
    for px, pw, col in ((6, 14, "#6a7a8e"), (50, 18, "#5a6a7e")):
        ctx.rectangle(px, 0, pw, h)
        ctx.set_source(linear(px, 0, px + pw, 0, (0, METAL_DARK), (0.3, METAL_LIGHT), (0.6, col), (1, METAL_DARK)))
        ctx.fill()
        box(ctx, px, 0, 1, h, OUTLINE)
        box(ctx, px + pw - 1, 0, 1, h, OUTLINE)
        for fy in (14, h - 22):
            rounded_rect(ctx, px - 2, fy, pw + 4, 6, 1.5)
            ctx.set_source(linear(0, fy, 0, fy + 6, (0, METAL_LIGHT), (1, METAL_LOW)))
            ctx.fill_preserve()
            ctx.set_source_rgba(*rgb(OUTLINE))
            ctx.set_line_width(1)
            ctx.stroke()
    # a cross pipe with a valve box
    ctx.rectangle(20, 58, 30, 8)
    ctx.set_source(linear(0, 58, 0, 66, (0, METAL_LIGHT), (1, METAL_DARK)))
    ctx.fill()
    box(ctx, 20, 58, 30, 1, OUTLINE)
    box(ctx, 20, 65, 30, 1, OUTLINE)
    rounded_rect(ctx, 26, 50, 18, 24, 2)
    fill_stroke(ctx, METAL_MID, 1.2)
    lamp(ctx, 35, 57, 2.2, TEAL_GLOW)
    box(ctx, 29, 64, 12, 2, METAL_DARK)
    box(ctx, 29, 68, 12, 2, METAL_DARK)
    # a hanging cable
    ctx.move_to(20, 0)
    ctx.curve_to(30, 40, 74, 30, 72, 0)
    ctx.set_source_rgba(*rgb("#1a222d"))
    ctx.set_line_width(2.5)
    ctx.stroke()


@drawing(372, dither=True)
def front_lamps(ctx, w, h, n):
    """Foreground, high: a ceiling lamp rig hanging on cables."""
    for x in (30, w - 30):
        box(ctx, x - 1, 0, 2, 62, OUTLINE)
    # cable loops
    ctx.move_to(0, 8)
    ctx.curve_to(40, 40, 90, 36, w, 10)
    ctx.set_source_rgba(*rgb("#1a222d"))
    ctx.set_line_width(3)
    ctx.stroke()
    # the lamp bar
    rounded_rect(ctx, 10, 60, w - 20, 14, 4)
    ctx.set_source(linear(0, 60, 0, 74, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rounded_rect(ctx, 16, 72, w - 32, 5, 2)
    fill_stroke(ctx, "#f4fbff", 1)
    box(ctx, 20, 73, w - 40, 2, "#ffffff")
    for x in (18, w - 22):
        rivet(ctx, x, 66, 1.5)
    hazard_stripes(ctx, w / 2 - 20, 63, 40, 5, step=6)
