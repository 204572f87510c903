"""assets/manifest.tsv: every object of skelvane.dat with its size, status, role
and the name the code knows it by.

The manifest is the one place picture sizes are decided.  `load` checks its
shape (546 objects, names, types) and the size rules the game relies on;
`expected_status` says what the status column must read given the drawings
and supplied files, so a stale column fails the build instead of lying.

The last column, `name`, is the constant the C++ code uses for the object
(`IMG_...`, `SND_...`, `MUSIC_...`, `FONT_...`; tools/assets/asset_ids.py
writes them into a header at build time).  It is empty for objects the code
never names; it is the last column so that readers that take the columns by
position (cmake/image_sizes.cmake) never see it move.
"""

import os
import re

COLUMNS = ["kind", "number", "object", "type", "width", "height", "status", "role", "name"]
# A row may leave the trailing name column out altogether (an editor that
# strips trailing tabs must not break the manifest).
NAME_COLUMN = COLUMNS.index("name")
KINDS = {  # kind: (count, object name pattern, datafile type)
    "image": (442, "IMAGE{}_BMP", "BMP"),
    "sound": (72, "SOUND{}_WAV", "SAMP"),
    "music": (9, "MUSIC{}_MP3", "DATA"),
    "font": (23, "FONT{}_PCX", "FONT"),
}
TOTAL = sum(c for c, _, _ in KINDS.values())
SUPPLIED = {"image": "image{}.png", "sound": "sound{}.wav", "music": "music{}.mp3"}
# The prefix of every constant name, by kind.
NAME_PREFIX = {"image": "IMG_", "sound": "SND_", "music": "MUSIC_", "font": "FONT_"}
NAME_PATTERN = re.compile(r"^(IMG|SND|MUSIC|FONT)_[A-Z0-9]+(_[A-Z0-9]+)*$")


class Entry:
    def __init__(self, kind, number, obj, typ, width, height, status, role, name=""):
        self.kind, self.number, self.object, self.type = kind, number, obj, typ
        self.width, self.height, self.status, self.role = width, height, status, role
        self.name = name

    def row(self):
        return "\t".join(str(v) for v in (self.kind, self.number, self.object, self.type, self.width,
                                           self.height, self.status, self.role, self.name))


class ManifestError(Exception):
    pass


def load(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].split("\t") != COLUMNS:
        raise ManifestError(f"{path}: the header must be: {' '.join(COLUMNS)} (tab-separated)")
    entries, errors = [], []
    for i, line in enumerate(lines[1:], 2):
        if not line.strip():
            continue
        f = line.split("\t")
        if len(f) == NAME_COLUMN:
            f.append("")
        if len(f) != len(COLUMNS):
            errors.append(f"line {i}: {len(f)} columns, expected {len(COLUMNS)}")
            continue
        try:
            e = Entry(f[0], int(f[1]), f[2], f[3], int(f[4]), int(f[5]), f[6], f[7], f[8])
        except ValueError:
            errors.append(f"line {i}: number, width and height must be integers")
            continue
        entries.append(e)
    seen = {}
    for e in entries:
        where = f"{e.kind} {e.number}"
        if e.kind not in KINDS:
            errors.append(f"{where}: unknown kind")
            continue
        count, pattern, typ = KINDS[e.kind]
        if not 0 <= e.number < count:
            errors.append(f"{where}: number out of range 0..{count - 1}")
        if (e.kind, e.number) in seen:
            errors.append(f"{where}: listed twice")
        seen[(e.kind, e.number)] = e
        if e.object != pattern.format(e.number):
            errors.append(f"{where}: object must be {pattern.format(e.number)}")
        if e.type != typ:
            errors.append(f"{where}: type must be {typ}")
        if e.kind == "image" and (e.width <= 0 or e.height <= 0):
            errors.append(f"{where}: an image needs a size")
        if e.kind != "image" and (e.width, e.height) != (0, 0):
            errors.append(f"{where}: width and height are 0 for non-images")
        if e.status not in ("final", "placeholder"):
            errors.append(f"{where}: status must be final or placeholder")
        if not e.role.strip():
            errors.append(f"{where}: role is empty")
    errors += name_errors(entries)
    for kind, (count, _, _) in KINDS.items():
        missing = [n for n in range(count) if (kind, n) not in seen]
        if missing:
            errors.append(f"{kind}s missing: {missing}")
    if not errors:
        errors += size_rule_errors({e.number: (e.width, e.height) for e in entries if e.kind == "image"})
    if errors:
        raise ManifestError(f"{path}:\n  " + "\n  ".join(errors))
    return entries


