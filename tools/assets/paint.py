"""Drawing registry and raster helpers for the game's pictures.

Every picture of the resource archive is drawn with pycairo.  A drawing is a
function registered for one image number or a family of numbers:

    from paint import drawing

    @drawing(280)
    def loading_picture(ctx, w, h, n): ...

    @drawing(range(12, 21))          # one function, nine timepad frames
    def timepad_power(ctx, w, h, n): ...

The function gets a cairo context on a transparent ARGB surface of the size
the manifest gives for that number.  Whatever stays (mostly) transparent
becomes the mask colour, magenta, in the archive; opaque drawings
(`opaque=True`: tiled backgrounds, the star field, the splash) are flattened
onto black and never contain the mask colour.  Numbers without a drawing get a
labelled placeholder (placeholders.py).
"""

import math

import cairo
import numpy as np

MASK = (255, 0, 255)


class Drawing:
    def __init__(self, fn, opaque, dither):
        self.fn = fn
        self.opaque = opaque
        self.dither = dither

    @property
    def where(self):
        code = self.fn.__code__
        return f"{code.co_filename}:{code.co_firstlineno} ({self.fn.__name__})"


DRAWINGS = {}


def _numbers(args):
    for a in args:
        if isinstance(a, int):
            yield a
        else:
            yield from a


def drawing(*numbers, opaque=False, dither=False):
    """Registers the decorated function as the picture of the given numbers.

    Arguments are image numbers or iterables of them (ranges, lists).
    opaque: flatten onto black instead of masking (backgrounds, splash).
    dither: ordered dither toward the game's 16-bit colours, for soft
    gradients that would otherwise band.
    """
    nums = list(_numbers(numbers))

    def register(fn):
        for n in nums:
            if n in DRAWINGS:
                raise ValueError(f"image {n} is drawn twice: {DRAWINGS[n].where} and {fn.__name__}")
            DRAWINGS[n] = Drawing(fn, opaque, dither)
        return fn

    return register


def new_surface(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return surface, cairo.Context(surface)


def surface_rgba(surface):
    """Straight (not premultiplied) RGBA uint8 array of a cairo ARGB32 surface."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    buf = np.ndarray((h, stride // 4, 4), np.uint8, surface.get_data())[:, :w]
    # cairo keeps native-endian 0xAARRGGBB words: B, G, R, A in memory here.
    b, g, r, a = (buf[..., i].astype(np.uint32) for i in range(4))
    out = np.zeros((h, w, 4), np.uint8)
    nz = a > 0
    for i, c in enumerate((r, g, b)):
        ch = np.zeros_like(c)
        ch[nz] = np.minimum(255, (c[nz] * 255 + a[nz] // 2) // a[nz])
        out[..., i] = ch
    out[..., 3] = a
    return out


def to_masked_rgb(rgba, dither=False, threshold=128):
    """Hard mask: pixels below the alpha threshold become magenta, the rest
    keep their own (un-premultiplied) colour, so edges never blend into pink."""
    rgb = dither_565(rgba[..., :3]) if dither else rgba[..., :3].copy()
    keep = rgba[..., 3] >= threshold
    avoid_mask_colour(rgb, keep)
    rgb[~keep] = MASK
    return rgb


def to_opaque_rgb(rgba, dither=False):
    """Flattens onto black; the result never contains the mask colour."""
    a = rgba[..., 3:4].astype(np.uint32)
    rgb = (rgba[..., :3].astype(np.uint32) * a // 255).astype(np.uint8)
    if dither:
        rgb = dither_565(rgb)
    avoid_mask_colour(rgb, np.ones(rgb.shape[:2], bool))
    return rgb


BAYER4 = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]], float)


def dither_565(rgb):
    """Ordered dither for the 16-bit conversion, which keeps the top 5/6/5
    bits: adding a threshold below one step before truncation keeps the
    average colour and turns bands into a fine, even pattern."""
    h, w = rgb.shape[:2]
    t = (np.tile(BAYER4, (h // 4 + 1, w // 4 + 1))[:h, :w] + 0.5) / 16
    out = rgb.astype(float)
    out[..., 0] += t * 8
    out[..., 1] += t * 4
    out[..., 2] += t * 8
    return np.clip(out, 0, 255).astype(np.uint8)


def avoid_mask_colour(rgb, where):
    """At 16 bits every colour with r,b >= 248 and g < 4 turns into the mask
    colour; nudge such pixels so a visible pixel never turns transparent."""
    bad = where & (rgb[..., 0] >= 248) & (rgb[..., 1] < 4) & (rgb[..., 2] >= 248)
    rgb[..., 1][bad] = 4


# ---------------------------------------------------------------- cairo helpers

def rgb(hexstr, a=1.0):
    """'#rrggbb' -> (r, g, b, a) floats for set_source_rgba."""
    hexstr = hexstr.lstrip("#")
    return tuple(int(hexstr[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (a,)


def fill(ctx, col):
    """Fills the current path with a colour (hex text or RGBA) and clears it."""
    ctx.set_source_rgba(*(rgb(col) if isinstance(col, str) else col))
    ctx.fill()


def stroke_with(ctx, col, width):
    """Strokes the current path in a hex colour and clears it."""
    ctx.set_source_rgba(*rgb(col))
    ctx.set_line_width(width)
    ctx.stroke()


def polygon(ctx, pts, close=True):
    """Starts a path through the points (closed unless told otherwise)."""
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def linear(x0, y0, x1, y1, *stops):
    """Linear gradient with stops given as (offset, '#rrggbb' or rgba tuple)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *(rgb(col) if isinstance(col, str) else col))
    return g


def radial(cx, cy, r0, r1, *stops):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *(rgb(col) if isinstance(col, str) else col))
    return g
