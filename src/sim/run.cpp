/*
 * Drives the simulation without a window: it resets and loads a level, then each tick applies tape
 * input, steps the world and does the loop's bookkeeping. start_headless_run must come before
 * step_headless_run, and both work on the process-wide world and play state, so only one run can
 * be in progress at a time. run_headless chooses the tick limit and writes one JSON trace line per
 * tick when asked, then a closing summary line.
 */
#include "sim/run.h"

#include "frame/platform.h"
#include "sim/track.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <cstdarg>
#include <cstdio>

void start_headless_run(const RunOptions &opt, HeadlessRun *run) {
    *run = HeadlessRun();
    reset_world();
    reset_play_state();
    build_animation_table();
    play.current_episode = opt.episode;
    apply_episode_environment();
    // A level file, when given, is loaded instead of the data directory.
    if (!opt.level_file.empty()) {
        load_level_file(opt.level_file.c_str());
    } else {
        load_level(opt.data_dir);
    }
}

void step_headless_run(const RunOptions &opt, HeadlessRun *run) {
    apply_tape(opt.tape, run->tick);
    // A past instance's hyper-time passes within one tick, silently.
    bool sounds = play.sounds_enabled;
    // update_world repeats while a past instance holds hyper-time, with sound muted after the
    // first step and restored afterwards; HYPER_RUN_THROUGH_LIMIT bounds the loop.
    for (long steps = 0; steps < HYPER_RUN_THROUGH_LIMIT; steps++) {
        update_world(run->arrive_x, run->arrive_y, run->arrival_frame, false);
        if (!world.hyper_robot || world.hyper_robot == world.present_robot) {
            break;
        }
        play.sounds_enabled = false;
    }
    play.sounds_enabled = sounds;
    // The arrival frame is cleared once reached, which also stops the warp decay below.
    if (run->arrival_frame > 0 && play.frame_counter >= run->arrival_frame) {
        run->arrival_frame = -1;
    }
    // Episode time counts only ticks with a present robot.
    if (world.present_robot) {
        play.episode_time++;
    }
    // The warp factor shrinks by 1.3 a tick and snaps to 0 below 0.1.
    if (run->arrival_frame > 0 && play.warp_factor > 0.0f) {
        play.warp_factor /= 1.3f;
        if (play.warp_factor < 0.1f) {
            play.warp_factor = 0.0f;
        }
    }
    // The departure through a timepad (travel_target) needs the rewind of
    // the snapshot store; until it is linked in, the warp simply ends here.
    run->tick++;
}

bool headless_run_over() {
    return play.dead || play.end_counter > 0;
}

// An empty kind list traces every entity.
static bool traced_kind(const RunOptions &opt, int kind) {
    if (opt.kinds.empty()) {
        return true;
    }
    for (int k : opt.kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

static void appendf(std::string *out, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// vsnprintf returns the full length, so longer output is cut to the 511 characters that fit; an
// error or empty result appends nothing.
static void appendf(std::string *out, const char *fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n > 0) {
        out->append(buf, (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1);
    }
}

void trace_line(const RunOptions &opt, const HeadlessRun &run, std::string *out) {
    appendf(out, "{\"tick\":%ld,\"frame\":%d,\"hyper\":%d,\"entities\":[", run.tick, play.frame_counter,
            play.hyper_clock);
    // first keeps the comma off the first entity so the array stays valid JSON; entities are
    // written in world-list order.
    bool first = true;
    for (const Entity *e = world.head; e; e = e->next) {
        if (!traced_kind(opt, e->kind)) {
            continue;
        }
        appendf(out,
                "%s{\"kind\":%d,\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"state\":%d,\"signal\":%d,\"link\":%d,"
                "\"p1\":%d,\"p2\":%d,\"p3\":%d,\"p4\":%d,\"fade\":%d,\"anim\":%d,\"image\":%d,\"flip\":%d,"
                "\"angle\":%d}",
                first ? "" : ",", e->kind, e->x, e->y, e->width, e->height, e->state, e->signal, e->link, e->param1,
                e->param2, e->param3, e->param4, e->fade, e->anim, e->frame_image, e->flip, e->angle);
        first = false;
    }
    out->append("]}");
}

// A reached exit is reported even if the robot also died.
static const char *result_word() {
    if (play.end_counter > 0) {
        return "exit";
    }
    return play.dead ? "dead" : "running";
}

void summary_line(const HeadlessRun &run, std::string *out) {
    appendf(out,
            "{\"result\":\"%s\",\"tick\":%ld,\"frame\":%d,\"episode_time\":%d,\"paradoxes\":%d,\"instances\":%d,"
            "\"death_cause\":%d,\"ticks_collected\":%d,\"ticks_total\":%d}",
            result_word(), run.tick, play.frame_counter, play.episode_time, count_set_paradox_flags(),
            play.instance_count, play.dead ? play.death_cause : -1, play.ticks_collected, play.ticks_total);
}

void run_headless(const RunOptions &opt, std::string *out) {
    HeadlessRun run;
    start_headless_run(opt, &run);
    // Explicit ticks win; otherwise the tape length is used, or without a tape 15000 ticks.
    long limit = opt.ticks >= 0 ? opt.ticks : opt.tape.segments.empty() ? DEFAULT_RUN_TICKS : tape_length(opt.tape);
    // headless_run_over is checked before each step, so the tick that ends the play is traced and
    // then the loop stops.
    while (run.tick < limit && !headless_run_over()) {
        step_headless_run(opt, &run);
        if (opt.trace) {
            trace_line(opt, run, out);
            out->push_back('\n');
        }
    }
    summary_line(run, out);
    out->push_back('\n');
}
