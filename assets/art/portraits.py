"""More slot-b portraits (230x270, the speaker looks left toward its text).

147: Dr. Ilse Varga as heard in her chronal logs: a recorded bust behind
     playback scanlines, with a LOG tag, in her warm colour.
163: the station's terminals and alarms: a wall terminal typing capitals.
"""

import math

from paint import drawing, linear, polygon, radial, rgb, rounded_rect, fill, stroke_with
from .dialog import _backing, _clip_backing

INK = "#1d2733"
DEEP = "#0d1520"
SKIN = ("#f6d2ae", "#e0a882", "#a8704c")
HAIR = ("#b4654a", "#7a3a28", "#4a2016")


def _ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def _tag(ctx, x, y, text, col, back):
    rounded_rect(ctx, x, y, 66, 20, 5)
    fill(ctx, back)
    rounded_rect(ctx, x, y, 66, 20, 5)
    stroke_with(ctx, col, 1.5)
    polygon(ctx, [(x + 8, y + 5), (x + 17, y + 10), (x + 8, y + 15)])
    fill(ctx, col)
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(13)
    ctx.move_to(x + 23, y + 15)
    ctx.text_path(text)
    fill(ctx, col)


# ---------------------------------------------------------------- Varga's log

@drawing(147)
def varga_log(ctx, w, h, n):
    _backing(ctx, w, h, "#ffc896", "#ffc896", inner=("#3a2a20", "#160e0a"))
    ctx.save()
    _clip_backing(ctx, w, h)
    # lab coat over a teal blouse
    ctx.move_to(22, h + 4)
    ctx.curve_to(22, 228, 44, 200, 86, 192)
    ctx.line_to(142, 192)
    ctx.curve_to(186, 200, 208, 228, 208, h + 4)
    ctx.close_path()
    ctx.set_source(linear(40, 190, 180, h, (0, "#f7fbff"), (0.55, "#dfe8f1"), (1, "#9fb0c2")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 3)
    polygon(ctx, [(92, 192), (114, 246), (136, 192)])
    ctx.set_source(linear(92, 192, 136, 246, (0, "#2fb5c8"), (1, "#127b8c")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    for s in (-1, 1):
        polygon(ctx, [(114 + s * 24, 191), (114 + s * 2, 248), (114 + s * 34, 222)])
        ctx.set_source_rgba(*rgb("#dfe8f1" if s < 0 else "#b8c6d4"))
        ctx.fill_preserve()
        ctx.set_line_join(1)
        stroke_with(ctx, INK, 2)
    # a pen in the breast pocket and a badge
    rounded_rect(ctx, 150, 228, 24, 4, 1)
    stroke_with(ctx, "#7f91a5", 1.5)
    rounded_rect(ctx, 158, 216, 4, 16, 2)
    fill(ctx, "#ff4a3a")
    rounded_rect(ctx, 56, 226, 26, 16, 3)
    ctx.set_source_rgba(*rgb("#ffd27a"))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 1.5)
    ctx.move_to(61, 232.5)
    ctx.line_to(77, 232.5)
    ctx.move_to(61, 236.5)
    ctx.line_to(72, 236.5)
    stroke_with(ctx, "#8e6a44", 1)
    # neck
    ctx.rectangle(100, 160, 26, 38)
    ctx.set_source(linear(100, 0, 126, 0, (0, SKIN[1]), (1, SKIN[2])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    # hair behind the head, gathered in a bun at the back (right: she looks left)
    ctx.arc(152, 92, 20, 0, 2 * math.pi)
    ctx.set_source(linear(132, 72, 172, 112, (0, HAIR[0]), (1, HAIR[2])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2.5)
    ctx.move_to(140, 84)
    ctx.curve_to(150, 78, 160, 84, 166, 96)
    stroke_with(ctx, HAIR[2], 1.5)
    _ellipse(ctx, 118, 124, 42, 46)
    ctx.set_source(linear(80, 80, 160, 170, (0, HAIR[0]), (0.6, HAIR[1]), (1, HAIR[2])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 3)
    # face, turned a little to the left
    ctx.move_to(78, 118)
    ctx.curve_to(76, 150, 92, 176, 112, 176)
    ctx.curve_to(134, 176, 146, 156, 146, 128)
    ctx.curve_to(146, 112, 140, 106, 132, 102)
    ctx.curve_to(110, 108, 90, 104, 80, 108)
    ctx.close_path()
    ctx.set_source(linear(78, 100, 146, 176, (0, SKIN[0]), (0.6, SKIN[1]), (1, SKIN[2])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2.5)
    # ear
    _ellipse(ctx, 145, 136, 6, 10)
    ctx.set_source_rgba(*rgb(SKIN[1]))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    # fringe sweeping across the brow, one grey streak
    ctx.move_to(76, 120)
    ctx.curve_to(78, 90, 104, 78, 130, 84)
    ctx.curve_to(146, 88, 156, 104, 156, 124)
    ctx.curve_to(146, 108, 132, 102, 118, 106)
    ctx.curve_to(104, 110, 88, 104, 76, 120)
    ctx.close_path()
    ctx.set_source(linear(80, 80, 150, 120, (0, HAIR[0]), (1, HAIR[1])))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 2)
    ctx.move_to(96, 94)
    ctx.curve_to(108, 88, 124, 88, 138, 96)
    stroke_with(ctx, "#dfe8f1", 2.5)
    # brows, eyes behind round glasses, nose and a wry smile
    for ex in (96, 124):
        ctx.move_to(ex - 8, 119)
        ctx.curve_to(ex - 4, 115, ex + 4, 115, ex + 8, 118)
        stroke_with(ctx, HAIR[2], 2.5)
        ctx.arc(ex - 4, 131, 3.2, 0, 2 * math.pi)
        fill(ctx, "#1d2733")
        ctx.arc(ex - 5, 130, 1, 0, 2 * math.pi)
        fill(ctx, "#ffffff")
    for ex, r in ((96, 11), (124, 12)):
        ctx.arc(ex, 131, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#bfefff", 0.35))
        ctx.fill_preserve()
        stroke_with(ctx, "#3b4a5c", 2.5)
    ctx.move_to(107, 130)
    ctx.line_to(112, 130)
    ctx.move_to(136, 130)
    ctx.line_to(144, 132)
    stroke_with(ctx, "#3b4a5c", 2.5)
    ctx.move_to(86, 128)
    ctx.arc(96, 131, 10, math.pi * 1.1, math.pi * 1.4)
    stroke_with(ctx, "#ffffff", 1.5)
    ctx.move_to(104, 140)
    ctx.curve_to(100, 148, 98, 152, 104, 153)
    stroke_with(ctx, SKIN[2], 2)
    ctx.move_to(98, 162)
    ctx.curve_to(104, 166, 114, 166, 120, 159)
    stroke_with(ctx, "#8e4a3a", 2.5)
    # playback scanlines over the whole recording
    for y in range(60, h, 4):
        ctx.rectangle(0, y, w, 1)
    ctx.set_source_rgba(*rgb("#2a1a10", 0.28))
    ctx.fill()
    ctx.restore()
    _tag(ctx, 28, 68, "LOG", "#ffc896", "#3a2a20")


# ---------------------------------------------------------------- terminals

@drawing(163)
def terminal_portrait(ctx, w, h, n):
    _backing(ctx, w, h, "#ffb02e", "#ffb02e", inner=("#2c2418", "#100c06"))
    ctx.save()
    _clip_backing(ctx, w, h)
    # the keyboard deck under the screen, leaning away
    polygon(ctx, [(34, 228), (196, 228), (214, h + 4), (16, h + 4)])
    ctx.set_source(linear(0, 228, 0, h, (0, "#9aabbd"), (1, "#3b4a5c")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 3)
    for row in range(3):
        y = 236 + row * 11
        x0 = 40 - row * 5
        for k in range(9 + row):
            kx = x0 + k * 16
            if kx + 12 > 212 - row * 5:
                break
            rounded_rect(ctx, kx, y, 13, 8, 2)
            fill(ctx, "#dfe8f1" if (k + row) % 5 else "#ffd27a")
    ctx.restore()
    # the monitor housing
    mx, my, mw, mh = 26, 72, 178, 156
    rounded_rect(ctx, mx, my, mw, mh, 18)
    ctx.set_source(linear(mx, my, mx + mw * 0.4, my + mh, (0, "#c9d6e3"), (0.5, "#9aabbd"), (1, "#5d7086")))
    ctx.fill_preserve()
    stroke_with(ctx, INK, 4)
    sx, sy, sw, sh = mx + 14, my + 14, mw - 28, mh - 40
    rounded_rect(ctx, sx, sy, sw, sh, 10)
    ctx.set_source(radial(sx + sw / 2, sy + sh / 2, 10, sw * 0.7, (0, "#3a2808"), (1, "#140c02")))
    ctx.fill_preserve()
    stroke_with(ctx, DEEP, 3)
    # typed capitals: rows of blocky glyphs, the last line still being typed
    rows = ((9, 4, 7, 3, 6), (5, 8, 4, 9), (6, 3, 8, 5, 2), (4, 7))
    for r, words in enumerate(rows):
        x = sx + 10
        y = sy + 12 + r * 20
        for wl in words:
            if x + wl * 5 > sx + sw - 10:
                break
            for c in range(wl):
                ctx.rectangle(x + c * 5, y, 4, 8)
            x += wl * 5 + 6
        fill(ctx, "#ffb02e" if r else "#ffe08a")
    ctx.rectangle(sx + 10 + 4 * 5 + 6 + 7 * 5 + 6, sy + 12 + 3 * 20, 6, 9)
    fill(ctx, "#fff2c4")
    for y in range(int(sy) + 3, int(sy + sh) - 2, 3):
        ctx.rectangle(sx + 3, y, sw - 6, 1)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    # status lamps and a vent under the screen
    for i, col in enumerate(("#ff4a3a", "#ffb02e", "#5fe07a")):
        ctx.arc(mx + 22 + i * 14, my + mh - 13, 4, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill_preserve()
        stroke_with(ctx, INK, 1.5)
    for i in range(6):
        rounded_rect(ctx, mx + mw - 78 + i * 10, my + mh - 18, 5, 10, 2.5)
        fill(ctx, "#2c3848")
    ctx.move_to(mx + 10, my + 36)
    ctx.curve_to(mx + 10, my + 18, mx + 18, my + 10, mx + 38, my + 10)
    stroke_with(ctx, "#ffffff", 3)
