"""Result-board and pause-screen pictures.

The time board stacks three pictures of one size on one centre and turns
each at its own speed: the clock face (133), the slow hand (66) and the fast
hand (65); so the hands are drawn from the centre on an otherwise empty
picture.  The paradox picture (132) turns with the face.  The record badge
(64) rocks a little.  The key pictures of the pause screen are keycaps with
their legend; the game writes the meaning beside them.
"""

import math

from paint import drawing, linear, polygon, radial, rgb, rounded_rect, fill, stroke_with

INK = "#1d2733"
DEEP = "#0d1520"


# ---------------------------------------------------------------- time board

@drawing(133)
def clock_face(ctx, w, h, n):
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, 57, 0, 2 * math.pi)
    ctx.set_source(linear(0, 0, w, h, (0, "#c9d6e3"), (0.5, "#7f93a8"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    ctx.arc(cx, cy, 47, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 10, cy - 12, 4, 52, (0, "#173e5c"), (1, "#05080f")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2.5)
    ctx.arc(cx, cy, 43, 0, 2 * math.pi)
    stroke_with(ctx, "#127b8c", 1.5)
    for i in range(60):
        a = i * math.pi / 30
        r0 = 34 if i % 5 == 0 else 39
        ctx.move_to(cx + r0 * math.sin(a), cy - r0 * math.cos(a))
        ctx.line_to(cx + 42 * math.sin(a), cy - 42 * math.cos(a))
        if i % 15 == 0:
            stroke_with(ctx, "#ffffff", 3.5)
        elif i % 5 == 0:
            stroke_with(ctx, "#52f2ff", 2.5)
        else:
            stroke_with(ctx, "#2fb5c8", 1)
    # rivets on the bezel and its top-left shine
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        ctx.arc(cx + 52 * math.cos(a), cy + 52 * math.sin(a), 2, 0, 2 * math.pi)
        fill(ctx, "#3b4a5c")
    ctx.arc(cx, cy, 53, math.pi * 1.05, math.pi * 1.45)
    stroke_with(ctx, "#f7fbff", 2.5)


def _hand(ctx, w, h, length, tail, width, cols):
    cx, cy = w / 2, h / 2
    polygon(ctx, [(cx, cy - length), (cx + width, cy - length + 10), (cx + width * 0.6, cy + tail),
                  (cx - width * 0.6, cy + tail), (cx - width, cy - length + 10)])
    ctx.set_source(linear(cx - width, 0, cx + width, 0, (0, cols[0]), (0.5, cols[1]), (1, cols[2])))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, DEEP, 2)
    ctx.arc(cx, cy, width + 2, 0, 2 * math.pi)
    ctx.set_source(linear(cx - 6, cy - 6, cx + 6, cy + 6, (0, cols[0]), (1, cols[2])))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2)


@drawing(66)
def clock_hand(ctx, w, h, n):
    _hand(ctx, w, h, 33, 8, 5, ("#f7fbff", "#c9d6e3", "#7f93a8"))


@drawing(65)
def fast_hand(ctx, w, h, n):
    # a thin time-energy needle; the board spins it fast
    _hand(ctx, w, h, 44, 12, 3, ("#c8fbff", "#52f2ff", "#127b8c"))
    ctx.arc(w / 2, h / 2, 2, 0, 2 * math.pi)
    fill(ctx, "#ffffff")


# ---------------------------------------------------------------- paradox board

@drawing(132)
def paradox_picture(ctx, w, h, n):
    # an hourglass caught in a loop of two arrows chasing each other
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, 52, 0, 2 * math.pi)
    ctx.set_source(radial(cx - 8, cy - 10, 4, 55, (0, "#44309a"), (1, "#1a1040")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    for k in range(2):
        a0 = k * math.pi + 0.35
        a1 = a0 + math.pi - 0.75
        ctx.new_path()
        ctx.arc(cx, cy, 41, a0, a1)
        ctx.arc_negative(cx, cy, 33, a1, a0)
        ctx.close_path()
        ctx.set_source(linear(0, 0, w, h, (0, "#e4dcff"), (0.5, "#a99bff"), (1, "#7a5cff")))
        ctx.fill_preserve()
        stroke_with(ctx, DEEP, 2)
        # arrow head at the leading end
        ex, ey = math.cos(a1), math.sin(a1)
        tx, ty = -math.sin(a1), math.cos(a1)
        polygon(ctx, [(cx + 29 * ex, cy + 29 * ey), (cx + 45 * ex, cy + 45 * ey),
                      (cx + 37 * ex + 14 * tx, cy + 37 * ey + 14 * ty)])
        ctx.set_source_rgba(*rgb("#a99bff"))
        ctx.fill_preserve()
        ctx.set_line_join(1)
        stroke_with(ctx, DEEP, 2)
    # the hourglass
    gx0, gx1, gy0, gy1 = cx - 15, cx + 15, cy - 24, cy + 24
    polygon(ctx, [(gx0, gy0 + 4), (gx1, gy0 + 4), (cx + 3, cy), (gx1, gy1 - 4), (gx0, gy1 - 4), (cx - 3, cy)])
    ctx.set_source(linear(gx0, 0, gx1, 0, (0, "#bfefff"), (1, "#3f9ccc")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2)
    polygon(ctx, [(cx - 8, gy0 + 10), (cx + 8, gy0 + 10), (cx, cy - 1)])
    fill(ctx, "#7a5cff")
    polygon(ctx, [(cx, cy + 6), (cx + 11, gy1 - 5), (cx - 11, gy1 - 5)])
    fill(ctx, "#7a5cff")
    # the sand runs upward: the paradox
    ctx.move_to(cx, cy + 6)
    ctx.line_to(cx, cy - 1)
    stroke_with(ctx, "#e4dcff", 1.5)
    for y in (gy0, gy1 - 5):
        rounded_rect(ctx, gx0 - 4, y, 38, 5, 2)
        ctx.set_source(linear(0, y, 0, y + 5, (0, "#e8c9a0"), (1, "#8e6a44")))
        ctx.fill_preserve()
        stroke_with(ctx, DEEP, 1.5)


# ---------------------------------------------------------------- record badge

def _star(ctx, cx, cy, r0, r1, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points + turn
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


@drawing(64)
def record_badge(ctx, w, h, n):
    cx, cy = w / 2, h / 2
    # ribbon wings on both sides, notched ends
    for s in (-1, 1):
        polygon(ctx, [(cx + s * 14, cy - 10), (cx + s * 47, cy - 10), (cx + s * 40, cy + 2),
                      (cx + s * 47, cy + 14), (cx + s * 14, cy + 14)])
        ctx.set_source(linear(0, cy - 10, 0, cy + 14, (0, "#ffb0a0"), (0.5, "#ff4a3a"), (1, "#b0231a")))
        ctx.fill_preserve()
        ctx.set_line_join(1)
        stroke_with(ctx, INK, 2)
        ctx.move_to(cx + s * 18, cy - 6.5)
        ctx.line_to(cx + s * 40, cy - 6.5)
        stroke_with(ctx, "#ffe08a", 1)
    ctx.arc(cx, cy, 24, 0, 2 * math.pi)
    ctx.set_source(linear(cx - 24, cy - 24, cx + 24, cy + 24, (0, "#fff2c4"), (0.5, "#ffb02e"), (1, "#c47a10")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2.5)
    ctx.arc(cx, cy, 19, 0, 2 * math.pi)
    stroke_with(ctx, "#c47a10", 1.5)
    _star(ctx, cx, cy + 1, 7, 16)
    ctx.set_source(linear(cx - 14, cy - 14, cx + 14, cy + 14, (0, "#ffffff"), (0.6, "#ffe08a"), (1, "#ffb02e")))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, "#5a3a10", 1.5)
    ctx.arc(cx, cy, 21, math.pi * 1.1, math.pi * 1.45)
    stroke_with(ctx, "#ffffff", 2)


# ---------------------------------------------------------------- pause-screen keys

def _keycap(ctx, x, y, w, h, r=8):
    """A key seen from the front: ink outline, dark skirt, lit top face."""
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source(linear(0, y, 0, y + h, (0, "#9aabbd"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 2.5)
    rounded_rect(ctx, x + 4, y + 3, w - 8, h - 11, max(2, r - 3))
    ctx.set_source(linear(x, y, x + w * 0.4, y + h, (0, "#f7fbff"), (0.6, "#dfe8f1"), (1, "#b8c6d4")))
    ctx.fill_preserve()
    stroke_with(ctx, "#7f91a5", 1)


def _legend(ctx, cx, cy, text, size, col=INK):
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    ctx.move_to(cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2)
    ctx.text_path(text)
    fill(ctx, col)


def _arrow(ctx, cx, cy, a, direction):
    pts = {"left": [(cx - a, cy), (cx + a * 0.6, cy - a), (cx + a * 0.6, cy + a)],
           "right": [(cx + a, cy), (cx - a * 0.6, cy - a), (cx - a * 0.6, cy + a)],
           "up": [(cx, cy - a), (cx - a, cy + a * 0.6), (cx + a, cy + a * 0.6)],
           "down": [(cx, cy + a), (cx - a, cy - a * 0.6), (cx + a, cy - a * 0.6)]}[direction]
    polygon(ctx, pts)
    fill(ctx, INK)


@drawing(188)
def keys_movement(ctx, w, h, n):
    s = 48
    spots = ((56, 8, "up"), (4, 64, "left"), (56, 64, "down"), (108, 64, "right"))
    for (x, y, d) in spots:
        _keycap(ctx, x, y, s, s)
        _arrow(ctx, x + s / 2, y + s / 2 - 3, 10, d)


def _single_key(ctx, w, h, text, size):
    _keycap(ctx, 2, 2, w - 4, h - 4)
    _legend(ctx, w / 2, h / 2 - 3, text, size)


@drawing(189)
def key_f1(ctx, w, h, n):
    _single_key(ctx, w, h, "F1", 20)


@drawing(191)
def key_p(ctx, w, h, n):
    _single_key(ctx, w, h, "P", 24)


@drawing(192)
def key_r(ctx, w, h, n):
    _single_key(ctx, w, h, "R", 24)


@drawing(382)
def key_u(ctx, w, h, n):
    _single_key(ctx, w, h, "U", 24)


@drawing(193)
def key_esc(ctx, w, h, n):
    _single_key(ctx, w, h, "ESC", 20)


@drawing(190)
def key_speed(ctx, w, h, n):
    # the F key beside a small speed dial
    _keycap(ctx, 2, 2, 56, h - 4)
    _legend(ctx, 30, h / 2 - 3, "F", 24)
    cx, cy = 84, 38
    ctx.arc(cx, cy, 22, math.pi, 2 * math.pi)
    ctx.close_path()
    ctx.set_source(linear(0, 16, 0, 38, (0, "#c9d6e3"), (1, "#5d7086")))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, DEEP, 2)
    for i, col in enumerate(("#5fe07a", "#ffb02e", "#ff4a3a")):
        ctx.new_path()
        ctx.arc(cx, cy, 16, math.pi + i * math.pi / 3 + 0.08, math.pi + (i + 1) * math.pi / 3 - 0.08)
        stroke_with(ctx, col, 4)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + 13 * math.cos(-0.7), cy + 13 * math.sin(-0.7))
    ctx.set_line_cap(1)
    stroke_with(ctx, INK, 2.5)
    ctx.arc(cx, cy, 3, 0, 2 * math.pi)
    fill(ctx, INK)


@drawing(194)
def key_enter(ctx, w, h, n):
    # the tall, stepped key
    def outline(inset):
        i = inset
        polygon(ctx, [(20 + i, 2 + i), (w - 2 - i, 2 + i), (w - 2 - i, h - 2 - i), (2 + i, h - 2 - i),
                      (2 + i, 46 + i), (20 + i, 46 + i)])
    outline(0)
    ctx.set_source(linear(0, 0, 0, h, (0, "#9aabbd"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, DEEP, 2.5)
    polygon(ctx, [(24, 5), (w - 6, 5), (w - 6, h - 10), (6, h - 10), (6, 50), (24, 50)])
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, "#f7fbff"), (0.6, "#dfe8f1"), (1, "#b8c6d4")))
    ctx.fill_preserve()
    stroke_with(ctx, "#7f91a5", 1)
    _legend(ctx, 64, 26, "ENTER", 17)
    # the return arrow
    ctx.move_to(86, 54)
    ctx.line_to(86, 70)
    ctx.line_to(40, 70)
    ctx.set_line_join(1)
    stroke_with(ctx, INK, 4)
    polygon(ctx, [(30, 70), (42, 62), (42, 78)])
    fill(ctx, INK)


@drawing(195)
def key_space(ctx, w, h, n):
    _keycap(ctx, 2, 2, w - 4, h - 4)
    _legend(ctx, w / 2, h / 2 - 3, "SPACE", 17)


# ---------------------------------------------------------------- tip icon

@drawing(326)
def tip_icon(ctx, w, h, n):
    # a light bulb, lit from inside
    cx, cy = w / 2, 26
    for r, col in ((24, "#c47a10"), (21, "#ffb02e"), (17, "#ffe08a")):
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        fill(ctx, col)
    ctx.new_path()
    ctx.arc(cx, cy, 17, math.pi * 0.8, math.pi * 2.2)
    ctx.line_to(cx + 9, 48)
    ctx.line_to(cx - 9, 48)
    ctx.close_path()
    ctx.set_source(radial(cx - 5, cy - 6, 2, 22, (0, "#ffffff"), (0.5, "#fff2c4"), (1, "#ffd27a")))
    ctx.fill_preserve()
    ctx.set_line_join(1)
    stroke_with(ctx, INK, 2)
    ctx.move_to(cx - 5, 40)
    ctx.curve_to(cx - 5, 30, cx - 2, 30, cx, 34)
    ctx.curve_to(cx + 2, 30, cx + 5, 30, cx + 5, 40)
    stroke_with(ctx, "#c47a10", 1.5)
    # the screw base
    rounded_rect(ctx, cx - 10, 48, 20, 11, 3)
    ctx.set_source(linear(cx - 10, 0, cx + 10, 0, (0, "#c9d6e3"), (1, "#5d7086")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    for y in (52, 55.5):
        ctx.move_to(cx - 9, y)
        ctx.line_to(cx + 9, y)
        stroke_with(ctx, "#3b4a5c", 1)
    ctx.arc(cx - 6, cy - 6, 3, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
