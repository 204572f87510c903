"""Labelled placeholder pictures for image numbers that have no drawing yet.

A placeholder is the right size, shows its number and (where it fits) its role
from the manifest, and is coloured by family so a screen full of them can be
read at a glance.  Pictures whose shape matters to play or layout show it:
robot frames show the 40x65 robot box at its registration, timepads and
hyper-chambers their pad and posts, the exit its doorway and threshold,
windows a magenta pane inside a closed frame on a flat outside colour, and
tiled backgrounds a seamless opaque pattern.
"""

import math
import re

import cairo

from paint import rgb, rounded_rect

FONT = "DejaVu Sans"


def _set(*ranges):
    s = set()
    for r in ranges:
        s.update([r] if isinstance(r, int) else r)
    return s


# --- families: style and colour ------------------------------------------------

ROBOT = _set(range(1, 8), range(22, 31), 157, range(173, 178), range(316, 322))
TIMEPAD = _set(range(11, 21), range(38, 43), 92, 93)
CHAMBER = _set(178, 179, 284, 325, range(327, 334))
POLYBOX = _set(range(341, 350))
EXIT = _set(range(115, 127))
DOOR = _set(range(54, 61))
TILE = _set(21, 43, 180, 312, 384)
WINDOW = _set(90, 142, 143, 144, 184, 313, 385)
FRAME = _set(31, 314, 315, 360, 412)
DISC = _set(49, 50, 71, 91, 171, 254, range(422, 431), 439, 440, 441, 358, 359, 68, 69)

WALLS = _set(0, range(72, 90), 129, 130, range(109, 112), range(181, 184), range(202, 222), 224,
             range(286, 306), range(308, 312), range(386, 406), range(408, 412))
BOOTHS = _set(153, 154, 222, 223, 306, 307, 406, 407, 420)
BOXES = _set(8, 9, 10, 106, 167, range(168, 171), 196, 200, 201, range(227, 233), 251, 252)
DEBRIS = _set(32, range(33, 38), 107, range(197, 200), 236, 248, 249, 250, 253, range(367, 372))
MECHANISM = _set(53, range(61, 64), range(94, 103), range(103, 106), 108, 112, 113, 114, 164, 165, 166,
                 234, 235, 237, 244, 413, 414, 415, 416)
PORTRAITS = _set(44, 45, 51, 52, 67, 127, 128, 131, 140, 141, range(147, 153), 155, 156, 163, 225, 226,
                 245, 246, 247, 356, 376, 377, 418, 419, 436, 437, 438)
THUMBS = _set(range(255, 277), 277, 281, 322, 323, 324, 334, range(336, 340), 357, 373, 380, 381, 417)
DEATH = _set(range(134, 139), 158, 172, 366)
POD = _set(range(360, 366), 375)
MILP = _set(70, 71, 278)

THEME_WALL = {0: "#6d7684", 1: "#5e7d63", 2: "#8c6b4b", 3: "#6c5c8e"}


def family_colour(n, role):
    if n == 21:
        return "#283060"
    if n in WALLS or n in BOOTHS or n in TILE:
        m = re.search(r"theme (\d)", role)
        return THEME_WALL[int(m.group(1)) if m else 0]
    for group, col in ((ROBOT, "#3a9fcc"), (TIMEPAD, "#3c9a5a"), (CHAMBER, "#2a8f96"), (POLYBOX, "#b05ab8"),
                       (EXIT, "#4f8a3a"), (DOOR, "#8a7f3a"), (BOXES, "#b07a3a"), (DEBRIS, "#a0603a"),
                       (MECHANISM, "#8a8a44"), (PORTRAITS, "#7a4a9a"), (THUMBS, "#2a6f7a"), (DEATH, "#9a3a3a"),
                       (POD, "#4a6aa0"), (MILP, "#c060a0"), (DISC, "#d89a3a")):
        if n in group:
            return col
    return "#3a4a8a"  # HUD, menus, boards, decor


def _shade(col, f):
    r, g, b, a = rgb(col)
    if f < 1:
        return (r * f, g * f, b * f, a)
    return (r + (1 - r) * (f - 1), g + (1 - g) * (f - 1), b + (1 - b) * (f - 1), a)


# --- text ----------------------------------------------------------------------

def _fit_size(ctx, text, max_w, max_h, bold, largest=48):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    size = largest
    while size > 6:
        ctx.set_font_size(size)
        ext = ctx.text_extents(text)
        fe = ctx.font_extents()
        if ext.x_advance <= max_w and fe[0] + fe[1] <= max_h:
            return size
        size -= 1
    return 0


def _text(ctx, text, x, y, size, bold, colour):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ascent = ctx.font_extents()[0]
    ctx.set_source_rgba(*colour)
    ctx.move_to(x, y + ascent)
    ctx.show_text(text)


