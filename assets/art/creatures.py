"""The Milp (70), a small floating creature the robot can lead home, and its
glow (71), which the game draws twice behind it, counter-rotating and
translucent, scaled up to about 1.37 about (40, 40).

The Milp rotates and bobs; its box is the whole 80x80 picture and its centre
is (40, 40), so the body is drawn round about that point.
"""

import math

from paint import drawing, linear, radial, rgb, polygon

INK = "#2a1f55"          # violet ink for a living thing


def _blob(ctx, cx, cy, r, wob, k=9, phase=0.0):
    """A soft round outline with k gentle lobes."""
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        rr = r * (1 + wob * math.sin(k * a + phase))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(ctx, pts)


@drawing(70)
def milp(ctx, w, h, n):
    cx, cy = 40, 41
    # three tendrils trailing below
    for dx, bend in ((-8, -3), (0, 1), (8, 4)):
        ctx.move_to(cx + dx, cy + 12)
        ctx.curve_to(cx + dx + bend, cy + 20, cx + dx - bend, cy + 25, cx + dx + bend * 1.4, cy + 31)
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(5.2)
        ctx.set_line_cap(1)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb("#a99bff"))
        ctx.set_line_width(2.6)
        ctx.stroke()
        ctx.arc(cx + dx + bend * 1.4, cy + 31, 2.4, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#e4dcff"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.2)
        ctx.stroke()
    # little fins on both sides
    for sgn in (-1, 1):
        ctx.move_to(cx + sgn * 14, cy - 6)
        ctx.curve_to(cx + sgn * 20, cy - 16, cx + sgn * 27, cy - 21, cx + sgn * 31, cy - 19)
        ctx.curve_to(cx + sgn * 31, cy - 11, cx + sgn * 27, cy - 2, cx + sgn * 15, cy + 4)
        ctx.close_path()
        ctx.set_source(linear(cx + sgn * 15, cy - 10, cx + sgn * 30, cy - 16, (0, "#e4dcff"), (1, "#7a5cff")))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.move_to(cx + sgn * 16, cy - 2)
        ctx.curve_to(cx + sgn * 22, cy - 8, cx + sgn * 26, cy - 13, cx + sgn * 29, cy - 16)
        ctx.set_source_rgba(*rgb("#5b3fd6"))
        ctx.set_line_width(1)
        ctx.stroke()
    # body: a plump, slightly lobed puff, lit from the top-left
    _blob(ctx, cx, cy, 17, 0.02, k=5, phase=0.4)
    ctx.set_source(radial(cx - 6, cy - 8, 2, 24, (0, "#f4f0ff"), (0.45, "#b9a9ff"), (1, "#5b3fd6")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2.2)
    ctx.stroke()
    # pale belly
    ctx.save()
    ctx.translate(cx + 1, cy + 7)
    ctx.scale(1, 0.55)
    ctx.arc(0, 0, 9, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb("#e9e2ff"))
    ctx.fill()
    # a little crest
    ctx.move_to(cx - 3, cy - 16)
    ctx.curve_to(cx - 2, cy - 24, cx + 4, cy - 25, cx + 5, cy - 22)
    ctx.curve_to(cx + 2, cy - 21, cx + 1, cy - 18, cx + 3, cy - 16)
    ctx.close_path()
    ctx.set_source_rgba(*rgb("#52f2ff"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.6)
    ctx.stroke()
    # big eyes with highlights, a small smile, rosy cheeks
    for ex in (-6.5, 6.5):
        ctx.save()
        ctx.translate(cx + ex, cy - 3)
        ctx.scale(1, 1.2)
        ctx.arc(0, 0, 4.6, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb("#ffffff"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1.4)
        ctx.stroke()
        ctx.arc(cx + ex + 0.8, cy - 2.2, 2.9, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#1d1440"))
        ctx.fill()
        ctx.arc(cx + ex - 0.2, cy - 3.6, 1.2, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
        ctx.arc(cx + ex + (-4 if ex < 0 else 4), cy + 4, 1.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#ff9ec8"))
        ctx.fill()
    ctx.arc(cx, cy + 3, 2.6, 0.15 * math.pi, 0.85 * math.pi)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.3)
    ctx.stroke()
    # top-left shine on the body
    ctx.save()
    ctx.translate(cx - 9, cy - 10)
    ctx.rotate(-0.7)
    ctx.scale(1, 0.5)
    ctx.arc(0, 0, 3.2, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


@drawing(71)
def milp_glow(ctx, w, h, n):
    cx, cy = 40, 40
    # a petalled halo in solid steps; the game draws it translucent and spins it
    petals = 8
    for r_out, r_in, col in ((28, 16, "#44309a"), (24, 14, "#7a5cff"), (19, 12, "#a99bff"), (13, 9, "#e4dcff")):
        pts = []
        for i in range(petals * 12):
            a = 2 * math.pi * i / (petals * 12)
            s = 0.5 + 0.5 * math.cos(petals * a)
            rr = r_in + (r_out - r_in) * s ** 1.5
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        polygon(ctx, pts)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.arc(cx, cy, 6, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.fill()


# ---------------------------------------------------------------- badges and icons

def _milp_at(ctx, cx, cy, scale):
    ctx.save()
    ctx.translate(cx - 40 * scale, cy - 41 * scale)
    ctx.scale(scale, scale)
    milp(ctx, 80, 80, 70)
    ctx.restore()


@drawing(68)
def milp_badge_centre(ctx, w, h, n):
    # the rescued Milp in a round medallion
    c = w / 2
    for r, col in ((47, "#1d1440"), (45, "#7a5cff"), (41, "#2a1f55")):
        ctx.arc(c, c, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.arc(c, c, 40, 0, 2 * math.pi)
    ctx.set_source(radial(c - 12, c - 14, 4, 44, (0, "#44309a"), (1, "#1d1440")))
    ctx.fill()
    _milp_at(ctx, c, c + 2, 1.12)
    ctx.arc(c, c, 43, math.pi * 1.05, math.pi * 1.45)
    ctx.set_source_rgba(*rgb("#e4dcff"))
    ctx.set_line_width(2)
    ctx.stroke()


@drawing(69)
def milp_badge_ring(ctx, w, h, n):
    # a ring of petals and stars that turns behind the medallion
    c = w / 2
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = c + 52 * math.cos(a), c + 52 * math.sin(a)
        if i % 2 == 0:
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(a)
            ctx.scale(1, 0.55)
            ctx.arc(0, 0, 9, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_source_rgba(*rgb("#a99bff"))
            ctx.fill_preserve()
            ctx.set_source_rgba(*rgb(INK))
            ctx.set_line_width(1.6)
            ctx.stroke()
        else:
            from .robot import sparkle
            sparkle(ctx, x, y, 7, col="#e4dcff", outline=INK)
    ctx.arc(c, c, 52, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#7a5cff"))
    ctx.set_line_width(2)
    ctx.stroke()


@drawing(278)
def milp_icon(ctx, w, h, n):
    _milp_at(ctx, w / 2, h / 2 + 1, 0.56)
