"""Sector C walls: the wall block 0, the wall pieces 72-89 and the wall
pictures 129-130 of theme 0.

The lab is built of brushed blue-grey plates on a 40-px grid.  Every solid
wall picture follows one edge rule so that any two of them join the same
way: a light bevel on the top and left edges, a shaded groove on the bottom
and right edges and plate seams every 40 px.  Two blocks side by side
therefore read as one plated wall whose joints are ordinary panel seams.

The shared helpers here (`plate`, `rivet`, `brushed`, the palette) are also
used by the doors, machines and objects of Sector C.
"""

import math
import random

import cairo

from paint import drawing, fill, linear, radial, rgb, rounded_rect

# -- palette (soft light from the top left; dark outlines) --------------------
OUTLINE = "#1d2733"      # ink
EDGE = "#1a2330"         # darkest step of the station-metal ramp: wall outlines
METAL_HI = "#dfe8f1"
METAL_LIGHT = "#c9d6e3"
METAL = "#9aabbd"
METAL_MID = "#7f93a8"
METAL_LOW = "#5d7086"
METAL_DARK = "#3b4a5c"
METAL_DEEP = "#2c3848"
TEAL = "#2fb5c8"
TEAL_GLOW = "#52f2ff"
GO = "#5fe07a"
GO_DARK = "#2c9a48"
AMBER = "#ffb02e"
AMBER_DARK = "#c47a10"
RED = "#ff4a3a"
RED_DARK = "#b0231a"
STRIPE = "#f2c12e"


def fill_stroke(ctx, col, lw=1.0, outline=OUTLINE):
    ctx.set_source_rgba(*(rgb(col) if isinstance(col, str) else col))
    ctx.fill_preserve()
    ctx.set_source_rgba(*(rgb(outline) if isinstance(outline, str) else outline))
    ctx.set_line_width(lw)
    ctx.stroke()


def box(ctx, x, y, w, h, col):
    ctx.rectangle(x, y, w, h)
    fill(ctx, col)


def brushed(ctx, x, y, w, h, seed, strength=1.0, vertical=False):
    """Fine brushed-metal streaks inside the rectangle."""
    rnd = random.Random(seed)
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_line_width(1)
    span = w if vertical else h
    for i in range(int(span)):
        a = rnd.uniform(0.0, 0.07) * strength
        white = rnd.random() < 0.5
        ctx.set_source_rgba(*((1, 1, 1) if white else (0.05, 0.1, 0.15)), a)
        if vertical:
            ctx.move_to(x + i + 0.5, y)
            ctx.line_to(x + i + 0.5, y + h)
        else:
            ctx.move_to(x, y + i + 0.5)
            ctx.line_to(x + w, y + i + 0.5)
        ctx.stroke()
    ctx.restore()


def rivet(ctx, cx, cy, r=1.6):
    ctx.arc(cx + 0.4, cy + 0.6, r + 0.4, 0, 2 * math.pi)
    fill(ctx, (0.1, 0.14, 0.2, 0.55))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - r * 0.4, cy - r * 0.4, 0, r * 1.3, (0, METAL_HI), (1, METAL_MID)))
    ctx.fill()


def plate(ctx, x, y, w, h, seed=0, base=METAL, light=METAL_LIGHT, low=METAL_MID, bevel=2, seam=True,
          brush=True, vertical=False):
    """One plate: a soft top-left gradient, brushed streaks, a light bevel on
    the top and left, a shaded groove on the bottom and right."""
    ctx.rectangle(x, y, w, h)
    ctx.set_source(linear(x, y, x + w * 0.35, y + h, (0, light), (0.5, base), (1, low)))
    ctx.fill()
    if brush:
        brushed(ctx, x, y, w, h, seed, vertical=vertical)
    if bevel:
        box(ctx, x, y, w, bevel, (1, 1, 1, 0.38))
        box(ctx, x, y + bevel, bevel, h - bevel, (1, 1, 1, 0.22))
        box(ctx, x + w - bevel, y + bevel, bevel, h - bevel, (0.05, 0.08, 0.14, 0.28))
        box(ctx, x + bevel, y + h - bevel, w - bevel, bevel, (0.05, 0.08, 0.14, 0.36))
    if seam:
        box(ctx, x + w - 1, y, 1, h, EDGE)
        box(ctx, x, y + h - 1, w, 1, EDGE)


