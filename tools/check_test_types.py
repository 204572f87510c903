#!/usr/bin/env python3
"""Refuses two different classes or structs of one name outside an
anonymous namespace anywhere in the test sources. All test files link into
one program: the linker keeps one copy of the inline members of a name, so
the second fixture called alike is built with the first one's constructor
and writes past its object.

Usage: check_test_types.py [TESTS_DIR]    (exit 1 and one line a clash)
"""
import collections
import os
import re
import sys

DEFINITION = re.compile(r'^(?:class|struct)\s+(\w+)\b[^;()]*(?:\{|$)')
ANONYMOUS = re.compile(r'^\s*namespace\s*\{')


def global_types(path):
    """Names of the classes and structs a file defines at the top level
    (unindented) outside anonymous namespaces; classes local to a function
    have no linkage."""
    names = []
    depth = 0
    anonymous_depths = []
    with open(path, errors="replace") as f:
        for line in f:
            code = line.split("//", 1)[0]
            if ANONYMOUS.match(code):
                anonymous_depths.append(depth)
            else:
                m = DEFINITION.match(code)
                if m and not anonymous_depths:
                    names.append(m.group(1))
            depth += code.count("{") - code.count("}")
            while anonymous_depths and depth <= anonymous_depths[-1]:
                anonymous_depths.pop()
    return names


def scan(root):
    homes = collections.defaultdict(set)
    for folder, subfolders, files in os.walk(root):
        # Test data is not compiled (it holds this check's own bad example).
        subfolders[:] = [d for d in subfolders if d != "data"]
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                for t in global_types(path):
                    homes[t].add(os.path.relpath(path, root))
    return [f"{t}: defined in {', '.join(sorted(f))}" for t, f in sorted(homes.items()) if len(f) > 1]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests")
    clashes = scan(root)
    for c in clashes:
        print(c)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
