"""Sector C loose objects: boxes 8, 9, 10 and the heavy box 106 with their
splinters 32 and 107, the canister 167, the time bomb 227 with its lights
228-230 and faces 231-232, the energy cube 252 with its debris 253, the
specimen jars 196, 200, 201 with glass pieces 197-199, and the dispenser
103-105.

Boxes are warm painted lab crates so they stand out from the blue-grey
plating; the picture is the box, edge to edge.
"""

import math
import random

import cairo

from paint import drawing, linear, radial, rgb, rounded_rect, polygon
from .walls import (AMBER, AMBER_DARK, METAL, METAL_DARK, METAL_HI, METAL_LIGHT, METAL_LOW, METAL_MID, OUTLINE,
                    RED, RED_DARK, TEAL, TEAL_GLOW, box, brushed, fill, fill_stroke, plate, rivet)
from .doors import hazard_stripes, lamp

CRATE = "#c49a6c"          # the warm-metal ramp
CRATE_LIGHT = "#e8c9a0"
CRATE_DARK = "#8e6a44"
CRATE_DEEP = "#5a4030"


def bracket(ctx, x, y, s, corner):
    """An L-shaped corner guard of size s at a box corner."""
    sx = 1 if corner in ("tl", "bl") else -1
    sy = 1 if corner in ("tl", "tr") else -1
    t = max(3, s * 0.32)
    ctx.move_to(x, y)
    ctx.line_to(x + sx * s, y)
    ctx.line_to(x + sx * s, y + sy * t)
    ctx.line_to(x + sx * t, y + sy * t)
    ctx.line_to(x + sx * t, y + sy * s)
    ctx.line_to(x, y + sy * s)
    ctx.close_path()
    ctx.set_source(linear(x, y, x + sx * s, y + sy * s, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    rivet(ctx, x + sx * t * 0.55, y + sy * t * 0.55, 1.1)


def crate(ctx, w, h, seed):
    """A riveted cargo crate of warm metal with corrugated sides."""
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 2)
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, CRATE_LIGHT), (0.5, CRATE), (1, CRATE_DARK)))
    ctx.fill()
    # corrugation: vertical ribs, lit on the left, shaded on the right
    m = max(5, round(w * 0.14))
    rib = 6 if w < 60 else 7
    ctx.save()
    ctx.rectangle(m, m, w - 2 * m, h - 2 * m)
    ctx.clip()
    x = m + 1
    while x < w - m:
        box(ctx, x, m, 1, h - 2 * m, (1, 0.95, 0.85, 0.45))
        box(ctx, x + rib - 3, m, 2, h - 2 * m, (0.35, 0.22, 0.1, 0.35))
        x += rib
    ctx.restore()
    # frame band round the face
    ctx.rectangle(m - 0.5, m - 0.5, w - 2 * m + 1, h - 2 * m + 1)
    ctx.set_source_rgba(*rgb(CRATE_DEEP))
    ctx.set_line_width(1)
    ctx.stroke()
    box(ctx, 2, 2, w - 4, 1, (1, 1, 1, 0.35))
    # a label plate
    pw, ph = round(w * 0.42), max(6, round(h * 0.16))
    px, py = round(w / 2 - pw / 2), round(h / 2 - ph / 2)
    rounded_rect(ctx, px, py, pw, ph, 1.5)
    fill_stroke(ctx, "#eef2f5", 1, CRATE_DEEP)
    box(ctx, px + 3, py + ph / 2 - 1, pw * 0.45, 2, METAL_LOW)
    box(ctx, px + pw - 8, py + 2, 5, ph - 4, AMBER)
    s = max(8, round(w * 0.24))
    for corner, (x, y) in (("tl", (1, 1)), ("tr", (w - 1, 1)), ("bl", (1, h - 1)), ("br", (w - 1, h - 1))):
        bracket(ctx, x, y, s, corner)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 2)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()


@drawing(8, 9, 10, dither=True)
def box_crate(ctx, w, h, n):
    crate(ctx, w, h, n)


