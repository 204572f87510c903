"""Okafor's turrets and WARDEN's polyboxes, and the small lit parts of other
machines: turrets 61-63, canister lights 168-170, the polybox 341-343 with
its teleport flash 344-349, shards 358 and 359, the right energy cube's
face 251.

Turret (45x50, fires left; type 10 mirrors it): a floor mount with an
armoured head.  The muzzle sits at x 5..25, y 14..34 in every frame; 61 has
the barrel drawn in under its shield, 62 half out, 63 out with the flash.

Polybox (120x60): its 40x40 box is centred at the bottom (x 40..80,
y 20..60).  WARDEN rides in it: a dark faceted crate with WARDEN's bar eyes
on a green screen; the facets turn over from frame to frame.  The same
three frames are the pod's upper light, seen through the pod's window.
"""

import math

from paint import drawing, fill, linear, radial, rgb, rounded_rect
from .walls import box

INK = "#1d2733"
DANGER = ("#ffb0a0", "#ff4a3a", "#b0231a")
GO = ("#b9ffc4", "#5fe07a", "#2c9a48")
VIOLET = ("#e4dcff", "#a99bff", "#7a5cff", "#44309a")


def outline_fill(ctx, source, lw=2.0):
    ctx.set_source(source) if not isinstance(source, (str, tuple)) else \
        ctx.set_source_rgba(*(rgb(source) if isinstance(source, str) else source))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw)
    ctx.stroke()


# -- turrets --------------------------------------------------------------------

TURRET_BARREL = {61: 0.0, 62: 0.5, 63: 1.0}       # how far the barrel is out


@drawing(61, 62, 63, dither=True)
def turret(ctx, w, h, n):
    out = TURRET_BARREL[n]
    # floor mount: a sloped base with hazard feet
    ctx.move_to(8, h - 1)
    ctx.line_to(14, h - 12)
    ctx.line_to(38, h - 12)
    ctx.line_to(43, h - 1)
    ctx.close_path()
    outline_fill(ctx, linear(0, h - 12, 0, h, (0, "#9aabbd"), (1, "#3b4a5c")))
    for x in (14, 24, 34):
        box(ctx, x, h - 8, 4, 3, "#f2c12e")
    # the neck rises with the barrel
    neck_top = 34 - out * 4
    rounded_rect(ctx, 24, neck_top, 8, h - 12 - neck_top + 1, 1.5)
    outline_fill(ctx, "#5d7086", 1.4)
    # barrel, sliding out to the muzzle at x 5
    bx = 5 + (1 - out) * 16
    rounded_rect(ctx, bx, 20, 32 - bx, 8, 2)
    outline_fill(ctx, linear(0, 20, 0, 28, (0, "#c9d6e3"), (1, "#3b4a5c")), 1.6)
    box(ctx, bx + 2, 21, 30 - bx - 4, 1, (1, 1, 1, 0.6))
    rounded_rect(ctx, bx - 1, 18.5, 4, 11, 1)
    outline_fill(ctx, "#2c3848", 1.2)
    # armoured head: a half dome facing left, with the red sensor eye
    ctx.move_to(44, 36 - out * 4)
    ctx.line_to(44, 14 - out * 4)
    ctx.curve_to(36, 6 - out * 4, 22, 8 - out * 4, 20, 22 - out * 2)
    ctx.line_to(20, 36 - out * 4)
    ctx.close_path()
    outline_fill(ctx, linear(20, 6, 44, 36, (0, "#dfe8f1"), (0.5, "#9aabbd"), (1, "#5d7086")))
    eye_y = 16 - out * 4
    ctx.arc(29, eye_y, 3.2, 0, 2 * math.pi)
    outline_fill(ctx, "#17212c", 1.2)
    ctx.arc(29, eye_y, 2, 0, 2 * math.pi)
    fill(ctx, DANGER[1] if out > 0 else DANGER[2])
    ctx.arc(28.4, eye_y - 0.6, 0.8, 0, 2 * math.pi)
    fill(ctx, DANGER[0])
    # a warning chevron on the shield
    ctx.move_to(38, 24 - out * 4)
    ctx.line_to(41, 27 - out * 4)
    ctx.line_to(38, 30 - out * 4)
    ctx.set_source_rgba(*rgb("#f2c12e"))
    ctx.set_line_width(1.6)
    ctx.stroke()
    if n == 63:
        muzzle_flash(ctx, 5, 24)


def muzzle_flash(ctx, x, y):
    """Solid bands (the mask keeps no soft glow): white core, amber, red."""
    for r, col in ((9, DANGER[2]), (7, "#ffb02e"), (4.5, "#ffe08a"), (2.5, "#ffffff")):
        ctx.move_to(x - r * 0.3, y - r)
        ctx.line_to(x + 2, y - r * 0.4)
        ctx.line_to(x + 2, y + r * 0.4)
        ctx.line_to(x - r * 0.3, y + r)
        ctx.line_to(x - r * 0.5, y)
        ctx.close_path()
        fill(ctx, col)


# -- canister lights (translucent over the canister's window band) -------------

@drawing(168, 169, 170)
def canister_light(ctx, w, h, n):
    """Heat glowing through the window band; the hot spot walks along it."""
    phase = n - 168
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 2)
    fill(ctx, "#b0231a")
    for i in range(4):
        x = 5 + i * 7
        hot = (i + phase) % 3 == 0
        rounded_rect(ctx, x, 3, 4, h - 6, 1.5)
        fill(ctx, "#ffe08a" if hot else "#ff4a3a")
        if hot:
            box(ctx, x + 1, 4, 2, h - 8, "#ffffff")


