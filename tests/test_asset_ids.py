#!/usr/bin/python3
"""Checks of the asset names header (tools/assets/asset_ids.py).

  test_asset_ids.py

Copies of assets/manifest.tsv with one row changed must stop the header: a
name given twice, a malformed name, a name with another kind's prefix. The
real manifest gives a header whose constants match their rows, and a second
run leaves the header untouched so nothing recompiles.
"""

import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MANIFEST = os.path.join(ROOT, "assets", "manifest.tsv")
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

import asset_ids  # noqa: E402
import manifest  # noqa: E402


def rows():
    with open(MANIFEST, encoding="utf-8") as f:
        return f.read().splitlines()


def named_row(lines, name):
    for i, line in enumerate(lines):
        if line.split("\t")[-1] == name:
            return i
    raise AssertionError(f"no row is named {name}")


class AssetIds(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.header = os.path.join(self.dir.name, "asset_ids.h")
        self.stamp = os.path.join(self.dir.name, "asset_ids.stamp")

    def tearDown(self):
        self.dir.cleanup()

    def run_on(self, lines):
        path = os.path.join(self.dir.name, "manifest.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        stderr = sys.stderr
        sys.stderr = open(os.devnull, "w")
        try:
            return asset_ids.main(["asset_ids.py", path, self.header, self.stamp])
        finally:
            sys.stderr.close()
            sys.stderr = stderr

    def renamed(self, old, new):
        lines = rows()
        i = named_row(lines, old)
        f = lines[i].split("\t")
        f[-1] = new
        lines[i] = "\t".join(f)
        return lines

    def test_the_manifest_names_every_constant_by_its_row(self):
        self.assertEqual(self.run_on(rows()), 0)
        with open(self.header, encoding="utf-8") as f:
            text = f.read()
        found = dict(re.findall(r"constexpr int (\w+) = (\d+);", text))
        entries = [e for e in manifest.load(MANIFEST) if e.name]
        self.assertEqual(len(found), len(entries))
        for e in entries:
            self.assertEqual(found.get(e.name), str(e.number), e.name)

    def test_an_unchanged_header_is_not_rewritten(self):
        self.assertEqual(self.run_on(rows()), 0)
        os.utime(self.header, (1, 1))
        self.assertEqual(self.run_on(rows()), 0)
        self.assertEqual(os.stat(self.header).st_mtime, 1)
        self.assertTrue(os.path.exists(self.stamp))

    def test_a_name_given_twice_stops_the_build(self):
        self.assertEqual(self.run_on(self.renamed("IMG_SMALL_BOX", "IMG_MEDIUM_BOX")), 1)
        self.assertFalse(os.path.exists(self.header))

    def test_a_malformed_name_stops_the_build(self):
        for bad in ("IMG_small_box", "IMG_SMALL BOX", "IMG__SMALL", "IMG_SMALL_", "SMALL_BOX", "IMG_"):
            with self.subTest(name=bad):
                self.assertEqual(self.run_on(self.renamed("IMG_SMALL_BOX", bad)), 1)

    def test_a_name_with_another_kinds_prefix_stops_the_build(self):
        self.assertEqual(self.run_on(self.renamed("SND_CLICK", "IMG_CLICK")), 1)

    def test_a_row_may_leave_the_name_out(self):
        lines = self.renamed("SND_CLICK", "")
        i = [n for n, line in enumerate(lines) if line.startswith("sound\t2\t")][0]
        lines[i] = lines[i].rstrip("\t")
        self.assertEqual(self.run_on(lines), 0)
        with open(self.header, encoding="utf-8") as f:
            self.assertNotIn("SND_CLICK", f.read())


if __name__ == "__main__":
    unittest.main()
