// The play loop's costs: the longest rewind a play can ask for, and one
// whole loop iteration with its drawing.
//
// A rewind restores the latest snapshot at or before its target and
// re-simulates up to the target. Snapshots are 200 frames apart, so the
// longest rewind re-simulates 199 frames. A travel back runs its rewind
// inside one loop iteration; the budget for one rewind is 4 ms of CPU.
//
// Measured on the 2-core development machine, otherwise idle (RelWithDebInfo;
// CPU time per rewind, median of 7 runs; 199 frames re-simulated in every
// iteration):
//   BM_RewindHeaviestRoom  room 4, frame 1828 back to 1799:  2.8 ms, budget 4 ms: within
//   BM_RewindTwentySelves  20 selves, frame 500 back to 399: 4.5 ms, budget 4 ms: over by an eighth
// Most of it is the collision sweeps, each of which walks the whole world
// list.
#include "frame/platform.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "play/play_loop.h"
#include "play/rewind.h"
#include "play/run.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

constexpr double REWIND_BUDGET_MS = 4.0;
constexpr int SNAPSHOT_SPACING = 200;
// The longest re-simulation a rewind runs: from a snapshot to the frame
// just before the next one.
constexpr int LONGEST_RESIMULATION = SNAPSHOT_SPACING - 1;

// A room played by its tape up to a late frame, and the rewind measured
// there. The start frame is the one the play reaches once `selves` robot
// instances have been made, i.e. in the last self's timeline.
struct RewindScene {
    int episode = 0;
    std::string level_file; // empty: the level archive of the build directory
    std::string tape_file;
    int selves = 0;
    int start_frame = 0;
    int target_frame = 0;
};

// A shipped room played by its proof tape (levels/solutions/L<n>.tape).
static RewindScene proof_tape_scene(int episode, int selves, int start_frame, int target_frame) {
    RewindScene s;
    s.episode = episode;
    s.tape_file = std::string(SKELVANE_SOURCE_DIR) + "/levels/solutions/L" + std::to_string(episode) + ".tape";
    s.selves = selves;
    s.start_frame = start_frame;
    s.target_frame = target_frame;
    return s;
}

// The heaviest shipped room for a rewind. Counted with `skelvane-tool run
// --episode N --tape levels/solutions/LN.tape --trace` over the heaviest
// 199-frame stretch a rewind can re-simulate in each room (persistent
// entities and robot instances on average, whole world list), and the
// rewind of that stretch measured once with this benchmark:
//   room 1, 400..599:   4.5 persistent, 1.0 robots, 405 entities  1.2 ms
//   room 2, 0..199:    11.0 persistent, 1.0 robots, 280 entities  2.1 ms
//   room 3, 200..399:  16.6 persistent, 3.0 robots, 109 entities  1.3 ms
//   room 4, 1600..1799: 7.7 persistent, 2.7 robots, 361 entities  3.0 ms
//   room 5, 200..399:  20.1 persistent, 2.7 robots, 285 entities  2.5 ms
//   room 6, 400..599:  16.8 persistent, 2.8 robots, 285 entities  2.9 ms
// Room 5 has the most persistent entities (26 at most) and the most selves
// (4), but room 4 costs more: every moving entity sweeps the whole world
// list each frame, and room 4 moves as many selves as room 5 through a list
// a quarter longer (361 entities against 285). Its last self arrives
// at frame 1660 (the snapshot of frame 1600 comes from the self before);
// at frame 1828 three selves and 14 persistent entities are alive, the
// most of the play.
static RewindScene heaviest_room_scene() {
    return proof_tape_scene(4, 4, 1828, 1799);
}

// Twenty robot instances alive at once (bench/data/twenty_selves.txt and
// .tape): selves 2..20 arrive at frame 190, all twenty hop in step between
// frames 230 and 400 and the past nineteen leave at 548. The snapshot of
// frame 200 holds all twenty, so the rewind re-simulates twenty moving
// selves for 199 frames; at frame 500 of the last self's timeline they are
// all still there, winding their pads up.
static RewindScene twenty_selves_scene() {
    RewindScene s;
    s.episode = 3;
    s.level_file = std::string(BENCH_DATA_DIR) + "/twenty_selves.txt";
    s.tape_file = std::string(BENCH_DATA_DIR) + "/twenty_selves.tape";
    s.selves = 20;
    s.start_frame = 500;
    s.target_frame = 399;
    return s;
}

static bool load_scene(const RewindScene &scene, RunOptions *opt, std::string *error) {
    *opt = RunOptions();
    opt->episode = scene.episode;
    opt->level_file = scene.level_file;
    opt->data_dir = SKELVANE_BUILD_DIR;
    return load_tape_file(scene.tape_file.c_str(), &opt->tape, error);
}

// Plays the room from its first frame through the real play loop until the
// last self reaches the start frame. False when the play ends first.
static bool play_to_start_frame(const RewindScene &scene, const RunOptions &opt) {
    HeadlessRun run;
    start_headless_run(opt, &run);
    long limit = tape_length(opt.tape);
    while (play.instance_count != scene.selves || play.frame_counter != scene.start_frame) {
        if (run.tick >= limit || headless_run_over(opt, run)) {
            return false;
        }
        step_headless_run(opt, &run);
    }
    return true;
}

// The snapshot rewind_to(target) restores: the latest at or before it.
static int restored_snapshot_frame(int target) {
    int frame = -1;
    for (const Snapshot *s = snapshots.head; s && s->frame <= target; s = s->next) {
        frame = s->frame;
    }
    return frame;
}

static int count_entities(bool (*wanted)(const Entity *)) {
    int n = 0;
    for (const Entity *e = world.head; e; e = e->next) {
        n += wanted(e) ? 1 : 0;
    }
    return n;
}

