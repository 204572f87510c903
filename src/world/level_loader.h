// Level scripts: one line per object, five integers per line
// ("type x y a b"). The loader turns a script into the world list, the
// scheduled events, the room bounds and the per-episode values, adds the
// border walls and scatters the Ticks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Lines are read into a buffer of this size; the rest of a longer line is
// discarded, so a long comment stays a comment.
constexpr int LEVEL_LINE_BUFFER = 256;

// Level values (coordinates and both arguments) beyond this distance from
// 0 are corrupt data: every box sum, every delay added to a frame number
// and every fuse in frames then stays well inside 32 bits.
constexpr int32_t LEVEL_VALUE_LIMIT = 1000000;

struct LevelLine {
    int32_t type = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t a = 0;
    int32_t b = 0;
};

// Parses "%d %d %d %d %d" with strtol into a zeroed line; returns how many
// numbers were read. A number outside 32 bits is fatal (corrupt file).
int parse_level_line(const char *text, LevelLine *line);

// Channel, tens digit and the two link-mode codings of a packed argument.
int32_t channel_of(int32_t a);
int32_t tens_of(int32_t a);
int32_t decode_receiver(int32_t a);
int32_t decode_sender(int32_t a);

// What one parsed line builds: the type table of the simulation
// (sim/level_types.h), passed in by whoever loads a room.
using LevelLineBuilder = void (*)(const LevelLine &line);

// Builds the room of session.current_episode from "L<n>" of the level
// archive (the directory `data_dir`, or the working directory when empty).
void load_level(const std::string &data_dir, LevelLineBuilder build);
// The same from a plain text script (tools and tests).
void load_level_file(const char *path, LevelLineBuilder build);
// The same from a script held in memory.
void load_level_text(const char *text, size_t size, LevelLineBuilder build);

// The invisible walls left, right and (without a big lift) on top.
void add_border_walls();