@drawing(106, dither=True)
def box_heavy(ctx, w, h, n):
    """A heavy steel block: dark plating, thick bolts, a striped band."""
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 3)
    ctx.set_source(linear(0, 0, w * 0.4, h, (0, "#8797aa"), (0.5, "#56657a"), (1, "#343f4f")))
    ctx.fill()
    brushed(ctx, 1, 1, w - 2, h - 2, 106, strength=1.5)
    hazard_stripes(ctx, 2, h * 0.40, w - 4, h * 0.2, step=10)
    box(ctx, 2, h * 0.40 - 1, w - 4, 1, OUTLINE)
    box(ctx, 2, h * 0.60, w - 4, 1, OUTLINE)
    for x in (8, w - 8):
        for y in (8, h - 8):
            ctx.arc(x, y, 4, 0, 2 * math.pi)
            fill_stroke(ctx, "#8a99ab", 1)
            ctx.move_to(x - 2.5, y)
            ctx.line_to(x + 2.5, y)
            ctx.set_source_rgba(*rgb(OUTLINE))
            ctx.set_line_width(1)
            ctx.stroke()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(10)
    t = "400"
    e = ctx.text_extents(t)
    ctx.move_to(w / 2 - e.width / 2 - e.x_bearing, h * 0.30)
    ctx.set_source_rgba(0.85, 0.9, 0.95, 0.8)
    ctx.show_text(t)
    ctx.new_path()
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 3)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()


def shard(ctx, w, h, seed, fill_fn):
    rnd = random.Random(seed)
    cx, cy = w / 2, h / 2
    pts = []
    k = 6
    for i in range(k):
        a = 2 * math.pi * i / k + rnd.uniform(-0.3, 0.3)
        r = rnd.uniform(0.55, 0.95) * min(w, h) / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)
    fill_fn()


