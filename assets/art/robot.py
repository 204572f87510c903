"""The robot: a small walking machine with a propeller on its head.

`draw_robot` draws it in robot units: the game's robot box is 40 units wide
and 65 high, the origin is the middle of its feet and y grows downwards, so
the propeller blades reach up to about y = -76.  Other drawings (the loading
picture, the splash, the animation frames below) place and scale it.

Robot pictures (138x92, box 40x65 at (49,27), feet on the bottom edge, the
unmirrored robot faces right) all put the feet's middle on (69, 92):

  1 standing, 2/3 walking, 4 three-quarter turn, 5/6 propeller spin,
  7 facing the viewer (also the robot shell), 22-30 (de)materialising,
  157 aphasia wreck, 173-177 hyper-time flash, 33-37 debris pieces.
"""

import math

import cairo
import numpy as np

from paint import drawing, new_surface, rgb, rounded_rect

SHELL = "#dfe8f1"
SHELL_SHADE = "#9fb0c2"
OUTLINE = "#1d2733"
VISOR = "#17212c"
EYE = "#52f2ff"
ACCENT = "#2fb5c8"
BLADE = "#ff9d3a"
BLADE_DARK = "#c4621a"
JOINT = "#7f91a5"
FOOT = "#5d6f82"
FOOT_BACK = "#46566a"
LEG_BACK = "#7f91a5"

FEET = (69, 92)          # feet middle in every 138x92 robot picture


def _fill_stroke(ctx, fill, width, outline=OUTLINE):
    ctx.set_source_rgba(*(rgb(fill) if isinstance(fill, str) else fill))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(outline))
    ctx.set_line_width(width)
    ctx.stroke()


def _shell(ctx, x, y, w, h, r, lw):
    """A shell part: light fill shaded toward the bottom, dark outline."""
    rounded_rect(ctx, x, y, w, h, r)
    g = cairo.LinearGradient(x, y, x + w * 0.3, y + h)
    g.add_color_stop_rgba(0, *rgb("#f7fbff"))
    g.add_color_stop_rgba(0.55, *rgb(SHELL))
    g.add_color_stop_rgba(1, *rgb(SHELL_SHADE))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(lw)
    ctx.stroke()


def _leg(ctx, hip, ankle, toe, lw, leg_fill, foot_fill, foot=(-6, -2, 15, 6)):
    """A leg from hip to ankle (robot units) and its foot, tilted by toe radians
    (positive turns the toes down for a robot facing right)."""
    hx, hy = hip
    ax, ay = ankle
    length = math.hypot(ax - hx, ay - hy)
    ang = math.atan2(ax - hx, ay - hy)
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(-ang)
    rounded_rect(ctx, -3, 0, 6, length, 2)
    ctx.restore()
    _fill_stroke(ctx, leg_fill, lw)
    ctx.save()
    ctx.translate(ax, ay)
    ctx.rotate(toe)
    rounded_rect(ctx, foot[0], foot[1], foot[2], foot[3], 3)
    ctx.restore()
    _fill_stroke(ctx, foot_fill, lw)


