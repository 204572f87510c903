"""Fittings of Sector B, Sector A and the challenge wing: wall pictures
220/221, 304/305, 404/405, booths 222/223, 306/307, 406/407 and the exit
overlays 314, 315, 412.

The booth columns are where the level puts solid walls (x 0-40 and
120-160), so they are filled edge to edge; the passage between them stays
open.  An exit overlay is drawn in front of the exit door: it clads the
pillars and lintel in the place's material and leaves the doorway, the
door's lamps and its EXIT sign showing, so the door still tells its state.
"""

import math

import cairo

from paint import drawing, fill, linear, rgb, rounded_rect
from .theme_materials import BOOTH, EXIT_OVERLAY, PICTURE_OFFSET, THEMES, bolt, cell, solid, strip, theme_of
from .walls import box
from .doors import hazard_stripes, lamp


def picture_theme(n):
    for t in THEMES:
        if n - PICTURE_OFFSET[t.number] in (129, 130):
            return t, n - PICTURE_OFFSET[t.number]
    raise KeyError(n)


def frame(ctx, t, w, h):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    ctx.set_source(linear(0, 0, w * 0.3, h, (0, t.light), (1, t.low)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(t.edge))
    ctx.set_line_width(2)
    ctx.stroke()
    box(ctx, 5, 3, w - 10, 1, (1, 1, 1, 0.45))


def screen(ctx, x, y, w, h, tint):
    rounded_rect(ctx, x, y, w, h, 2)
    ctx.set_source(linear(0, y, 0, y + h, (0, tint), (1, "#05080f")))
    ctx.fill_preserve()
    ctx.set_source_rgba(0.05, 0.05, 0.08, 1)
    ctx.set_line_width(1.5)
    ctx.stroke()


@drawing(*[PICTURE_OFFSET[t.number] + 129 for t in THEMES], dither=True)
def themed_picture_a(ctx, w, h, n):
    t, _ = picture_theme(n)
    frame(ctx, t, w, h)
    if t.number == 1:          # a specimen jar in a glass cabinet
        screen(ctx, 8, 8, w - 16, h - 16, "#1f5a80")
        cx = w / 2
        rounded_rect(ctx, cx - 16, 20, 32, 44, 6)
        ctx.set_source(linear(cx - 16, 0, cx + 16, 0, (0, "#bfefff"), (0.4, "#7fd8ff"), (1, "#3f9ccc")))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(t.edge))
        ctx.set_line_width(1.5)
        ctx.stroke()
        rounded_rect(ctx, cx - 14, 34, 28, 28, 5)
        fill(ctx, "#5fe07a")
        # the specimen: a curled seedling
        ctx.move_to(cx, 60)
        ctx.curve_to(cx - 6, 50, cx + 8, 44, cx + 2, 38)
        ctx.set_source_rgba(*rgb("#1d2733"))
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.arc(cx + 2, 38, 3.5, 0, 2 * math.pi)
        fill(ctx, "#2c9a48")
        rounded_rect(ctx, cx - 18, 15, 36, 7, 2)
        fill(ctx, t.dark)
        box(ctx, cx - 9, 22, 2, 36, (1, 1, 1, 0.6))
        rounded_rect(ctx, cx - 12, h - 15, 24, 6, 1)
        fill(ctx, "#f7fbff")
    elif t.number == 2:        # a particle-track display
        screen(ctx, 8, 8, w - 16, h - 16, "#241d46")
        ctx.save()
        rounded_rect(ctx, 9, 9, w - 18, h - 18, 2)
        ctx.clip()
        cx, cy = w / 2, h / 2
        for k, (col, turn) in enumerate(((t.accent, 1), ("#52f2ff", -1), ("#ffb02e", 1), (t.accent, -1))):
            ctx.move_to(cx, cy)
            a0 = k * math.pi / 2 + 0.3
            for s in range(1, 60):
                r = s * 0.55
                a = a0 + turn * s * 0.12
                ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
            ctx.set_source_rgba(*rgb(col))
            ctx.set_line_width(1.2)
            ctx.stroke()
        ctx.arc(cx, cy, 2.5, 0, 2 * math.pi)
        fill(ctx, "#ffffff")
        ctx.restore()
    else:                      # a calibration target
        screen(ctx, 8, 8, w - 16, h - 16, "#f7f1e6")
        cx, cy = w / 2, h / 2
        for r, col in ((26, t.edge), (22, "#f7f1e6"), (18, t.edge), (14, "#f7f1e6"), (10, "#ff4a3a"),
                       (5, "#f7f1e6")):
            ctx.arc(cx, cy, r, 0, 2 * math.pi)
            fill(ctx, col)
        for q in range(4):
            ctx.move_to(cx, cy)
            ctx.arc(cx, cy, 26, q * math.pi / 2, q * math.pi / 2 + math.pi / 4)
            ctx.close_path()
            ctx.set_source_rgba(0.1, 0.05, 0.02, 0.15)
            ctx.fill()
    for x in (5, w - 5):
        bolt(ctx, t, x, 5, 1.3)
        bolt(ctx, t, x, h - 5, 1.3)


SIGN_SUB = {1: "LABS", 2: "CORE", 3: "WING"}


