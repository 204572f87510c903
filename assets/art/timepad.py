"""The timepad (194x124): the plinth on which the robot travels back in time.

Registration shared by every frame: the pad surface is x 82..112, y 108..113
(the robot stands on y 108, centred on x 97); the posts, solid for the robot,
fill x 54..74 and 121..141 from y 93 down; the game writes the travel target
in font 0 at (73, 82), right over the robot, so that area stays open.
The timepad is drawn in front of the robot: everything above the pad between
the posts is thin line work (rings, arcs), never a fill that would hide it.

  11 idle   12-20 powering (9 steps)   38-42 departure   92 switching   93 disabled
"""

import math

import cairo

from paint import drawing, linear, rgb, rounded_rect, polygon
from .robot import sparkle

INK = "#1a2330"
CX = 97            # pad centre
PAD_Y = 108
POSTS = ((54, 74), (121, 141))
POST_TOP = 93


def _fill_stroke(ctx, fill, width=1.6, outline=INK):
    ctx.set_source(fill) if isinstance(fill, cairo.Pattern) else ctx.set_source_rgba(*rgb(fill))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(outline))
    ctx.set_line_width(width)
    ctx.stroke()


def _plinth(ctx, h, disabled=False):
    # low base between the posts, sloped skirts outside them
    ctx.move_to(40, h - 1)
    ctx.line_to(50, 108)
    ctx.line_to(144, 108)
    ctx.line_to(154, h - 1)
    ctx.close_path()
    _fill_stroke(ctx, linear(0, 108, 0, h, (0, "#7f93a8"), (0.4, "#5d7086"), (1, "#2c3848")), 2)
    # top lip (lit)
    ctx.move_to(51, 109.5)
    ctx.line_to(143, 109.5)
    ctx.set_source_rgba(*rgb("#c9d6e3"))
    ctx.set_line_width(1)
    ctx.stroke()
    # vents in the skirts
    for x in (60, 66, 128, 134):
        rounded_rect(ctx, x - 1.5, 116, 3, 6, 1)
        ctx.set_source_rgba(*rgb("#1a2330"))
        ctx.fill()
    if disabled:
        # hazard stripes across the front
        ctx.save()
        ctx.rectangle(76, 115, 42, 7)
        ctx.clip()
        ctx.set_source_rgba(*rgb("#f2c12e"))
        ctx.paint()
        for i in range(-2, 10):
            x = 76 + i * 7
            ctx.move_to(x, 122)
            ctx.line_to(x + 3.5, 122)
            ctx.line_to(x + 10.5, 115)
            ctx.line_to(x + 7, 115)
            ctx.close_path()
            ctx.set_source_rgba(*rgb("#1d2733"))
            ctx.fill()
        ctx.restore()
        ctx.rectangle(76, 115, 42, 7)
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(1)
        ctx.stroke()
    else:
        # power conduit along the front, brightens with the pad
        rounded_rect(ctx, 78, 116, 38, 5, 2)
        _fill_stroke(ctx, "#1f5a80", 1.2)


def _post(ctx, x0, x1, lamp, lamp_core, inner_right, h):
    w = x1 - x0
    rounded_rect(ctx, x0, POST_TOP, w, h - POST_TOP + 3, 3)
    lit = x0 if inner_right else x1
    _fill_stroke(ctx, linear(x0, 0, x1, 0, (0, "#c9d6e3" if inner_right else "#9aabbd"),
                             (1, "#5d7086" if inner_right else "#7f93a8")), 2)
    # cap plate
    ctx.rectangle(x0 + 1.5, POST_TOP + 1.5, w - 3, 3)
    ctx.set_source_rgba(*rgb("#e8f0f7"))
    ctx.fill()
    # panel seam
    ctx.move_to(x0 + 3, POST_TOP + 17.5)
    ctx.line_to(x1 - 3, POST_TOP + 17.5)
    ctx.set_source_rgba(*rgb("#3b4a5c"))
    ctx.set_line_width(1)
    ctx.stroke()
    # emitter lens on the inner face
    ex = x1 - 5 if inner_right else x0 + 5
    rounded_rect(ctx, ex - 4, POST_TOP + 6, 8, 9, 3)
    _fill_stroke(ctx, "#17212c", 1.2)
    ctx.arc(ex, POST_TOP + 10.5, 2.8, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(lamp))
    ctx.fill()
    ctx.arc(ex - 0.6, POST_TOP + 9.8, 1.1, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(lamp_core))
    ctx.fill()
    # small status light lower down
    ctx.arc(x0 + w / 2, POST_TOP + 24, 1.6, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(lamp))
    ctx.fill()