def grid_plates(ctx, w, h, seed, cell=40, rivets=True):
    """Fills w x h with 40-px plates, each exactly like the wall block."""
    for gy in range(0, h, cell):
        for gx in range(0, w, cell):
            block_face(ctx, gx, gy, min(cell, w - gx), min(cell, h - gy), seed + gx * 7 + gy * 13, rivets)


def block_face(ctx, x, y, w, h, seed, rivets=True, recess=False):
    plate(ctx, x, y, w, h, seed)
    # a shallow recessed centre panel on the bigger plates only
    if recess and w >= 30 and h >= 30:
        ctx.rectangle(x + 8, y + 8, w - 16, h - 16)
        ctx.set_source(linear(x, y + 8, x, y + h - 8, (0, (0.05, 0.1, 0.16, 0.10)), (1, (1, 1, 1, 0.06))))
        ctx.fill()
        box(ctx, x + 8, y + 8, w - 16, 1, (0.05, 0.08, 0.14, 0.30))
        box(ctx, x + 8, y + 9, 1, h - 17, (0.05, 0.08, 0.14, 0.20))
        box(ctx, x + 8, y + h - 9, w - 16, 1, (1, 1, 1, 0.35))
        box(ctx, x + w - 9, y + 9, 1, h - 17, (1, 1, 1, 0.25))
    if rivets and w >= 20 and h >= 20:
        for rx, ry in ((4.5, 4.5), (w - 5.5, 4.5), (4.5, h - 5.5), (w - 5.5, h - 5.5)):
            rivet(ctx, x + rx, y + ry, 1.3)


# -- wall block ----------------------------------------------------------------

@drawing(0, dither=True)
def wall_block(ctx, w, h, n):
    block_face(ctx, 0, 0, w, h, seed=1)


# -- solid pieces ---------------------------------------------------------------

