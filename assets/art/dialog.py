"""Dialog pictures: the speech box (46) and the speakers' portraits.

The speech box is drawn translucent (alpha 120) at (150, 563) on the left
panel and flush right at x 874 on the right panel; text starts 100 px in on
the left, near its left edge on the right, so it carries no tail or divider.

Portraits are 230x270, drawn with their bottom on the screen's bottom edge:
at x 20 on the left panel and at x 744 on the right one.  Slot a (45, 51,
419) is the robot, who speaks from the left and looks right, toward its text.
Slot b portraits here: 44, 52, 127, 128, the companion robot (calm, alarmed,
happy, sad), who
speaks from the right and looks left; 67 and 131, the station's voice (a
ceiling monitor, calm and on alert).  Each speaker stands in front of a tall rounded backing in its own
colour so the bust reads over the busy room.
"""

import math

import cairo

from paint import drawing, linear, radial, rgb, rounded_rect
from .robot import draw_robot, sparkle

INK = "#1d2733"


# ---------------------------------------------------------------- speech box

# The text starts 5 px below the box's top ('}' lines) and 6 px in from its
# left edge (right panel), so the whole frame lives in the outer 3 px and
# the body stays clear around every line.
FRAME = 3


@drawing(46, dither=True)
def speech_box(ctx, w, h, n):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 6)
    ctx.set_source(linear(0, 0, 0, h, (0, "#1b3552"), (0.5, "#10223a"), (1, "#0a1626")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, 2.5, 2.5, w - 5, h - 5, 5)
    ctx.set_source_rgba(*rgb("#8ff6ff"))
    ctx.set_line_width(1)
    ctx.stroke()
    # fine scanlines in the body
    for y in range(FRAME + 3, h - FRAME - 2, 4):
        ctx.move_to(FRAME + 8, y + 0.5)
        ctx.line_to(w - FRAME - 8, y + 0.5)
        ctx.set_source_rgba(*rgb("#16304c"))
        ctx.set_line_width(1)
        ctx.stroke()
    # corner brackets, on the frame itself
    for (x, y, sx, sy) in ((1.5, 1.5, 1, 1), (w - 1.5, 1.5, -1, 1), (1.5, h - 1.5, 1, -1),
                           (w - 1.5, h - 1.5, -1, -1)):
        ctx.move_to(x, y + sy * 22)
        ctx.line_to(x, y)
        ctx.line_to(x + sx * 22, y)
        ctx.set_source_rgba(*rgb("#e8feff"))
        ctx.set_line_width(3)
        ctx.stroke()
    # small status lights on the bottom frame
    for i, col in enumerate(("#52f2ff", "#2fb5c8", "#127b8c")):
        ctx.arc(w - 40 + i * 9, h - 1.5, 1.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()


# ---------------------------------------------------------------- shared backing

def _backing(ctx, w, h, rim, glow, inner=("#16304c", "#0a1626")):
    rounded_rect(ctx, 14, 58, w - 28, h + 30, 40)
    ctx.set_source(linear(0, 58, 0, h, (0, inner[0]), (1, inner[1])))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(rim))
    ctx.set_line_width(2.5)
    ctx.stroke()
    # a soft disc of light behind the head, in solid steps
    for r, a in ((84, 0.25), (70, 0.45), (56, 0.7)):
        ctx.arc(w / 2, 130, r, 0, 2 * math.pi)
        gr, gg, gb, _ = rgb(glow)
        ir, ig, ib, _ = rgb(inner[0])
        ctx.set_source_rgba(ir + (gr - ir) * a * 0.5, ig + (gg - ig) * a * 0.5, ib + (gb - ib) * a * 0.5, 1)
        ctx.fill()
    ctx.restore() if False else None


def _clip_backing(ctx, w, h):
    rounded_rect(ctx, 14, 58, w - 28, h + 30, 40)
    ctx.clip()


# ---------------------------------------------------------------- the robot (slot a)

def _robot_portrait(ctx, w, h, eyes, lean, extra=None, facing="three", spin=0.1):
    _backing(ctx, w, h, "#52f2ff", "#52f2ff")
    scale = 3.4
    draw_robot(ctx, w / 2 - 2, h + 14 * scale, scale, facing=facing, spin=spin, lean=lean, line=0.9, eyes=eyes)
    if extra:
        extra(ctx)


@drawing(45)
def robot_portrait_calm(ctx, w, h, n):
    _robot_portrait(ctx, w, h, "dot", 0.0)


@drawing(51)
def robot_portrait_worried(ctx, w, h, n):
    def sweat(c):
        # a drop of coolant running down the side of the head, and a question glint
        c.move_to(40, 104)
        c.curve_to(33, 118, 34, 126, 40, 127)
        c.curve_to(46, 126, 47, 118, 40, 104)
        c.close_path()
        c.set_source_rgba(*rgb("#bfefff"))
        c.fill_preserve()
        c.set_source_rgba(*rgb(INK))
        c.set_line_width(2)
        c.stroke()
        c.arc(38.5, 121, 2, 0, 2 * math.pi)
        c.set_source_rgba(1, 1, 1, 1)
        c.fill()
    _robot_portrait(ctx, w, h, "worried", -0.04, sweat)


@drawing(419)
def robot_portrait_happy(ctx, w, h, n):
    def glints(c):
        sparkle(c, 186, 92, 10, col="#ffffff", outline="#1d2733")
        sparkle(c, 200, 118, 6, col="#c8fbff", outline="#1d2733")
    _robot_portrait(ctx, w, h, "happy", 0.05, glints, spin=0.0)


# ---------------------------------------------------------------- the companion (slot b)

Y_DARK, Y_MID, Y_LIGHT, Y_HI = "#7a5810", "#c4901a", "#f2c12e", "#ffe08a"
GREY = ("#2c3848", "#3b4a5c", "#5d7086", "#7f93a8")


def _bolt_head(ctx, x, y, r=3):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(Y_DARK))
    ctx.fill()
    ctx.arc(x - r * 0.3, y - r * 0.3, r * 0.45, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(Y_HI))
    ctx.fill()


