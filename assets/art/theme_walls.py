"""Walls of Sector B, Sector A and the challenge wing: the wall blocks 224,
308, 408 and the wall pieces 202-219, 286-303, 386-403 (each the copy of a
Sector C piece 72-89, same size).

Solid pieces are filled edge to edge with the place's 40-px cells; pieces
that are not solid (grating, pipes, rail) stay open so they read as
fittings, not as floor.
"""

import math

import cairo

from paint import drawing, fill, linear, rgb, rounded_rect
from .theme_materials import (PIECE_OFFSET, THEMES, WALL_BLOCK, bolt, solid, strip, theme_of)
from .walls import box

SOLID_PIECES = [72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86]


def piece_numbers(bases):
    return [b + PIECE_OFFSET[t.number] for t in THEMES for b in bases]


def piece_theme(n):
    for t in THEMES:
        if 72 <= n - PIECE_OFFSET[t.number] <= 89:
            return t, n - PIECE_OFFSET[t.number]
    raise KeyError(n)


@drawing(*WALL_BLOCK.values(), dither=True)
def themed_wall_block(ctx, w, h, n):
    solid(ctx, theme_of(n, WALL_BLOCK), w, h, seed=0)


@drawing(piece_numbers(SOLID_PIECES), dither=True)
def themed_solid_piece(ctx, w, h, n):
    t, base = piece_theme(n)
    solid(ctx, t, w, h, seed=base)
    if base in (74, 84):            # long beams carry the place's light strip
        strip(ctx, t, 44, h / 2 - 3, w - 88, 6)
    elif base in (76, 77):          # tall pillars: a vertical strip
        strip(ctx, t, w / 2 - 3, 44, 6, h - 88)
    elif base == 85:                # the big block: a service hatch in the middle plate
        hatch(ctx, t, 40, 40, 40)


def hatch(ctx, t, x, y, s):
    """A recessed hatch with vent slats: quiet enough to repeat in a wall
    built of many big blocks."""
    ctx.rectangle(x + 6, y + 6, s - 12, s - 12)
    ctx.set_source(linear(x, y + 6, x, y + s - 6, (0, t.dark), (1, t.low)))
    ctx.fill()
    box(ctx, x + 6, y + 6, s - 12, 1, t.edge)
    box(ctx, x + 6, y + 6, 1, s - 12, t.edge)
    box(ctx, x + 6, y + s - 7, s - 12, 1, t.hi)
    box(ctx, x + s - 7, y + 6, 1, s - 12, t.hi)
    for k in range(4):
        box(ctx, x + 10, y + 11 + k * 5, s - 20, 2, t.edge)
    box(ctx, x + 10, y + s - 11, 6, 2, t.accent)