# -- polybox --------------------------------------------------------------------

BOX = (40, 20, 40, 40)


def polybox_body(ctx, frame, colour=VIOLET):
    x, y, s, _ = BOX
    # facets: the cube's corners are cut, and the cut turns over with the frame
    c = 7
    turn = frame * 2
    pts = [(x + c - turn, y), (x + s - c + turn * 0.5, y), (x + s, y + c), (x + s, y + s - c),
           (x + s - c, y + s), (x + c, y + s), (x, y + s - c + turn * 0.5), (x, y + c - turn * 0.5)]
    pts = [(min(max(px, x), x + s), min(max(py, y), y + s)) for px, py in pts]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    outline_fill(ctx, linear(x, y, x + s, y + s, (0, "#5e5a80"), (0.5, "#2e2b44"), (1, "#14121f")), 2)
    # a lit facet line that wanders round the box
    a = frame * 2.1
    ctx.move_to(x + 6, y + 4 + frame * 3)
    ctx.line_to(x + s - 6, y + 10 + frame * 2)
    ctx.set_source_rgba(*rgb(colour[1]))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # WARDEN's screen with bar eyes and a voice line
    rounded_rect(ctx, x + 8, y + 14, s - 16, 16, 2)
    outline_fill(ctx, "#0c2414", 1.2)
    for ex in (x + 12, x + s - 20):
        box(ctx, ex, y + 18, 8, 3, GO[1])
    ctx.move_to(x + 11, y + 26)
    for k in range(9):
        ctx.line_to(x + 12 + k * 2, y + 26 + math.sin(k * 1.7 + a) * 1.5)
    ctx.set_source_rgba(*rgb(GO[0]))
    ctx.set_line_width(1)
    ctx.stroke()


@drawing(341, 342, 343, dither=True)
def polybox(ctx, w, h, n):
    polybox_body(ctx, n - 341)


@drawing(range(344, 350))
def polybox_flash(ctx, w, h, n):
    """Teleport flash: nested violet squares opening outward around the box;
    the first frame is also the afterimage left on the path, so it keeps the
    box's silhouette."""
    k = n - 344
    x, y, s, _ = BOX
    cx, cy = x + s / 2, y + s / 2
    grow = k * 7
    for i, col in enumerate((VIOLET[3], VIOLET[2], VIOLET[1], VIOLET[0])):
        r = s / 2 + grow - i * 5
        if r <= 2:
            continue
        rr = min(r, 60 - 1, cx)        # keep inside the picture
        top = max(1, cy - r)
        ctx.rectangle(cx - rr, top, 2 * rr, min(cy + r, h - 1) - top)
        ctx.set_source_rgba(*rgb(col))
        ctx.set_line_width(3 if k else 4)
        ctx.stroke()
    if k == 0:
        rounded_rect(ctx, x + 8, y + 14, s - 16, 16, 2)
        fill(ctx, VIOLET[1])
    if k < 3:
        ctx.arc(cx, cy, 6 - k * 2, 0, 2 * math.pi)
        fill(ctx, "#ffffff")


# -- shards -----------------------------------------------------------------------

@drawing(358, dither=True)
def shard(ctx, w, h, n):
    """A sliver of the polybox's violet glass, light enough to sway."""
    ctx.move_to(2, 9)
    ctx.curve_to(5, 3, 10, 1, 14, 2)
    ctx.curve_to(12, 8, 8, 13, 3, 14)
    ctx.close_path()
    outline_fill(ctx, linear(2, 2, 14, 14, (0, VIOLET[0]), (0.5, VIOLET[1]), (1, VIOLET[3])), 1.5)
    ctx.move_to(4, 12)
    ctx.line_to(12, 4)
    ctx.set_source_rgba(*rgb(VIOLET[0]))
    ctx.set_line_width(1)
    ctx.stroke()


@drawing(359, dither=True)
def marker_shard(ctx, w, h, n):
    """The marked polybox's shard: a gold star splinter, symmetric so it
    reads the same while it spins."""
    pts = []
    for k in range(8):
        r = 7 if k % 2 == 0 else 3
        a = k * math.pi / 4 - math.pi / 2
        pts.append((8 + r * math.cos(a), 8 + r * math.sin(a)))
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    outline_fill(ctx, radial(7, 7, 0, 8, (0, "#fff2c4"), (0.5, "#ffd27a"), (1, "#c47a10")), 1.5)
    ctx.arc(8, 8, 1.5, 0, 2 * math.pi)
    fill(ctx, "#ffffff")


# -- the right energy cube's face ----------------------------------------------

@drawing(251, dither=True)
def cube_face(ctx, w, h, n):
    """Mote, kept as charge: its amber lens eye glowing in the cube's core."""
    ctx.arc(10, 10, 9, 0, 2 * math.pi)
    outline_fill(ctx, "#c4901a", 1.5)
    ctx.arc(10, 10, 6.5, 0, 2 * math.pi)
    ctx.set_source(radial(9, 9, 0, 7, (0, "#fff2c4"), (0.4, "#ffb02e"), (1, "#c47a10")))
    ctx.fill()
    ctx.arc(10, 10, 2.5, 0, 2 * math.pi)
    fill(ctx, "#5a3a10")
    ctx.arc(8.3, 8.3, 1.2, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
