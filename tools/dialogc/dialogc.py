#!/usr/bin/python3
"""Dialog compiler: checks text/dialogs.txt and turns it into C++ tables.

    dialogc.py dialogs.txt out.cpp    check, then write the tables
    dialogc.py --check dialogs.txt    check only

The file holds the 95 dialog sequences, one step per line. The build fails
on any structural error: the game relies on each sequence typing exactly its
own range of lines and on every command step sitting at its fixed position,
because level scripts and the story are timed against them.
"""

import sys

SEQUENCE_COUNT = 95
LINE_COUNT = 781
MAX_LINE_CHARS = 211
MAX_BREAKS = 5
MARKS = "%{}$^~#@_:|"
VOICES = (13, 21, 30, 43, 54, 66, 70)
IMAGE_COUNT = 442
SOUND_COUNT = 72
MAX_WAIT = 250

# First and last dialog line typed by each sequence; None: no lines.
LINE_RANGES = {
    0: (0, 5), 1: None, 2: (6, 11), 3: (12, 18), 4: (19, 28), 5: (29, 40),
    6: (41, 47), 7: (48, 61), 8: (62, 68), 9: (69, 89), 10: (90, 90),
    11: (91, 93), 12: (94, 99), 13: (100, 113), 14: (114, 115),
    15: (116, 136), 16: (137, 139), 17: (140, 147), 18: (148, 159),
    19: (160, 163), 20: (164, 170), 21: (171, 183), 22: (184, 184),
    23: (185, 185), 24: (186, 186), 25: (187, 189), 26: (190, 192),
    27: (193, 204), 28: (205, 212), 29: (213, 215), 30: (216, 222),
    31: (223, 243), 32: (244, 257), 33: (258, 261), 34: (262, 287),
    35: (288, 290), 36: (291, 302), 37: (303, 303), 38: (304, 315),
    39: (316, 316), 40: (317, 322), 41: (323, 333), 42: (334, 338),
    43: (339, 343), 44: (344, 348), 45: (349, 354), 46: (355, 356),
    47: (357, 373), 48: (374, 392), 49: (393, 403), 50: (404, 404),
    51: (405, 406), 52: (407, 412), 53: (413, 429), 54: (430, 430),
    55: (431, 436), 56: (437, 445), 57: (446, 446), 58: (447, 447),
    59: (448, 470), 60: (471, 475), 61: (476, 482), 62: (483, 490),
    63: (491, 497), 64: (498, 506), 65: (507, 507), 66: (508, 521),
    67: (522, 527), 68: (528, 548), 69: (549, 552), 70: (553, 584),
    71: (585, 602), 72: (603, 628), 73: (629, 634), 74: None, 75: None,
    76: (635, 639), 77: (640, 662), 78: (663, 666), 79: (667, 667),
    80: (668, 668), 81: (669, 669), 82: (670, 682), 83: (683, 687),
    84: (688, 703), 85: (704, 719), 86: None, 87: (720, 720),
    88: (721, 732), 89: (733, 737), 90: (738, 742), 91: (743, 747),
    92: (748, 752), 93: (753, 757), 94: (758, 780),
}

