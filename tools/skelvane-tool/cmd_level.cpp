// skelvane-tool level FILE | --episode N [--data DIR]: loads a level script
// and prints what it builds (entities by kind, room bounds, events, Ticks),
// or the fatal text the loader stops with. Lines the loader skips and a
// room that cannot be played are reported first ("warning:", "unplayable:");
// the exit code is 1 for a fatal text or an unplayable room.
#include "commands.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "frame/text_file.h"
#include "sim/level_types.h"
#include "world/entity.h"
#include "world/level_check.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

// Loads one level script, or an episode's level from the data directory, into a fresh headless
// world and reports on it. The loader runs with platform.fatal_hook set to throw_fatal, so a fatal
// call while loading unwinds as LoaderStopped to the catch in cmd_level, which prints the text and
// returns 1. Problems then come from check_level_lines on the raw file text, listed first, and
// from check_built_level. Every unplayable problem is printed, but at most MAX_WARNINGS_SHOWN
// warnings are. print_level comes last.
constexpr int MAX_WARNINGS_SHOWN = 20;

// Holds a copy of the fatal text in a std::string, so it outlives the buffer the loader passed.
struct LoaderStopped {
    std::string text;
};

// Installed as platform.fatal_hook. It never returns, because it always throws.
[[noreturn]] static void throw_fatal(const char *text) {
    throw LoaderStopped{text};
}

static void print_level() {
    int counts[KIND_COUNT] = {};
    for (const Entity *e = world.head; e; e = e->next) {
        // A kind outside 0..KIND_COUNT-1 is left uncounted rather than indexing past counts.
        if (e->kind >= 0 && e->kind < KIND_COUNT) {
            counts[e->kind]++;
        }
    }
    printf("room %d %d %d %d (left top right bottom), horizon %d\n", play.room_left, play.room_top,
           play.room_right, play.room_bottom, play.horizon_y);
    for (int k = 0; k < KIND_COUNT; k++) {
        // Only kinds that occur are listed, in kind order.
        if (counts[k]) {
            printf("kind %2d %-18s %d\n", k, kind_name(k), counts[k]);
        }
    }
    int events = 0;
    // Events are printed in list order, and the total is counted by the same walk.
    for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        printf("event type %d frame %d arg1 %d arg2 %d instance %d\n", ev->type, ev->frame, ev->arg1, ev->arg2,
               ev->instance);
        events++;
    }
    printf("events %d\n", events);
    printf("arrival limit %d, exit dialog %d, timepads %s, hyper-chambers %s\n", play.arrival_limit,
           play.exit_dialog, play.timepad_present ? "yes" : "no", play.hyper_chamber_present ? "yes" : "no");
    printf("ticks %d\n", play.ticks_total);
}

int cmd_level(int argc, char **argv) {
    std::string file, data;
    int episode = 0;
    // An unknown token, a second file name, or a flag with no value after it clears file and sets
    // episode to -1, so the check below fails. For example, "--episode" as the last argument fails
    // the i + 1 < argc test and falls to the else branch.
    for (int i = 0; i < argc; i++) {
        if (!strcmp(argv[i], "--episode") && i + 1 < argc) {
            episode = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--data") && i + 1 < argc) {
            data = argv[++i];
        } else if (argv[i][0] != '-' && file.empty()) {
            file = argv[i];
        } else {
            file.clear();
            episode = -1;
            break;
        }
    }
    // Either a file is given, in which case episode only has to be non-negative, or the episode
    // must be 1..36. "--episode 0" alone prints the usage, while "x.txt --episode 40" passes.
    if ((file.empty() && (episode < 1 || episode > 36)) || episode < 0) {
        fprintf(stderr, "usage: skelvane-tool level FILE | --episode N [--data DIR]\n");
        return 2;
    }
    platform_reset(PLATFORM_HEADLESS);
    platform.fatal_hook = throw_fatal;
    init_headless_library();
    reset_world();
    reset_play_state();
    build_animation_table();
    // A file given without --episode leaves episode at 0, and the episode environment then falls
    // back to episode 1.
    session.current_episode = episode > 0 ? episode : 1;
    apply_episode_environment();
    std::string text;
    // The text is kept for check_level_lines below. A file that cannot be read stops here with a
    // fatal-style line and exit code 1, before the loader runs.
    if (!file.empty() && !read_text_file(file.c_str(), &text)) {
        printf("Fatal error: Bad data file\n");
        return 1;
    }
    try {
        if (!file.empty()) {
            load_level_file(file.c_str(), build_level_line);
        } else {
            load_level(data, build_level_line);
        }
    } catch (const LoaderStopped &stop) {
        printf("%s\n", stop.text.c_str());
        return 1;
    }
    std::vector<LevelProblem> problems = check_built_level();
    if (!file.empty()) {
        std::vector<LevelProblem> lines = check_level_lines(text.data(), text.size());
        // The line problems are inserted at the front, so they print before the problems of the
        // built level.
        problems.insert(problems.begin(), lines.begin(), lines.end());
    }
    bool unplayable = false;
    int warnings = 0;
    for (const LevelProblem &p : problems) {
        unplayable |= p.unplayable;
        // Warnings are counted before the test, so the 21st warning is the first one hidden. With
        // 25 warnings, 20 are printed and then "warning: 5 more".
        warnings += !p.unplayable;
        // A file of garbage would bury the rest under its lines.
        if (p.unplayable || warnings <= MAX_WARNINGS_SHOWN) {
            printf("%s: %s\n", p.unplayable ? "unplayable" : "warning", p.text.c_str());
        }
    }
    if (warnings > MAX_WARNINGS_SHOWN) {
        printf("warning: %d more\n", warnings - MAX_WARNINGS_SHOWN);
    }
    // The level is printed even when it is unplayable. Only the exit code shows that.
    print_level();
    return unplayable ? 1 : 0;
}
