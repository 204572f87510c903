"""The materials of the three later places: Sector B (theme 1), Sector A
(theme 2) and the challenge wing (theme 3).

Sector C is blue-grey brushed steel.  The others must read as new places
from one screenshot while the robot (white), the pads (cyan), the doors
(steel) and the hazards (red, hazard yellow) stay the brightest, most
saturated things in the room:

- Sector B, the labs: glazed mint-white enamel tiles on a dark bottle-green
  tiled back wall; green process lights.  Clean, wet, clinical.
- Sector A, particle physics and the core: dark graphite plates with violet
  field seams and copper bolts on a deep indigo wall crossed by the
  accelerator ring.  Quiet and heavy.
- The challenge wing: a test range of sand-orange composite panels with
  black-and-white calibration marks on a dark slate wall ruled with a
  measuring grid.

Every solid piece is a grid of 40-px cells (`cell`), so two pieces side by
side join like two blocks, exactly as in Sector C.
"""

import math
from dataclasses import dataclass

from paint import fill, linear, rgb, rounded_rect
from .walls import box


@dataclass(frozen=True)
class Theme:
    number: int
    name: str         # the sign text
    hi: str           # light ramp of the wall material, light to dark
    light: str
    base: str
    low: str
    dark: str
    edge: str         # outline: the darkest step of the ramp
    accent: str       # the place's signal light
    accent_dark: str
    bolt: str         # rivet colour
    back: str         # back wall, far darker than anything solid
    back_low: str
    back_line: str


SECTOR_B = Theme(1, "SECTOR B", hi="#f6fbf6", light="#dde9e1", base="#bccfc4", low="#8fa89b", dark="#5b7467",
                 edge="#17231e", accent="#5fe07a", accent_dark="#2c9a48", bolt="#9fb4a8",
                 back="#17302b", back_low="#0f211d", back_line="#244640")
SECTOR_A = Theme(2, "SECTOR A", hi="#a9a4c8", light="#7f7aa3", base="#5e5a80", low="#44415f", dark="#2e2b44",
                 edge="#100e1c", accent="#a99bff", accent_dark="#7a5cff", bolt="#c48a5a",
                 back="#120f24", back_low="#0a0818", back_line="#241d46")
CHALLENGE = Theme(3, "CHALLENGE", hi="#ffe2b8", light="#f0c48a", base="#d69a58", low="#a86a34", dark="#774520",
                  edge="#2e1a0c", accent="#ffe08a", accent_dark="#c47a10", bolt="#f7e6cc",
                  back="#1a2230", back_low="#111722", back_line="#2a3a50")

THEMES = (SECTOR_B, SECTOR_A, CHALLENGE)

# first image numbers of each theme's copies (theme 0 numbers in comments)
WALL_BLOCK = {1: 224, 2: 308, 3: 408}           # 0
PIECE_OFFSET = {1: 130, 2: 214, 3: 314}         # 72..89
PICTURE_OFFSET = {1: 91, 2: 175, 3: 275}        # 129, 130
BOOTH = {1: 222, 2: 306, 3: 406}                # 153; start booth 154 is the next number
SHAFT = {1: 181, 2: 309, 3: 409}                # 109..111
EXIT_OVERLAY = {1: 314, 2: 315, 3: 412}
BACKGROUND = {1: 180, 2: 312, 3: 384}


def theme_of(n, table, span=1):
    """The theme whose copy range in `table` holds image n."""
    for t in THEMES:
        if table[t.number] <= n < table[t.number] + span:
            return t
    raise KeyError(n)


def bolt(ctx, t, cx, cy, r=1.4):
    ctx.arc(cx + 0.5, cy + 0.6, r + 0.3, 0, 2 * math.pi)
    fill(ctx, (0.05, 0.05, 0.08, 0.5))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill(ctx, t.bolt)
    box(ctx, cx - r * 0.5, cy - r * 0.5, 1, 1, (1, 1, 1, 0.6))


def bevel(ctx, t, x, y, w, h):
    """Light top-left, dark bottom-right and the ink seam every cell ends on."""
    box(ctx, x, y, w, 1, (1, 1, 1, 0.5))
    box(ctx, x, y + 1, 1, h - 1, (1, 1, 1, 0.32))
    box(ctx, x + 1, y + h - 2, w - 1, 1, (0, 0, 0, 0.25))
    box(ctx, x + w - 2, y + 1, 1, h - 2, (0, 0, 0, 0.2))
    box(ctx, x + w - 1, y, 1, h, t.edge)
    box(ctx, x, y + h - 1, w, 1, t.edge)