# The steps that change the game: (sequence, position) -> (op, a, b).
# Nothing else may use these opcodes.
COMMANDS = {
    (0, 17): (16, 0, 0), (0, 19): (7, 0, 0), (0, 32): (15, 0, 0),
    (0, 33): (12, 1, 4), (0, 35): (12, 2, 4),
    (3, 7): (6, 0, 0),
    (5, 12): (12, 1, 4),
    (7, 24): (13, 0, 0), (7, 39): (14, 0, 0),
    (12, 36): (15, 0, 0),
    (13, 1): (15, 0, 0), (13, 73): (18, 4500, 0), (13, 74): (8, 0, 0),
    (15, 93): (15, 0, 0), (15, 98): (12, 2, 4),
    (18, 1): (15, 0, 0), (18, 48): (10, 0, 0),
    (19, 1): (10, 999, 0), (19, 2): (11, 0, 0),
    (20, 36): (15, 0, 0),
    (21, 50): (12, 1, 5), (21, 56): (17, 10, 1000), (21, 63): (12, 2, 4),
    (23, 1): (12, 12, 5), (23, 3): (12, 13, 5), (23, 5): (12, 14, 4),
    (23, 7): (18, 3050, 0),
    (24, 1): (12, 16, 4),
    (27, 45): (12, 8, 4),
    (28, 23): (12, 2, 4), (28, 24): (8, 999, 0),
    (29, 2): (12, 1, 4), (29, 12): (15, 0, 0),
    (30, 24): (12, 3, 4),
    (34, 103): (12, 4, 4), (34, 104): (19, 0, 0), (34, 110): (19, 0, 0),
    (35, 14): (15, 0, 0),
    (38, 53): (12, 3, 4),
    (40, 29): (12, 3, 4), (40, 31): (12, 6, 4), (40, 33): (12, 7, 4),
    (40, 35): (12, 8, 4), (40, 37): (12, 2, 4),
    (41, 1): (12, 2, 5), (41, 2): (12, 3, 5), (41, 48): (12, 5, 4),
    (41, 49): (12, 2, 8), (41, 50): (12, 3, 8), (41, 63): (21, 0, 0),
    (44, 1): (12, 9, 4),
    (45, 1): (12, 5, 5), (45, 12): (22, 0, 0), (45, 13): (12, 5, 8),
    (45, 21): (12, 10, 8),
    (47, 59): (12, 1, 4),
    (48, 7): (6, 0, 0),
    (49, 52): (15, 0, 0),
    (52, 1): (12, 4, 5),
    (53, 23): (23, 0, 0), (53, 27): (19, 0, 0), (53, 28): (9, 0, 0),
    (53, 85): (12, 2, 4), (53, 87): (12, 3, 4), (53, 89): (12, 4, 4),
    (53, 97): (15, 0, 0),
    (59, 1): (9, 0, 0), (59, 9): (8, 999, 0), (59, 90): (24, 0, 0),
    (70, 1): (15, 0, 0), (70, 24): (13, 0, 0), (70, 25): (9, 0, 0),
    (70, 26): (25, 0, 0), (70, 55): (25, 0, 0), (70, 100): (14, 0, 0),
    (70, 135): (12, 2, 4), (70, 143): (21, 0, 0),
    (71, 1): (22, 0, 0), (71, 3): (8, 999, 0), (71, 94): (12, 1, 4),
    (72, 1): (26, 0, 0), (72, 140): (21, 0, 0), (72, 141): (6, 0, 0),
    (74, 1): (12, 5, 4),
    (75, 1): (12, 4, 4), (75, 2): (22, 0, 0),
    (76, 1): (26, 0, 0), (76, 18): (27, 0, 0), (76, 34): (12, 3, 4),
    (76, 35): (6, 0, 0),
    (77, 100): (12, 4, 4),
    (78, 1): (21, 0, 0), (78, 2): (12, 9, 4),
    (82, 1): (22, 0, 0),
    (86, 1): (12, 1, 4),
    (88, 1): (26, 0, 0), (88, 70): (12, 123, 4),
}
for _pos in (46, 49, 54, 60, 65, 70, 75, 80, 85, 92, 95, 98):
    COMMANDS[(70, _pos)] = (28, 0, 0)

PRESENTATION_OPS = (0, 1, 2, 3, 4, 5, 29)

