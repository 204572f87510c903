"""The human voices of the slot-b portraits (230x270, looking left toward
their text), drawn on one bust so they share a build and a light:

  148 Varga live, on the last good day   438 Varga live, surprised
  149 Brask calm  150 Brask cross  151 Brask delighted   (intercom)
  140 Okafor calm  141 Okafor alert  152 Okafor pleased   (recordings)
  245 Nell calm  246 Nell happy  247 Nell thinking
  436 the day shift (a crew member, the ending)

A `Person` gives the colours and the hair; a mood gives the brows and the
mouth.  Brask has no eyebrows: a canister took them.
"""

import math
from dataclasses import dataclass

from paint import drawing, fill, linear, polygon, rgb, rounded_rect, stroke_with
from .dialog import _backing, _clip_backing
from .portraits import _ellipse, _tag

INK = "#1d2733"


@dataclass(frozen=True)
class Person:
    skin: tuple          # light, mid, shade
    hair: tuple
    hair_style: str      # bun, crop, bald, braids
    coat: tuple          # light, dark
    collar: str
    rim: str             # backing colour
    inner: tuple
    brows: bool = True
    glasses: bool = False
    beard: bool = False


VARGA = Person(("#f6d2ae", "#e0a882", "#a8704c"), ("#b4654a", "#7a3a28", "#4a2016"), "bun",
               ("#f7fbff", "#9fb0c2"), "#2fb5c8", "#ffc896", ("#3a2a20", "#160e0a"), glasses=True)
BRASK = Person(("#f0c8a4", "#d49c78", "#9a6444"), ("#c9c2b8", "#8e877e", "#5a544e"), "bald",
               ("#ffb02e", "#c47a10"), "#3b4a5c", "#ffb02e", ("#2e2414", "#120c06"), brows=False, beard=True)
OKAFOR = Person(("#a8714c", "#7a4a2c", "#4e2c18"), ("#2a1c16", "#1a100c", "#0a0604"), "crop",
                ("#b0231a", "#5a1410"), "#f2c12e", "#ff4a3a", ("#2e1414", "#120606"))
NELL = Person(("#f8dcc0", "#e8b48e", "#b07a56"), ("#f2c12e", "#c4901a", "#7a5810"), "braids",
              ("#3f9ccc", "#1f5a80"), "#ff9d3a", "#7fd8ff", ("#12283a", "#081420"))
CREW = Person(("#d8a47c", "#b07a56", "#7a4a2c"), ("#3a2a20", "#2a1c16", "#140c08"), "crop",
              ("#dfe8f1", "#7f91a5"), "#5fe07a", "#b9ffc4", ("#143020", "#08140c"))

MOODS = {       # brow tilt (inner end up > 0), mouth curve (smile > 0), mouth open
    "calm": (0, 2, 0), "cross": (-5, -4, 0), "happy": (3, 7, 4), "alert": (-3, -1, 3),
    "thinking": (4, -1, 0), "surprised": (6, 0, 7), "pleased": (1, 5, 0),
}

PORTRAITS = {148: (VARGA, "happy"), 438: (VARGA, "surprised"),
             149: (BRASK, "calm"), 150: (BRASK, "cross"), 151: (BRASK, "happy"),
             140: (OKAFOR, "calm"), 141: (OKAFOR, "alert"), 152: (OKAFOR, "pleased"),
             245: (NELL, "calm"), 246: (NELL, "happy"), 247: (NELL, "thinking"),
             436: (CREW, "happy")}
TAGS = {149: "COMM", 150: "COMM", 151: "COMM", 140: "REC", 141: "REC", 152: "REC"}


