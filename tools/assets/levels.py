"""Checks level scripts the way the game's loader reads them.

A line is read as up to five integers "type x y a b".  Lines with no number
are ignored and type 999 lines are comments; every other line must carry all
five numbers, a known type id and a valid channel coding, so a script that
passes here never hits one of the loader's fatal errors.
"""

import re

EPISODES = 36
LINE_MAX = 254  # the loader reads lines into a 256-byte buffer
INT32 = (-2 ** 31, 2 ** 31 - 1)
BAD_TYPES = {52, 93, 94}
RECEIVERS = {5, 8, 9, 10, 11, 33, 34, 35, 36, 38, 43, 44, 67}   # channel with receiver coding R(a)
SENDERS = {7, 42, 46, 65, 66}                                     # channel with sender coding S(a)
INT = re.compile(r"[+-]?\d+$")


def c_div(a, b):
    """Integer division truncating toward zero, as C does."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def c_mod(a, b):
    return a - b * c_div(a, b)


def tens(a):
    return c_div(c_mod(a, 100), 10)


def numbers(line):
    out = []
    for tok in line.split():
        if not INT.match(tok) or len(out) == 5:
            break
        out.append(int(tok))
    return out


def check(text, name):
    errors = []
    seen = {}
    for i, line in enumerate(text.split("\n"), 1):
        where = f"{name}:{i}"
        vals = numbers(line)
        if not vals or vals[0] == 999:
            continue
        if len(line) > LINE_MAX:
            errors.append(f"{where}: longer than {LINE_MAX} characters")
        if len(vals) != 5:
            errors.append(f"{where}: needs five numbers 'type x y a b'")
            continue
        if any(not INT32[0] <= v <= INT32[1] for v in vals):
            errors.append(f"{where}: value outside 32 bits")
            continue
        typ, x, y, a, b = vals
        if not 0 <= typ <= 98 or typ in BAD_TYPES:
            errors.append(f"{where}: type {typ} does not exist")
            continue
        if typ in RECEIVERS and c_div(a, 100) != 0 and tens(a) not in (0, 1):
            errors.append(f"{where}: receiver channel code {a}: tens digit must be 0 or 1")
        if typ in SENDERS and tens(a) not in range(6):
            errors.append(f"{where}: sender channel code {a}: tens digit must be 0..5")
        seen.setdefault(typ, []).append((x, y))
    for typ, what in ((31, "room top-left (type 31)"), (32, "room bottom-right (type 32)")):
        if len(seen.get(typ, [])) != 1:
            errors.append(f"{name}: needs exactly one {what}")
    if not seen.get(1) and not seen.get(63):
        errors.append(f"{name}: needs a robot start (type 1 or 63)")
    if not errors:
        (l, t), = seen[31]
        (r, btm), = seen[32]
        if r <= l or btm <= t:
            errors.append(f"{name}: room bounds are empty")
    return errors