def _horn(ctx, sgn, strip, orb):
    """A tall curved emitter horn outside a post (sgn -1 left, +1 right),
    arching toward the middle; light strip on its inner edge."""
    def X(x):
        return x if sgn < 0 else 194 - x
    ctx.move_to(X(38), 124)
    ctx.curve_to(X(38), 80, X(40), 52, X(60), 30)
    ctx.line_to(X(64), 34)
    ctx.curve_to(X(50), 56, X(50), 84, X(54), 124)
    ctx.close_path()
    ctx.set_source(linear(X(38), 0, X(56), 0, (0, "#9aabbd"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
    # light strip along the inner edge
    ctx.move_to(X(51), 112)
    ctx.curve_to(X(47.5), 84, X(47.5), 60, X(60), 36)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3.4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(strip))
    ctx.set_line_width(1.6)
    ctx.stroke()
    # lit edge on the outer side (light from the top-left)
    ctx.move_to(X(39.5), 118)
    ctx.curve_to(X(39.5), 80, X(41.5), 54, X(60), 32.5)
    ctx.set_source_rgba(*rgb("#c9d6e3" if sgn < 0 else "#7f93a8"))
    ctx.set_line_width(1)
    ctx.stroke()
    # orb at the tip
    ctx.arc(X(62), 31, 4, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(orb))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.6)
    ctx.stroke()


def _pad(ctx, top, mid, rim):
    # the pad plate (the robot stands on its top edge at y 108)
    rounded_rect(ctx, 80, PAD_Y, 34, 6, 2.5)
    _fill_stroke(ctx, linear(0, PAD_Y, 0, PAD_Y + 6, (0, top), (1, mid)), 1.6)
    ctx.move_to(83, PAD_Y + 1.5)
    ctx.line_to(111, PAD_Y + 1.5)
    ctx.set_source_rgba(*rgb(rim))
    ctx.set_line_width(1.2)
    ctx.stroke()


def _ring(ctx, y, rx, ry, front, back, width=1.6):
    """A hoop of light around the robot: the far half thin, the near half bold."""
    ctx.save()
    ctx.translate(CX, y)
    ctx.scale(1, ry / rx)
    ctx.arc(0, 0, rx, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb(back))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.save()
    ctx.translate(CX, y)
    ctx.scale(1, ry / rx)
    ctx.arc(0, 0, rx, 0, math.pi)
    ctx.restore()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(width + 1.6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(front))
    ctx.set_line_width(width)
    ctx.stroke()


def _bolt(ctx, x0, y0, x1, y1, seed, col, jag=4):
    pts = [(x0, y0)]
    steps = 6
    for i in range(1, steps):
        t = i / steps
        off = math.sin(seed * 12.9898 + i * 78.233) * jag
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + off))
    pts.append((x1, y1))
    for wdt, c in ((3.2, INK), (1.4, col)):
        polygon(ctx, pts, close=False)
        ctx.set_source_rgba(*rgb(c))
        ctx.set_line_width(wdt)
        ctx.stroke()


def _base(ctx, h, lamp, core, pad=("#7fd8ff", "#2f8fb0", "#c8fbff"), disabled=False, horns=None):
    strip, orb = horns or (lamp, core)
    _horn(ctx, -1, strip, orb)
    _horn(ctx, 1, strip, orb)
    _plinth(ctx, h, disabled)
    _post(ctx, *POSTS[0], lamp, core, True, h)
    _post(ctx, *POSTS[1], lamp, core, False, h)
    _pad(ctx, *pad)


@drawing(11)
def timepad_idle(ctx, w, h, n):
    _base(ctx, h, "#2fb5c8", "#c8fbff", horns=("#127b8c", "#2fb5c8"))
    # a faint resting hoop just above the pad shows it is live
    _ring(ctx, 104, 22, 4, "#2fb5c8", "#127b8c", 1.2)


