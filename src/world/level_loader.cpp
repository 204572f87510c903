/*
 * Reads level scripts from the level archive, a file or memory, and hands each accepted line to a
 * builder the caller passes in. Every path runs begin_load, which empties the world and reseeds
 * the random source, then load_lines, then finish_load, which adds the border walls and places the
 * Ticks once the built lines have set the room bounds. Numbers beyond 32 bits or the value limit,
 * unknown types and unreadable files all end the program through fatal.
 */
#include "world/level_loader.h"

#include "frame/archive.h"
#include "frame/archive_check.h"
#include "frame/fatal.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "world/border_walls.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/ticks.h"

#include <allegro.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static const char *CORRUPT = "Fatal error: Corrupt data file.";
static const char *BAD_FILE = "Fatal error: Bad data file";

// strtol skips leading white space and stops at the first non-number, so "12 40 80 x 7" gives
// count 3 with a and b left at 0.
int parse_level_line(const char *text, LevelLine *line) {
    *line = LevelLine();
    int32_t *fields[5] = {&line->type, &line->x, &line->y, &line->a, &line->b};
    const char *at = text;
    int count = 0;
    for (; count < 5; count++) {
        char *end = nullptr;
        errno = 0;
        long value = strtol(at, &end, 10);
        if (end == at) {
            break;
        }
        if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
            fatal(CORRUPT);
        }
        *fields[count] = (int32_t)value;
        at = end;
    }
    return count;
}

int32_t channel_of(int32_t a) {
    return a / 100;
}

// For a = 315, channel_of gives 3 and tens_of gives 1; integer division truncates toward zero, so
// a = -15 gives channel 0 and tens -1.
int32_t tens_of(int32_t a) {
    return (a % 100) / 10;
}

// Channel 0 gives 0 whatever the digits; otherwise tens digit 0 gives 1, 1 gives 2, and any other
// digit is fatal.
int32_t decode_receiver(int32_t a) {
    if (channel_of(a) == 0) {
        return 0;
    }
    switch (tens_of(a)) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        fatal("Fatal error 0002");
    }
}

// Tens digits 0..5 index MODES, so a = 315 gives 4; a negative tens digit, which comes from a
// negative a, is fatal as well.
int32_t decode_sender(int32_t a) {
    static const int32_t MODES[6] = {3, 4, 5, 6, 7, 20};
    int32_t t = tens_of(a);
    if (t < 0 || t > 5) {
        fatal("Fatal error 0001");
    }
    return MODES[t];
}

// 999 is the comment type; any other type must lie in 0..98, and 52, 93 and 94 are rejected.
static bool type_is_known(int32_t type) {
    if (type == 999) {
        return true;
    }
    if (type < 0 || type > 98) {
        return false;
    }
    return type != 52 && type != 93 && type != 94;
}

static bool value_in_range(int32_t v) {
    return v >= -LEVEL_VALUE_LIMIT && v <= LEVEL_VALUE_LIMIT;
}

static void load_line(const char *text, LevelLineBuilder build) {
    LevelLine line;
    // A line with no numbers, blank or not, is skipped without complaint.
    if (parse_level_line(text, &line) < 1) {
        return;
    }
    if (!type_is_known(line.type)) {
        fatal(CORRUPT);
    }
    // Comments return before the range check, so their numbers may take any 32-bit value.
    if (line.type == 999) {
        return;
    }
    if (!value_in_range(line.x) || !value_in_range(line.y) || !value_in_range(line.a) || !value_in_range(line.b)) {
        fatal(CORRUPT);
    }
    build(line);
}

// Splits the script into lines as a 256-byte line reader would, but
// throws away the rest of an overlong line instead of reading it as the
// next line.
static void load_lines(const char *text, size_t size, LevelLineBuilder build) {
    char buffer[LEVEL_LINE_BUFFER];
    size_t at = 0;
    while (at < size) {
        int len = 0;
        while (at < size && text[at] != '\n') {
            // Bytes past the buffer are read over but dropped, so the parser sees at most
            // LEVEL_LINE_BUFFER - 1 bytes and the terminator always fits.
            if (len < LEVEL_LINE_BUFFER - 1) {
                buffer[len++] = text[at];
            }
            at++;
        }
        // On a last line without a newline, at ends at size + 1, which still ends the loop.
        at++; // the newline
        buffer[len] = '\0';
        load_line(buffer, build);
    }
}

static void begin_load() {
    reset_world();
    // Boxes, jars, canisters, cubes and nodes draw their random values from
    // a clock seed; headless runs fix the clock.
    sim_srand((uint32_t)platform_time());
    play.type67_lift = false;
    play.horizon_y = 0;
}

static void finish_load() {
    // The walls are placed from the room bounds, which only the built lines set.
    add_border_walls();
    place_ticks();
}

void load_level_text(const char *text, size_t size, LevelLineBuilder build) {
    begin_load();
    load_lines(text, size, build);
    finish_load();
}

static void read_packfile(PACKFILE *f, std::vector<char> *out) {
    char chunk[4096];
    long got;
    while ((got = pack_fread(chunk, sizeof chunk, f)) > 0) {
        out->insert(out->end(), chunk, chunk + got);
    }
}

void load_level(const std::string &data_dir, LevelLineBuilder build) {
    std::string archive = data_dir.empty() ? LEVEL_ARCHIVE : data_dir + "/" + LEVEL_ARCHIVE;
    char path[1024];
    snprintf(path, sizeof path, "%s#L%d", archive.c_str(), session.current_episode);
    std::vector<char> text;
    // The world is emptied before the archive is checked or opened.
    begin_load();
    // A damaged archive would crash the reader or yield another room.
    if (!archive_is_whole(archive.c_str(), level_archive_password())) {
        fatal(BAD_FILE);
    }
    {
        // The level password is set only around opening, reading and closing the entry.
        PackfilePasswordScope password(level_archive_password());
        PACKFILE *f = pack_fopen(path, F_READ);
        if (!f) {
            fatal(BAD_FILE);
        }
        read_packfile(f, &text);
        pack_fclose(f);
    }
    load_lines(text.data(), text.size(), build);
    finish_load();
}

void load_level_file(const char *path, LevelLineBuilder build) {
    FILE *f = fopen(path, "rb");
    if (!f) {
        fatal(BAD_FILE);
    }
    std::vector<char> text;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) {
        text.insert(text.end(), chunk, chunk + got);
    }
    fclose(f);
    // The file is read whole before the world is reset, so a missing file fails before anything is
    // cleared.
    begin_load();
    load_lines(text.data(), text.size(), build);
    finish_load();
}

static Entity *border_wall(int32_t x, int32_t y, int32_t w, int32_t h) {
    Entity *e = create_entity(KIND_WALL);
    e->x = x;
    e->y = y;
    e->width = w;
    e->height = h;
    e->solid = 1;
    return e;
}

void add_border_walls() {
    const int32_t t = BORDER_WALL_THICKNESS;
    // The side walls start t above the room top and reach BORDER_WALL_DEPTH below its bottom; no
    // wall is added under the floor.
    int32_t height = t + (play.room_bottom - play.room_top) + BORDER_WALL_DEPTH;
    border_wall(play.room_left - t, play.room_top - t, t, height);
    border_wall(play.room_right, play.room_top - t, t, height);
    // A big lift carries its riders out through the top of the room; only
    // the last episode keeps its ceiling.
    if (!play.type67_lift || session.current_episode == 30) {
        border_wall(play.room_left, play.room_top - t, play.room_right - play.room_left, t);
    }
}