def shaded(ctx, x0, y0, x1, y1, ramp, lw=2.5):
    ctx.set_source(linear(x0, y0, x1, y1, (0, ramp[0]), (0.6, ramp[1]), (1, ramp[2])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, lw)


def torso(ctx, p, w, h):
    ctx.move_to(22, h + 4)
    ctx.curve_to(22, 228, 44, 200, 86, 192)
    ctx.line_to(142, 192)
    ctx.curve_to(186, 200, 208, 228, 208, h + 4)
    ctx.close_path()
    ctx.set_source(linear(40, 190, 180, h, (0, p.coat[0]), (1, p.coat[1])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 3)
    polygon(ctx, [(94, 192), (114, 232), (134, 192)])
    ctx.set_source_rgba(*rgb(p.collar))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    ctx.rectangle(100, 160, 26, 36)
    shaded(ctx, 100, 0, 126, 0, p.skin, 2)


def hair_back(ctx, p):
    if p.hair_style == "bun":
        ctx.arc(152, 92, 20, 0, 2 * math.pi)
        shaded(ctx, 132, 72, 172, 112, p.hair)
    elif p.hair_style == "braids":
        for bx in (82, 146):
            rounded_rect(ctx, bx - 7, 120, 14, 70, 7)
            shaded(ctx, bx - 7, 120, bx + 7, 190, p.hair)
            for by in range(130, 186, 10):
                ctx.move_to(bx - 6, by)
                ctx.line_to(bx + 6, by + 4)
                stroke_with(ctx, p.hair[2], 1.2)
    if p.hair_style != "bald":
        _ellipse(ctx, 116, 122, 42, 46)
        shaded(ctx, 80, 80, 160, 170, p.hair, 3)


def face(ctx, p):
    ctx.move_to(78, 118)
    ctx.curve_to(76, 150, 92, 176, 112, 176)
    ctx.curve_to(134, 176, 146, 156, 146, 128)
    ctx.curve_to(146, 108, 134, 92, 112, 90)
    ctx.curve_to(92, 90, 79, 102, 78, 118)
    ctx.close_path()
    shaded(ctx, 78, 100, 146, 176, p.skin)
    _ellipse(ctx, 145, 136, 6, 10)
    ctx.set_source_rgba(*rgb(p.skin[1]))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    if p.beard:
        ctx.move_to(80, 140)
        ctx.curve_to(82, 178, 100, 188, 114, 188)
        ctx.curve_to(132, 188, 146, 172, 146, 140)
        ctx.curve_to(136, 156, 126, 158, 112, 158)
        ctx.curve_to(98, 158, 88, 154, 80, 140)
        ctx.close_path()
        shaded(ctx, 80, 140, 146, 188, p.hair, 2)


def hair_front(ctx, p):
    if p.hair_style == "bald":
        ctx.arc(100, 100, 8, math.pi * 1.1, math.pi * 1.5)      # a shine on the scalp
        stroke_with(ctx, "#ffffff", 2.5)
        return
    ctx.move_to(76, 120)
    ctx.curve_to(78, 90, 104, 78, 130, 84)
    ctx.curve_to(146, 88, 156, 104, 156, 124)
    ctx.curve_to(146, 106, 132, 100, 118, 104)
    ctx.curve_to(104, 108, 88, 104, 76, 120)
    ctx.close_path()
    shaded(ctx, 80, 80, 150, 120, p.hair, 2)
    if p.hair_style == "bun":
        ctx.move_to(96, 94)
        ctx.curve_to(108, 88, 124, 88, 138, 96)
        stroke_with(ctx, "#dfe8f1", 2.5)


def features(ctx, p, mood):
    brow, smile, open_ = MOODS[mood]
    for ex in (96, 124):
        if p.brows:
            inner = ex + 8 if ex < 110 else ex - 8
            outer = ex - 8 if ex < 110 else ex + 8
            ctx.move_to(outer, 118)
            ctx.line_to(inner, 118 - brow)
            stroke_with(ctx, p.hair[2], 3)
        ctx.arc(ex - 4, 131, 3.4, 0, 2 * math.pi)
        fill(ctx, INK)
        ctx.arc(ex - 5, 130, 1, 0, 2 * math.pi)
        fill(ctx, "#ffffff")
    if p.glasses:
        for ex, r in ((96, 11), (124, 12)):
            ctx.arc(ex, 131, r, 0, 2 * math.pi)
            ctx.set_source_rgba(*rgb("#bfefff", 0.35))
            ctx.fill_preserve()
            stroke_with(ctx, "#3b4a5c", 2.5)
        ctx.move_to(107, 130)
        ctx.line_to(112, 130)
        stroke_with(ctx, "#3b4a5c", 2.5)
    ctx.move_to(104, 140)
    ctx.curve_to(100, 148, 98, 152, 104, 153)
    stroke_with(ctx, p.skin[2], 2)
    if open_:
        _ellipse(ctx, 108, 163, 8, open_ / 2 + 1)
        fill(ctx, "#5a2020")
    ctx.move_to(97, 162)
    ctx.curve_to(103, 162 + smile, 113, 162 + smile, 119, 160)
    stroke_with(ctx, "#8e4a3a", 2.5)


def extras(ctx, p, n):
    if p is BRASK:          # an intercom headset
        ctx.arc(112, 124, 48, math.pi * 1.05, math.pi * 1.95)
        stroke_with(ctx, INK, 6)
        ctx.arc(112, 124, 48, math.pi * 1.05, math.pi * 1.95)
        stroke_with(ctx, "#5d7086", 3)
        rounded_rect(ctx, 146, 120, 14, 24, 5)
        shaded(ctx, 146, 120, 160, 144, ("#9aabbd", "#5d7086", "#2c3848"), 2)
        ctx.move_to(150, 140)
        ctx.curve_to(140, 168, 124, 170, 112, 170)
        stroke_with(ctx, INK, 2.5)
    elif p is OKAFOR:       # a security cap with the station badge
        ctx.move_to(74, 104)
        ctx.curve_to(80, 70, 146, 64, 156, 100)
        ctx.line_to(74, 104)
        ctx.close_path()
        shaded(ctx, 74, 64, 156, 104, ("#3b4a5c", "#2c3848", "#1a2330"))
        polygon(ctx, [(74, 104), (56, 110), (76, 96)])
        shaded(ctx, 56, 96, 76, 110, ("#3b4a5c", "#2c3848", "#1a2330"), 2)
        ctx.arc(112, 86, 6, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#f2c12e"))
        ctx.fill_preserve()
        stroke_with(ctx, INK, 1.5)
    elif p is NELL:         # goggles pushed up on the head
        for gx in (98, 126):
            ctx.arc(gx, 92, 9, 0, 2 * math.pi)
            ctx.set_source_rgba(*rgb("#7fd8ff"))
            ctx.fill_preserve()
            stroke_with(ctx, INK, 3)
        ctx.move_to(78, 96)
        ctx.line_to(89, 92)
        ctx.move_to(107, 92)
        ctx.line_to(117, 92)
        ctx.move_to(135, 92)
        ctx.line_to(152, 98)
        stroke_with(ctx, "#5a4030", 3)
        for fx, fy in ((90, 146), (95, 149), (126, 146), (131, 149)):
            ctx.arc(fx, fy, 1.2, 0, 2 * math.pi)
            fill(ctx, p.skin[2])
    elif p is VARGA:        # on the last good day: a slice of toast
        ctx.move_to(150, 226)
        ctx.curve_to(146, 206, 176, 200, 184, 214)
        ctx.line_to(184, 246)
        ctx.line_to(150, 246)
        ctx.close_path()
        shaded(ctx, 150, 204, 184, 246, ("#f7d9a0", "#d9a05a", "#8e6a44"), 2)


@drawing(*PORTRAITS)
def cast_portrait(ctx, w, h, n):
    p, mood = PORTRAITS[n]
    _backing(ctx, w, h, p.rim, p.rim, inner=p.inner)
    ctx.save()
    _clip_backing(ctx, w, h)
    torso(ctx, p, w, h)
    hair_back(ctx, p)
    face(ctx, p)
    hair_front(ctx, p)
    features(ctx, p, mood)
    extras(ctx, p, n)
    if n in TAGS:
        for y in range(60, h, 4):
            ctx.rectangle(0, y, w, 1)
        ctx.set_source_rgba(0.05, 0.05, 0.05, 0.22)
        ctx.fill()
    ctx.restore()
    if n in TAGS:
        _tag(ctx, 28, 68, TAGS[n], p.rim, p.inner[0])