def emblem(ctx, t, cx, cy, r):
    ctx.arc(cx, cy, r + 2, 0, 2 * math.pi)
    fill(ctx, t.edge)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(linear(cx - r, cy - r, cx + r, cy + r, (0, t.dark), (1, t.edge)))
    ctx.fill()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*rgb(t.accent))
    if t.number == 1:              # a flask
        ctx.move_to(cx - 3, cy - 9)
        ctx.line_to(cx - 3, cy - 2)
        ctx.line_to(cx - 9, cy + 8)
        ctx.line_to(cx + 9, cy + 8)
        ctx.line_to(cx + 3, cy - 2)
        ctx.line_to(cx + 3, cy - 9)
        ctx.stroke()
    elif t.number == 2:            # an orbit round a nucleus
        for rot in (0, math.pi / 3, -math.pi / 3):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(rot)
            ctx.scale(1, 0.35)
            ctx.arc(0, 0, r - 3, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_line_width(1.3)
            ctx.stroke()
        ctx.arc(cx, cy, 2.5, 0, 2 * math.pi)
        fill(ctx, t.accent)
    else:                          # a target
        ctx.arc(cx, cy, r - 5, 0, 2 * math.pi)
        ctx.stroke()
        ctx.arc(cx, cy, 3, 0, 2 * math.pi)
        fill(ctx, t.accent)
        for a in range(4):
            ang = a * math.pi / 2
            ctx.move_to(cx + (r - 8) * math.cos(ang), cy + (r - 8) * math.sin(ang))
            ctx.line_to(cx + (r - 1) * math.cos(ang), cy + (r - 1) * math.sin(ang))
        ctx.set_source_rgba(*rgb(t.accent))
        ctx.stroke()


# -- fittings that are not solid --------------------------------------------

@drawing(piece_numbers([80]), dither=True)
def themed_grating(ctx, w, h, n):
    """An open grille in a frame of the place's material."""
    t, _ = piece_theme(n)
    ctx.rectangle(0, 0, w, h)
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source(linear(0, 0, w, h, (0, t.light), (1, t.low)))
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    ctx.rectangle(4.5, 4.5, w - 9, h - 9)
    ctx.set_source_rgba(*rgb(t.edge))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.save()
    ctx.rectangle(4, 4, w - 8, h - 8)
    ctx.clip()
    if t.number == 2:              # hexagonal mesh
        for row in range(-1, 7):
            for col in range(-1, 6):
                cx = col * 9 + (4.5 if row % 2 else 0) + 4
                cy = row * 8 + 4
                hexagon(ctx, cx, cy, 4.2)
                ctx.set_source_rgba(*rgb(t.edge))
                ctx.set_line_width(2.2)
                ctx.stroke_preserve()
                ctx.set_source_rgba(*rgb(t.light))
                ctx.set_line_width(1)
                ctx.stroke()
    else:                          # square lattice (labs) or perforated bars (range)
        step = 8 if t.number == 1 else 6
        for k in range(4, w, step):
            for vertical in (True, False) if t.number == 1 else (True,):
                if vertical:
                    ctx.move_to(k, 0)
                    ctx.line_to(k, h)
                else:
                    ctx.move_to(0, k)
                    ctx.line_to(w, k)
                ctx.set_line_width(2.4)
                ctx.set_source_rgba(*rgb(t.edge))
                ctx.stroke_preserve()
                ctx.set_line_width(1.2)
                ctx.set_source_rgba(*rgb(t.light))
                ctx.stroke()
    ctx.restore()
    for bx, by in ((2, 2), (w - 2, 2), (2, h - 2), (w - 2, h - 2)):
        bolt(ctx, t, bx, by, 1.1)


def hexagon(ctx, cx, cy, r):
    for k in range(6):
        a = math.pi / 6 + k * math.pi / 3
        (ctx.move_to if k == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


PIPE_CONTENT = {1: ("#5fe07a", "#b9ffc4"), 2: ("#7a5cff", "#e4dcff"), 3: ("#ffb02e", "#ffe08a")}


@drawing(piece_numbers([87, 88]), dither=True)
def themed_pipe(ctx, w, h, n):
    """Sector B: a glass process pipe with green liquid; Sector A: a violet
    field conduit; the range: a striped feed pipe.  Flanged joints."""
    t, base = piece_theme(n)
    if base == 88:
        ctx.save()
        ctx.translate(w, 0)
        ctx.rotate(math.pi / 2)
        w, h = h, w
    cy, r = h / 2, 8
    core, glow = PIPE_CONTENT[t.number]
    ctx.rectangle(0, cy - r, w, 2 * r)
    if t.number == 1:
        ctx.set_source(linear(0, cy - r, 0, cy + r, (0, "#7fd8ff"), (0.3, "#bfefff"), (1, "#1f5a80")))
        ctx.fill()
        box(ctx, 0, cy - 1, w, r, core)
        box(ctx, 0, cy - 1, w, 1, glow)
        for bx in range(10, w, 17):
            ctx.arc(bx, cy + 3, 1.3, 0, 2 * math.pi)
            fill(ctx, glow)
        box(ctx, 0, cy - r + 2, w, 1, (1, 1, 1, 0.8))
    else:
        ctx.set_source(linear(0, cy - r, 0, cy + r, (0, t.dark), (0.2, t.hi), (0.5, t.light), (1, t.dark)))
        ctx.fill()
        if t.number == 2:
            box(ctx, 0, cy - 1.5, w, 3, core)
            box(ctx, 0, cy - 0.5, w, 1, glow)
        else:
            ctx.save()
            ctx.rectangle(0, cy - r, w, 2 * r)
            ctx.clip()
            for k in range(-20, w + 20, 12):
                ctx.move_to(k, cy + r)
                ctx.line_to(k + 2 * r, cy - r)
                ctx.line_to(k + 2 * r + 5, cy - r)
                ctx.line_to(k + 5, cy + r)
                ctx.close_path()
            fill(ctx, (0.1, 0.06, 0.03, 0.55))
            ctx.restore()
    box(ctx, 0, cy - r, w, 1, t.edge)
    box(ctx, 0, cy + r - 1, w, 1, t.edge)
    for fx in (3, w - 9):
        rounded_rect(ctx, fx, cy - r - 3, 6, 2 * r + 6, 1.5)
        ctx.set_source(linear(0, cy - r - 3, 0, cy + r + 3, (0, t.light), (1, t.low)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(t.edge))
        ctx.set_line_width(1)
        ctx.stroke()
    if base == 88:
        ctx.restore()


@drawing(piece_numbers([89]), dither=True)
def themed_rail(ctx, w, h, n):
    """A handrail: glass panes in the labs, field posts in Sector A, striped
    range barrier in the challenge wing."""
    t, _ = piece_theme(n)
    for px in (6, w / 2 - 2, w - 10):
        rounded_rect(ctx, px, 4, 4, h - 4, 1)
        ctx.set_source(linear(px, 0, px + 4, 0, (0, t.light), (1, t.low)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(t.edge))
        ctx.set_line_width(1)
        ctx.stroke()
    if t.number == 1:
        for x0, x1 in ((10, w / 2 - 2), (w / 2 + 2, w - 10)):
            ctx.rectangle(x0, 7, x1 - x0, h - 9)
            fill(ctx, (0.5, 0.85, 1.0, 0.55))
            box(ctx, x0 + 2, 8, 1, h - 12, (1, 1, 1, 0.8))
    rounded_rect(ctx, 1, 1, w - 2, 6, 3)
    ctx.set_source(linear(0, 1, 0, 7, (0, t.hi), (1, t.low)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(t.edge))
    ctx.set_line_width(1)
    ctx.stroke()
    if t.number == 2:
        box(ctx, 4, 3, w - 8, 1.5, t.accent)
    elif t.number == 3:
        ctx.save()
        rounded_rect(ctx, 1.5, 1.5, w - 3, 5, 2.5)
        ctx.clip()
        for k in range(0, w, 16):
            box(ctx, k, 0, 8, 8, "#f7f1e6")
        ctx.restore()