@drawing(range(12, 21))
def timepad_powering(ctx, w, h, n):
    k = n - 12                 # 0..8
    t = (k + 1) / 9
    lamp = "#52f2ff" if k >= 2 else "#2fb5c8"
    _base(ctx, h, lamp, "#ffffff", horns=("#52f2ff" if k >= 3 else "#2fb5c8", "#e8feff" if k >= 5 else "#52f2ff"),
          pad=("#e8feff" if k >= 4 else "#aef4ff", "#52f2ff" if k >= 4 else "#2f8fb0", "#ffffff"))
    # conduit lights up from the middle outward
    span = 4 + 15 * t
    rounded_rect(ctx, CX - span, 117, 2 * span, 3, 1.5)
    ctx.set_source_rgba(*rgb("#52f2ff"))
    ctx.fill()
    # a hoop rests on the pad; more hoops climb above the readout (y 80..106
    # stays clear for the target digits the game writes there)
    _ring(ctx, 104, 24, 4.5, "#e8feff" if k % 2 else "#52f2ff", "#2fb5c8", 1.4 + 0.6 * t)
    count = k // 2
    for i in range(count):
        phase = (i / max(1, count) + k * 0.11) % 1.0
        y = 74 - phase * 40
        rx = 22 - 4 * phase
        front = "#e8feff" if (i + k) % 3 == 0 else "#52f2ff"
        _ring(ctx, y, rx, 4, front, "#2fb5c8", 1.4 + 0.6 * t)
    # arcs between the emitters once the power is high
    if k >= 4:
        _bolt(ctx, 70, 103.5, 125, 103.5, k, "#c8fbff", jag=2 + (k % 2))
    if k >= 6:
        _ring(ctx, 24 - (k - 6) * 3, 12, 3, "#ffffff", "#52f2ff", 1.6)
    # sparks off the emitters
    for j, (x, y) in enumerate(((68, 88), (126, 86), (72, 68), (122, 58))):
        if j < k // 2:
            sparkle(ctx, x, y - (k % 2) * 2, 3 + (j + k) % 2, col="#c8fbff")


@drawing(range(38, 43))
def timepad_departure(ctx, w, h, n):
    k = n - 38                 # 0..4
    _base(ctx, h, "#ffffff" if k < 3 else "#52f2ff", "#ffffff",
          pad=("#ffffff", "#8ff6ff", "#ffffff") if k < 4 else ("#aef4ff", "#2f8fb0", "#ffffff"))
    top = [70, 8, 0, 0, 30][k]
    width = [26, 22, 16, 9, 4][k]
    # the beam: vertical light strands between the posts, thinning out
    strands = [7, 7, 5, 3, 1][k]
    for i in range(strands):
        x = CX + (i - (strands - 1) / 2) * (2 * width / max(1, strands - 1) if strands > 1 else 0)
        ctx.move_to(x, 106)
        ctx.line_to(x, top)
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(3.4 if i % 2 == 0 else 2.6)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb("#ffffff" if i % 2 == 0 else "#52f2ff"))
        ctx.set_line_width(1.6 if i % 2 == 0 else 1)
        ctx.stroke()
    # a collapsing hoop at the top of the beam and one at the pad
    if k < 4:
        _ring(ctx, max(top + 6, 12), width + 4, 4, "#ffffff", "#52f2ff", 1.8)
    _ring(ctx, 104, 26 - 3 * k, 4.5, "#e8feff", "#2fb5c8", 2 - 0.3 * k)
    for j, (x, y) in enumerate(((80, 60), (116, 44), (88, 26), (110, 76), (100, 14))):
        if j <= k:
            sparkle(ctx, x, y - 4 * k, 4 - k * 0.4, col="#e8feff")


@drawing(92)
def timepad_switching(ctx, w, h, n):
    # half powered: one lamp amber, the other dead, a stuttering arc
    _horn(ctx, -1, "#ffb02e", "#ffe08a")
    _horn(ctx, 1, "#3b4a5c", "#5d7086")
    _plinth(ctx, h)
    _post(ctx, *POSTS[0], "#ffb02e", "#ffe08a", True, h)
    _post(ctx, *POSTS[1], "#3b4a5c", "#5d7086", False, h)
    _pad(ctx, "#ffe08a", "#c47a10", "#fff2c4")
    _bolt(ctx, 70, 103.5, 100, 101, 5, "#ffe08a", jag=4)
    sparkle(ctx, 103, 100, 4, col="#ffe08a")
    sparkle(ctx, 122, 90, 3, col="#ffb02e")


@drawing(93)
def timepad_disabled(ctx, w, h, n):
    _base(ctx, h, "#b0231a", "#ff4a3a", pad=("#5d7086", "#2c3848", "#7f93a8"), disabled=True,
          horns=("#3b1410", "#b0231a"))
    # a cross-bar locked over the pad
    rounded_rect(ctx, 84, PAD_Y + 1.5, 26, 3, 1.5)
    ctx.set_source_rgba(*rgb("#b0231a"))
    ctx.fill()