def _companion(ctx, w, h, mood):
    alarmed = mood == "alarmed"
    _backing(ctx, w, h, "#ffb02e", "#ffb02e", inner=("#2a2418", "#120e08"))
    cx = w / 2 + 4
    lw = 3.2
    # shoulders and torso
    ctx.move_to(cx - 92, h + 4)
    ctx.curve_to(cx - 92, 230, cx - 70, 212, cx - 40, 210)
    ctx.line_to(cx + 40, 210)
    ctx.curve_to(cx + 70, 212, cx + 92, 230, cx + 92, h + 4)
    ctx.close_path()
    ctx.set_source(linear(cx - 90, 210, cx + 60, h, (0, Y_HI), (0.45, Y_LIGHT), (1, Y_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw)
    ctx.stroke()
    # chest plate with hazard chevrons and a number
    rounded_rect(ctx, cx - 36, 230, 72, 44, 8)
    ctx.set_source_rgba(*rgb(GREY[1]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.save()
    rounded_rect(ctx, cx - 32, 236, 64, 12, 3)
    ctx.clip()
    ctx.set_source_rgba(*rgb(Y_LIGHT))
    ctx.paint()
    for i in range(-1, 8):
        x = cx - 32 + i * 12
        ctx.move_to(x, 248)
        ctx.line_to(x + 6, 248)
        ctx.line_to(x + 12, 236)
        ctx.line_to(x + 6, 236)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
    ctx.restore()
    for sgn in (-1, 1):
        _bolt_head(ctx, cx + sgn * 70, 236)
    # accordion neck
    for i in range(4):
        rounded_rect(ctx, cx - 22 + i * 1.5, 186 + i * 6.5, 44 - i * 3, 8, 3)
        ctx.set_source_rgba(*rgb(GREY[2] if i % 2 == 0 else GREY[1]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(2)
        ctx.stroke()
    # the head: a wide box with rounded corners, a little battered
    hx, hy, hw, hh = cx - 78, 76, 156, 116
    rounded_rect(ctx, hx, hy, hw, hh, 26)
    ctx.set_source(linear(hx, hy, hx + hw * 0.4, hy + hh, (0, Y_HI), (0.5, Y_LIGHT), (1, Y_MID)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw + 0.6)
    ctx.stroke()
    # brow plate and a riveted patch
    rounded_rect(ctx, hx + 10, hy + 10, hw - 20, 14, 7)
    ctx.set_source_rgba(*rgb(Y_MID))
    ctx.fill()
    for i in range(5):
        _bolt_head(ctx, hx + 28 + i * 25, hy + 17, 2.4)
    # scratches
    for (x0, y0, x1, y1) in ((hx + 18, hy + 96, hx + 36, hy + 88), (hx + 22, hy + 102, hx + 34, hy + 97)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        ctx.set_source_rgba(*rgb(Y_DARK))
        ctx.set_line_width(1.5)
        ctx.stroke()
    # the big lens eye, looking left toward the text
    ex, ey = cx - 24, hy + 58
    ctx.arc(ex, ey, 34, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(GREY[1]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(lw)
    ctx.stroke()
    ctx.arc(ex, ey, 27, 0, 2 * math.pi)
    ctx.set_source(radial(ex - 8, ey - 8, 2, 30, (0, "#3a2a10"), (1, "#0d0a05")))
    ctx.fill()
    iris = 9 if alarmed else 16
    px = ex - (4 if alarmed else 8)
    ctx.arc(px, ey, iris, 0, 2 * math.pi)
    ctx.set_source(radial(px - 3, ey - 3, 1, iris, (0, "#ffe08a"), (0.6, "#ffb02e"), (1, "#c47a10")))
    ctx.fill()
    ctx.arc(px, ey, iris * 0.42, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#1a1208"))
    ctx.fill()
    ctx.arc(ex - 12, ey - 13, 5, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.arc(ex + 12, ey + 12, 2.2, 0, 2 * math.pi)
    ctx.fill()
    if mood in ("happy", "sad"):
        # an eyelid plate: from below for a smile, slanting from above when sad
        ctx.save()
        ctx.arc(ex, ey, 27.5, 0, 2 * math.pi)
        ctx.clip()
        if mood == "happy":
            ctx.arc(ex, ey + 36, 30, 0, 2 * math.pi)
        else:
            ctx.move_to(ex - 40, ey - 4)
            ctx.line_to(ex + 40, ey - 22)
            ctx.line_to(ex + 40, ey - 40)
            ctx.line_to(ex - 40, ey - 40)
            ctx.close_path()
        ctx.set_source_rgba(*rgb(Y_MID))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.restore()
    # a small secondary sensor
    ctx.arc(cx + 36, hy + 44, 9, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(GREY[0]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.arc(cx + 36, hy + 44, 4, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb({"alarmed": "#ff4a3a", "sad": "#3f9ccc"}.get(mood, "#5fe07a")))
    ctx.fill()
    # grille mouth: slats, spread open when alarmed
    gx, gy = cx + 16, hy + 76
    gap = 6 if alarmed else 4
    for i in range(4):
        rounded_rect(ctx, gx, gy + i * gap, 40, 3, 1.5)
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
    # dish antenna with a beacon
    ax = cx + 50
    ctx.move_to(ax, hy + 2)
    ctx.line_to(ax + 6, hy - 26)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(GREY[3]))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    ctx.translate(ax + 6, hy - 28)
    ctx.rotate({"alarmed": -0.2, "sad": 0.5, "happy": -0.7}.get(mood, -0.5))
    ctx.arc(0, 0, 16, 0, math.pi)
    ctx.close_path()
    ctx.restore()
    ctx.set_source(linear(ax - 10, hy - 28, ax + 20, hy - 12, (0, "#e8f0f7"), (1, "#7f93a8")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.arc(ax + 6, hy - 30, 4.5, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#ff4a3a"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(1.8)
    ctx.stroke()
    if alarmed:
        # alarm: beacon rays and a jolt mark
        for i in range(5):
            a = -math.pi * (0.15 + 0.17 * i)
            ctx.move_to(ax + 6 + 9 * math.cos(a), hy - 30 + 9 * math.sin(a))
            ctx.line_to(ax + 6 + 17 * math.cos(a), hy - 30 + 17 * math.sin(a))
            ctx.set_source_rgba(*rgb("#ff4a3a"))
            ctx.set_line_width(3)
            ctx.stroke()
        for (x0, y0) in ((hx - 2, hy + 8), (hx + 8, hy - 6)):
            ctx.move_to(x0, y0)
            ctx.line_to(x0 - 10, y0 - 10)
            ctx.set_source_rgba(*rgb("#ffe08a"))
            ctx.set_line_width(4)
            ctx.stroke()
    # ear bolts
    for sgn in (-1, 1):
        rounded_rect(ctx, cx + sgn * 78 - 7, hy + 40, 14, 34, 5)
        ctx.set_source_rgba(*rgb(GREY[2]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(2.4)
        ctx.stroke()


@drawing(44)
def companion_portrait(ctx, w, h, n):
    _companion(ctx, w, h, "calm")


@drawing(52)
def companion_portrait_alarmed(ctx, w, h, n):
    _companion(ctx, w, h, "alarmed")


@drawing(127)
def companion_portrait_happy(ctx, w, h, n):
    _companion(ctx, w, h, "happy")
    sparkle(ctx, 40, 96, 9, col="#fff2c4", outline="#1d2733")
    sparkle(ctx, 28, 122, 5, col="#fff2c4", outline="#1d2733")


@drawing(128)
def companion_portrait_sad(ctx, w, h, n):
    _companion(ctx, w, h, "sad")


# ---------------------------------------------------------------- the station's voice (slot b)

@drawing(67)
def station_voice_portrait(ctx, w, h, n):
    _station(ctx, w, h, alarm=False)


@drawing(131)
def station_voice_alarm(ctx, w, h, n):
    _station(ctx, w, h, alarm=True)


def _station(ctx, w, h, alarm):
    G = ("#ff4a3a", "#ffb0a0", "#3a0f0c", "#1a0605", "#b0231a") if alarm else \
        ("#5fe07a", "#b9ffc4", "#0f3a22", "#072014", "#2c9a48")
    _backing(ctx, w, h, G[0], G[0], inner=("#301212", "#140606") if alarm else ("#12301e", "#06140c"))
    cx = w / 2
    # ceiling arm and cable
    for x0, wd, col in ((cx - 8, 16, "#5d7086"), (cx - 4, 8, "#9aabbd")):
        ctx.rectangle(x0, 0, wd, 70)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.rectangle(cx - 8, 0, 16, 70)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, cx - 26, 60, 52, 18, 6)
    ctx.set_source_rgba(*rgb("#7f93a8"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.stroke()
    # the monitor housing, slightly turned
    mx, my, mw, mh = cx - 90, 78, 180, 150
    rounded_rect(ctx, mx, my, mw, mh, 22)
    ctx.set_source(linear(mx, my, mx + mw * 0.4, my + mh, (0, "#c9d6e3"), (0.5, "#9aabbd"), (1, "#5d7086")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.stroke()
    # screen
    sx, sy, sw, sh = mx + 16, my + 16, mw - 32, mh - 44
    rounded_rect(ctx, sx, sy, sw, sh, 12)
    ctx.set_source(linear(0, sy, 0, sy + sh, (0, G[2]), (1, G[3])))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(3)
    ctx.stroke()
    for y in range(int(sy) + 4, int(sy + sh) - 2, 4):
        ctx.move_to(sx + 6, y + 0.5)
        ctx.line_to(sx + sw - 6, y + 0.5)
        ctx.set_source_rgba(*rgb(G[3]))
        ctx.set_line_width(1)
        ctx.stroke()
    # face on the screen: two calm bar eyes and a voice waveform
    for sgn in (-1, 1):
        ex = cx + sgn * 30
        ctx.save()
        ctx.translate(ex, sy + 29)
        ctx.rotate(sgn * 0.3 if alarm else 0)
        rounded_rect(ctx, -16, -5, 32, 10, 5)
        ctx.restore()
        ctx.set_source_rgba(*rgb(G[1]))
        ctx.fill()
    ctx.move_to(sx + 14, sy + 70)
    for i in range(60):
        x = sx + 14 + i * (sw - 28) / 59
        env = math.sin(math.pi * i / 59)
        amp = 24 if alarm else 16
        y = sy + 70 - env * amp * math.sin(i * (1.7 if alarm else 0.9)) * (0.6 + 0.4 * math.cos(i * 0.31))
        ctx.line_to(x, y)
    ctx.set_source_rgba(*rgb(G[0]))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.rectangle(sx + 8, sy + 8, 30, 4)
    ctx.set_source_rgba(*rgb(G[4]))
    ctx.fill()
    # speaker grille and a status light under the screen
    for i in range(7):
        rounded_rect(ctx, cx - 42 + i * 12, my + mh - 22, 6, 10, 3)
        ctx.set_source_rgba(*rgb("#2c3848"))
        ctx.fill()
    ctx.arc(mx + mw - 22, my + mh - 17, 5, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(G[0]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(2)
    ctx.stroke()
    # top-left shine on the housing
    ctx.move_to(mx + 12, my + 40)
    ctx.curve_to(mx + 12, my + 20, mx + 22, my + 10, mx + 44, my + 10)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(3)
    ctx.stroke()
    if alarm:
        # warning lamp on the housing
        ctx.move_to(mx + mw - 30, my - 2)
        ctx.line_to(mx + mw - 8, my - 2)
        ctx.line_to(mx + mw - 14, my - 20)
        ctx.line_to(mx + mw - 24, my - 20)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("#ff4a3a"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(2.4)
        ctx.stroke()
        for i in range(3):
            a = -math.pi * (0.3 + 0.2 * i)
            ctx.move_to(mx + mw - 19 + 14 * math.cos(a), my - 12 + 14 * math.sin(a))
            ctx.line_to(mx + mw - 19 + 24 * math.cos(a), my - 12 + 24 * math.sin(a))
            ctx.set_source_rgba(*rgb("#ffb0a0"))
            ctx.set_line_width(3)
            ctx.stroke()


# ---------------------------------------------------------------- results-board backdrops

def _results_backdrop(ctx, w, h, rim, trim, accent, rows):
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 26)
    ctx.set_source(linear(0, 0, 0, h, (0, "#1b3552"), (0.35, "#10223a"), (1, "#08121f")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#0d1520"))
    ctx.set_line_width(6)
    ctx.stroke()
    rounded_rect(ctx, 9, 9, w - 18, h - 18, 20)
    ctx.set_source_rgba(*rgb(rim))
    ctx.set_line_width(2.5)
    ctx.stroke()
    # title band (the title is written at screen y 80, panel y 30)
    rounded_rect(ctx, 24, 18, w - 48, 64, 14)
    ctx.set_source(linear(0, 18, 0, 82, (0, "#24476b"), (1, "#132a44")))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(trim))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # board rows (time, paradoxes, and Ticks in Ticks mode), each with a round
    # socket under its spinning picture (screen centres (160, 260), (165, 410), (165, 555))
    for y0 in (144, 294, 438)[:rows]:
        rounded_rect(ctx, 30, y0, w - 60, 132, 16)
        ctx.set_source_rgba(*rgb("#0f1f33"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb("#1f3a58"))
        ctx.set_line_width(1.5)
        ctx.stroke()
        ctx.arc(110, y0 + 66, 60, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#0a1626"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(accent))
        ctx.set_line_width(2)
        ctx.stroke()
    # scanlines over the body
    for y in range(90, h - 20, 4):
        ctx.move_to(20, y + 0.5)
        ctx.line_to(w - 20, y + 0.5)
        ctx.set_source_rgba(*rgb("#0b1929", 0.6))
        ctx.set_line_width(1)
        ctx.stroke()
    # corner brackets
    for (x, y, sx, sy) in ((18, 18, 1, 1), (w - 18, 18, -1, 1), (18, h - 18, 1, -1), (w - 18, h - 18, -1, -1)):
        ctx.move_to(x, y + sy * 34)
        ctx.line_to(x, y)
        ctx.line_to(x + sx * 34, y)
        ctx.set_source_rgba(*rgb(trim))
        ctx.set_line_width(4)
        ctx.stroke()


@drawing(47, dither=True)
def results_backdrop(ctx, w, h, n):
    _results_backdrop(ctx, w, h, "#8ff6ff", "#e8feff", "#2fb5c8", 2)


@drawing(431, dither=True)
def results_backdrop_ticks(ctx, w, h, n):
    _results_backdrop(ctx, w, h, "#ffd27a", "#fff2c4", "#ffb02e", 3)