# Words of the file for each command opcode (see the head of dialogs.txt).
SIMPLE_WORDS = {
    ("controls", "on"): (6, 0, 0),
    ("propeller", "off"): (7, 0, 0),
    ("hud", "show"): (8, 999, 0),
    ("hud", "show", "pointer"): (8, 0, 0),
    ("hud", "hide"): (9, 0, 0),
    ("gauge", "show"): (10, 999, 0),
    ("gauge", "show", "pointer"): (10, 0, 0),
    ("gauge", "cues"): (11, 0, 0),
    ("blackout", "on"): (13, 0, 0),
    ("blackout", "off"): (14, 0, 0),
    ("music", "cue"): (15, 0, 0),
    ("shutters", "open"): (16, 0, 0),
    ("wait", "robot"): (19, 0, 0),
    ("music", "start"): (21, 0, 0),
    ("music", "stop"): (22, 0, 0),
    ("fly-in", "settle"): (23, 0, 0),
    ("hyper", "end"): (24, 0, 0),
    ("polyboxes", "show"): (25, 0, 0),
    ("controls", "off"): (26, 0, 0),
    ("polyboxes", "hide"): (27, 0, 0),
    ("clear", "text"): (28, 0, 0),
    ("clear",): (29, 0, 0),
    ("box", "in"): (3, 0, 0),
    ("box", "out"): (4, 0, 0),
}
SIGNAL_KINDS = {"on": 4, "off": 5, "break": 8}


def describe(op, a, b):
    """A step as it is written in the file."""
    for words, step in SIMPLE_WORDS.items():
        if step == (op, a, b):
            return " ".join(words)
    if op == 0:
        return "portrait %s %d" % ("a" if a == 0 else "b", b)
    if op == 1:
        return "portrait out %s" % ("a" if a == 0 else "b")
    if op == 2:
        return "wait %d" % a
    if op == 5:
        return "say %d" % b
    if op == 12:
        kind = [k for k, v in SIGNAL_KINDS.items() if v == b]
        return "signal %d %s" % (a, kind[0] if kind else b)
    if op == 17:
        return "sound %d %d" % (a, b)
    if op == 18:
        return "countdown %d" % a
    return "op %d (%d, %d)" % (op, a, b)


class Sequence:
    def __init__(self, number, where):
        self.number = number
        self.where = where
        self.working = False
        self.empty = False
        self.steps = []  # (op, a, b, panel, where)
        self.lines = []  # line numbers typed, in order


class Errors:
    def __init__(self, path):
        self.path = path
        self.list = []

    def add(self, where, text):
        self.list.append("%s:%s: %s" % (self.path, where, text))


def parse_int(word, errors, where, what):
    try:
        return int(word, 10)
    except ValueError:
        errors.add(where, "%s must be a number, not '%s'" % (what, word))
        return None


def check_text(text, errors, where):
    if len(text) > MAX_LINE_CHARS:
        errors.add(where, "line is %d characters, at most %d" % (len(text), MAX_LINE_CHARS))
    for c in text:
        if ord(c) < 32 or ord(c) > 126:
            errors.add(where, "character %r is not printable ASCII" % c)
            break
    body = text[1:] if text[:1] in MARKS else text
    if not body.strip():
        errors.add(where, "line has nothing to say")
        return
    if body[:1] in MARKS:
        errors.add(where, "line starts with two speaker marks")
    if text.count("&") > MAX_BREAKS:
        errors.add(where, "%d '&' breaks, at most %d" % (text.count("&"), MAX_BREAKS))
    if any(not piece.strip() for piece in body.split("&")):
        errors.add(where, "empty printed line (a leading, trailing or doubled '&')")


