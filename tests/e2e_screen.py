"""Classifies a screenshot of the start-up: 'loading', 'splash' or 'other'.

loading: black screen with white text in the corner where the loading line
stands and the loading picture above it.
splash: the centre of the screen equals the splash picture (where the
picture is not transparent) at full strength.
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


def main():
    shot = Image.open(sys.argv[1]).convert("RGB")
    splash = Image.open(sys.argv[2]).convert("RGB")
    px = shot.load()
    if is_splash(px, splash):
        print("splash")
    elif is_loading(px, *shot.size):
        print("loading")
    else:
        print("other")


main()