def girder(ctx, w, h, seed, horizontal=True):
    """Beam or pillar: a plated web between two darker flanges, rivets along
    the flanges, plate seams every 40 px."""
    if horizontal:
        L, T = w, h
    else:
        L, T = h, w
        ctx.save()
        ctx.translate(w, 0)
        ctx.rotate(math.pi / 2)
        # after the turn the long side runs along x; light still from top-left
    fl = 7
    for s in range(0, L, 40):
        seg = min(40, L - s)
        plate(ctx, s, fl, seg, T - 2 * fl, seed + s, bevel=0, seam=False, vertical=not horizontal)
        box(ctx, s + seg - 1, fl, 1, T - 2 * fl, (0.15, 0.2, 0.28, 0.55))
        box(ctx, s, fl, 1, T - 2 * fl, (1, 1, 1, 0.25))
        # a cross brace engraved in the web
        ctx.move_to(s + 5, fl + 4)
        ctx.line_to(s + seg - 5, T - fl - 4)
        ctx.move_to(s + 5, T - fl - 4)
        ctx.line_to(s + seg - 5, fl + 4)
        ctx.set_line_width(1.0)
        ctx.set_source_rgba(0.05, 0.1, 0.16, 0.22)
        ctx.stroke()
    for y0 in (0, T - fl):
        ctx.rectangle(0, y0, L, fl)
        ctx.set_source(linear(0, y0, 0, y0 + fl, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill()
        for rx in range(10, L, 20):
            rivet(ctx, rx, y0 + fl / 2, 1.2)
    if not horizontal:
        ctx.restore()
    edges(ctx, w, h)


def edges(ctx, w, h, bevel=2):
    """The common outer edge of every solid wall picture."""
    box(ctx, 0, 0, w, 1, (1, 1, 1, 0.55))
    box(ctx, 0, 1, 1, h - 1, (1, 1, 1, 0.35))
    box(ctx, 0, h - 2, w, 1, (0.05, 0.08, 0.14, 0.35))
    box(ctx, w - 2, 0, 1, h, (0.05, 0.08, 0.14, 0.25))
    box(ctx, w - 1, 0, 1, h, EDGE)
    box(ctx, 0, h - 1, w, 1, EDGE)


@drawing(72, 73, 74, 84, dither=True)
def wall_beam(ctx, w, h, n):
    girder(ctx, w, h, seed=n, horizontal=True)


@drawing(75, 76, 77, dither=True)
def wall_pillar(ctx, w, h, n):
    girder(ctx, w, h, seed=n, horizontal=False)
    # a teal status strip on the tall ones
    if h >= 120:
        cy = h // 2
        rounded_rect(ctx, 16, cy - 12, 8, 24, 2)
        fill_stroke(ctx, METAL_DARK, 1)
        for i in range(3):
            rounded_rect(ctx, 18, cy - 9 + i * 7, 4, 4, 1)
            fill(ctx, TEAL_GLOW if i == 0 else TEAL)


@drawing(78, dither=True)
def wall_block_80(ctx, w, h, n):
    grid_plates(ctx, w, h, seed=78)


@drawing(85, dither=True)
def wall_block_120(ctx, w, h, n):
    grid_plates(ctx, w, h, seed=85)
    # the middle plate is a service hatch with a vent
    plate(ctx, 40, 40, 40, 40, 850, base=METAL_MID, light=METAL, low=METAL_LOW)
    for i in range(5):
        rounded_rect(ctx, 47, 47 + i * 6, 26, 3, 1.5)
        fill(ctx, METAL_DARK)
        box(ctx, 48, 50 + i * 6, 24, 1, (1, 1, 1, 0.3))
    for rx, ry in ((43.5, 43.5), (75.5, 43.5), (43.5, 75.5), (75.5, 75.5)):
        rivet(ctx, rx, ry, 1.3)


@drawing(79, 83, dither=True)
def wall_post(ctx, w, h, n):
    """Thin post 20 wide: a square tube with a bright edge."""
    plate(ctx, 0, 0, w, h, n, vertical=True)
    box(ctx, 6, 2, 1, h - 4, (0.05, 0.1, 0.16, 0.25))
    box(ctx, 13, 2, 1, h - 4, (1, 1, 1, 0.25))
    for y0 in range(0, h, 40):
        box(ctx, 0, y0 + 39, w, 1, EDGE)
        rivet(ctx, w / 2, y0 + 6, 1.3)
        rivet(ctx, w / 2, y0 + 33, 1.3)
    edges(ctx, w, h)


@drawing(81, 82, dither=True)
def wall_ledge(ctx, w, h, n):
    """A 20-high shelf: a thick plate with a striped nose and rivets."""
    for s in range(0, w, 40):
        plate(ctx, s, 0, min(40, w - s), h, n + s)
        rivet(ctx, s + 6, h / 2, 1.3)
        rivet(ctx, s + 34, h / 2, 1.3)
    # a thin teal guide light along the top edge
    box(ctx, 3, 3, w - 6, 1, (0.2, 0.75, 0.85, 0.55))
    edges(ctx, w, h)


@drawing(86, dither=True)
def wall_half_block(ctx, w, h, n):
    plate(ctx, 0, 0, w, h, 86)
    for rx in (4.5, w - 5.5):
        rivet(ctx, rx, h / 2, 1.3)
    box(ctx, 10, 8, 20, 1, (0.05, 0.08, 0.14, 0.3))
    box(ctx, 10, 11, 20, 1, (1, 1, 1, 0.3))


# -- pieces that are not solid: they look open ------------------------------

@drawing(80, dither=True)
def wall_grating(ctx, w, h, n):
    """An open grille in a thin frame: you can see the wall behind it."""
    ctx.rectangle(0, 0, w, h)
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source(linear(0, 0, w, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    ctx.rectangle(4.5, 4.5, w - 9, h - 9)
    ctx.set_source_rgba(*rgb(METAL_DARK))
    ctx.set_line_width(1)
    ctx.stroke()
    # diagonal mesh bars
    ctx.save()
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.clip()
    for k in range(-w, w + h, 8):
        for sgn in (1, -1):
            if sgn > 0:
                ctx.move_to(k, 0)
                ctx.line_to(k + h, h)
            else:
                ctx.move_to(k + h, 0)
                ctx.line_to(k, h)
            ctx.set_line_width(2.2)
            ctx.set_source_rgba(*rgb(METAL_DARK))
            ctx.stroke_preserve()
            ctx.set_line_width(1.0)
            ctx.set_source_rgba(*rgb(METAL_LIGHT))
            ctx.stroke()
    ctx.restore()
    for rx, ry in ((2, 2), (w - 2, 2), (2, h - 2), (w - 2, h - 2)):
        rivet(ctx, rx, ry, 1.1)


def pipe(ctx, w, h, horizontal):
    """A coolant pipe with flanged joints and a small valve."""
    if not horizontal:
        ctx.save()
        ctx.translate(w, 0)
        ctx.rotate(math.pi / 2)
        w, h = h, w
    cy, r = h / 2, 8
    ctx.rectangle(0, cy - r, w, 2 * r)
    ctx.set_source(linear(0, cy - r, 0, cy + r, (0, METAL_DARK), (0.18, METAL_HI), (0.45, METAL_LIGHT),
                          (1, METAL_DARK)))
    ctx.fill()
    box(ctx, 0, cy - r, w, 1, OUTLINE)
    box(ctx, 0, cy + r - 1, w, 1, OUTLINE)
    for fx in (4, w - 10):
        rounded_rect(ctx, fx, cy - r - 3, 6, 2 * r + 6, 1.5)
        ctx.set_source(linear(0, cy - r - 3, 0, cy + r + 3, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
    # teal flow band
    box(ctx, w / 2 - 12, cy - r + 1, 6, 2 * r - 2, (0.18, 0.71, 0.78, 0.85))
    box(ctx, w / 2 - 12, cy - r + 3, 6, 2, (0.6, 0.95, 1.0, 0.9))
    # valve wheel on top
    vx = w / 2 + 10
    box(ctx, vx - 2, cy - r - 6, 4, 6, METAL_LOW)
    ctx.arc(vx, cy - r - 8, 5, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(RED_DARK))
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.arc(vx, cy - r - 8, 1.4, 0, 2 * math.pi)
    fill(ctx, OUTLINE)
    if not horizontal:
        ctx.restore()


@drawing(87)
def wall_pipe_h(ctx, w, h, n):
    pipe(ctx, w, h, True)


@drawing(88)
def wall_pipe_v(ctx, w, h, n):
    pipe(ctx, w, h, False)


@drawing(89)
def wall_rail(ctx, w, h, n):
    """A handrail on three posts."""
    for px in (6, w / 2 - 2, w - 10):
        rounded_rect(ctx, px, 4, 4, h - 4, 1)
        ctx.set_source(linear(px, 0, px + 4, 0, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
    rounded_rect(ctx, 1, 1, w - 2, 5, 2.5)
    ctx.set_source(linear(0, 1, 0, 6, (0, METAL_HI), (1, METAL_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    rounded_rect(ctx, 3, 11, w - 6, 3, 1.5)
    ctx.set_source(linear(0, 11, 0, 14, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.stroke()


# -- wall pictures (not solid) ----------------------------------------------

def screen_frame(ctx, w, h):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, 7, 7, w - 14, h - 18, 2)
    ctx.set_source(linear(0, 7, 0, h - 11, (0, "#0f2a36"), (1, "#081820")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()


@drawing(129, dither=True)
def wall_monitor(ctx, w, h, n):
    """A lab monitor showing the station's orbit and a heartbeat trace."""
    screen_frame(ctx, w, h)
    ctx.save()
    rounded_rect(ctx, 8, 8, w - 16, h - 20, 2)
    ctx.clip()
    for gx in range(12, w - 8, 8):
        box(ctx, gx, 8, 1, h - 20, (0.2, 0.7, 0.8, 0.12))
    for gy in range(12, h - 12, 8):
        box(ctx, 8, gy, w - 16, 1, (0.2, 0.7, 0.8, 0.12))
    cx, cy = w / 2, 30
    ctx.arc(cx, cy, 6, 0, 2 * math.pi)
    fill(ctx, "#2d6f93")
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, 0.45)
    ctx.arc(0, 0, 20, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb(TEAL_GLOW, 0.9))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.arc(cx + 19, cy - 3, 2, 0, 2 * math.pi)
    fill(ctx, AMBER)
    # trace
    ctx.move_to(10, 55)
    pts = [(20, 55), (24, 49), (27, 61), (30, 44), (33, 58), (36, 55), (52, 55), (56, 50), (59, 60), (62, 46),
           (65, 55), (72, 55)]
    for p in pts:
        ctx.line_to(*p)
    ctx.set_source_rgba(*rgb("#7dffb0"))
    ctx.set_line_width(1.4)
    ctx.stroke()
    ctx.restore()
    # status lamps under the screen
    for i, col in enumerate((TEAL_GLOW, TEAL, AMBER)):
        ctx.arc(12 + i * 7, h - 6, 1.8, 0, 2 * math.pi)
        fill(ctx, col)
    box(ctx, w - 30, h - 7, 20, 2, METAL_DARK)


@drawing(130, dither=True)
def wall_sector_sign(ctx, w, h, n):
    """A wall board: the Sector C mark and a map of the ring."""
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, METAL_LIGHT), (1, METAL_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    # teal header band
    rounded_rect(ctx, 5, 5, w - 10, 18, 2)
    fill(ctx, "#1f7f8f")
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(12)
    ctx.move_to(10, 18)
    ctx.set_source_rgba(*rgb("#e8ffff"))
    ctx.show_text("SECTOR C")
    ctx.set_font_size(8)
    ctx.move_to(w - 40, 17)
    ctx.set_source_rgba(*rgb("#aef6ff"))
    ctx.show_text("LAB 03")
    ctx.new_path()
    # the big C
    ctx.arc(30, 50, 17, math.radians(40), math.radians(320))
    ctx.set_source_rgba(*rgb("#1d2733"))
    ctx.set_line_width(7)
    ctx.stroke()
    ctx.arc(30, 50, 17, math.radians(40), math.radians(320))
    ctx.set_source_rgba(*rgb(TEAL))
    ctx.set_line_width(4)
    ctx.stroke()
    # ring map
    cx, cy = 86, 51
    ctx.arc(cx, cy, 20, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(METAL_DARK))
    ctx.set_line_width(5)
    ctx.stroke()
    for i in range(6):
        a = i * math.pi / 3 - math.pi / 2
        ctx.move_to(cx, cy)
        ctx.line_to(cx + 20 * math.cos(a), cy + 20 * math.sin(a))
    ctx.set_line_width(1)
    ctx.stroke()
    a0 = -math.pi / 2 - math.pi / 6
    ctx.arc(cx, cy, 20, a0 + math.pi * 2 / 3, a0 + math.pi)
    ctx.set_source_rgba(*rgb(TEAL))
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.arc(cx, cy, 4, 0, 2 * math.pi)
    fill_stroke(ctx, METAL_LIGHT, 1)
    # you-are-here dot
    a = a0 + math.pi * 5 / 6
    ctx.arc(cx + 20 * math.cos(a), cy + 20 * math.sin(a), 2.6, 0, 2 * math.pi)
    fill_stroke(ctx, AMBER, 1)
    box(ctx, 8, h - 9, 44, 2, (0.1, 0.15, 0.2, 0.35))