def parse_step(words, rest, seq, errors, where, state):
    """One step line; returns (op, a, b) or None."""
    key = tuple(words)
    if key in SIMPLE_WORDS:
        return SIMPLE_WORDS[key]
    head = words[0]
    if head == "portrait" and len(words) == 3 and words[1] in ("a", "b"):
        image = parse_int(words[2], errors, where, "portrait image")
        if image is None:
            return None
        if not 0 <= image < IMAGE_COUNT:
            errors.add(where, "portrait image %d does not exist" % image)
        return (0, 0 if words[1] == "a" else 1, image)
    if head == "portrait" and len(words) == 3 and words[1] == "out" and words[2] in ("a", "b"):
        return (1, 0 if words[2] == "a" else 1, 0)
    if head == "wait" and len(words) == 2:
        frames = parse_int(words[1], errors, where, "wait")
        if frames is None:
            return None
        if not 1 <= frames <= MAX_WAIT:
            errors.add(where, "wait %d frames, must be 1..%d" % (frames, MAX_WAIT))
        return (2, frames, 0)
    if head == "say":
        parts = rest.split(None, 1)
        if len(parts) < 2:
            errors.add(where, "say needs a voice and a line")
            return None
        voice = parse_int(parts[0], errors, where, "voice")
        if voice is None:
            return None
        if voice not in VOICES:
            errors.add(where, "voice %d is not one of %s" % (voice, ", ".join(map(str, VOICES))))
        text = parts[1].rstrip()
        check_text(text, errors, where)
        number = len(state["lines"])
        state["lines"].append(text)
        seq.lines.append(number)
        return (5, number, voice)
    if head == "signal" and len(words) == 3 and words[2] in SIGNAL_KINDS:
        channel = parse_int(words[1], errors, where, "channel")
        if channel is None:
            return None
        if channel < 0:
            errors.add(where, "channel must not be negative")
        return (12, channel, SIGNAL_KINDS[words[2]])
    if head == "sound" and len(words) == 3:
        sound = parse_int(words[1], errors, where, "sound")
        freq = parse_int(words[2], errors, where, "frequency")
        if sound is None or freq is None:
            return None
        if not 0 <= sound < SOUND_COUNT or freq <= 0:
            errors.add(where, "sound %d at %d does not exist" % (sound, freq))
        return (17, sound, freq)
    if head == "countdown" and len(words) == 2:
        frames = parse_int(words[1], errors, where, "countdown")
        if frames is None:
            return None
        if frames <= 0:
            errors.add(where, "countdown must be positive")
        return (18, frames, 0)
    errors.add(where, "unknown step '%s'" % " ".join(words))
    return None


def parse(path, errors):
    with open(path, encoding="ascii", errors="replace") as f:
        source = f.read().split("\n")
    sequences = []
    seq = None
    state = {"lines": []}
    for index, raw in enumerate(source):
        where = index + 1
        line = raw.rstrip()
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        words = stripped.split()
        if words[0] == "sequence":
            number = parse_int(words[1], errors, where, "sequence") if len(words) == 2 else None
            if len(words) != 2:
                errors.add(where, "write 'sequence N'")
            if number is None:
                seq = None
                continue
            if number != len(sequences):
                errors.add(where, "sequence %d where %d was due" % (number, len(sequences)))
            seq = Sequence(number, where)
            sequences.append(seq)
            continue
        if seq is None:
            errors.add(where, "step outside a sequence")
            continue
        if words[0] in ("working", "empty", "note"):
            if words[0] == "working":
                seq.working = True
            elif words[0] == "empty":
                seq.empty = True
            if seq.steps:
                errors.add(where, "'%s' belongs before the first step" % words[0])
            continue
        panel = 0
        rest = stripped
        if words[0] in ("L", "R"):
            panel = 0 if words[0] == "L" else 1
            words = words[1:]
            rest = rest[1:].lstrip()
            if not words:
                errors.add(where, "panel without a step")
                continue
        rest = rest[len(words[0]):].lstrip()
        step = parse_step(words, rest, seq, errors, where, state)
        if step:
            seq.steps.append(step + (panel, where))
    return sequences, state["lines"]