def _wrap(ctx, text, max_w):
    words, lines, cur = text.split(), [], ""
    for w in words:
        t = (cur + " " + w).strip()
        if ctx.text_extents(t).x_advance <= max_w or not cur:
            cur = t
        else:
            lines.append(cur)
            cur = w
    if cur:
        lines.append(cur)
    return lines


def label(ctx, n, role, x, y, w, h, ink=(1, 1, 1, 1), with_role=True):
    """Number (bold) and, below it, as much of the role as fits in the box."""
    pad = 3 if min(w, h) >= 24 else 1
    x, y, w, h = x + pad, y + pad, w - 2 * pad, h - 2 * pad
    if w < 8 or h < 7:
        return
    num = str(n)
    largest = max(7, min(40, int(h * (0.42 if with_role else 0.9))))
    size = _fit_size(ctx, num, w, h, True, largest)
    if not size:
        return
    _text(ctx, num, x, y, size, True, ink)
    ctx.set_font_size(size)
    used = sum(ctx.font_extents()[:2])
    if not with_role or h - used < 10 or w < 40:
        return
    rsize = 10 if w >= 90 else 8
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(rsize)
    line_h = sum(ctx.font_extents()[:2])
    lines = _wrap(ctx, role, w)
    room = int((h - used) // line_h)
    if room <= 0:
        return
    if len(lines) > room:
        lines = lines[:room]
        lines[-1] = lines[-1].rstrip(" ,;:") + "..."
    for i, line in enumerate(lines):
        _text(ctx, line, x, y + used + i * line_h, rsize, False, (ink[0], ink[1], ink[2], 0.85))


# --- styles --------------------------------------------------------------------

def _plate(ctx, x, y, w, h, col, radius=4):
    rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source_rgba(*_shade(col, 0.55))
    ctx.fill()
    rounded_rect(ctx, x + 1.5, y + 1.5, w - 3, h - 3, max(0, radius - 1))
    ctx.set_source_rgba(*rgb(col))
    ctx.fill()


def _rect(ctx, x, y, w, h, colour):
    ctx.rectangle(x, y, w, h)
    ctx.set_source_rgba(*colour)
    ctx.fill()


def sprite(ctx, w, h, n, role, col):
    if w < 20 or h < 14:
        # tiny: a solid diamond-ish chip, no text
        ctx.move_to(w / 2, 0)
        ctx.line_to(w, h / 2)
        ctx.line_to(w / 2, h)
        ctx.line_to(0, h / 2)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
        _rect(ctx, w / 2 - 1, h / 2 - 1, 2, 2, (1, 1, 1, 1))
        return
    _plate(ctx, 0, 0, w, h, col, radius=min(8, w / 6, h / 6))
    label(ctx, n, role, 2, 2, w - 4, h - 4)


def disc(ctx, w, h, n, role, col):
    r = min(w, h) / 2
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*_shade(col, 0.55))
    ctx.fill()
    ctx.arc(w / 2, h / 2, r - 1.5, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(col))
    ctx.fill()
    if r >= 10:
        s = _fit_size(ctx, str(n), r * 1.3, r * 1.1, True, 40)
        if s:
            ctx.set_font_size(s)
            ext = ctx.text_extents(str(n))
            fe = ctx.font_extents()
            _text(ctx, str(n), w / 2 - ext.x_advance / 2, h / 2 - (fe[0] + fe[1]) / 2, s, True, (1, 1, 1, 1))


def tile(ctx, w, h, n, role, col):
    """Opaque and seamless: the grid divides the tile, the label stays inside."""
    _rect(ctx, 0, 0, w, h, _shade(col, 0.45))
    step = 32 if w % 32 == 0 and h % 32 == 0 else max(1, math.gcd(w, h))
    ctx.set_line_width(1)
    ctx.set_source_rgba(*_shade(col, 0.65))
    for x in range(0, w, step):
        ctx.move_to(x + 0.5, 0)
        ctx.line_to(x + 0.5, h)
    for y in range(0, h, step):
        ctx.move_to(0, y + 0.5)
        ctx.line_to(w, y + 0.5)
    ctx.stroke()
    pw, ph = min(w - 16, 200), min(h - 16, 90)
    _plate(ctx, (w - pw) / 2, (h - ph) / 2, pw, ph, col)
    label(ctx, n, role, (w - pw) / 2 + 2, (h - ph) / 2 + 2, pw - 4, ph - 4)


