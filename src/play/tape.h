// Control tapes: scripted key presses for headless runs. Each line is
// "COUNT KEYS": KEYS is "-" (nothing held) or key names joined by "+",
// held for COUNT ticks; "#" starts a comment.
#pragma once

#include <string>
#include <vector>

struct TapeSegment {
    int count = 0;
    std::vector<int> keys; // scancodes
};

struct Tape {
    std::vector<TapeSegment> segments;
};

// The scancode of a key name (LEFT, RIGHT, UP, DOWN, ENTER, SPACE, ESC, R,
// U, P, F, S, C, G, H, W, F1), or -1.
int tape_key_code(const std::string &name);

// Parses a tape; on a bad line returns false with a message naming it.
bool parse_tape(const std::string &text, Tape *tape, std::string *error);
bool load_tape_file(const char *path, Tape *tape, std::string *error);

// The tape as text that parse_tape reads back to the same segments.
std::string format_tape(const Tape &tape);

// Total ticks the tape covers.
long tape_length(const Tape &tape);

// Holds the tape's keys for tick t (0-based) on the headless keyboard;
// past its end nothing is held.
void apply_tape(const Tape &tape, long t);