@drawing(*[PICTURE_OFFSET[t.number] + 130 for t in THEMES], dither=True)
def themed_sign(ctx, w, h, n):
    """A wall board: the place's name in its signal colour and its emblem."""
    from .theme_walls import emblem
    t, _ = picture_theme(n)
    frame(ctx, t, w, h)
    rounded_rect(ctx, 5, 5, w - 10, 18, 2)
    fill(ctx, t.edge)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(11)
    ctx.move_to(10, 18)
    ctx.set_source_rgba(*rgb(t.accent))
    ctx.show_text(t.name)
    name_end = 10 + ctx.text_extents(t.name).x_advance
    ctx.set_font_size(8)
    ext = ctx.text_extents(SIGN_SUB[t.number])
    if name_end + 4 < w - 10 - ext.x_advance:     # the sub-title only where it fits
        ctx.move_to(w - 10 - ext.x_advance, 17)
        ctx.set_source_rgba(*rgb("#f7fbff"))
        ctx.show_text(SIGN_SUB[t.number])
    ctx.new_path()
    emblem(ctx, t, 30, 51, 17)
    # a direction board: three lines and an arrow
    for i in range(3):
        rounded_rect(ctx, 56, 36 + i * 9, 30 + (i % 2) * 12, 4, 2)
        fill(ctx, t.dark)
    ctx.move_to(w - 20, 42)
    ctx.line_to(w - 10, 51)
    ctx.line_to(w - 20, 60)
    ctx.close_path()
    fill(ctx, t.accent_dark)
    box(ctx, 8, h - 9, 44, 2, (0, 0, 0, 0.3))


# -- booths ---------------------------------------------------------------------

def column(ctx, t, x, w, h, seed, inner_left):
    ctx.save()
    ctx.translate(x, 0)
    solid(ctx, t, w, h, seed)
    ex = 4 if inner_left else w - 12
    rounded_rect(ctx, ex, 10, 8, h - 22, 3)
    fill(ctx, t.edge)
    for i in range(int((h - 26) // 9)):
        box(ctx, ex + 2, 14 + i * 9, 4, 5, t.accent if i % 2 == 0 else t.accent_dark)
    ctx.restore()


@drawing(*BOOTH.values(), dither=True)
def themed_booth(ctx, w, h, n):
    t = theme_of(n, BOOTH)
    column(ctx, t, 0, 40, h, 153, inner_left=False)
    column(ctx, t, 120, 40, h, 154, inner_left=True)
    for x, lx in ((0, 27), (120, 123)):
        hazard_stripes(ctx, x + 1, 0, 38, 5, step=7)
        rounded_rect(ctx, lx - 1, 8, 12, 6, 2)
        ctx.set_source_rgba(*rgb(t.accent))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(t.edge))
        ctx.set_line_width(1.2)
        ctx.stroke()


@drawing(*[BOOTH[t.number] + 1 for t in THEMES], dither=True)
def themed_start_booth(ctx, w, h, n):
    """Side walls 40x80 and a 30-high roof: in Sector B the diagnostics booth
    Tock reboots in, elsewhere the same cradle in the place's material."""
    t = theme_of(n, BOOTH, span=2)
    for x in (0, 120):
        ctx.save()
        ctx.translate(x, 0)
        solid(ctx, t, 40, h, 160 + x)
        ctx.restore()
    ctx.save()
    ctx.translate(40, 0)
    for gx in (0, 40):
        cell(ctx, t, gx, 0, 40, 30, 170 + gx)
    ctx.restore()
    # a diagnostics display on the roof and a scanner bar underneath
    rounded_rect(ctx, 56, 6, 48, 16, 2)
    fill(ctx, "#081820")
    ctx.move_to(58, 15)
    for k, dy in enumerate((0, 0, -4, 5, -6, 3, 0, 0, -3, 2, 0)):
        ctx.line_to(60 + k * 4, 15 + dy)
    ctx.set_source_rgba(*rgb(t.accent))
    ctx.set_line_width(1.2)
    ctx.stroke()
    strip(ctx, t, 46, 24, 68, 5)
    for x in (62, 94):
        rounded_rect(ctx, x - 1, 29, 6, 6, 1)
        fill(ctx, t.edge)
    lamp(ctx, 20, 10, 2.6, t.accent)
    lamp(ctx, 140, 10, 2.6, t.accent)


# -- exit overlays -------------------------------------------------------------

@drawing(*EXIT_OVERLAY.values(), dither=True)
def exit_overlay(ctx, w, h, n):
    t = theme_of(n, EXIT_OVERLAY)
    for px in (0, 104):
        ctx.save()
        ctx.translate(px, 24)
        solid(ctx, t, 16, 96, 300 + px)
        ctx.restore()
    # the lintel cladding over the door's own
    ctx.rectangle(0, 0, w, 24)
    ctx.set_source(linear(0, 0, 0, 24, (0, t.light), (1, t.low)))
    ctx.fill()
    box(ctx, 0, 0, w, 1, (1, 1, 1, 0.5))
    box(ctx, 0, 23, w, 1, t.edge)
    box(ctx, 0, 0, 1, h, t.edge)
    box(ctx, w - 1, 0, 1, h, t.edge)
    for x in (24, 96):
        bolt(ctx, t, x, 20, 1.2)
    # windows onto the door: its lamps and its sign keep showing
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.set_antialias(cairo.ANTIALIAS_NONE)
    for lx in (10, 110):
        ctx.arc(lx, 12, 6, 0, 2 * math.pi)
        ctx.fill()
    ctx.rectangle(33, 3, 54, 16)
    ctx.fill()
    ctx.restore()
    for lx in (10, 110):
        ctx.arc(lx, 12, 6.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(t.edge))
        ctx.set_line_width(1.5)
        ctx.stroke()
    ctx.rectangle(32.5, 2.5, 55, 17)
    ctx.set_source_rgba(*rgb(t.edge))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # the place's signal along the lintel's foot
    for sx in (2, 106):
        box(ctx, sx + 4, 30, 4, 84, t.edge)
        box(ctx, sx + 5, 32, 2, 80, t.accent_dark)
