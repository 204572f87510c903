"""Image 31, the time warp: a ring of time around a bright vortex, stretched
over the whole screen while the robot leaves (growing from a dot until its
core fills the screen at the jump) and after it arrives (shrinking back, so
the new moment opens from the edges inward).  Magenta in the corners, where
the world shows through; solid bands everywhere else.  The picture is the
screen's size (1024x768), so at the jump it is shown pixel for pixel.
"""

import math

from paint import drawing, polygon, rgb

W, H = 512, 384


def _ellipse_band(ctx, cx, cy, r0, r1, a0, a1, sy):
    """A ring sector between radii r0 and r1, angles a0..a1, squashed by sy."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, sy)
    ctx.arc(0, 0, r1, a0, a1)
    ctx.arc_negative(0, 0, r0, a1, a0)
    ctx.close_path()
    ctx.restore()


@drawing(31)
def time_warp(ctx, w, h, n):
    # laid out on a 512x384 plan and drawn at the picture's full size, which
    # is the full screen the view stretches it to, so no pixel is doubled
    ctx.scale(w / W, h / H)
    cx, cy = W / 2, H / 2
    sy = 0.78
    # outer rim and body of the ring
    for r0, r1, col in ((150, 212, "#0b1a2c"), (154, 208, "#173e5c"), (160, 200, "#1f5a80")):
        _ellipse_band(ctx, cx, cy, r0, r1, 0, 2 * math.pi, sy)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    # swirling arms: tapered spiral sectors, alternately cyan and violet
    arms = 12
    for i in range(arms):
        a0 = 2 * math.pi * i / arms
        col = ("#52f2ff", "#7a5cff", "#2fb5c8", "#a99bff")[i % 4]
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1, sy)
        steps = 24
        outer, inner = [], []
        for s in range(steps + 1):
            t = s / steps
            r = 110 + 100 * t
            a = a0 + 0.9 * t
            wdt = 0.16 * (1 - t) + 0.03
            outer.append((r * math.cos(a + wdt), r * math.sin(a + wdt)))
            inner.append((r * math.cos(a - wdt), r * math.sin(a - wdt)))
        polygon(ctx, outer + inner[::-1])
        ctx.restore()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    # the clock dial: an inner ring with 60 ticks, every fifth long
    for r0, r1, col in ((104, 124, "#0d1520"), (106, 122, "#44309a"), (109, 119, "#c8fbff")):
        _ellipse_band(ctx, cx, cy, r0, r1, 0, 2 * math.pi, sy)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    for i in range(60):
        a = 2 * math.pi * i / 60
        long = i % 5 == 0
        r0, r1 = (109, 119) if long else (112, 117)
        ctx.move_to(cx + r0 * math.cos(a), cy + r0 * sy * math.sin(a))
        ctx.line_to(cx + r1 * math.cos(a), cy + r1 * sy * math.sin(a))
        ctx.set_source_rgba(*rgb("#17212c"))
        ctx.set_line_width(3 if long else 1.5)
        ctx.stroke()
    # the vortex inside the dial: steps of light toward a white core, with
    # spiral arms winding in
    for r, col in ((104, "#2a1f6e"), (86, "#44309a"), (66, "#7a5cff"), (46, "#a99bff"), (28, "#c8fbff"),
                   (14, "#ffffff")):
        _ellipse_band(ctx, cx, cy, 0, r, 0, 2 * math.pi, sy)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    for i in range(8):
        a0 = 2 * math.pi * i / 8
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1, sy)
        steps = 30
        outer, inner = [], []
        for st in range(steps + 1):
            t = st / steps
            r = 100 - 88 * t
            a = a0 - 2.2 * t
            wdt = 0.22 * (1 - t) + 0.05
            outer.append((r * math.cos(a + wdt), r * math.sin(a + wdt)))
            inner.append((r * math.cos(a - wdt), r * math.sin(a - wdt)))
        polygon(ctx, outer + inner[::-1])
        ctx.restore()
        ctx.set_source_rgba(*rgb("#52f2ff" if i % 2 == 0 else "#e4dcff"))
        ctx.fill()
    for r0, r1, col in ((98, 104, "#52f2ff"), (94, 98, "#0d1520")):
        _ellipse_band(ctx, cx, cy, r0, r1, 0, 2 * math.pi, sy)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    # streaks flying outward beyond the rim, and glints
    for i in range(28):
        a = 2 * math.pi * i / 28 + 0.11 * (i % 3)
        r0 = 214 + 8 * (i % 4)
        r1 = r0 + 18 + 14 * ((i * 7) % 5)
        ctx.move_to(cx + r0 * math.cos(a), cy + r0 * sy * math.sin(a))
        ctx.line_to(cx + r1 * math.cos(a), cy + r1 * sy * math.sin(a))
        ctx.set_source_rgba(*rgb("#8ff6ff" if i % 2 else "#a99bff"))
        ctx.set_line_width(3 if i % 3 == 0 else 2)
        ctx.stroke()