def _eye(ctx, x, y, r, col, style, centre=0.0):
    ctx.set_source_rgba(*rgb(col))
    if style == "happy":
        ctx.arc(x, y + r * 0.5, r, math.pi * 1.1, math.pi * 1.9)
        ctx.set_line_width(r * 0.7)
        ctx.stroke()
        return
    rr = r * (1.25 if style == "wide" else 1.0)
    ctx.arc(x, y, rr, 0, 2 * math.pi)
    ctx.fill()
    if style == "wide":
        ctx.arc(x - rr * 0.35, y - rr * 0.35, rr * 0.3, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
    elif style == "worried":
        # a lid, low at the outer corner and raised toward the middle
        out = -1 if x < centre else 1
        ctx.move_to(x - rr * 1.3, y - rr * 1.4)
        ctx.line_to(x + rr * 1.3, y - rr * 1.4)
        ctx.line_to(x + rr * 1.3, y - rr * (0.1 if out > 0 else 0.9))
        ctx.line_to(x - rr * 1.3, y - rr * (0.9 if out > 0 else 0.1))
        ctx.close_path()
        ctx.set_source_rgba(*rgb(VISOR))
        ctx.fill()


def draw_robot(ctx, x, y, scale, facing="right", spin=0.0, lean=0.0, line=2.2,
               legs=None, bob=0.0, whirl=0.0, eye=EYE, eyes="dot", tilt=0.0):
    """Draws the robot with its feet centred on (x, y).

    facing: "right" (side view), "three" (three-quarter, turning toward the
    viewer from the right) or "front"; spin: propeller angle in turns
    (0..1) for the blade foreshortening; lean: body tilt in radians.
    line: outline width in robot units.
    legs: None for the standing legs, or two (hip_dx, ankle_dx, ankle_lift,
    toe) tuples, back leg first, for walking and flying poses.
    bob: moves everything above the hips down (positive) or up.
    whirl: 0..1, strength of the motion arcs around a spinning propeller.
    eyes: "dot" (normal), "wide" (surprised), "happy" (closed arcs) or
    "worried" (eyes with a sad lid), for portraits.
    tilt: leans everything above the hips (radians, positive to the right).
    """
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.rotate(lean)
    lw = line
    side = facing == "right"
    three = facing == "three"

    # legs and feet
    if legs is None:
        for lx in ((-9, 7) if not side else (-6, 6)):
            rounded_rect(ctx, lx - 3, -16, 6, 12, 2)
            _fill_stroke(ctx, SHELL_SHADE, lw)
        for lx in ((-9, 7) if not side else (-5, 7)):
            fx = lx - 7 if not side else lx - 6
            rounded_rect(ctx, fx, -6, 14 if not side else 15, 6, 3)
            _fill_stroke(ctx, "#5d6f82", lw)
    else:
        front = facing == "front"
        for i, (hdx, adx, lift, toe) in enumerate(legs):
            back = i == 0 and not front
            _leg(ctx, (hdx, -16 + bob), (adx, -4 - lift), toe, lw,
                 LEG_BACK if back else SHELL_SHADE, FOOT_BACK if back else FOOT,
                 foot=(-7, -2, 14, 6) if front else ((-6, -2, 15, 6) if not three else (-6, -2, 13, 6)))

    ctx.translate(0, bob)
    if tilt:
        ctx.translate(0, -16)
        ctx.rotate(tilt)
        ctx.translate(0, 16)
    # body with a chest light
    _shell(ctx, -16, -40, 32, 27, 8, lw)
    cx = 7 if side else (4 if three else 0)
    ctx.arc(cx, -27, 4, 0, 2 * math.pi)
    _fill_stroke(ctx, ACCENT, lw * 0.7)
    ctx.arc(cx - 1, -28, 1.3, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    rounded_rect(ctx, -12, -18, 24, 3, 1.5)   # belt
    ctx.set_source_rgba(*rgb(OUTLINE, 0.55))
    ctx.fill()

    # neck and head
    rounded_rect(ctx, -4, -45, 8, 7, 1.5)
    _fill_stroke(ctx, "#7f91a5", lw)
    _shell(ctx, -16, -64, 32, 21, 9, lw)
    if side:
        rounded_rect(ctx, -3, -59, 17, 10, 4)
        _fill_stroke(ctx, VISOR, lw * 0.6)
        _eye(ctx, 8, -54, 2.8, eye, eyes)
    elif three:
        rounded_rect(ctx, -8, -59, 22, 10, 4)
        _fill_stroke(ctx, VISOR, lw * 0.6)
        for ex, r in ((0, 2.4), (8, 2.7)):
            _eye(ctx, ex, -54, r, eye, eyes, centre=4)
    else:
        rounded_rect(ctx, -12, -59, 24, 10, 4)
        _fill_stroke(ctx, VISOR, lw * 0.6)
        for ex in (-5, 5):
            _eye(ctx, ex, -54, 2.6, eye, eyes)
    # antenna ear
    ctx.arc(-14 if side else (-15 if three else -16), -53, 3, 0, 2 * math.pi)
    _fill_stroke(ctx, ACCENT, lw * 0.7)

    # mast, hub and blades
    rounded_rect(ctx, -1.8, -72, 3.6, 9, 1)
    _fill_stroke(ctx, "#7f91a5", lw * 0.7)
    if whirl > 0:
        # motion arcs: thin solid strokes along the blade circle, in front and behind
        for k, (a0, a1, wdt) in enumerate(((0.15, 0.85, 1.3), (1.15, 1.85, 1.0))):
            ctx.save()
            ctx.translate(0, -73.5)
            ctx.scale(1, 0.24)
            ctx.arc(0, 0, 27, math.pi * (a0 + (1 - whirl) * 0.2), math.pi * (a1 - (1 - whirl) * 0.2))
            ctx.restore()
            ctx.set_source_rgba(*rgb("#ffe2b0" if k == 0 else "#c98a52"))
            ctx.set_line_width(wdt)
            ctx.stroke()
    reach = 24 * abs(math.cos(2 * math.pi * spin)) + 4
    for sgn in (-1, 1):
        ctx.save()
        ctx.translate(0, -73.5)
        ctx.scale(1, 0.22)
        ctx.arc(sgn * reach / 2, 0, reach / 2, 0, 2 * math.pi)
        ctx.restore()
        _fill_stroke(ctx, BLADE if sgn > 0 else BLADE_DARK, lw * 0.7)
    ctx.arc(0, -73.5, 3, 0, 2 * math.pi)
    _fill_stroke(ctx, "#ffd27a", lw * 0.7)
    ctx.restore()


# ---------------------------------------------------------------- poses

SIDE_STAND = ((-5, -5, 0, 0), (5, 6, 0, 0))
POSES = {
    1: dict(facing="right", spin=0.1, legs=SIDE_STAND),
    # walking cycle 2 3 2 1: 2 passes the legs, 3 is the full stride
    2: dict(facing="right", spin=0.1, legs=((-4, -8, 2.5, 0.32), (4, 6, 0, 0)), bob=-1),
    3: dict(facing="right", spin=0.1, legs=((-4, -11, 1.5, 0.28), (4, 11, 0, -0.12)), bob=1),
    4: dict(facing="three", spin=0.1, legs=((-7, -7, 0, 0), (6, 7, 0, 0))),
    # propeller running: toes hang, blades alternate wide and edge-on
    5: dict(facing="right", spin=0.02, whirl=1.0, legs=((-4, -6, 2.5, 0.42), (5, 4, 0.5, 0.30)), bob=-1),
    6: dict(facing="right", spin=0.21, whirl=0.7, legs=((-4, -6, 2.5, 0.42), (5, 4, 0.5, 0.30)), bob=-1),
    7: dict(facing="front", spin=0.08),
    # memory-game dance, facing the viewer: A propeller hop, B sway right, C sway left
    316: dict(facing="front", spin=0.0, whirl=0.6, bob=2, legs=((-9, -10, 0, 0), (7, 8, 0, 0))),
    317: dict(facing="front", spin=0.2, whirl=1.0, bob=-3, eyes="happy", legs=((-8, -8, 0, 0), (7, 7, 0, 0))),
    318: dict(facing="front", spin=0.08, tilt=0.12, legs=((-9, -12, 2, -0.25), (7, 7, 0, 0))),
    319: dict(facing="front", spin=0.12, tilt=0.26, eyes="wide", legs=((-9, -17, 6, -0.5), (7, 8, 0, 0))),
    320: dict(facing="front", spin=0.08, tilt=-0.12, legs=((-9, -9, 0, 0), (7, 10, 2, 0.25))),
    321: dict(facing="front", spin=0.12, tilt=-0.26, eyes="wide", legs=((-9, -9, 0, 0), (7, 15, 6, 0.5))),
}


def draw_pose(ctx, n, x=FEET[0], y=FEET[1], **extra):
    kw = dict(POSES[n])
    kw.update(extra)
    draw_robot(ctx, x, y, 1.0, **kw)


@drawing(range(1, 8), range(316, 322))
def robot_frame(ctx, w, h, n):
    draw_pose(ctx, n)


# ---------------------------------------------------------------- raster helpers

def render(w, h, fn):
    """Draws fn(ctx) on a fresh w x h surface; returns premultiplied RGBA floats."""
    surface, c = new_surface(w, h)
    fn(c)
    surface.flush()
    stride = surface.get_stride()
    buf = np.ndarray((h, stride // 4, 4), np.uint8, surface.get_data())[:, :w]
    return buf[..., [2, 1, 0, 3]].astype(float) / 255.0


def paint_rgba(ctx, arr):
    """Paints a premultiplied RGBA float array (h, w, 4) onto ctx at (0, 0)."""
    h, w = arr.shape[:2]
    a = np.clip(arr, 0, 1)
    a[..., :3] = np.minimum(a[..., :3], a[..., 3:4])
    data = np.ascontiguousarray((a[..., [2, 1, 0, 3]] * 255 + 0.5).astype(np.uint8))
    surface = cairo.ImageSurface.create_for_data(memoryview(data).cast("B"), cairo.FORMAT_ARGB32, w, h, w * 4)
    ctx.save()
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    ctx.restore()
    surface.finish()


def sparkle(ctx, x, y, r, col="#ffffff", core="#ffffff", outline=None):
    """A four-pointed star (solid, survives the mask)."""
    k = r * 0.28
    ctx.move_to(x, y - r)
    ctx.curve_to(x + k * 0.3, y - k, x + k, y - k * 0.3, x + r, y)
    ctx.curve_to(x + k, y + k * 0.3, x + k * 0.3, y + k, x, y + r)
    ctx.curve_to(x - k * 0.3, y + k, x - k, y + k * 0.3, x - r, y)
    ctx.curve_to(x - k, y - k * 0.3, x - k * 0.3, y - k, x, y - r)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(col))
    if outline:
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(outline))
        ctx.set_line_width(1)
        ctx.stroke()
    else:
        ctx.fill()
    ctx.arc(x, y, max(0.8, r * 0.18), 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(core))
    ctx.fill()


# ---------------------------------------------------------------- (de)materialising 22-30

def _energy_tint(arr, t):
    """Recolours toward the time-energy ramp: dark -> teal, light -> ice white."""
    a = arr[..., 3:4]
    col = np.where(a > 0, arr[..., :3] / np.maximum(a, 1e-6), 0)
    lum = (col * [0.3, 0.55, 0.15]).sum(-1, keepdims=True)
    dark = np.array(rgb("#127b8c")[:3])
    mid = np.array(rgb("#52f2ff")[:3])
    light = np.array(rgb("#e8feff")[:3])
    ramp = np.where(lum < 0.5, dark + (mid - dark) * (lum / 0.5), mid + (light - mid) * ((lum - 0.5) / 0.5))
    col = col * (1 - t) + ramp * t
    return np.concatenate([col * a, a], -1)


@drawing(range(22, 31))
def robot_materialising(ctx, w, h, n):
    k = n - 22                     # 0 nearly solid .. 8 almost gone
    t = (k + 1) / 9.0
    base = render(w, h, lambda c: draw_pose(c, 7))
    art = _energy_tint(base, min(1.0, 0.25 + t))
    # scan bands: rows thin out from 5 of every 6 to 1, bands slide sideways
    out = np.zeros_like(art)
    keep = max(1, round(6 - t * 4.8))
    for y in range(h):
        if (y % 6) >= keep:
            continue
        dx = int(round(math.sin(y * 0.45 + k * 0.9) * t * t * 7))
        row = np.roll(art[y], dx, axis=0)
        out[y] = row
    # the upper body goes first: above a falling line only every other band stays
    cut = int(8 + (t - 0.2) * 105) if t > 0.2 else 0
    for y in range(0, min(h, cut)):
        if (y // 6) % 2:
            out[y] = 0
    paint_rgba(ctx, out)
    fx, fy = FEET
    # floor ring of light at the feet
    ctx.save()
    ctx.translate(fx, fy - 3)
    ctx.scale(1, 0.22)
    ctx.arc(0, 0, 16 + 8 * t, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb("#52f2ff"))
    ctx.set_line_width(2)
    ctx.stroke()
    # rising column edges
    top = fy - 4 - 80 * (t - 0.1)
    for sx in (fx - 22 - 2 * t, fx + 22 + 2 * t):
        if t < 0.2:
            break
        ctx.move_to(sx, fy - 4)
        ctx.line_to(sx, top)
        ctx.set_source_rgba(*rgb("#8ff6ff"))
        ctx.set_line_width(1.4)
        ctx.stroke()
    # motes drifting up
    for i, (ox, oy, r) in enumerate(((-14, -30, 3), (12, -46, 2.5), (-4, -62, 3.5), (17, -20, 2),
                                     (-19, -52, 2), (6, -74, 2.5))):
        if i > 1 + k:
            continue
        yy = fy + oy - 6 * t - i
        if yy < 4:
            continue
        sparkle(ctx, fx + ox, yy, r + 1.5 * t, col="#c8fbff")


# ---------------------------------------------------------------- parts (wreck and debris)

def _part_head(ctx, lw=2.2, eye="#52f2ff", cracked=False, dead=False):
    """The head in head units: centre (0, 0), 32x21."""
    _shell(ctx, -16, -10.5, 32, 21, 9, lw)
    rounded_rect(ctx, -3, -5.5, 17, 10, 4)
    _fill_stroke(ctx, VISOR, lw * 0.6)
    if dead:
        ctx.move_to(4, -0.5)
        ctx.line_to(11, -0.5)
        ctx.set_source_rgba(*rgb(eye))
        ctx.set_line_width(1.6)
        ctx.stroke()
    else:
        ctx.arc(8, -0.5, 2.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(eye))
        ctx.fill()
    if cracked:
        ctx.move_to(-1, -5)
        ctx.line_to(3, -1)
        ctx.line_to(1, 2)
        ctx.line_to(5, 5)
        ctx.set_source_rgba(*rgb("#9fb0c2"))
        ctx.set_line_width(1)
        ctx.stroke()
    ctx.arc(-14, 0.5, 3, 0, 2 * math.pi)
    _fill_stroke(ctx, ACCENT, lw * 0.7)


def _part_body(ctx, lw=2.2, light=ACCENT, dents=False):
    """The body in body units: centre (0, 0), 32x27."""
    _shell(ctx, -16, -13.5, 32, 27, 8, lw)
    ctx.arc(7, -0.5, 4, 0, 2 * math.pi)
    _fill_stroke(ctx, light, lw * 0.7)
    rounded_rect(ctx, -12, 8.5, 24, 3, 1.5)
    ctx.set_source_rgba(*rgb(OUTLINE, 0.55))
    ctx.fill()
    if dents:
        for (x, y, r) in ((-8, -6, 3.2), (-3, 4, 2.2)):
            ctx.arc(x, y, r, 0, 2 * math.pi)
            ctx.set_source_rgba(*rgb("#8a98a8"))
            ctx.fill()
            ctx.arc(x + 0.6, y + 0.6, r * 0.55, 0, 2 * math.pi)
            ctx.set_source_rgba(*rgb("#3b4a5c"))
            ctx.fill()


def _part_blade(ctx, lw=1.6, length=26, broken=0.0, col=BLADE):
    """One propeller blade from the hub (0,0) toward +x, seen from above-side."""
    ctx.save()
    ctx.scale(1, 0.30)
    ctx.arc(length / 2, 0, length / 2, 0, 2 * math.pi)
    ctx.restore()
    if broken:
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.move_to(length * (1 - broken), -6)
        ctx.line_to(length * (1 - broken) + 3, -1)
        ctx.line_to(length * (1 - broken) - 1, 1)
        ctx.line_to(length * (1 - broken) + 2, 6)
        ctx.line_to(length + 5, 6)
        ctx.line_to(length + 5, -6)
        ctx.close_path()
        ctx.restore()
    _fill_stroke(ctx, col, lw)


def _jagged_blade(ctx, x0, x1, y, half, lw, col):
    """A blade broken off at x1: tapered outline with a jagged end."""
    ctx.move_to(x0, y)
    ctx.curve_to(x0 + 4, y - half, x1 - 6, y - half, x1, y - half * 0.6)
    ctx.line_to(x1 - 3, y - 1)
    ctx.line_to(x1 + 1, y + 0.5)
    ctx.line_to(x1 - 2, y + half * 0.7)
    ctx.curve_to(x1 - 8, y + half, x0 + 4, y + half, x0, y)
    ctx.close_path()
    _fill_stroke(ctx, col, lw)


# ---------------------------------------------------------------- 157 aphasia wreck

@drawing(157)
def aphasia_wreck(ctx, w, h, n):
    fx, fy = FEET
    lw = 2.2
    # a leg lying flat, foot off to the left
    ctx.save()
    ctx.translate(fx - 19, fy - 4)
    ctx.rotate(-0.15)
    rounded_rect(ctx, -9, -3, 13, 6, 2)
    _fill_stroke(ctx, LEG_BACK, lw)
    ctx.restore()
    ctx.save()
    ctx.translate(fx - 27, fy - 4)
    ctx.rotate(0.5)
    rounded_rect(ctx, -6, -3, 13, 6, 3)
    _fill_stroke(ctx, FOOT_BACK, lw)
    ctx.restore()
    # the other leg still under the body, bent
    _leg(ctx, (fx + 4, fy - 15), (fx + 9, fy - 4), -0.1, lw, SHELL_SHADE, FOOT)
    # slumped body, leaning back
    ctx.save()
    ctx.translate(fx - 2, fy - 22)
    ctx.rotate(-0.42)
    _part_body(ctx, lw, light="#3b4a5c", dents=True)
    ctx.restore()
    # bent mast sticking out of the neck, one broken blade still on it
    ctx.move_to(fx - 7, fy - 37)
    ctx.line_to(fx - 12, fy - 44)
    ctx.line_to(fx - 20, fy - 47)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.move_to(fx - 7, fy - 37)
    ctx.line_to(fx - 12, fy - 44)
    ctx.line_to(fx - 20, fy - 47)
    ctx.set_source_rgba(*rgb(JOINT))
    ctx.set_line_width(2.4)
    ctx.stroke()
    _jagged_blade(ctx, fx - 20, fx - 38, fy - 49, 3.2, 1.6, BLADE_DARK)
    ctx.arc(fx - 20, fy - 47, 2.6, 0, 2 * math.pi)
    _fill_stroke(ctx, "#ffd27a", 1.6)
    # the head fell off and lies on its side to the right, eye flat and dim red
    ctx.save()
    ctx.translate(fx + 27, fy - 12)
    ctx.rotate(0.32)
    _part_head(ctx, lw, eye="#ff4a3a", cracked=True, dead=True)
    ctx.restore()
    # loose wires from the neck
    for (dx, dy, col) in ((0, 0, "#ff4a3a"), (3, 4, "#f2c12e")):
        ctx.move_to(fx - 5 + dx, fy - 36)
        ctx.curve_to(fx + 2 + dx, fy - 46 + dy, fx + 10, fy - 34 + dy, fx + 12, fy - 22 + dy)
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(2.6)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(col))
        ctx.set_line_width(1.2)
        ctx.stroke()
    # a spark at the wire ends
    sparkle(ctx, fx + 4, fy - 42, 5, col="#ffe08a", core="#ffffff", outline=None)


# ---------------------------------------------------------------- 33-37 debris

@drawing(33)
def debris_blade(ctx, w, h, n):
    # a propeller blade with half the hub, torn off its mast
    cy = h / 2 + 1
    _jagged_blade(ctx, 8, w - 3, cy, 5.2, 1.6, BLADE)
    ctx.move_to(10, cy - 2)
    ctx.curve_to(16, cy - 4, 26, cy - 4, 32, cy - 2.5)
    ctx.set_source_rgba(*rgb("#ffd27a"))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.arc(8, cy, 5, math.pi * 0.5, math.pi * 1.5)
    ctx.close_path()
    _fill_stroke(ctx, "#ffd27a", 1.6)
    ctx.rectangle(6.5, cy - 8, 3, 5)
    _fill_stroke(ctx, JOINT, 1.2)


@drawing(34)
def debris_head(ctx, w, h, n):
    ctx.translate(w / 2, h / 2)
    ctx.scale(0.8, 0.8)
    _part_head(ctx, 2.2, eye="#2fb5c8", cracked=True)


@drawing(35)
def debris_body(ctx, w, h, n):
    ctx.translate(w / 2, h / 2 + 1)
    ctx.scale(1.0, 0.95)
    # neck stub
    rounded_rect(ctx, -4, -17, 8, 6, 1.5)
    _fill_stroke(ctx, JOINT, 1.8)
    _part_body(ctx, 2.0, light="#3b4a5c", dents=True)


@drawing(36)
def debris_leg(ctx, w, h, n):
    _leg(ctx, (w / 2 - 1, 4), (w / 2 - 1, h - 10), 0.0, 1.8, SHELL_SHADE, FOOT, foot=(-7, -2, 15, 6))
    # torn top of the leg
    ctx.arc(w / 2 - 1, 4, 2.5, 0, 2 * math.pi)
    _fill_stroke(ctx, "#3b4a5c", 1.2)


@drawing(37)
def debris_base(ctx, w, h, n):
    # the hip plate with the belt and two leg sockets
    rounded_rect(ctx, 3, 3, w - 6, 10, 4)
    g = cairo.LinearGradient(0, 3, 0, 13)
    g.add_color_stop_rgba(0, *rgb(SHELL))
    g.add_color_stop_rgba(1, *rgb(SHELL_SHADE))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.8)
    ctx.stroke()
    rounded_rect(ctx, 7, 7, w - 14, 3, 1.5)
    ctx.set_source_rgba(*rgb(OUTLINE, 0.6))
    ctx.fill()
    for sx in (12, w - 12):
        rounded_rect(ctx, sx - 3.5, 12, 7, 5.5, 1.5)
        _fill_stroke(ctx, JOINT, 1.6)


# ---------------------------------------------------------------- 173-177 hyper-time flash

def _silhouette(w, h):
    arr = render(w, h, lambda c: draw_pose(c, 1))
    return arr[..., 3] >= 0.5


def _dilate(m, r):
    h, w = m.shape
    p = np.pad(m, r)
    out = m.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r:
                out |= p[r + dy:r + dy + h, r + dx:r + dx + w]
    return out


def _scaled_mask(m, s, cx, cy):
    h, w = m.shape
    yy, xx = np.mgrid[0:h, 0:w]
    sx = np.clip(((xx - cx) / s + cx).round().astype(int), 0, w - 1)
    sy = np.clip(((yy - cy) / s + cy).round().astype(int), 0, h - 1)
    inside = (np.abs((xx - cx) / s + cx - sx) < 1) & (((yy - cy) / s + cy) < h) & (((xx - cx) / s + cx) >= 0)
    return m[sy, sx] & inside


@drawing(range(173, 178))
def hyper_flash(ctx, w, h, n):
    k = n - 173                        # 0 bright burst .. 4 last ring
    cx, cy = 69, 50
    sil = _silhouette(w, h)
    arr = np.zeros((h, w, 4))

    def put(mask, hexcol):
        c = rgb(hexcol)
        arr[mask] = [c[0], c[1], c[2], 1.0]

    s = 1.0 + 0.06 * k
    m = _scaled_mask(sil, s, cx, cy)
    outer = _dilate(m, 3 if k < 3 else 2)
    if k == 0:
        put(_dilate(m, 4), "#7a5cff")
        put(outer, "#a99bff")
        put(m, "#ffffff")
    elif k == 1:
        put(_dilate(m, 4), "#7a5cff")
        put(outer, "#e4dcff")
        put(m & ~_dilate(~m, 3), "#ffffff")    # core, edge already light
        put(m & _dilate(~m, 3), "#c9bdff")
    else:
        ring = outer & ~_scaled_mask(_dilate(sil, 0), s, cx, cy)
        inner = m & _dilate(~m, 1)
        put(ring, "#7a5cff" if k == 4 else "#a99bff")
        put(inner, "#e4dcff" if k < 4 else "#a99bff")
    # rays out of the body centre
    rays = 8
    for i in range(rays):
        a = 2 * math.pi * i / rays + 0.3
        r0 = 22 + 9 * k
        r1 = r0 + (18 - 3 * k)
        ctx.move_to(cx + math.cos(a) * r0, cy + math.sin(a) * r0 * 0.8)
        ctx.line_to(cx + math.cos(a) * r1, cy + math.sin(a) * r1 * 0.8)
        ctx.set_source_rgba(*rgb("#e4dcff" if k < 2 else "#a99bff"))
        ctx.set_line_width(max(1.2, 3 - 0.5 * k))
        ctx.stroke()
    if k < 3:
        for (ox, oy) in ((-30, -30), (32, -22), (-26, 28), (28, 30)):
            sparkle(ctx, cx + ox * (1 + 0.15 * k), cy + oy * (1 + 0.1 * k), 5 - k, col="#e4dcff")
    paint_rgba(ctx, arr * arr[..., 3:4])


# ---------------------------------------------------------------- replay viewer marks

@drawing(285)
def replay_marker(ctx, w, h, n):
    # a bobbing chevron that points down at the followed robot
    cx = w / 2
    ctx.move_to(cx - 16, 3)
    ctx.line_to(cx + 16, 3)
    ctx.line_to(cx + 16, 9)
    ctx.line_to(cx + 6, 9)
    ctx.line_to(cx + 6, 9)
    ctx.line_to(cx + 13, 9)
    ctx.line_to(cx, 26)
    ctx.line_to(cx - 13, 9)
    ctx.line_to(cx - 16, 9)
    ctx.close_path()
    ctx.set_source(cairo.LinearGradient(0, 3, 0, 26))
    g = cairo.LinearGradient(0, 3, 0, 26)
    g.add_color_stop_rgba(0, *rgb("#e8feff"))
    g.add_color_stop_rgba(0.5, *rgb("#52f2ff"))
    g.add_color_stop_rgba(1, *rgb("#2fb5c8"))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.move_to(cx - 12, 6)
    ctx.line_to(cx + 12, 6)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(1)
    ctx.stroke()


@drawing(383)
def instance_icon(ctx, w, h, n):
    # a small robot head above a plate for the instance number (written at y 29)
    c = w / 2
    rounded_rect(ctx, c - 1, 1, 2, 5, 0.5)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.fill()
    ctx.save()
    ctx.translate(c, 2)
    ctx.scale(1, 0.25)
    ctx.arc(0, 0, 8, 0, 2 * math.pi)
    ctx.restore()
    _fill_stroke(ctx, BLADE, 1)
    _shell(ctx, c - 9, 5, 18, 13, 5, 1.4)
    rounded_rect(ctx, c - 6, 8, 12, 6, 2.5)
    _fill_stroke(ctx, VISOR, 0.8)
    for ex in (-3, 3):
        ctx.arc(c + ex, 11, 1.3, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(EYE))
        ctx.fill()
    rounded_rect(ctx, 1, 20, w - 2, h - 21, 4)
    g = cairo.LinearGradient(0, 20, 0, h)
    g.add_color_stop_rgba(0, *rgb("#3b4a5c"))
    g.add_color_stop_rgba(1, *rgb("#1a2330"))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#52f2ff"))
    ctx.set_line_width(1.2)
    ctx.stroke()


# ---------------------------------------------------------------- 162 no arrival left

@drawing(162)
def no_arrival_sign(ctx, w, h, n):
    # a warning plate: the robot's head crossed out in red
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 6)
    ctx.set_source_rgba(*rgb("#2a1414"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#ff4a3a"))
    ctx.set_line_width(2.4)
    ctx.stroke()
    cx, cy = w / 2, h / 2 + 1
    _shell(ctx, cx - 11, cy - 8, 22, 16, 6, 1.6)
    rounded_rect(ctx, cx - 7, cy - 4, 14, 7, 3)
    _fill_stroke(ctx, VISOR, 1)
    for ex in (-3.5, 3.5):
        ctx.arc(cx + ex, cy - 0.5, 1.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(EYE))
        ctx.fill()
    ctx.move_to(cx, cy - 8)
    ctx.line_to(cx, cy - 13)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.arc(cx, cy, 15, 0, 2 * math.pi)
    ctx.move_to(cx - 10.6, cy + 10.6)
    ctx.line_to(cx + 10.6, cy - 10.6)
    ctx.set_source_rgba(*rgb("#1d2733"))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb("#ff4a3a"))
    ctx.set_line_width(3)
    ctx.stroke()
