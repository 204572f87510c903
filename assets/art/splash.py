"""Image 335, the intro splash: the title over the research station in space,
with the robot flying in on its propeller, trailing the echoes of its past
selves.  Opaque, full screen; the intro fades it in and out.
"""

import math

import cairo

from paint import drawing, linear, radial, rgb
from .robot import draw_robot
from .stars import draw_stars

TITLE = "SKELVANE"


def _nebula(ctx, w, h):
    for cx, cy, r, col, a in ((230, 260, 430, "#4a2c80", 0.38), (820, 160, 360, "#1c6a7c", 0.30),
                              (620, 520, 300, "#3a2466", 0.22), (80, 640, 260, "#1a4a70", 0.25)):
        rr, gg, bb, _ = rgb(col)
        ctx.set_source(radial(cx, cy, 0, r, (0, (rr, gg, bb, a)), (0.6, (rr, gg, bb, a * 0.35)), (1, (rr, gg, bb, 0))))
        ctx.paint()


def _planet(ctx, w, h):
    cx, cy, r = 380, 2030, 1380   # only the limb shows along the bottom
    for k in range(14, 0, -1):    # atmosphere glow
        ctx.arc(cx, cy, r + k * 3, 0, 2 * math.pi)
        ctx.set_source_rgba(0.35, 0.75, 1.0, 0.018 * (15 - k) / 1.5)
        ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 300, cy - r, 50, r * 1.3, (0, "#2d6f93"), (0.25, "#173e5c"), (0.6, "#0b1a2c"),
                          (1, "#05080f")))
    ctx.fill()
    ctx.save()                     # cloud bands
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.clip()
    for i, (dy, a) in enumerate(((18, 0.10), (34, 0.07), (55, 0.06), (80, 0.05))):
        ctx.arc(cx + 40 * i, cy + dy, r, math.pi * 1.30, math.pi * 1.72)
        ctx.set_line_width(7 - i)
        ctx.set_source_rgba(0.75, 0.9, 1.0, a)
        ctx.stroke()
    ctx.restore()
    ctx.arc(cx, cy, r, math.pi * 1.25, math.pi * 1.75)   # bright rim
    ctx.set_line_width(2)
    ctx.set_source_rgba(0.6, 0.9, 1.0, 0.8)
    ctx.stroke()


def _ring_band(ctx, cx, cy, rx, ry, thick, start, end):
    """The part of the tilted ring between two angles (radians, 0 = right)."""
    steps = 90
    outer = [(cx + rx * math.cos(t), cy + ry * math.sin(t))
             for t in (start + (end - start) * i / steps for i in range(steps + 1))]
    inner = [(cx + (rx - thick) * math.cos(t), cy + (ry - thick * ry / rx) * math.sin(t))
             for t in (start + (end - start) * i / steps for i in range(steps + 1))]
    ctx.move_to(*outer[0])
    for p in outer[1:]:
        ctx.line_to(*p)
    for p in reversed(inner):
        ctx.line_to(*p)
    ctx.close_path()


