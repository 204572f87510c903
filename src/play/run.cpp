/*
 * Runs an episode without a player. start_headless_run sets the game up from RunOptions.
 * step_headless_run applies the tape's keys for the tick and runs one loop_iteration. run_headless
 * repeats that until the tick limit or an end, emitting an optional JSON trace line per tick and
 * one JSON summary. The HeadlessRun tick counter is shared with the pause screen through
 * headless_pause_tick, so pause frames use up ticks, tape input and screenshots just as iterations
 * do.
 */
#include "play/run.h"

#include "frame/display.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "frame/settings.h"
#include "play/game.h"
#include "play/play_loop.h"
#include "sim/track.h"
#include "view/png_write.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// Goes through settings so that apply_speed_setting maps the speed as in play, then begins with no
// replay and mode 0.
static void begin_run_episode(const RunOptions &opt) {
    session.current_episode = opt.episode;
    settings.default_speed = opt.speed;
    apply_speed_setting();
    begin_episode(nullptr, 0, opt.ticks_mode);
}

void start_headless_run(const RunOptions &opt, HeadlessRun *run) {
    *run = HeadlessRun();
    reset_game_state();
    // Rooms are driven by their dialogs (shutters, countdowns, channels):
    // a run without pictures still plays every conversation, and its HUD
    // follows them as the game's does.
    build_game_tables();
    wire_game();
    episode_source = EpisodeSource();
    episode_source.level_file = opt.level_file;
    episode_source.data_dir = opt.data_dir;
    // Pictures are drawn only when shots are requested and a back buffer exists.
    loop.draw = !opt.shots.empty() && display.back_buffer;
    // The curtain's speeds and other drawn chance come from the cosmetic
    // generator: seeded from the fixed clock, a run draws the same pictures
    // whatever ran before it in the process.
    cosmetic_srand((uint32_t)platform_time());
    begin_run_episode(opt);
}

static void save_shot(const RunOptions &opt, HeadlessRun *run) {
    // Saves a shot when the current tick is among the requested ones: tick 120 with shot_dir "out"
    // writes "out/tick_120.png". A missing buffer or a failed write only adds to shots_failed.
    if (!std::count(opt.shots.begin(), opt.shots.end(), run->tick)) {
        return;
    }
    char path[1024];
    snprintf(path, sizeof path, "%s/tick_%ld.png", opt.shot_dir.c_str(), run->tick);
    if (!display.back_buffer || !write_png(path, display.back_buffer)) {
        run->shots_failed++;
    }
}

static long run_limit(const RunOptions &opt) {
    // An explicit tick count of 0 or more wins. With no tape segments the default applies;
    // otherwise the limit is the tape's length.
    return opt.ticks >= 0 ? opt.ticks : opt.tape.segments.empty() ? DEFAULT_RUN_TICKS : tape_length(opt.tape);
}

// The run a pause screen opened inside: each pause frame is one tick of it.
static const RunOptions *paused_opt;
// Set by step_headless_run before each iteration, since the pause hook is a plain function pointer
// with no context.
static HeadlessRun *paused_run;

static bool headless_pause_tick() {
    paused_run->tick++;
    save_shot(*paused_opt, paused_run);
    apply_tape(paused_opt->tape, paused_run->tick);
    // Pausing continues only while the next tick is under the limit: with a limit of 100, the
    // pause frame that reaches tick 99 ends the pause.
    return paused_run->tick + 1 < run_limit(*paused_opt);
}

void step_headless_run(const RunOptions &opt, HeadlessRun *run) {
    // The tape is applied before the tick runs, and the pause hook is installed only for this
    // iteration.
    apply_tape(opt.tape, run->tick);
    paused_opt = &opt;
    paused_run = run;
    loop.pause_tick = headless_pause_tick;
    int code = loop_iteration();
    loop.pause_tick = nullptr;
    run->tick++;
    save_shot(opt, run);
    // With play_on, a restart begins the episode again and leaves run->code at 0, so the run
    // continues.
    if (code == EPISODE_RESTART && opt.play_on) {
        // The chain plays the same episode again.
        begin_run_episode(opt);
        return;
    }
    run->code = code;
}

static bool waiting_for_store(const RunOptions &opt) {
    // True while the end sequence has begun but paradox_count is still -1.
    return opt.until_stored && play.end_counter > 0 && play.paradox_count == -1;
}

bool headless_run_over(const RunOptions &opt, const HeadlessRun &run) {
    if (run.code) {
        return true;
    }
    if (waiting_for_store(opt)) {
        return false;
    }
    // Without play_on, a death or the start of an end sequence also ends the run.
    return !opt.play_on && (play.dead || play.end_counter > 0);
}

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
static void appendf(std::string *out, const char *fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // Output longer than the buffer is cut to 511 characters; a failed format adds nothing.
    if (n > 0) {
        out->append(buf, (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1);
    }
}

void trace_line(const RunOptions &opt, const HeadlessRun &run, std::string *out) {
    appendf(out, "{\"tick\":%ld,\"frame\":%d,\"hyper\":%d,\"entities\":[", run.tick, play.frame_counter,
            play.hyper_clock);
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

static const char *result_word() {
    if (play.end_counter > 0) {
        return "exit";
    }
    // An end sequence reports "exit" even when the player has also died.
    return play.dead ? "dead" : "running";
}

// "paradox_count" is the end-of-episode count (-1 until the end sequence
// has made it); "state" the play loop's state and "code" what it returned.
void summary_line(const HeadlessRun &run, std::string *out) {
    appendf(out,
            "{\"result\":\"%s\",\"tick\":%ld,\"frame\":%d,\"episode_time\":%d,\"paradoxes\":%d,\"instances\":%d,"
            "\"death_cause\":%d,\"ticks_collected\":%d,\"ticks_total\":%d,\"paradox_count\":%d,\"state\":%d,"
            "\"code\":%d}",
            result_word(), run.tick, play.frame_counter, play.episode_time, count_set_paradox_flags(),
            play.instance_count, play.dead ? play.death_cause : -1, play.ticks_collected, play.ticks_total,
            play.paradox_count, loop.state, run.code);
}

void run_headless(const RunOptions &opt, const RunLineSink &emit, HeadlessRun *finished) {
    HeadlessRun run;
    start_headless_run(opt, &run);
    long limit = run_limit(opt);
    std::string line;
    // Past the limit, a run may go on for up to STORE_WAIT_TICKS more ticks while it waits for the
    // paradox count.
    while ((run.tick < limit || (waiting_for_store(opt) && run.tick < limit + STORE_WAIT_TICKS)) &&
           !headless_run_over(opt, run)) {
        step_headless_run(opt, &run);
        if (opt.trace) {
            line.clear();
            trace_line(opt, run, &line);
            line.push_back('\n');
            emit(line);
        }
    }
    // The summary is emitted whatever ended the loop.
    line.clear();
    summary_line(run, &line);
    line.push_back('\n');
    emit(line);
    if (finished) {
        *finished = run;
    }
}

void run_headless(const RunOptions &opt, std::string *out, HeadlessRun *finished) {
    // Collects every line, trace and summary alike, into out.
    run_headless(opt, [out](const std::string &line) { out->append(line); }, finished);
}