@drawing(32, dither=True)
def box_splinter(ctx, w, h, n):
    """A splinter of crate: a painted plank with a bit of corner guard."""
    ctx.move_to(1, 5)
    ctx.line_to(11, 1)
    ctx.line_to(15, 6)
    ctx.line_to(13, 9)
    ctx.line_to(6, 15)
    ctx.line_to(2, 11)
    ctx.close_path()
    ctx.set_source(linear(0, 0, w, h, (0, CRATE_LIGHT), (1, CRATE_DARK)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.move_to(3, 6)
    ctx.line_to(10, 3)
    ctx.set_source_rgba(*rgb(METAL_LIGHT))
    ctx.set_line_width(2)
    ctx.stroke()


@drawing(107, dither=True)
def heavy_splinter(ctx, w, h, n):
    ctx.move_to(2, 6)
    ctx.line_to(12, 1)
    ctx.line_to(19, 8)
    ctx.line_to(15, 18)
    ctx.line_to(5, 17)
    ctx.close_path()
    ctx.set_source(linear(0, 0, w, h, (0, "#8797aa"), (1, "#343f4f")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.save()
    ctx.move_to(5, 10)
    ctx.line_to(17, 10)
    ctx.line_to(16, 14)
    ctx.line_to(5, 14)
    ctx.close_path()
    ctx.clip()
    hazard_stripes(ctx, 4, 10, 14, 4, step=6)
    ctx.restore()


# -- canister ------------------------------------------------------------------

@drawing(167, dither=True)
def canister(ctx, w, h, n):
    """A pressurised gas bottle: white body, red bands, a window band at
    y 14-34 where its heat glow shows."""
    # valve on top
    box(ctx, 16, 1, 8, 5, METAL_LOW)
    rounded_rect(ctx, 12, 0.5, 16, 3, 1.5)
    fill_stroke(ctx, RED, 1)
    rounded_rect(ctx, 14, 5, 12, 4, 1)
    fill_stroke(ctx, METAL, 1)
    # body
    rounded_rect(ctx, 3, 8, w - 6, h - 9, 7)
    ctx.set_source(linear(3, 0, w - 3, 0, (0, "#c9d3dc"), (0.3, "#f6f9fb"), (0.7, "#d8e0e7"),
                          (1, "#8e9cab")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.6)
    ctx.stroke()
    # the window band
    rounded_rect(ctx, 4, 15, w - 8, 18, 2)
    ctx.set_source(linear(4, 0, w - 4, 0, (0, "#3a0f10"), (0.35, "#7a2020"), (1, "#2a0a0b")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    for i in range(4):
        box(ctx, 8 + i * 7, 18, 3, 12, (1, 0.55, 0.35, 0.35))
    # hazard band and mark
    ctx.rectangle(4, 40, w - 8, 5)
    fill(ctx, RED)
    box(ctx, 4, 40, w - 8, 1, RED_DARK)
    box(ctx, 4, 44, w - 8, 1, RED_DARK)
    ctx.move_to(w / 2, 47.5)
    ctx.line_to(w / 2 + 5, 56)
    ctx.line_to(w / 2 - 5, 56)
    ctx.close_path()
    fill_stroke(ctx, AMBER, 1)
    box(ctx, w / 2 - 0.5, 50.5, 1, 3, OUTLINE)
    box(ctx, w / 2 - 0.5, 54.2, 1, 1, OUTLINE)
    box(ctx, 9, 11, 2, 26, (1, 1, 1, 0.5))


# -- time bomb ---------------------------------------------------------------

DISPLAY = (20, 6, 38, 34)       # x, y, w, h: the face (23, 13) 32x24 and the digits at (39, 9) sit on it
LEDS = [(7, 5), (13, 5), (65, 5), (71, 5)]


def charge_bundle(ctx, x0):
    """Three red charges side by side, strapped."""
    for k in range(3):
        x = x0 + k * 6
        rounded_rect(ctx, x, 8, 6, 38, 2.5)
        ctx.set_source(linear(x, 0, x + 6, 0, (0, "#ffb0a0"), (0.35, RED), (1, RED_DARK)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(1)
        ctx.stroke()
        box(ctx, x + 1, 8.5, 4, 2, METAL_DARK)
    ctx.rectangle(x0 - 1, 30, 20, 6)
    ctx.set_source(linear(0, 30, 0, 36, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    rivet(ctx, x0 + 9, 33, 1.1)


@drawing(227, dither=True)
def time_bomb(ctx, w, h, n):
    charge_bundle(ctx, 1)
    charge_bundle(ctx, w - 19)
    # LED posts on top of the bundles (the lights 228-230 glow over them)
    for lx, ly in LEDS:
        box(ctx, lx - 1, ly + 1, 2, 3, METAL_DARK)
        ctx.arc(lx, ly, 2.2, 0, 2 * math.pi)
        fill_stroke(ctx, "#5a1410", 0.8)
    # wires from the timer to the charges
    for (x0, y0, x1, y1, col) in ((20, 42, 10, 46, "#2e7bd6"), (58, 42, 68, 46, "#f2c12e")):
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 - (x0 - x1) * 0.2, y1 + 1, x1, y1, x1, y1 - 6)
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(2.6)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(col))
        ctx.set_line_width(1.4)
        ctx.stroke()
    # the timer module
    x, y, dw, dh = DISPLAY
    rounded_rect(ctx, x - 3, y - 4, dw + 6, dh + 10, 3)
    ctx.set_source(linear(x, y - 4, x + dw * 0.4, y + dh + 6, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.6)
    ctx.stroke()
    rounded_rect(ctx, x, y, dw, dh, 2)
    ctx.set_source(linear(0, y, 0, y + dh, (0, "#e3fbfd"), (1, "#a9e3ea")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    box(ctx, x + 2, y + 1, dw - 4, 1, (1, 1, 1, 0.8))
    hazard_stripes(ctx, x, y + dh + 2, dw, 3, step=6)


@drawing(228, 229, 230)
def time_bomb_light(ctx, w, h, n):
    """Blink phases: the LEDs chase outward, then all flash."""
    phase = n - 228
    lit = [[LEDS[1], LEDS[2]], [LEDS[0], LEDS[3]], LEDS][phase]
    for lx, ly in lit:
        for r, col in ((5, "#ff4a3a"), (3.4, "#ffb0a0"), (1.8, "#ffffff")):
            ctx.arc(lx, ly, r, 0, 2 * math.pi)
            fill(ctx, col)
    # the display rim flashes with the last phase
    if phase == 2:
        x, y, dw, dh = DISPLAY
        rounded_rect(ctx, x - 2.5, y - 3.5, dw + 5, dh + 9, 3)
        ctx.set_source_rgba(*rgb(RED))
        ctx.set_line_width(2)
        ctx.stroke()


def face(ctx, w, h, alarmed):
    rounded_rect(ctx, 0, 0, w, h, 2)
    ctx.set_source(linear(0, 0, 0, h, (0, "#ffd6cf" if alarmed else "#e3fbfd"),
                          (1, "#ff9a8a" if alarmed else "#a9e3ea")))
    ctx.fill()
    ink = (0, 100 / 255, 150 / 255, 1) if not alarmed else (0.55, 0.05, 0.05, 1)
    ctx.set_source_rgba(*ink)
    if alarmed:
        for ex in (10, 22):
            ctx.arc(ex, 9, 3.4, 0, 2 * math.pi)
            ctx.set_line_width(1.6)
            ctx.stroke()
            ctx.arc(ex, 9, 1.2, 0, 2 * math.pi)
            ctx.fill()
        ctx.arc(16, 18.5, 3, 0, 2 * math.pi)
        ctx.set_line_width(1.6)
        ctx.stroke()
    else:
        for ex in (10, 22):
            ctx.arc(ex, 9, 2.2, 0, 2 * math.pi)
            ctx.fill()
        ctx.arc(16, 13, 6, math.radians(30), math.radians(150))
        ctx.set_line_width(1.6)
        ctx.stroke()


@drawing(231, dither=True)
def bomb_face_calm(ctx, w, h, n):
    face(ctx, w, h, False)


@drawing(232, dither=True)
def bomb_face_alarmed(ctx, w, h, n):
    face(ctx, w, h, True)


# -- energy cube ------------------------------------------------------------------

@drawing(252, dither=True)
def energy_cube(ctx, w, h, n):
    """A glass cell in a metal cage; the energy swirls in its dark core
    (the game draws it over x/y 20-40)."""
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    ctx.set_source(linear(0, 0, w, h, (0, "#2a5663"), (1, "#0f2630")))
    ctx.fill()
    # glass sheen panels
    ctx.rectangle(6, 6, w - 12, h - 12)
    ctx.set_source(radial(w / 2, h / 2, 4, w / 2, (0, "#0b1a22"), (0.45, "#12414e"), (1, "#2b8b9a")))
    ctx.fill()
    ctx.move_to(8, 8)
    ctx.line_to(24, 8)
    ctx.line_to(8, 24)
    ctx.close_path()
    fill(ctx, (0.8, 1, 1, 0.35))
    # the cage: corner posts and edge bars
    for t in ((1, 1, w - 2, 6), (1, h - 7, w - 2, 6), (1, 1, 6, h - 2), (w - 7, 1, 6, h - 2)):
        ctx.rectangle(*t)
        ctx.set_source(linear(0, 0, w, h, (0, METAL_LIGHT), (1, METAL_LOW)))
        ctx.fill()
    for cx, cy in ((4, 4), (w - 4, 4), (4, h - 4), (w - 4, h - 4)):
        ctx.arc(cx, cy, 3.5, 0, 2 * math.pi)
        fill_stroke(ctx, TEAL, 1)
    for m in (w / 2,):
        box(ctx, m - 4, 2, 8, 4, TEAL_GLOW)
        box(ctx, m - 4, h - 6, 8, 4, TEAL_GLOW)
        box(ctx, 2, m - 4, 4, 8, TEAL_GLOW)
        box(ctx, w - 6, m - 4, 4, 8, TEAL_GLOW)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    ctx.rectangle(6.5, 6.5, w - 13, h - 13)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.4)
    ctx.stroke()


@drawing(253, dither=True)
def energy_cube_debris(ctx, w, h, n):
    """A broken corner of the cage with a bit of glass."""
    ctx.move_to(1, 1)
    ctx.line_to(17, 1)
    ctx.line_to(17, 6)
    ctx.line_to(6, 6)
    ctx.line_to(6, 17)
    ctx.line_to(1, 17)
    ctx.close_path()
    ctx.set_source(linear(0, 0, w, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.move_to(7, 7)
    ctx.line_to(16, 8)
    ctx.line_to(8, 16)
    ctx.close_path()
    fill_stroke(ctx, "#2b8b9a", 0.8)
    ctx.arc(4, 4, 2.4, 0, 2 * math.pi)
    fill_stroke(ctx, TEAL, 0.8)


# -- specimen jars ---------------------------------------------------------------

def jar(ctx, w, h, seed, creature):
    lid = max(8, h // 8)
    # base
    rounded_rect(ctx, 1, h - lid - 1, w - 2, lid, 2)
    ctx.set_source(linear(0, h - lid, 0, h, (0, METAL_LIGHT), (1, METAL_LOW)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # glass with liquid (the game lays a pale blue sheet over it)
    gx, gy, gw, gh = 4, lid, w - 8, h - 2 * lid - 1
    ctx.rectangle(gx, gy, gw, gh)
    ctx.set_source(linear(gx, 0, gx + gw, 0, (0, "#2c6a76"), (0.3, "#5fb9c4"), (0.7, "#3a8a97"), (1, "#1d4d59")))
    ctx.fill()
    # bubbles
    rnd = random.Random(seed)
    for _ in range(max(3, w // 10)):
        bx, by, br = rnd.uniform(gx + 3, gx + gw - 3), rnd.uniform(gy + 3, gy + gh * 0.6), rnd.uniform(0.8, 1.8)
        ctx.arc(bx, by, br, 0, 2 * math.pi)
        ctx.set_source_rgba(0.85, 1, 1, 0.8)
        ctx.set_line_width(0.8)
        ctx.stroke()
    creature(ctx, gx + gw / 2, gy + gh * 0.58, min(gw, gh) * 0.36)
    box(ctx, gx + 3, gy + 2, 2, gh - 4, (1, 1, 1, 0.55))
    box(ctx, gx + 7, gy + 2, 1, gh - 4, (1, 1, 1, 0.35))
    ctx.rectangle(gx + 0.5, gy, gw - 1, gh)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1)
    ctx.stroke()
    # lid with a small teal status lamp
    rounded_rect(ctx, 1, 1, w - 2, lid, 2)
    ctx.set_source(linear(0, 1, 0, lid + 1, (0, METAL_HI), (1, METAL_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.arc(w - 8, lid / 2 + 1, 1.8, 0, 2 * math.pi)
    fill(ctx, TEAL_GLOW)
    for i in range(3):
        box(ctx, 5 + i * 4, lid / 2, 2, 2, METAL_DARK)


def sprout(ctx, cx, cy, r):
    """A curly-leafed specimen plant."""
    ctx.move_to(cx, cy + r * 1.4)
    ctx.curve_to(cx - r * 0.3, cy + r * 0.6, cx + r * 0.3, cy, cx, cy - r * 0.6)
    ctx.set_source_rgba(*rgb("#2f8a4a"))
    ctx.set_line_width(max(1.5, r * 0.15))
    ctx.stroke()
    for sgn, yy in ((-1, cy + r * 0.2), (1, cy - r * 0.3), (-1, cy - r * 0.7)):
        ctx.save()
        ctx.translate(cx, yy)
        ctx.rotate(sgn * 0.6)
        ctx.scale(1, 0.5)
        ctx.arc(sgn * r * 0.5, 0, r * 0.5, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*rgb("#7fe07a"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb("#1d5a30"))
        ctx.set_line_width(1)
        ctx.stroke()


def blob(ctx, cx, cy, r):
    """A little floating one-eyed specimen."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.move_to(-r, 0)
    ctx.curve_to(-r, -r * 1.3, r, -r * 1.3, r, 0)
    for i in range(4):
        x0 = r - i * r / 2
        ctx.curve_to(x0 - r * 0.1, r * 0.9, x0 - r * 0.4, r * 0.3, x0 - r * 0.5, r * 0.5)
    ctx.close_path()
    ctx.set_source(radial(-r * 0.3, -r * 0.4, 0, r * 1.4, (0, "#ffd3f0"), (1, "#c05aa8")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#5a1f52"))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(0, -r * 0.3, r * 0.36, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
    ctx.arc(r * 0.08, -r * 0.28, r * 0.18, 0, 2 * math.pi)
    fill(ctx, OUTLINE)
    ctx.restore()


def fish(ctx, cx, cy, r):
    """A round fish-like specimen."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.move_to(r * 0.7, 0)
    ctx.line_to(r * 1.2, -r * 0.5)
    ctx.line_to(r * 1.2, r * 0.5)
    ctx.close_path()
    fill(ctx, "#e0a030")
    ctx.save()
    ctx.scale(1, 0.75)
    ctx.arc(0, 0, r * 0.85, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(radial(-r * 0.3, -r * 0.3, 0, r, (0, "#ffe79a"), (1, "#f08a2a")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#7a3a10"))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(-r * 0.4, -r * 0.12, r * 0.16, 0, 2 * math.pi)
    fill(ctx, OUTLINE)
    ctx.restore()


@drawing(196, dither=True)
def jar_a(ctx, w, h, n):
    jar(ctx, w, h, n, blob)


@drawing(200, dither=True)
def jar_b(ctx, w, h, n):
    jar(ctx, w, h, n, sprout)


@drawing(201, dither=True)
def jar_c(ctx, w, h, n):
    jar(ctx, w, h, n, fish)


@drawing(197, 198, 199, dither=True)
def glass_piece(ctx, w, h, n):
    rnd = random.Random(n)
    pts = [(rnd.uniform(0, w * 0.3) + 0.5, rnd.uniform(0, h * 0.3) + 0.5),
           (w - 0.5 - rnd.uniform(0, w * 0.2), rnd.uniform(h * 0.1, h * 0.4)),
           (rnd.uniform(w * 0.4, w * 0.8), h - 0.5)]
    polygon(ctx, pts)
    ctx.set_source(linear(0, 0, w, h, (0, "#d8fbff"), (1, "#5fb9c4")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#1d4d59"))
    ctx.set_line_width(1)
    ctx.stroke()


# -- dispenser -----------------------------------------------------------------

@drawing(103, dither=True)
def dispenser_back(ctx, w, h, n):
    """The back of the chute between the walls: a dark shaft with guides."""
    ctx.rectangle(20, 0, 60, h)
    ctx.set_source(linear(20, 0, 80, 0, (0, "#1b2633"), (0.5, "#2a3a4c"), (1, "#141c26")))
    ctx.fill()
    for gx in (28, 71):
        box(ctx, gx, 4, 2, h - 4, "#3c4e63")
    for gy in range(10, h, 14):
        box(ctx, 21, gy, 58, 1, (0.5, 0.8, 0.9, 0.12))
    # amber drop arrows painted on the back
    for ay in (22, 46):
        ctx.move_to(43, ay)
        ctx.line_to(57, ay)
        ctx.line_to(50, ay + 8)
        ctx.close_path()
        fill(ctx, (1, 0.7, 0.23, 0.65))


@drawing(104, dither=True)
def dispenser_front(ctx, w, h, n):
    """A glass front over the chute (the game draws it translucent)."""
    ctx.rectangle(20, 5, 60, h - 5)
    ctx.set_source(linear(20, 0, 80, h, (0, "#bfefff"), (1, "#6fb6c8")))
    ctx.fill()
    for k in (0, 22):
        ctx.move_to(26 + k, 8)
        ctx.line_to(36 + k, 8)
        ctx.line_to(24 + k, h - 6)
        ctx.line_to(22 + k, h - 6)
        ctx.close_path()
        fill(ctx, (1, 1, 1, 1))
    for bx in (20, 78):
        box(ctx, bx, 5, 2, h - 5, METAL_LIGHT)


@drawing(105, dither=True)
def dispenser_body(ctx, w, h, n):
    """The columns and the hopper lid (in front of everything)."""
    for px in (0, 80):
        plate(ctx, px, 0, 20, h, 1050 + px, vertical=True)
        box(ctx, px, 0, 1, h, OUTLINE)
        box(ctx, px + 19, 0, 1, h, OUTLINE)
        for ry in (12, 40, 68):
            rivet(ctx, px + 10, ry, 1.3)
        hazard_stripes(ctx, px + 1, h - 8, 18, 7, step=6)
    # status lamp and vents on the left column
    lamp(ctx, 10, 26, 3, TEAL_GLOW)
    for i in range(3):
        box(ctx, 85, 22 + i * 5, 10, 2, METAL_DARK)
    # lid over the chute
    ctx.rectangle(18, 0, 64, 6)
    ctx.set_source(linear(0, 0, 0, 6, (0, METAL_HI), (1, METAL_LOW)))
    ctx.fill()
    box(ctx, 18, 0, 64, 1, OUTLINE)
    box(ctx, 18, 5, 64, 1, OUTLINE)
    box(ctx, 0, 0, w, 1, OUTLINE)
    # the chute mouth lip at the bottom
    box(ctx, 20, h - 3, 6, 3, METAL_LOW)
    box(ctx, 74, h - 3, 6, 3, METAL_LOW)