static bool is_robot(const Entity *e) {
    return e->kind == KIND_ROBOT;
}

static bool is_persistent(const Entity *e) {
    return is_persistent_kind(e->kind);
}

// FNV-1a over what the re-simulation moves: equal fingerprints after every
// rewind show each one ran the same frames to the same world.
static uint64_t world_fingerprint() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int32_t v) {
        h = (h ^ (uint32_t)v) * 1099511628211ull;
    };
    for (const Entity *e = world.head; e; e = e->next) {
        if (!is_persistent(e)) {
            continue;
        }
        for (int32_t v : {e->kind, e->x, e->y, e->state, e->anim, e->param1, e->param2, e->param3, e->param4}) {
            mix(v);
        }
    }
    return h;
}

static double thread_cpu_ms() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What every timed rewind of a scene did.
struct RewindTally {
    int rewinds = 0;
    int min_frames = INT_MAX;
    int max_frames = -1;
    int wrong_length = 0; // rewinds that did not re-simulate the longest stretch
    int changed_world = 0; // rewinds that ended in another world than the first
    uint64_t first_fingerprint = 0;
    double cpu_ms = 0.0;
};

// Frames are counted from frame numbers: a self in hyper-time would add
// steps that hold the frame still, but neither room has a hyper-chamber.
static void note_rewind(RewindTally *t, int frames, double cpu_ms) {
    uint64_t fingerprint = world_fingerprint();
    if (t->rewinds == 0) {
        t->first_fingerprint = fingerprint;
    }
    t->changed_world += fingerprint != t->first_fingerprint ? 1 : 0;
    t->wrong_length += frames != LONGEST_RESIMULATION ? 1 : 0;
    t->min_frames = frames < t->min_frames ? frames : t->min_frames;
    t->max_frames = frames > t->max_frames ? frames : t->max_frames;
    t->cpu_ms += cpu_ms;
    t->rewinds++;
}

// Robots and persistent entities are counted at the start frame.
static void report_tally(benchmark::State &state, const RewindScene &scene, const RewindTally &t, int robots,
                         int persistent) {
    double per_rewind = t.rewinds ? t.cpu_ms / t.rewinds : 0.0;
    state.counters["budget_ms"] = REWIND_BUDGET_MS;
    state.counters["start_frame"] = scene.start_frame;
    state.counters["target"] = scene.target_frame;
    state.counters["resim_min"] = t.min_frames;
    state.counters["resim_max"] = t.max_frames;
    state.counters["not_199"] = t.wrong_length;
    state.counters["changed_world"] = t.changed_world;
    state.counters["robots_at_start"] = robots;
    state.counters["persistent_at_start"] = persistent;
    char label[96];
    snprintf(label, sizeof label, "%.2f ms per rewind, %s the %.0f ms budget", per_rewind,
             per_rewind <= REWIND_BUDGET_MS ? "within" : "OVER", REWIND_BUDGET_MS);
    state.SetLabel(label);
}

// Each iteration plays the room afresh to the start frame (not timed), then
// times one rewind_to(target): the world is the same before every rewind,
// so every rewind restores the same snapshot and re-simulates the same
// frames.
static void run_rewind_benchmark(benchmark::State &state, const RewindScene &scene) {
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
    RunOptions opt;
    std::string error;
    if (!load_scene(scene, &opt, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RewindTally tally;
    int robots = 0, persistent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!play_to_start_frame(scene, opt)) {
            state.ResumeTiming();
            state.SkipWithError("the tape ends before the start frame");
            break;
        }
        robots = count_entities(is_robot);
        persistent = count_entities(is_persistent);
        int from = restored_snapshot_frame(scene.target_frame);
        // As a travel back does: the re-simulation plays no sound.
        play.sounds_enabled = false;
        state.ResumeTiming();
        double started = thread_cpu_ms();
        rewind_to(scene.target_frame);
        double spent = thread_cpu_ms() - started;
        state.PauseTiming();
        note_rewind(&tally, play.frame_counter - from, spent);
        state.ResumeTiming();
    }
    report_tally(state, scene, tally, robots, persistent);
}

static void BM_RewindHeaviestRoom(benchmark::State &state) {
    run_rewind_benchmark(state, heaviest_room_scene());
}
// Each iteration first replays the room untimed (tens of ms): a fixed count
// keeps the run short.
BENCHMARK(BM_RewindHeaviestRoom)->Iterations(60)->Unit(benchmark::kMillisecond);

static void BM_RewindTwentySelves(benchmark::State &state) {
    run_rewind_benchmark(state, twenty_selves_scene());
}
BENCHMARK(BM_RewindTwentySelves)->Iterations(20)->Unit(benchmark::kMillisecond);

// Walk, fly and turn: a robot that keeps the room busy.
static void hold_busy_keys(long i) {
    long f = i % 150;
    platform_set_key(KEY_RIGHT, f < 50);
    platform_set_key(KEY_LEFT, f >= 80 && f < 130);
    platform_set_key(KEY_UP, (f >= 30 && f < 45) || (f >= 110 && f < 125));
}

// Episode 12 from the level archive of the working directory (not built
// yet: the archive holds its placeholder room).
static void start_busy_episode(bool draw) {
    reset_play_loop();
    episode_source = EpisodeSource();
    session.current_episode = 12;
    settings.default_speed = 0;
    apply_speed_setting();
    loop.draw = draw;
    begin_episode(nullptr, 0, false);
}

static void BM_LoopIteration(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    start_busy_episode(true);
    long i = 0;
    for (auto _ : state) {
        hold_busy_keys(i++);
        if (loop_iteration() != 0) {
            start_busy_episode(true);
        }
    }
    shutdown();
}
BENCHMARK(BM_LoopIteration)->Unit(benchmark::kMicrosecond);