def _station(ctx, cx, cy):
    rx, ry, thick, wall = 215, 72, 40, 20
    metal = linear(0, cy - ry, 0, cy + ry, (0, "#c9d6e3"), (0.5, "#7f93a8"), (1, "#3b4a5c"))
    # far half of the ring
    _ring_band(ctx, cx, cy, rx, ry, thick, math.pi, 2 * math.pi)
    ctx.set_source(linear(0, cy - ry, 0, cy, (0, "#5d7086"), (1, "#2c3848")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(2)
    ctx.stroke()
    # the inner wall of the far half faces us
    irx, iry = rx - thick, ry - thick * ry / rx
    inner = [(cx + irx * math.cos(math.pi + math.pi * i / 90), cy + iry * math.sin(math.pi + math.pi * i / 90))
             for i in range(91)]
    ctx.move_to(*inner[0])
    for px, py in inner[1:]:
        ctx.line_to(px, py)
    for px, py in reversed(inner):
        ctx.line_to(px, py + wall)
    ctx.close_path()
    ctx.set_source(linear(cx - irx, 0, cx + irx, 0, (0, "#1c2633"), (0.5, "#46566a"), (1, "#1c2633")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for i in range(3, 58):
        t = math.pi + math.pi * i / 61
        px, py = cx + irx * math.cos(t), cy + iry * math.sin(t)
        if i % 4:
            ctx.rectangle(px - 1.4, py + 8, 2.8, 3)
            ctx.set_source_rgba(1.0, 0.86, 0.5, 0.55)
            ctx.fill()
    # spokes
    for t in (math.pi * 1.25, math.pi * 1.75, math.pi * 0.25, math.pi * 0.75):
        ex, ey = cx + (rx - thick / 2) * math.cos(t), cy + (ry - thick / 4) * math.sin(t)
        ctx.move_to(cx, cy)
        ctx.line_to(ex, ey)
        ctx.set_line_width(9)
        ctx.set_source_rgba(*rgb("#0d1520"))
        ctx.stroke_preserve()
        ctx.set_line_width(5)
        ctx.set_source_rgba(*rgb("#8da2b8"))
        ctx.stroke()
    # hub: a short cylinder with a spire and a beacon
    ctx.rectangle(cx - 30, cy - 46, 60, 58)
    ctx.set_source(linear(cx - 30, 0, cx + 30, 0, (0, "#3f5066"), (0.35, "#d5e1ec"), (1, "#4b5d73")))
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy + 12)
    ctx.scale(30, 10)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    ctx.set_source(linear(cx - 30, 0, cx + 30, 0, (0, "#3f5066"), (0.35, "#d5e1ec"), (1, "#4b5d73")))
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy - 46)
    ctx.scale(30, 10)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb("#e9f2fa"))
    ctx.fill()
    for i, yy in enumerate((cy - 30, cy - 14, cy + 2)):   # lit window rows on the hub
        for k in range(-2, 3):
            ctx.rectangle(cx + k * 10 - 2, yy, 4, 5)
        ctx.set_source_rgba(1.0, 0.85, 0.45, 0.9 - 0.2 * i)
        ctx.fill()
    ctx.move_to(cx - 5, cy - 50)
    ctx.line_to(cx, cy - 118)
    ctx.line_to(cx + 5, cy - 50)
    ctx.close_path()
    ctx.set_source(linear(cx - 5, 0, cx + 5, 0, (0, "#5b6d82"), (0.5, "#dfe9f2"), (1, "#5b6d82")))
    ctx.fill()
    ctx.set_source(radial(cx, cy - 120, 0, 16, (0, (1, 0.45, 0.3, 1)), (0.3, (1, 0.35, 0.25, 0.6)),
                          (1, (1, 0.3, 0.2, 0))))
    ctx.arc(cx, cy - 120, 16, 0, 2 * math.pi)
    ctx.fill()
    # near half of the ring, in front of the hub and spokes: first its outer
    # wall with two rows of windows, then the deck on top
    steps = 90
    rim = [(cx + rx * math.cos(math.pi * i / steps), cy + ry * math.sin(math.pi * i / steps))
           for i in range(steps + 1)]
    ctx.move_to(*rim[0])
    for px, py in rim[1:]:
        ctx.line_to(px, py)
    for px, py in reversed(rim):
        ctx.line_to(px, py + wall)
    ctx.close_path()
    ctx.set_source(linear(cx - rx, 0, cx + rx, 0, (0, "#2a3646"), (0.4, "#8a9db2"), (0.7, "#5b6d82"),
                          (1, "#263140")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(2)
    ctx.stroke()
    for i in range(2, 60):
        t = math.pi * i / 61
        px, py = cx + rx * math.cos(t), cy + ry * math.sin(t)
        for row, a in ((6, 0.95), (13, 0.7)):
            if (i + row) % 5 == 0:
                continue
            ctx.rectangle(px - 1.6, py + row - 1.5, 3.2, 3)
            ctx.set_source_rgba(1.0, 0.86, 0.5, a * (0.45 + 0.55 * math.sin(t)))
            ctx.fill()
    _ring_band(ctx, cx, cy, rx, ry, thick, 0, math.pi)
    ctx.set_source(metal)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(2)
    ctx.stroke()
    for i in range(1, 24):      # deck plates along the near half
        t = math.pi * i / 24
        ox, oy = cx + rx * math.cos(t), cy + ry * math.sin(t)
        ix, iy = cx + (rx - thick) * math.cos(t), cy + (ry - thick * ry / rx) * math.sin(t)
        ctx.move_to(ox, oy)
        ctx.line_to(ix, iy)
        ctx.set_source_rgba(0.05, 0.08, 0.12, 0.55)
        ctx.set_line_width(1.2)
        ctx.stroke()
    # motion arcs: the station turns
    for k, a in ((1, 0.35), (2, 0.18)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx + 16 * k, ry + 6 * k + wall * 0.6)
        ctx.arc(0, 0, 1, math.pi * 0.15, math.pi * 0.55)
        ctx.restore()
        ctx.set_source_rgba(0.6, 0.85, 1.0, a)
        ctx.set_line_width(2)
        ctx.stroke()


def _robot_with_echoes(ctx, x, y, scale):
    # earlier selves trail behind along the flight path, fainter the older they are
    path = [(x - 150, y + 95, 0.10), (x - 100, y + 58, 0.20), (x - 50, y + 25, 0.34)]
    for ex, ey, a in path:
        ctx.push_group()
        draw_robot(ctx, ex, ey, scale, facing="right", spin=0.3, lean=0.12)
        ctx.set_operator(cairo.OPERATOR_ATOP)   # tint the echo cyan
        ctx.set_source_rgba(0.35, 0.9, 1.0, 0.55)
        ctx.paint()
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(a)
    ctx.set_source(radial(x, y - 40 * scale, 0, 70 * scale, (0, (0.4, 0.9, 1.0, 0.28)), (1, (0.4, 0.9, 1.0, 0))))
    ctx.arc(x, y - 40 * scale, 70 * scale, 0, 2 * math.pi)
    ctx.fill()
    draw_robot(ctx, x, y, scale, facing="right", spin=0.06, lean=0.12)
    # the propeller's blur
    ctx.save()
    ctx.translate(x + 73.5 * scale * math.sin(0.12), y - 73.5 * scale * math.cos(0.12))
    ctx.rotate(0.12)
    ctx.scale(30 * scale, 6 * scale)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1.0, 0.75, 0.4, 0.18)
    ctx.fill()


def _title(ctx, w, y):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(132)
    tracking = 14
    advances = [ctx.text_extents(c).x_advance for c in TITLE]
    total = sum(advances) + tracking * (len(TITLE) - 1)
    x0 = (w - total) / 2
    ctx.new_path()
    x = x0
    for c, adv in zip(TITLE, advances):
        ctx.move_to(x, y)
        ctx.text_path(c)
        x += adv + tracking
    path = ctx.copy_path()
    ext = ctx.text_extents(TITLE)
    top, bottom = y + ext.y_bearing, y
    for width, a in ((30, 0.05), (22, 0.08), (14, 0.12)):   # glow
        ctx.new_path()
        ctx.append_path(path)
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(0.3, 0.8, 1.0, a)
        ctx.stroke()
    ctx.new_path()
    ctx.append_path(path)
    ctx.set_line_width(8)
    ctx.set_source_rgba(*rgb("#06121f"))
    ctx.stroke_preserve()
    ctx.set_source(linear(0, top, 0, bottom, (0, "#ffffff"), (0.45, "#bfeeff"), (0.55, "#7cc8ea"),
                          (1, "#2f86b8")))
    ctx.fill()
    # a thin rule under the title, brightest in the middle
    ctx.rectangle(x0, y + 26, total, 2)
    ctx.set_source(linear(x0, 0, x0 + total, 0, (0, (0.5, 0.9, 1, 0)), (0.5, (0.7, 0.95, 1, 0.9)),
                          (1, (0.5, 0.9, 1, 0))))
    ctx.fill()


@drawing(335, opaque=True, dither=True)
def intro_splash(ctx, w, h, n):
    ctx.set_source(linear(0, 0, 0, h, (0, "#02040a"), (1, "#0a1222")))
    ctx.paint()
    _nebula(ctx, w, h)
    draw_stars(ctx, w, h, count=1100, seed=335, big=0.03)
    _planet(ctx, w, h)
    _station(ctx, 700, 470)
    _robot_with_echoes(ctx, 300, 560, 1.45)
    _title(ctx, w, 250)
