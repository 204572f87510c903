"""The selection strip's thumbnails that are not rendered from a room:

  the room thumbnails (IMG_THUMBNAIL_<episode> in the manifest) as drawn
      here are "in construction": the place's back wall, a half-laid floor,
      scaffolding with a crane hook, a striped barrier and the robot
      waiting.  The build replaces each one with a picture of its room as
      soon as the room is designed (tools/assets/thumbnails.py).
  276 a story episode not yet open: a shut blast door with a padlock
  380 a challenge: the test range with its target board
  381 a challenge not yet open: the test range's door, shut and locked

All 200x150 and opaque: the game stretches them into the strip's frame.
"""

import math
import os
import re

import manifest
from paint import drawing, fill, linear, radial, rgb, rounded_rect, stroke_with
from .doors import hazard_stripes, lamp
from .robot import draw_robot
from .selection import padlock
from .theme_materials import CHALLENGE, SECTOR_A, SECTOR_B, Theme
from .walls import box

INK = "#1d2733"

SECTOR_C = Theme(0, "SECTOR C", hi="#dfe8f1", light="#c9d6e3", base="#9aabbd", low="#7f93a8", dark="#5d7086",
                 edge="#1a2330", accent="#52f2ff", accent_dark="#2fb5c8", bolt="#dfe8f1",
                 back="#1f2a38", back_low="#111924", back_line="#2c3848")


def _room_thumbnails():
    """image number -> episode, from the manifest's IMG_THUMBNAIL_<episode> names."""
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = {}
    for e in manifest.load(os.path.join(here, "manifest.tsv")):
        m = re.fullmatch(r"IMG_THUMBNAIL_(\d+)", e.name)
        if e.kind == "image" and m:
            out[e.number] = int(m.group(1))
    return out


ROOM_THUMBNAILS = _room_thumbnails()


def place_of(episode):
    """The place an episode's room stands in, as the play loop themes it."""
    if episode <= 10 or episode == 30:
        return SECTOR_C
    if episode <= 20:
        return SECTOR_B
    if episode <= 29:
        return SECTOR_A
    return CHALLENGE


def back_wall(ctx, t, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, t.back), (1, t.back_low)))
    ctx.fill()
    for y in range(0, h, 20):          # the wall's panel lines, a 20-px grid at this scale
        box(ctx, 0, y, w, 1, t.back_line)
    for x in range(10, w, 40):
        box(ctx, x, 0, 1, h, t.back_line)


def block(ctx, t, x, y, s):
    """One wall block at thumbnail scale (s pixels square)."""
    ctx.rectangle(x, y, s, s)
    ctx.set_source(linear(x, y, x + s * 0.4, y + s, (0, t.light), (0.5, t.base), (1, t.low)))
    ctx.fill()
    box(ctx, x, y, s, 1, t.hi)
    box(ctx, x, y, 1, s, t.hi)
    ctx.rectangle(x + 0.5, y + 0.5, s - 1, s - 1)
    stroke_with(ctx, t.edge, 1)


def girder(ctx, x0, y0, x1, y1, width=3):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_line_cap(1)
    stroke_with(ctx, INK, width + 2)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    stroke_with(ctx, "#7f93a8", width)


def scaffold(ctx, x0, x1, top, floor):
    """Two poles with cross braces and a plank, standing on the floor."""
    for x in (x0, x1):
        girder(ctx, x, top, x, floor)
    levels = [top + 8, (top + floor) / 2, floor - 4]
    for a, b in zip(levels, levels[1:]):
        girder(ctx, x0, a, x1, b, 2)
        girder(ctx, x1, a, x0, b, 2)
    for y in levels[:2]:
        ctx.rectangle(x0 - 6, y - 3, x1 - x0 + 12, 4)
        ctx.set_source(linear(0, y - 3, 0, y + 1, (0, "#e8c9a0"), (1, "#8e6a44")))
        ctx.fill_preserve()
        stroke_with(ctx, INK, 1)


def crane_hook(ctx, t, x, top, y):
    """A cable from the top edge with a hook carrying a block."""
    box(ctx, x - 0.5, top, 1.5, y - top, "#7f93a8")
    ctx.arc(x, y + 4, 4, -0.2, math.pi + 0.6)
    stroke_with(ctx, "#9aabbd", 2)
    block(ctx, t, x - 8, y + 8, 16)


def barrier(ctx, x, y, w):
    """A sawhorse barrier with its stripes and an amber lamp."""
    for lx in (x + 4, x + w - 6):
        girder(ctx, lx, y, lx - 3, y + 18, 2)
        girder(ctx, lx, y, lx + 3, y + 18, 2)
    ctx.rectangle(x, y - 3, w, 8)
    ctx.save()
    hazard_stripes(ctx, x, y - 3, w, 8, step=8)
    ctx.restore()
    ctx.rectangle(x + 0.5, y - 2.5, w - 1, 7)
    stroke_with(ctx, INK, 1)
    lamp(ctx, x + w / 2, y - 8, 3.5, "#ffb02e")


