// What a level designer wants to hear about a script the loader accepts:
// lines it ignores, a room it builds that cannot be played. The game's
// loader stays as lenient as ever; `skelvane-tool level` prints these.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LevelProblem {
    bool unplayable; // the room cannot be played; otherwise a warning
    std::string text;
};

// Lines the loader skips or reads only in part: no numbers, fewer than
// five, longer than its buffer, NUL bytes, carriage returns. Call it only
// on a script the loader accepted (its numbers all fit).
std::vector<LevelProblem> check_level_lines(const char *text, size_t size);

// The room just loaded: its start, its exit, its size against the screen.
std::vector<LevelProblem> check_built_level();