def check(sequences, lines, errors):
    if len(sequences) != SEQUENCE_COUNT:
        errors.add("end", "%d sequences, must be %d (0..%d)" % (len(sequences), SEQUENCE_COUNT,
                                                              SEQUENCE_COUNT - 1))
    if len(lines) != LINE_COUNT:
        errors.add("end", "%d dialog lines, must be %d" % (len(lines), LINE_COUNT))
    for seq in sequences:
        n = seq.number
        if n not in LINE_RANGES:
            continue
        if n == 1:
            if seq.steps or not seq.empty:
                errors.add(seq.where, "sequence 1 is never started: mark it 'empty' with no steps")
            continue
        if seq.empty or not seq.steps:
            errors.add(seq.where, "sequence %d needs steps" % n)
            continue
        if seq.steps[0][0] != 29:
            errors.add(seq.steps[0][4], "sequence %d must begin with 'clear'" % n)
        want = LINE_RANGES[n]
        got = (seq.lines[0], seq.lines[-1]) if seq.lines else None
        if want is None and seq.lines:
            errors.add(seq.where, "sequence %d types no lines, found %d" % (n, len(seq.lines)))
        elif want is not None and (got != want or len(seq.lines) != want[1] - want[0] + 1):
            have = "lines %d-%d" % got if got else "no lines"
            errors.add(seq.where, "sequence %d must type lines %d-%d (%d), has %s (%d)" %
                       (n, want[0], want[1], want[1] - want[0] + 1, have, len(seq.lines)))
        for pos, (op, a, b, panel, where) in enumerate(seq.steps):
            fixed = COMMANDS.get((n, pos))
            if fixed and (op, a, b) != fixed:
                errors.add(where, "sequence %d step %d must be '%s', found '%s'" %
                           (n, pos, describe(*fixed), describe(op, a, b)))
            elif not fixed and op not in PRESENTATION_OPS:
                errors.add(where, "sequence %d step %d: '%s' is a command and belongs only at its "
                           "fixed steps" % (n, pos, describe(op, a, b)))
        for (cn, pos), fixed in sorted(COMMANDS.items()):
            if cn == n and pos >= len(seq.steps):
                errors.add(seq.where, "sequence %d ends at step %d before its '%s' at step %d" %
                           (n, len(seq.steps) - 1, describe(*fixed), pos))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("?", "\\?") + '"'


def emit(sequences, lines, out_path):
    out = []
    out.append("// Made by tools/dialogc/dialogc.py from text/dialogs.txt; edit that file instead.")
    out.append('#include "sim/dialog_data.h"')
    out.append("")
    steps = []
    first = []
    for seq in sequences:
        first.append(len(steps))
        steps.extend(seq.steps)
    first.append(len(steps))
    out.append("const int DIALOG_STEP_TOTAL = %d;" % len(steps))
    out.append("const DialogStepData DIALOG_STEP_DATA[%d] = {" % max(1, len(steps)))
    for op, a, b, panel, _ in steps:
        out.append("    {%d, %d, %d, %d}," % (op, a, b, panel))
    out.append("};")
    out.append("const int DIALOG_SEQUENCE_FIRST[DIALOG_SEQUENCES + 1] = {%s};" %
               ", ".join(map(str, first)))
    out.append("const bool DIALOG_SEQUENCE_WORKING[DIALOG_SEQUENCES] = {%s};" %
               ", ".join("true" if s.working else "false" for s in sequences))
    out.append("const char *const DIALOG_LINE_TEXT[DIALOG_LINES] = {")
    for text in lines:
        out.append("    %s," % c_string(text))
    out.append("};")
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    check_only = len(argv) == 3 and argv[1] == "--check"
    if not check_only and len(argv) != 3:
        sys.stderr.write("usage: dialogc.py dialogs.txt out.cpp | dialogc.py --check dialogs.txt\n")
        return 2
    path = argv[2] if check_only else argv[1]
    errors = Errors(path)
    sequences, lines = parse(path, errors)
    check(sequences, lines, errors)
    if errors.list:
        for e in errors.list[:50]:
            sys.stderr.write(e + "\n")
        if len(errors.list) > 50:
            sys.stderr.write("... and %d more\n" % (len(errors.list) - 50))
        return 1
    if not check_only:
        emit(sequences, lines, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