def in_construction(ctx, w, h, t):
    back_wall(ctx, t, w, h)
    floor = h - 20
    # the floor laid from the left, the last cells still missing
    for i, x in enumerate(range(0, w, 20)):
        if x < w - 60:
            block(ctx, t, x, floor, 20)
    box(ctx, w - 60, floor + 6, 60, h - floor - 6, t.back_low)
    girder(ctx, w - 60, floor + 4, w, floor + 4, 2)
    # a stack of blocks waiting to be laid
    for x, y in ((112, floor - 12), (124, floor - 12), (118, floor - 24)):
        block(ctx, t, x, y, 12)
    scaffold(ctx, 150, 184, 30, floor + 6)
    crane_hook(ctx, t, 70, 0, 34)
    barrier(ctx, 20, floor - 18, 44)
    draw_robot(ctx, 96, floor, 0.42, facing="three", line=2.6)
    # the place's signal light over the scene
    lamp(ctx, 12, 12, 3, t.accent)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    stroke_with(ctx, INK, 1)


@drawing(sorted(ROOM_THUMBNAILS), opaque=True, dither=True)
def room_in_construction(ctx, w, h, n):
    in_construction(ctx, w, h, place_of(ROOM_THUMBNAILS[n]))


def blast_door(ctx, t, w, h, x0, x1, top, floor):
    """Two closed door halves between posts, a hazard lintel above."""
    ctx.rectangle(x0, top, x1 - x0, floor - top)
    ctx.set_source(linear(x0, top, x1, floor, (0, t.light), (0.5, t.base), (1, t.low)))
    ctx.fill()
    mid = (x0 + x1) / 2
    box(ctx, mid - 1, top, 2, floor - top, t.edge)
    for y in range(int(top) + 14, int(floor), 18):
        box(ctx, x0 + 4, y, mid - x0 - 8, 1, t.dark)
        box(ctx, mid + 4, y, x1 - mid - 8, 1, t.dark)
    ctx.rectangle(x0 + 0.5, top + 0.5, x1 - x0 - 1, floor - top - 1)
    stroke_with(ctx, t.edge, 1.5)
    hazard_stripes(ctx, x0 - 8, top - 12, x1 - x0 + 16, 10, step=10)
    ctx.rectangle(x0 - 7.5, top - 11.5, x1 - x0 + 15, 9)
    stroke_with(ctx, INK, 1)
    for x in (x0 - 14, x1 + 2):
        ctx.rectangle(x, top - 12, 12, floor - top + 12)
        ctx.set_source(linear(x, 0, x + 12, 0, (0, t.light), (1, t.dark)))
        ctx.fill_preserve()
        stroke_with(ctx, t.edge, 1)


def locked_room(ctx, w, h, t):
    back_wall(ctx, t, w, h)
    floor = h - 18
    for x in range(0, w, 18):
        block(ctx, t, x, floor, 18)
    blast_door(ctx, t, w, h, 62, 138, 38, floor)
    lamp(ctx, 100, 22, 4, "#ff4a3a")
    padlock(ctx, w / 2, 96, 1.3)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    stroke_with(ctx, INK, 1)


@drawing(276, opaque=True, dither=True)
def story_locked(ctx, w, h, n):
    locked_room(ctx, w, h, SECTOR_C)


@drawing(381, opaque=True, dither=True)
def challenge_locked(ctx, w, h, n):
    locked_room(ctx, w, h, CHALLENGE)


def target_board(ctx, cx, cy, r):
    for k, col in enumerate(("#ff4a3a", "#f7e6cc", "#ff4a3a", "#f7e6cc", "#ffe08a")):
        ctx.arc(cx, cy, r * (1 - k * 0.2), 0, 2 * math.pi)
        fill(ctx, col)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    stroke_with(ctx, INK, 2)


@drawing(380, opaque=True, dither=True)
def challenge_range(ctx, w, h, n):
    t = CHALLENGE
    back_wall(ctx, t, w, h)
    # the measuring board's calibration checks along the top
    for k, x in enumerate(range(0, w, 10)):
        box(ctx, x, 6, 10, 5, "#f7e6cc" if k % 2 else INK)
    floor = h - 18
    for x in range(0, w, 18):
        block(ctx, t, x, floor, 18)
    # stepped test platforms
    for i, (x, y) in enumerate(((120, floor - 18), (138, floor - 18), (138, floor - 36), (156, floor - 18),
                                (156, floor - 36), (156, floor - 54), (174, floor - 18), (174, floor - 36),
                                (174, floor - 54), (174, floor - 72))):
        block(ctx, t, x, y, 18)
    target_board(ctx, 150, 46, 20)
    draw_robot(ctx, 58, floor, 0.5, facing="right", line=2.6)
    lamp(ctx, 14, 24, 3.5, t.accent)
    ctx.rectangle(0.5, 0.5, w - 1, h - 1)
    stroke_with(ctx, INK, 1)
