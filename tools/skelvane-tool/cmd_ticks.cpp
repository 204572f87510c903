// skelvane-tool ticks: which Ticks of a room lie beyond the robot's reach.
// Prints one JSON line; the exit code is 1 when a Tick is out of reach.
#include "commands.h"
#include "frame/startup.h"
#include "play/tick_reach.h"

#include <cstdio>
#include <cstring>
#include <string>

// Loads a room as a Ticks run and reports which of its Ticks the robot cannot reach, as a single
// JSON line. parse_ticks_args takes key/value pairs into a RunOptions and a stack height.
// measure_tick_reach does the measuring and returns the start point, the counts and the
// unreachable spots. A room that never hands the player a robot exits with 2, the same as bad
// arguments. Otherwise the exit code is 1 if any Tick is unreachable and 0 if none is.
static void ticks_usage() {
    fprintf(stderr, "usage: skelvane-tool ticks (--episode N | --level FILE [--episode N]) [--data DIR] [--stack PX]\n"
                    "  loads the room as a Ticks run and lists every Tick the robot cannot touch\n"
                    "  (sealed off, or higher than a full propeller climbs from any floor). PX is\n"
                    "  what a tower of crates and past selves adds to every climb (default: 65 in\n"
                    "  a room with a timepad, else 0).\n");
}

static bool parse_ticks_args(int argc, char **argv, RunOptions *room, int *stack) {
    bool have_room = false;
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *k = argv[i];
        const char *v = argv[i + 1];
        long n = 0;
        // Each value check is part of its branch's condition. A bad value, such as "--episode 0"
        // or "--stack 3000", falls through to the final else and fails.
        if (!strcmp(k, "--episode") && parse_long(v, &n) && n >= 1 && n <= 36) {
            room->episode = (int)n;
            have_room = true;
        } else if (!strcmp(k, "--level")) {
            room->level_file = v;
            have_room = true;
        } else if (!strcmp(k, "--stack") && parse_long(v, &n) && n >= 0 && n <= 2000) {
            *stack = (int)n;
        } else if (!strcmp(k, "--data")) {
            room->data_dir = v;
        } else {
            return false;
        }
    }
    // An odd argument count leaves one key unread, and this test rejects it.
    return have_room && argc % 2 == 0;
}

int cmd_ticks(int argc, char **argv) {
    RunOptions room;
    // REACH_DEFAULT_STACK is used only when --stack is not given.
    int stack = REACH_DEFAULT_STACK;
    if (!parse_ticks_args(argc, argv, &room, &stack)) {
        ticks_usage();
        return 2;
    }
    init_headless_library();
    TickReach reach = measure_tick_reach(room, stack);
    if (!reach.loaded) {
        fprintf(stderr, "the room never handed the player a robot\n");
        return 2;
    }
    std::string spots;
    for (const TickSpot &t : reach.unreachable) {
        // Builds the inner part of the array, such as "[10,20],[30,40]". It stays empty when every
        // Tick is reachable.
        spots += (spots.empty() ? "" : ",") + std::string("[") + std::to_string(t.x) + "," + std::to_string(t.y) + "]";
    }
    printf("{\"episode\":%d,\"ticks\":%d,\"reachable\":%d,\"start\":[%d,%d],\"unreachable\":[%s]}\n", room.episode,
           reach.ticks, reach.reachable, reach.start_x, reach.start_y, spots.c_str());
    return reach.unreachable.empty() ? 0 : 1;
}
