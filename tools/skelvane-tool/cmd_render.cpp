// skelvane-tool render: the whole room in one picture at a chosen tick of a
// headless play, with the path every robot instance took when a tape
// drives it.
#include "commands.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "play/run.h"
#include "view/render_room.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

// Plays a room headlessly and draws it to a PNG, with each robot instance's path drawn over it
// when a tape is given. parse_render_args fills RenderArgs. cmd_render then does the full start-up
// and steps the run until the requested tick, or the tape's length, or until headless_run_over.
// After each step it records every robot's centre, keyed first by its param4 instance and then by
// play.frame_counter. When a time travel replays a frame, the later point overwrites the earlier
// one for that instance. Each instance's points, in frame order, become one coloured RoomPath for
// render_room_area. shutdown runs on both the success and the drawing-failure paths.
static void render_usage() {
    fprintf(stderr,
            "usage: skelvane-tool render (--episode N | --level FILE [--episode N]) [--data DIR]\n"
            "                            [--tape FILE] [--tick T] [--view WxH] --out FILE.png\n"
            "  plays the room headlessly for T ticks (default: the tape's length, or 0) and\n"
            "  draws it whole; with a tape each robot instance's path is drawn over it.\n"
            "  --view draws only W x H pixels around the robot, kept inside the room (the\n"
            "  build's thumbnails).\n"
            "  Needs skelvane.dat in the working directory.\n");
}

struct RenderArgs {
    RunOptions run;
    // -1 means --tick was not given, and cmd_render then uses the tape's length.
    long tick = -1;
    int view_w = 0, view_h = 0; // 0: the whole room
    std::string out;
};

static bool parse_render_args(int argc, char **argv, RenderArgs *a) {
    bool have_room = false;
    // Arguments are read strictly as key/value pairs. With an odd count the last key is never
    // read, and the argc % 2 test below rejects the whole line. With three arguments, only the
    // first pair is handled.
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *k = argv[i], *v = argv[i + 1];
        long n;
        if (!strcmp(k, "--episode")) {
            if (!parse_long(v, &n) || n < 1 || n > 36) {
                return false;
            }
            a->run.episode = (int)n;
            have_room = true;
        } else if (!strcmp(k, "--level")) {
            a->run.level_file = v;
            have_room = true;
        } else if (!strcmp(k, "--data")) {
            a->run.data_dir = v;
        } else if (!strcmp(k, "--tick")) {
            if (!parse_long(v, &n) || n < 0) {
                return false;
            }
            a->tick = n;
        } else if (!strcmp(k, "--view")) {
            // Both sizes must parse and be positive, so "320x0" and "320" are rejected.
            if (sscanf(v, "%dx%d", &a->view_w, &a->view_h) != 2 || a->view_w <= 0 || a->view_h <= 0) {
                return false;
            }
        } else if (!strcmp(k, "--out")) {
            a->out = v;
        } else if (!strcmp(k, "--tape")) {
            std::string error;
            // The tape loader's message is printed before the usage text.
            if (!load_tape_file(v, &a->run.tape, &error)) {
                fprintf(stderr, "%s\n", error.c_str());
                return false;
            }
        } else {
            return false;
        }
    }
    // A room, either --episode or --level, and an output path are required. --tape, --tick and
    // --view are optional.
    return have_room && !a->out.empty() && argc % 2 == 0;
}

// A colour per instance, cycling.
static void path_colour(int instance, RoomPath *p) {
    static const int COLOURS[][3] = {{255, 255, 0}, {0, 255, 255}, {255, 96, 255}, {96, 255, 96}, {255, 160, 64}};
    // Adding 500 keeps the left operand non-negative for any instance down to -499. Instance 1
    // takes the first colour, 5 the last, 6 wraps back to the first, and 0 takes the last.
    const int *c = COLOURS[(instance - 1 + 5 * 100) % 5];
    p->r = c[0], p->g = c[1], p->b = c[2];
}

int cmd_render(int argc, char **argv) {
    RenderArgs a;
    if (!parse_render_args(argc, argv, &a)) {
        render_usage();
        return 2;
    }
    platform_reset(PLATFORM_HEADLESS);
    startup();
    // Without --tick and without a tape, this is tape_length of an empty tape, as the usage text
    // says (0).
    long ticks = a.tick >= 0 ? a.tick : tape_length(a.run.tape);
    // Every render run has play_on set, whatever the arguments were.
    a.run.play_on = true;
    HeadlessRun run;
    start_headless_run(a.run, &run);
    // Positions by instance and frame: after a time travel the world replays
    // the frames again, and what it shows then is the instance's path.
    std::map<int, std::map<int, RoomPoint>> seen;
    // A tick count of 0 draws the room without a single step. The printed tick can be lower than
    // requested if the run ends first.
    while (run.tick < ticks && !headless_run_over(a.run, run)) {
        step_headless_run(a.run, &run);
        // Without tape segments nothing is recorded, so no paths are drawn.
        if (a.run.tape.segments.empty()) {
            continue;
        }
        for (const Entity *e = world.head; e; e = e->next) {
            if (e->kind == KIND_ROBOT) {
                // The point is the centre of the entity's box. A later step with the same instance
                // and frame replaces the earlier point.
                seen[e->param4][play.frame_counter] = {e->x + e->width / 2, e->y + e->height / 2};
            }
        }
    }
    std::vector<RoomPath> list;
    // std::map iterates its keys in ascending order. Paths therefore come in instance order, and
    // each path's points in frame order.
    for (auto &[instance, frames] : seen) {
        RoomPath p;
        path_colour(instance, &p);
        for (auto &[frame, point] : frames) {
            p.points.push_back(point);
        }
        list.push_back(p);
    }
    // A --view size gives room_view around the robot; otherwise the whole extent of the room is
    // drawn.
    RoomRect area = a.view_w > 0 ? room_view(a.view_w, a.view_h) : room_extent();
    if (!render_room_area(a.out.c_str(), area, list)) {
        fprintf(stderr, "cannot draw the room into %s\n", a.out.c_str());
        shutdown();
        return 1;
    }
    printf("%s: tick %ld, frame %d, %zu path(s)\n", a.out.c_str(), run.tick, play.frame_counter, list.size());
    shutdown();
    return 0;
}
