"""Contact sheets: every picture of the archive with its number, on a neutral
and on a dark background, so the art can be judged side by side.

    build_archives.py sheet --dir DIR [--cols 8] [--cell 200x140] [N ...]

writes DIR/sheet-neutral-NN.png and DIR/sheet-dark-NN.png (64 pictures a
page by default).  Pictures are shown 1:1 when they fit their cell and scaled
down (nearest neighbour, by a whole factor) otherwise, marked "1/k".
Placeholders (no drawing and no supplied file) get a red frame and the tag
"PH"; the masked part shows the background, so pink fringes stand out.
"""

import os
from multiprocessing import Pool

import numpy as np
from PIL import Image, ImageDraw, ImageFont

BACKGROUNDS = {"neutral": (128, 132, 138), "dark": (14, 19, 30)}
LABEL_H = 16
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def _font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def _render(job):
    import build_archives
    entry = job
    rgb, opaque = build_archives.to_rgb(entry)
    a = np.full(rgb.shape[:2], 255, np.uint8)
    if not opaque:
        mask = (rgb[..., 0] == 255) & (rgb[..., 1] == 0) & (rgb[..., 2] == 255)
        a[mask] = 0
    return entry.number, np.dstack([rgb, a])


def make_sheets(entries, drawings, assets_dir, out_dir, cols=8, cell=(200, 140), per_page=64, jobs=None):
    import manifest
    os.makedirs(out_dir, exist_ok=True)
    images = sorted((e for e in entries if e.kind == "image"), key=lambda e: e.number)
    with Pool(jobs or os.cpu_count() or 2) as pool:
        rendered = dict(pool.map(_render, images, chunksize=4))
    placeholder = {e.number: manifest.expected_status(e, drawings, assets_dir) == "placeholder" for e in images}
    cw, ch = cell
    font, small = _font(11), _font(9)
    written = []
    pages = [images[i:i + per_page] for i in range(0, len(images), per_page)]
    for name, bg in BACKGROUNDS.items():
        for p, page in enumerate(pages, 1):
            rows = (len(page) + cols - 1) // cols
            sheet = Image.new("RGB", (cols * cw, rows * (ch + LABEL_H)), (40, 42, 46))
            draw = ImageDraw.Draw(sheet)
            for i, e in enumerate(page):
                x0, y0 = (i % cols) * cw, (i // cols) * (ch + LABEL_H)
                draw.rectangle([x0 + 1, y0 + 1, x0 + cw - 2, y0 + ch - 2], fill=bg)
                arr = rendered[e.number]
                h, w = arr.shape[:2]
                k = 1
                while w // k > cw - 6 or h // k > ch - 6:
                    k += 1
                img = Image.fromarray(arr, "RGBA")
                if k > 1:
                    img = img.resize((max(1, w // k), max(1, h // k)), Image.NEAREST)
                tile = Image.new("RGBA", img.size, bg + (255,))
                tile.alpha_composite(img)
                px, py = x0 + (cw - img.width) // 2, y0 + (ch - img.height) // 2
                sheet.paste(tile.convert("RGB"), (px, py))
                ph = placeholder[e.number]
                if ph:
                    draw.rectangle([x0 + 1, y0 + 1, x0 + cw - 2, y0 + ch - 2], outline=(230, 60, 50), width=2)
                label = f"{e.number}  {e.width}x{e.height}" + (f"  1/{k}" if k > 1 else "")
                draw.text((x0 + 4, y0 + ch + 2), label, fill=(235, 235, 235), font=font)
                if ph:
                    draw.text((x0 + cw - 22, y0 + ch + 3), "PH", fill=(255, 90, 80), font=small)
            path = os.path.join(out_dir, f"sheet-{name}-{p:02d}.png")
            sheet.save(path)
            written.append(path)
    final = sum(not v for v in placeholder.values())
    return written, final, len(images) - final


def command(args, entries, drawings, assets_dir):
    if args.numbers:
        wanted = set(args.numbers)
        entries = [e for e in entries if e.kind != "image" or e.number in wanted]
    cw, ch = (int(v) for v in args.cell.lower().split("x"))
    written, final, ph = make_sheets(entries, drawings, assets_dir, args.dir, cols=args.cols, cell=(cw, ch),
                                     per_page=args.per_page)
    for p in written:
        print(p)
    print(f"{final} drawn or supplied, {ph} placeholder")
