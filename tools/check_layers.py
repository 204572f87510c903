#!/usr/bin/env python3
"""Checks the include lines of src/ against the layer table of
docs/ARCHITECTURE.md: a file may include its own folder and the folders
below it, never a folder above. Also refuses include loops between files.

Usage: check_layers.py [SRC_DIR]    (exit 1 and one line a fault)
"""
import os
import re
import sys

# Bottom to top; each folder may include itself and every folder before it.
LAYERS = ["frame", "world", "sim", "view", "play", "front"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else None


def scan(src):
    faults = []
    graph = {}
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if rank(folder) is None:
            faults.append(f"src/{folder}: a folder the layer table does not name")
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            here = f"{folder}/{name}"
            graph.setdefault(here, set())
            with open(os.path.join(path, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target_folder, target = m.group(1), m.group(2)
                    r = rank(target_folder)
                    if r is None:
                        continue  # generated tables and the like
                    if r > rank(folder):
                        faults.append(f"src/{here}:{number}: {folder} includes {target_folder}/{target}, "
                                      f"a layer above it")
                    graph[here].add(f"{target_folder}/{target}")
    return faults, graph


def unit(path):
    """A header and its source are one unit of the include graph, and a
    module's private header (name_internal.h) belongs to it too."""
    return re.sub(r"(_internal)?\.(h|cpp)$", "", path)


def loops(graph):
    units = {}
    for f, targets in graph.items():
        units.setdefault(unit(f), set()).update(unit(t) for t in targets if unit(t) != unit(f))
    found = []
    state = {}

    def visit(u, stack):
        state[u] = 1
        stack.append(u)
        for v in sorted(units.get(u, ())):
            if state.get(v) == 1:
                found.append(stack[stack.index(v):] + [v])
            elif v not in state:
                visit(v, stack)
        stack.pop()
        state[u] = 2

    for u in sorted(units):
        if u not in state:
            visit(u, [])
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults, graph = scan(src)
    for cycle in loops(graph):
        faults.append("include loop: " + " -> ".join(cycle))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
