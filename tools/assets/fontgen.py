"""Bitmap fonts for the archive, rendered from TrueType faces with FreeType.

Each font becomes an 8-bit PCX in the grid layout the archiver imports as a
FONT object: glyphs 32..126 in rows of 16, every glyph cell bordered by colour
255, ink in colour 1 and background in colour 0.  With only one ink colour the
importer makes a mono font, which textout_ex draws in any colour the program
asks for.  Glyphs are rendered without antialiasing (FreeType's hinted mono
mode), the usual look of a bitmap font.

The font table (assets/fonts.py) gives a face and a preferred pixel size per
font, plus the limits the game relies on; the size is lowered until every
limit holds.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FACE_DIR = "/usr/share/fonts/truetype/dejavu"  # fonts-dejavu-core: Sans, Mono, Serif, each plain and bold
FIRST, LAST = 32, 126
PER_ROW = 16
INK, BACKGROUND, BORDER = 1, 0, 255


class Font:
    """One entry of the font table.

    face:     file name of a DejaVu face without extension
    size:     preferred pixel size (lowered while a limit fails)
    height:   largest allowed glyph height in pixels (Allegro's text_height)
    fits:     (text, pixels) pairs: the text's width must not exceed pixels
    glyph:    (w, h) that every single glyph must fit
    """

    def __init__(self, face, size, height=None, fits=(), glyph=None):
        self.face, self.size, self.height, self.fits, self.glyph = face, size, height, list(fits), glyph


class Rendered:
    def __init__(self, size, cells, height):
        self.size = size
        self.cells = cells          # char code -> uint8 array (h, w), INK/BACKGROUND
        self.height = height

    def text_width(self, text):
        return sum(self.cells[ord(c)].shape[1] for c in text)


def render(face, size):
    font = ImageFont.truetype(f"{FACE_DIR}/{face}.ttf", size)
    pad = size * 2
    raw = {}
    top, bottom = 0, 1
    for code in range(FIRST, LAST + 1):
        ch = chr(code)
        adv = max(1, int(round(font.getlength(ch))))
        canvas = Image.new("L", (adv + 2 * pad, 4 * size), 0)
        draw = ImageDraw.Draw(canvas)
        draw.fontmode = "1"  # hinted mono rendering
        base_x, base_y = pad, 3 * size
        draw.text((base_x, base_y), ch, font=font, fill=255, anchor="ls")
        a = np.asarray(canvas) > 127
        ys, xs = np.nonzero(a)
        if len(xs):
            left = min(0, xs.min() - base_x)
            right = max(adv, xs.max() + 1 - base_x)
            top = min(top, ys.min() - base_y)
            bottom = max(bottom, ys.max() + 1 - base_y)
        else:
            left, right = 0, adv
        raw[code] = (a, base_x, base_y, left, right)
    cells = {}
    for code, (a, bx, by, left, right) in raw.items():
        cell = a[by + top:by + bottom, bx + left:bx + right]
        cells[code] = np.where(cell, INK, BACKGROUND).astype(np.uint8)
    return Rendered(size, cells, bottom - top)


def problems(want, r):
    out = []
    if want.height is not None and r.height > want.height:
        out.append(f"height {r.height} > {want.height}")
    for text, limit in want.fits:
        w = r.text_width(text)
        if w > limit:
            out.append(f"'{text}' is {w} px > {limit}")
    if want.glyph:
        gw = max(c.shape[1] for c in r.cells.values())
        if gw > want.glyph[0] or r.height > want.glyph[1]:
            out.append(f"glyph {gw}x{r.height} > {want.glyph[0]}x{want.glyph[1]}")
    return out


def fit(want):
    """Largest size up to the preferred one that meets every limit."""
    first = None
    for size in range(want.size, 5, -1):
        r = render(want.face, size)
        p = problems(want, r)
        if not p:
            return r
        first = first or p
    raise ValueError(f"{want.face} meets no limit at any size: {'; '.join(first)}")


def grid_image(r):
    """The importer's layout: bordered cells, rows of 16, one height per row."""
    codes = list(range(FIRST, LAST + 1))
    rows = [codes[i:i + PER_ROW] for i in range(0, len(codes), PER_ROW)]
    width = max(1 + sum(r.cells[c].shape[1] + 1 for c in row) for row in rows)
    height = 1 + len(rows) * (r.height + 1)
    img = np.full((height, width), BORDER, np.uint8)
    y = 1
    for row in rows:
        x = 1
        for c in row:
            cell = r.cells[c]
            img[y:y + r.height, x:x + cell.shape[1]] = cell
            x += cell.shape[1] + 1
        y += r.height + 1
    pic = Image.fromarray(img, "P")
    palette = [0, 0, 0, 255, 255, 255] + [0, 0, 0] * 253 + [255, 255, 0]
    pic.putpalette(palette)
    return pic


def write_font(want, path):
    r = fit(want)
    grid_image(r).save(path)
    return r
