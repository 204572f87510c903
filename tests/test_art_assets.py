#!/usr/bin/python3
"""Checks of what the drawn pictures themselves can break.

  test_art_assets.py

- A themed copy (Sector B, Sector A, the challenge wing) has exactly the
  size of its Sector C picture and covers the same solid footprint: walls
  edge to edge, booth columns where the level puts walls, the exit overlay
  open over the doorway, the lamps and the sign.
- No background tile and no solid wall picture shows the mask colour, and
  the background tiles wrap without a seam.
- Every portrait a dialog names is drawn (final), portrait-sized.
"""

import os
import re
import sys
import unittest

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

import build_archives  # noqa: E402

ENTRIES, DRAWINGS = build_archives.load_manifest()
IMAGES = {e.number: e for e in ENTRIES if e.kind == "image"}
THEMES = (1, 2, 3)
PIECE_OFFSET = {1: 130, 2: 214, 3: 314}
WALL_BLOCK = {1: 224, 2: 308, 3: 408}
BOOTH = {1: 222, 2: 306, 3: 406}
EXIT_OVERLAY = {1: 314, 2: 315, 3: 412}
BACKGROUNDS = (43, 180, 312, 384)
SOLID_PIECES = [72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86]
PORTRAIT_SIZE = (230, 270)

_cache = {}


def pixels(n):
    """The picture as the archive holds it: RGB, magenta where the mask is."""
    if n not in _cache:
        _cache[n] = build_archives.to_rgb(IMAGES[n])[0]
    return _cache[n]


def masked(n):
    rgb = pixels(n)
    return (rgb[..., 0] == 255) & (rgb[..., 1] == 0) & (rgb[..., 2] == 255)


def themed_pairs():
    for t in THEMES:
        yield 0, WALL_BLOCK[t]
        yield 153, BOOTH[t]
        yield 154, BOOTH[t] + 1
        for b in range(72, 90):
            yield b, b + PIECE_OFFSET[t]
        yield 129, 129 + {1: 91, 2: 175, 3: 275}[t]
        yield 130, 130 + {1: 91, 2: 175, 3: 275}[t]
        for k in range(3):
            yield 109 + k, {1: 181, 2: 309, 3: 409}[t] + k
    yield 143, 385


class ThemedCopies(unittest.TestCase):
    def test_a_themed_copy_has_its_sector_c_size(self):
        for base, copy in themed_pairs():
            with self.subTest(base=base, copy=copy):
                self.assertEqual((IMAGES[copy].width, IMAGES[copy].height),
                                 (IMAGES[base].width, IMAGES[base].height))
                self.assertIn(copy, DRAWINGS, "a themed copy must be drawn, not a placeholder")

    def test_solid_walls_are_opaque_edge_to_edge(self):
        for t in THEMES:
            for n in [WALL_BLOCK[t]] + [b + PIECE_OFFSET[t] for b in SOLID_PIECES]:
                with self.subTest(image=n):
                    self.assertEqual(int(masked(n).sum()), 0, "a solid wall picture shows the mask colour")

    def test_booth_columns_cover_the_walls_the_level_puts_there(self):
        # the booth's walls: x 0-40 and 120-160 full height; the start booth
        # adds its roof x 40-120, y 0-30
        for t in THEMES:
            for n, regions in ((BOOTH[t], [(0, 0, 40, 100), (120, 0, 40, 100)]),
                               (BOOTH[t] + 1, [(0, 0, 40, 80), (120, 0, 40, 80), (40, 0, 80, 30)])):
                m = masked(n)
                for x, y, w, h in regions:
                    with self.subTest(image=n, region=(x, y, w, h)):
                        self.assertEqual(int(m[y:y + h, x:x + w].sum()), 0)

    def test_exit_overlay_leaves_the_doorway_lamps_and_sign_showing(self):
        for t in THEMES:
            m = masked(EXIT_OVERLAY[t])
            with self.subTest(theme=t):
                self.assertTrue(m[24:120, 20:100].all(), "the door must show through the doorway")
                for x, y in ((10, 12), (110, 12), (60, 10)):
                    self.assertTrue(m[y, x], f"the door's lamp or sign at ({x},{y}) must show")
                self.assertFalse(m[60, 5], "the overlay clads the pillars")


class BackgroundTiles(unittest.TestCase):
    def test_backgrounds_have_no_mask_colour(self):
        for n in BACKGROUNDS:
            with self.subTest(image=n):
                self.assertEqual(int(masked(n).sum()), 0)

    def test_backgrounds_wrap_without_a_seam(self):
        # across the wrap the step from the last column to the first must be
        # no larger than the steps inside the tile
        for n in BACKGROUNDS:
            rgb = pixels(n).astype(int)
            inside = np.abs(np.diff(rgb, axis=1)).sum(axis=2).mean(axis=0)
            across = np.abs(rgb[:, 0] - rgb[:, -1]).sum(axis=1).mean()
            with self.subTest(image=n, direction="left-right"):
                self.assertLessEqual(across, inside.max() + 1)
            inside = np.abs(np.diff(rgb, axis=0)).sum(axis=2).mean(axis=1)
            across = np.abs(rgb[0] - rgb[-1]).sum(axis=1).mean()
            with self.subTest(image=n, direction="top-bottom"):
                self.assertLessEqual(across, inside.max() + 1)


class SelectionPictures(unittest.TestCase):
    def test_every_picture_of_the_selection_screen_is_drawn(self):
        names = [e for e in ENTRIES if e.kind == "image" and (e.name.startswith("IMG_THUMBNAIL")
                                                              or e.name.startswith("IMG_SELECTION")
                                                              or e.name == "IMG_LOCKED_PANEL")]
        self.assertEqual(len([e for e in names if re.fullmatch(r"IMG_THUMBNAIL_\d+", e.name)]), 31)
        for e in names:
            self.assertIn(e.number, DRAWINGS, f"{e.name} ({e.number}) must be drawn, not a labelled placeholder")

    def test_thumbnails_are_opaque(self):
        for e in ENTRIES:
            if e.kind == "image" and e.name.startswith("IMG_THUMBNAIL") and e.name != "IMG_THUMBNAIL_FRAME":
                self.assertFalse(masked(e.number).any(), e.name)


class Portraits(unittest.TestCase):
    def test_every_portrait_a_dialog_names_is_drawn(self):
        with open(os.path.join(ROOT, "text", "dialogs.txt"), encoding="utf-8") as f:
            named = {int(m) for m in re.findall(r"^\s*(?:[LR]\s+)?portrait [ab] (\d+)", f.read(), re.M)}
        self.assertGreater(len(named), 10)
        for n in sorted(named):
            with self.subTest(image=n):
                self.assertIn(n, IMAGES)
                self.assertEqual(IMAGES[n].status, "final")
                self.assertIn(n, DRAWINGS)
                self.assertEqual((IMAGES[n].width, IMAGES[n].height), PORTRAIT_SIZE)


if __name__ == "__main__":
    unittest.main()
