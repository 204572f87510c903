"""Classifies a screenshot: 'loading', 'splash', 'title', 'settings',
'selection', 'play' or 'other'.

loading: black screen with white text in the corner where the loading line
stands and the loading picture above it.
splash: the centre of the screen equals the splash picture (where the
picture is not transparent) at full strength.
title: the bronze letters of the title stand at the top and the menu's
highlighted entry shines cream at the left.
settings: the bronze letters, and the settings list's first entry shines
cream where the menu's entries are not.
selection: the episode's title in cream at the top centre and the records
panel's amber "[ENTER] Play Episode" below the strip.
play: a room of the station fills the lower half with its grey plates.
"""
import sys
from PIL import Image

MAGENTA = (255, 0, 255)


def close(a, b, tol=24):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def is_loading(px, w, h):
    white = sum(1 for y in range(720, 740) for x in range(900, 1024)
                if min(px[x, y][:3]) > 240)
    dark = sum(1 for y in range(0, 600, 8) for x in range(0, 800, 8)
               if sum(px[x, y][:3]) > 60)
    return white > 30 and dark == 0


def is_splash(px, splash):
    sw, sh = splash.size
    left, top = 512 - sw // 2, 384 - sh // 2
    sp = splash.load()
    checked = matched = 0
    for y in range(0, sh, 4):
        for x in range(0, sw, 4):
            want = sp[x, y][:3]
            if want == MAGENTA:
                continue
            checked += 1
            if close(px[left + x, top + y][:3], want):
                matched += 1
    return checked > 100 and matched >= checked * 0.97


def count(px, x0, y0, x1, y1, test):
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2)
               if test(*px[x, y][:3]))


def bronze(r, g, b):
    return r > 180 and 120 < g < r and b < g


def cream(r, g, b):
    return r > 200 and g > 200 and 150 < b < 230


def has_title(px):
    return count(px, 215, 75, 950, 280, bronze) > 400


def is_title(px):
    # The highlighted menu entry, whichever it is.
    return has_title(px) and count(px, 30, 590, 250, 725, cream) > 15


def is_settings(px):
    # The first settings row lies above where the menu's entries stand.
    return has_title(px) and count(px, 30, 460, 600, 490, cream) > 15


def amber(r, g, b):
    return r > 220 and 160 < g < 230 and 60 < b < 140


def is_selection(px):
    return (count(px, 380, 5, 650, 50, cream) > 30 and
            count(px, 360, 375, 670, 410, amber) > 30)


def grey(r, g, b):
    return 110 < r < 230 and abs(r - g) < 16 and abs(g - b) < 24


def is_play(px):
    # Wall and floor plates: grey over much of the lower half.
    return count(px, 0, 384, 1024, 768, grey) > 6000


def main():
    shot = Image.open(sys.argv[1]).convert("RGB")
    splash = Image.open(sys.argv[2]).convert("RGB")
    px = shot.load()
    if is_splash(px, splash):
        print("splash")
    elif is_loading(px, *shot.size):
        print("loading")
    elif is_settings(px):
        print("settings")
    elif is_title(px):
        print("title")
    elif is_selection(px):
        print("selection")
    elif is_play(px):
        print("play")
    else:
        print("other")


main()