def window(ctx, w, h, n, role, col):
    """Flat outside colour reaching (1,1), a closed frame, magenta panes.

    Drawn without antialiasing: the game flood-fills the outside colour from
    (1,1), so no blended edge pixels may sit between outside and frame."""
    ctx.set_antialias(cairo.ANTIALIAS_NONE)
    _rect(ctx, 0, 0, w, h, _shade(col, 0.6))
    m = 6
    band = max(10, min(18, min(w, h) // 6))
    rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, 6)
    ctx.set_source_rgba(*rgb(col))
    ctx.fill()
    # the pane, cleared to transparent (becomes magenta)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    pane_x, pane_y = m + band, m + band
    pane_w, pane_h = w - 2 * (m + band), h - 2 * (m + band)
    rounded_rect(ctx, pane_x, pane_y, pane_w, pane_h, 4)
    ctx.fill()
    if pane_w > 60:  # a mullion splits wide panes
        ctx.set_operator(cairo.OPERATOR_SOURCE)
        _rect(ctx, w / 2 - 3, pane_y, 6, pane_h, rgb(col))
    ctx.set_operator(cairo.OPERATOR_OVER)
    label(ctx, n, role, m + 4, m, w - 2 * m - 8, band, with_role=False)


def frame(ctx, w, h, n, role, col):
    """A band round the edge with a transparent middle (overlays, casings)."""
    band = max(8, min(24, min(w, h) // 7))
    _plate(ctx, 0, 0, w, h, col, radius=6)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    rounded_rect(ctx, band, band, w - 2 * band, h - 2 * band, 4)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    label(ctx, n, role, band, 0, w - 2 * band, band, with_role=False)


def robot(ctx, w, h, n, role, col):
    # 40x65 box at (49,27), feet on the bottom edge; propeller on top
    _rect(ctx, 66, 16, 6, 12, _shade(col, 0.5))
    rounded_rect(ctx, 42, 10, 54, 7, 3)
    ctx.set_source_rgba(*_shade(col, 0.6))
    ctx.fill()
    _plate(ctx, 49, 27, 40, 65, col, radius=6)
    if n != 7:  # unmirrored robot pictures face right
        ctx.move_to(82, 40)
        ctx.line_to(88, 46)
        ctx.line_to(82, 52)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
    label(ctx, n, role, 49, 56, 40, 30, with_role=False)


def timepad(ctx, w, h, n, role, col):
    dark = _shade(col, 0.55)
    _rect(ctx, 40, 113, 114, 11, dark)           # base
    _rect(ctx, 54, 93, 20, 30, rgb(col))         # posts
    _rect(ctx, 121, 93, 20, 30, rgb(col))
    _rect(ctx, 82, 108, 30, 5, (1, 1, 0.6, 1))   # pad surface
    _plate(ctx, 30, 4, 134, 56, col)
    label(ctx, n, role, 32, 6, 130, 52)


def chamber(ctx, w, h, n, role, col):
    _rect(ctx, 20, 113, 90, 7, _shade(col, 0.55))
    _rect(ctx, 30, 93, 10, 20, rgb(col))
    _rect(ctx, 90, 93, 10, 20, rgb(col))
    _rect(ctx, 50, 108, 30, 5, (0.7, 1, 1, 1))
    ctx.set_line_width(3)
    ctx.arc(65, 93, 32, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*_shade(col, 1.4))
    ctx.stroke()
    _plate(ctx, 6, 4, 118, 50, col)
    label(ctx, n, role, 8, 6, 114, 46)


def polybox(ctx, w, h, n, role, col):
    ctx.move_to(40, 30)
    ctx.line_to(4, 12)
    ctx.line_to(20, 44)
    ctx.close_path()
    ctx.move_to(80, 30)
    ctx.line_to(116, 12)
    ctx.line_to(100, 44)
    ctx.close_path()
    ctx.set_source_rgba(*_shade(col, 0.6))
    ctx.fill()
    _plate(ctx, 40, 20, 40, 40, col)
    label(ctx, n, role, 40, 22, 40, 36, with_role=False)


def exit_door(ctx, w, h, n, role, col):
    _rect(ctx, 8, 0, 104, 14, _shade(col, 0.6))   # lintel
    _rect(ctx, 8, 0, 12, 120, _shade(col, 0.6))   # posts
    _rect(ctx, 100, 0, 12, 120, _shade(col, 0.6))
    _rect(ctx, 20, 14, 80, 102, rgb(col))          # doorway
    _rect(ctx, 20, 116, 80, 4, (1, 1, 0.6, 1))     # threshold
    label(ctx, n, role, 22, 16, 76, 96)


def door(ctx, w, h, n, role, col):
    _rect(ctx, 0, 0, w, 20, _shade(col, 0.55))     # behind the cap wall
    _plate(ctx, 2, 20, w - 4, h - 20, col, radius=3)
    label(ctx, n, role, 2, 24, w - 4, 40, with_role=False)


STYLES = [(ROBOT, robot), (TIMEPAD, timepad), (CHAMBER, chamber), (POLYBOX, polybox), (EXIT, exit_door),
          (DOOR, door), (TILE, tile), (WINDOW, window), (FRAME, frame), (DISC, disc)]


def is_opaque(n):
    return n in TILE


def draw(ctx, w, h, n, role):
    col = family_colour(n, role)
    for group, fn in STYLES:
        if n in group:
            fn(ctx, w, h, n, role, col)
            return
    sprite(ctx, w, h, n, role, col)
