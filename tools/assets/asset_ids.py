#!/usr/bin/python3
"""Writes the header of asset names from the manifest's name column.

  asset_ids.py MANIFEST HEADER STAMP

Every object of assets/manifest.tsv with a name becomes one
`constexpr int NAME = number;`, so the code says IMG_SPLASH where the
resource tables are indexed by number.  A manifest that fails its checks
(among them a malformed or duplicate name) stops the build.

The header is rewritten only when its text changes, so an edit of a role or
a status recompiles nothing; STAMP is touched on every run and is what the
build rule waits for.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import manifest  # noqa: E402

SECTIONS = [  # kind, heading
    ("image", "Pictures: res.images[], entity image and frame_image."),
    ("sound", "Sound effects: res.sounds[], play_effect() and play_direct()."),
    ("music", "Music tracks: play_music()."),
    ("font", "Fonts: res.fonts[]."),
]


def comment(role):
    # A backslash at the end of a // comment would swallow the next line.
    return role.replace("\\", "/").strip()


def header_text(entries):
    lines = [
        "// Generated from assets/manifest.tsv by tools/assets/asset_ids.py. Do not edit:",
        "// give an object a name in the manifest's name column instead.",
        "#pragma once",
    ]
    for kind, heading in SECTIONS:
        named = sorted((e for e in entries if e.kind == kind and e.name), key=lambda e: e.number)
        if not named:
            continue
        lines += ["", f"// {heading}"]
        for e in named:
            lines.append(f"constexpr int {e.name} = {e.number}; // {comment(e.role)}")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    path, header, stamp = argv[1:]
    try:
        entries = manifest.load(path)
    except manifest.ManifestError as e:
        sys.stderr.write(f"asset_ids.py: {e}\n")
        return 1
    text = header_text(entries)
    old = None
    if os.path.exists(header):
        with open(header, encoding="utf-8") as f:
            old = f.read()
    if text != old:
        os.makedirs(os.path.dirname(os.path.abspath(header)), exist_ok=True)
        tmp = header + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, header)
    with open(stamp, "a", encoding="utf-8"):
        pass
    os.utime(stamp)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