def name_errors(entries):
    """Malformed and duplicate constant names: either would break the build
    of the header, or worse, give two objects one name."""
    err = []
    owner = {}
    for e in entries:
        if not e.name:
            continue
        where = f"{e.kind} {e.number}"
        prefix = NAME_PREFIX.get(e.kind)
        if not NAME_PATTERN.match(e.name):
            err.append(f"{where}: name {e.name!r} is not an upper-case identifier like {prefix or 'IMG_'}SOME_ROLE")
        elif prefix and not e.name.startswith(prefix):
            err.append(f"{where}: name {e.name} must start with {prefix}")
        if e.name in owner:
            err.append(f"{where}: name {e.name} is already the name of {owner[e.name]}")
        else:
            owner[e.name] = where
    return err


def write(path, entries):
    order = {k: i for i, k in enumerate(KINDS)}
    entries = sorted(entries, key=lambda e: (order[e.kind], e.number))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for e in entries:
            f.write(e.row() + "\n")


# ------------------------------------------------------------------ size rules

def _themed_pairs():
    pairs = [(0, 224), (0, 308), (0, 408), (153, 222), (153, 306), (153, 406), (154, 223), (154, 307),
             (154, 407), (143, 385)]
    for off in (130, 214, 314):
        pairs += [(b, b + off) for b in range(72, 90)]
    for off in (91, 175, 275):
        pairs += [(129, 129 + off), (130, 130 + off)]
    for base in (181, 309, 409):
        pairs += [(109 + i, base + i) for i in range(3)]
    return pairs


SAME_SIZE = [
    # themed copies take their box from the theme-0 picture
    *_themed_pairs(),
    # animation frames and registered families share one size
    *[(1, n) for n in [*range(2, 8), *range(22, 31), 157, *range(173, 178), *range(316, 322)]],
    *[(11, n) for n in [*range(12, 21), *range(38, 43), 92, 93]],
    *[(54, n) for n in range(55, 61)],
    *[(61, n) for n in (62, 63)],
    *[(94, n) for n in (95, 96)], *[(97, n) for n in (98, 99)], *[(100, n) for n in (101, 102)],
    *[(115, n) for n in [*range(116, 127), 314, 315, 412]],
    *[(133, n) for n in (65, 66)],
    *[(178, n) for n in [179, 284, 325, *range(327, 334)]],
    *[(227, n) for n in (228, 229, 230)], (231, 232), (235, 237),
    *[(341, n) for n in range(342, 350)],
    *[(422, n) for n in range(423, 431)], (440, 441), (47, 431), (364, 365),
    *[(432, n) for n in (433, 434, 435)],
]

EXACT = {54: (40, 120), 71: (80, 80), 422: (30, 30), 426: (30, 30)}


def size_rule_errors(size):
    err = []
    for a, b in SAME_SIZE:
        if size[a] != size[b]:
            err.append(f"image {b} must be the size of image {a} ({size[a][0]}x{size[a][1]})")
    for n, wh in EXACT.items():
        if size[n] != wh:
            err.append(f"image {n} must be {wh[0]}x{wh[1]}")

    def smaller(piece, host):
        return size[piece][0] < size[host][0] and size[piece][1] < size[host][1]

    for piece, hosts in ((32, (8, 9, 10)), (107, (106,)), (197, (196, 200, 201, 252)), (198, (196, 200, 201, 252)),
                         (199, (196, 200, 201, 252)), (236, (235,)), (253, (252,))):
        for host in hosts:
            if not smaller(piece, host):
                err.append(f"debris image {piece} must be smaller than image {host} in both directions")
    for n in (90, 142, 143, 144, 184, 313, 385, 46, 48, *range(350, 356)):
        if size[n][0] > 650 or size[n][1] > 250:
            err.append(f"image {n} must fit 650x250")
    w, h = size[335]
    if w > 1024 or h > 768:
        err.append("image 335 must fit the 1024x768 screen")
    if size[280][0] > 128:
        err.append("image 280 must be at most 128 wide")
    if not (size[252][0] > 40 and size[252][1] > 40):
        err.append("image 252 must exceed 40x40")
    for n in (8, 167):
        if size[n][0] > 60:
            err.append(f"image {n} must fit the 60-px dispenser chute")
    w, h = size[31]
    if w * 3 != h * 4:
        err.append("image 31 must be 4:3")
    return err


# ------------------------------------------------------------------ status

def supplied_path(assets_dir, kind, number):
    name = SUPPLIED.get(kind)
    return os.path.join(assets_dir, "supplied", name.format(number)) if name else None


def expected_status(entry, drawings, assets_dir):
    # Fonts, sounds and tracks are all made from their designed sources
    # (font table, sound recipes, scores); only pictures still have
    # stand-ins.
    if entry.kind in ("font", "sound", "music"):
        return "final"
    p = supplied_path(assets_dir, entry.kind, entry.number)
    if p and os.path.exists(p):
        return "final"
    if entry.kind == "image" and entry.number in drawings:
        return "final"
    return "placeholder"