def face(ctx, t, x, y, w, h):
    ctx.rectangle(x, y, w, h)
    ctx.set_source(linear(x, y, x + w * 0.35, y + h, (0, t.light), (0.5, t.base), (1, t.low)))
    ctx.fill()


def cell(ctx, t, x, y, w, h, seed=0):
    """One solid cell of the place's wall (any size up to 40x40)."""
    face(ctx, t, x, y, w, h)
    CELL_DETAIL[t.number](ctx, t, x, y, w, h, seed)
    bevel(ctx, t, x, y, w, h)


def _enamel(ctx, t, x, y, w, h, seed):
    """Sector B: glazed tiles, 20 px, with grout and a gloss spot each."""
    for ty in range(0, int(h), 20):
        for tx in range(0, int(w), 20):
            tw, th = min(20, w - tx), min(20, h - ty)
            if tx:
                box(ctx, x + tx - 1, y + ty, 1, th, t.low)
                box(ctx, x + tx, y + ty, 1, th, t.hi)
            if ty:
                box(ctx, x + tx, y + ty - 1, tw, 1, t.low)
                box(ctx, x + tx, y + ty, tw, 1, t.hi)
            if tw >= 12 and th >= 12:
                rounded_rect(ctx, x + tx + 3, y + ty + 3, 5, 2, 1)
                fill(ctx, (1, 1, 1, 0.7))
    if w >= 40 and h >= 40 and seed % 3 == 0:
        # a small green process lamp on every third cell
        ctx.arc(x + w - 8, y + h - 8, 2, 0, 2 * math.pi)
        fill(ctx, t.accent_dark)
        ctx.arc(x + w - 8.5, y + h - 8.5, 1, 0, 2 * math.pi)
        fill(ctx, t.accent)


def _graphite(ctx, t, x, y, w, h, seed):
    """Sector A: a chamfered inner panel with a violet field seam below it."""
    if w >= 30 and h >= 30:
        c = 6
        ctx.move_to(x + 5 + c, y + 5)
        ctx.line_to(x + w - 6, y + 5)
        ctx.line_to(x + w - 6, y + h - 6 - c)
        ctx.line_to(x + w - 6 - c, y + h - 6)
        ctx.line_to(x + 5, y + h - 6)
        ctx.line_to(x + 5, y + 5 + c)
        ctx.close_path()
        ctx.set_source(linear(x, y, x, y + h, (0, t.base), (1, t.dark)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(t.dark))
        ctx.set_line_width(1)
        ctx.stroke()
        box(ctx, x + 5 + c, y + 5, w - 11 - c, 1, (1, 1, 1, 0.18))
        box(ctx, x + 10, y + h - 10, w - 22, 2, t.accent_dark)
        box(ctx, x + 10, y + h - 10, w - 22, 1, t.accent)
    else:
        box(ctx, x + 3, y + h / 2 - 1, w - 6, 2, t.accent_dark)
    for bx, by in ((3.5, 3.5), (w - 4.5, 3.5)):
        if w >= 20:
            bolt(ctx, t, x + bx, y + by, 1.2)


def _composite(ctx, t, x, y, w, h, seed):
    """Challenge wing: a test panel with a calibration checker and ticks."""
    ctx.rectangle(x + 3.5, y + 3.5, w - 7, h - 7)
    ctx.set_source_rgba(*rgb(t.low, 0.8))
    ctx.set_line_width(1)
    ctx.stroke()
    if w >= 20 and h >= 20:
        for i in range(2):
            for j in range(2):
                box(ctx, x + 6 + i * 3, y + 6 + j * 3, 3, 3, t.edge if (i + j) % 2 == 0 else "#f7f1e6")
    for k in range(int(w) // 8):
        tick_h = 4 if k % 2 == 0 else 2
        box(ctx, x + 4 + k * 8, y + h - 4 - tick_h, 1, tick_h, t.dark)


CELL_DETAIL = {1: _enamel, 2: _graphite, 3: _composite}


def solid(ctx, t, w, h, seed):
    """A solid wall picture: 40-px cells edge to edge."""
    for gy in range(0, h, 40):
        for gx in range(0, w, 40):
            cell(ctx, t, gx, gy, min(40, w - gx), min(40, h - gy), seed + gx // 40 * 7 + gy // 40 * 13)


def strip(ctx, t, x, y, w, h):
    """The place's signal strip: a dark channel with a lit core."""
    rounded_rect(ctx, x, y, w, h, min(w, h) / 2)
    fill(ctx, t.edge)
    if w > h:
        rounded_rect(ctx, x + 2, y + h / 2 - 1, w - 4, 2, 1)
    else:
        rounded_rect(ctx, x + w / 2 - 1, y + 2, 2, h - 4, 1)
    fill(ctx, t.accent)
