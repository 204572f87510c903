/*
 * Reports problems in a level script and in the room it built, each either a warning or an
 * unplayable error. check_level_lines splits raw text on newlines as the loader does and parses
 * each line with parse_level_line. check_built_level reads the world list and the room bounds in
 * play, so it only means something after a load has built the room.
 */
#include "world/level_check.h"

#include "frame/display.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <cstdarg>
#include <cstdio>

// The type of a comment line, which may hold anything.
constexpr int COMMENT_TYPE = 999;
// A loader line holds type, x, y, a and b; any numbers left unread stay 0.
constexpr int LINE_NUMBERS = 5;

// Each message is formatted into a 256-byte buffer, so a longer message is cut short.
static LevelProblem problem(bool unplayable, const char *fmt, ...) {
    char text[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    return {unplayable, text};
}

static bool blank(const std::string &line) {
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r') {
            return false;
        }
    }
    return true;
}

static void check_line(const std::string &line, int number, std::vector<LevelProblem> *out) {
    // parse_level_line reads through c_str and so stops at the first NUL; that cut is reported
    // unless the line is a comment, whose tail may hold anything.
    size_t nul = line.find('\0');
    LevelLine parsed;
    int count = parse_level_line(line.c_str(), &parsed);
    bool comment = count >= 1 && parsed.type == COMMENT_TYPE;
    if (nul != std::string::npos && !comment) {
        out->push_back(problem(false, "line %d: a NUL byte; the rest of the line is ignored", number));
    }
    // A line with no numbers is reported only when something other than spaces, tabs or carriage
    // returns comes before any NUL.
    if (count == 0 && !blank(line.substr(0, nul))) {
        out->push_back(problem(false, "line %d: no numbers; the line is ignored", number));
    } else if (count > 0 && count < LINE_NUMBERS && !comment) {
        out->push_back(problem(false, "line %d: %d of five numbers; the others are 0", number, count));
    }
    // The loader keeps LEVEL_LINE_BUFFER - 1 bytes, so a line of exactly 256 bytes already loses
    // its last byte.
    if (line.size() >= (size_t)LEVEL_LINE_BUFFER && !comment) {
        out->push_back(
            problem(false, "line %d: longer than %d bytes; the rest is ignored", number, LEVEL_LINE_BUFFER - 1));
    }
}

std::vector<LevelProblem> check_level_lines(const char *text, size_t size) {
    std::vector<LevelProblem> out;
    int number = 0, carriage_returns = 0;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && text[end] != '\n') {
            end++;
        }
        std::string line(text + at, end - at);
        number++;
        // Only a carriage return that ends a line is counted, and one summary warning follows
        // after every line is checked.
        if (!line.empty() && line.back() == '\r') {
            carriage_returns++;
        }
        check_line(line, number, &out);
        // Steps past the newline, so a final newline adds no empty line: one line plus its newline
        // counts as 1.
        at = end + 1;
    }
    // This happens only when size is 0, and that alone makes the script unplayable.
    if (number == 0) {
        out.push_back(problem(true, "the script is empty"));
    }
    if (carriage_returns > 0) {
        out.push_back(problem(false, "%d line(s) end with a carriage return (read as a space)", carriage_returns));
    }
    return out;
}

static int count_kind(int kind) {
    int n = 0;
    for (const Entity *e = world.head; e; e = e->next) {
        n += e->kind == kind;
    }
    return n;
}

// The whole box from x to x + width and from y to y + height must lie within the bounds; touching
// an edge counts as inside.
static bool inside_room(const Entity *e) {
    return e->x >= play.room_left && e->x + e->width <= play.room_right && e->y >= play.room_top &&
           e->y + e->height <= play.room_bottom;
}

static const Entity *first_of_kind(int kind) {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == kind) {
            return e;
        }
    }
    return nullptr;
}

static void check_room_size(std::vector<LevelProblem> *out) {
    int w = play.room_right - play.room_left;
    int h = play.room_bottom - play.room_top;
    // A zero or negative extent is unplayable, while a room smaller than the screen is only a
    // warning.
    if (w <= 0 || h <= 0) {
        out->push_back(problem(true, "the room is %dx%d: types 31 and 32 must give its top left and bottom right", w, h));
    } else if (w < SCREEN_W_PX || h < SCREEN_H_PX) {
        out->push_back(problem(false, "the room is %dx%d, smaller than the %dx%d screen", w, h, SCREEN_W_PX,
                               SCREEN_H_PX));
    }
}

static void check_start_and_exit(std::vector<LevelProblem> *out) {
    const Entity *robot = world.present_robot;
    if (!robot) {
        out->push_back(problem(true, "no robot start (type 1 or 63)"));
    } else if (!inside_room(robot)) {
        out->push_back(problem(true, "the robot starts at (%d, %d), outside the room", robot->x, robot->y));
    }
    if (play.instance_count > 1) {
        out->push_back(problem(false, "%d robot starts; the last one is played", play.instance_count));
    }
    const Entity *exit = first_of_kind(KIND_EXIT_DOOR);
    if (!exit) {
        out->push_back(problem(true, "no exit (type 45)"));
    } else if (!inside_room(exit)) {
        out->push_back(problem(true, "the exit at (%d, %d) lies outside the room", exit->x, exit->y));
    }
    if (count_kind(KIND_EXIT_DOOR) > 1) {
        out->push_back(problem(false, "%d exits", count_kind(KIND_EXIT_DOOR)));
    }
}

// The room size is checked first, then the robot start and the exit, so the problems come out in
// that order.
std::vector<LevelProblem> check_built_level() {
    std::vector<LevelProblem> out;
    check_room_size(&out);
    check_start_and_exit(&out);
    return out;
}
