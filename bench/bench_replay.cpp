// Replay files: caching a long replay as a ghost before its race starts,
// and playing replays again to verify them.
//
// A ghost is cached behind "Caching ghost data..." before the play opens;
// the budget for a 7500-frame replay (five minutes of play) is 0.15 s.
// Verifying plays each proof replay from frame 0 to its last instance's
// end; its figure is world steps simulated per second.
//
// Measured on the 2-core development machine while another build ran
// (RelWithDebInfo; 5 and 3 repetitions):
//   BM_GhostCaching7500Frames  37 ms CPU, 130 ms wall (room load, file
//                              load, 7518 ghost frames): within 0.15 s
//   BM_VerifyProofReplays      the eight proof replays, 9 500 steps:
//                              about 86 000 steps a second of CPU
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/replay_store.h"
#include "front/replay_verify.h"
#include "play/game.h"
#include "play/play_loop.h"
#include "play/run.h"
#include "play/seams.h"
#include "sim/track.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

constexpr int GHOST_FRAMES = 7500;
constexpr double GHOST_BUDGET_S = 0.15;
constexpr int PROOF_ROOMS = 8;

static std::string bench_dir() {
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/skelvane_bench_replay_XXXXXX";
        if (!mkdtemp(tmpl)) {
            abort();
        }
        dir = tmpl;
    }
    return dir;
}

static void start_headless() {
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
}

// Room 1 with its robot standing for 7500 frames, then leaving: every frame
// of the ghost holds a picture.
static std::string long_replay() {
    static std::string path;
    if (!path.empty()) {
        return path;
    }
    RunOptions opt;
    opt.episode = 1;
    opt.data_dir = SKELVANE_BUILD_DIR;
    opt.ticks = GHOST_FRAMES;
    std::string out;
    run_headless(opt, &out);
    if (!world.present_robot) {
        abort();
    }
    append_track(world.present_robot, play.frame_counter + 1, 0, MARK_DEPARTURE | MARK_HYPER_END);
    play.paradox_count = 0;
    play.final_time = play.episode_time;
    path = bench_dir() + "/Ep1_Replay1.dat";
    if (!write_current_replay(path)) {
        abort();
    }
    return path;
}

static void BM_GhostCaching7500Frames(benchmark::State &state) {
    start_headless();
    std::string path = long_replay();
    play_seams.replay_load = load_replay_for_playback;
    episode_source = EpisodeSource();
    episode_source.data_dir = SKELVANE_BUILD_DIR;
    size_t frames = 0;
    for (auto _ : state) {
        session.current_episode = 1;
        if (run_episode(path.c_str(), 1, false) != EPISODE_FINISHED) {
            state.SkipWithError("caching failed");
            break;
        }
        frames = session.ghost_timeline.size();
    }
    state.counters["ghost_frames"] = (double)frames;
    state.counters["budget_s"] = GHOST_BUDGET_S;
    play_seams.replay_load = nullptr;
}
BENCHMARK(BM_GhostCaching7500Frames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static std::vector<std::string> proof_replays() {
    static std::vector<std::string> paths;
    if (!paths.empty()) {
        return paths;
    }
    for (int ep = 1; ep <= PROOF_ROOMS; ep++) {
        RunOptions opt;
        opt.episode = ep;
        opt.data_dir = SKELVANE_BUILD_DIR;
        opt.until_stored = true;
        std::string tape = std::string(SKELVANE_SOURCE_DIR) + "/levels/solutions/L" + std::to_string(ep) + ".tape";
        std::string error;
        if (!load_tape_file(tape.c_str(), &opt.tape, &error)) {
            abort();
        }
        opt.ticks = tape_length(opt.tape) + 300;
        std::string out;
        run_headless(opt, &out);
        std::string path = bench_dir() + "/Ep" + std::to_string(ep) + "_Replay2.dat";
        if (!write_current_replay(path)) {
            abort();
        }
        paths.push_back(path);
    }
    return paths;
}

static void BM_VerifyProofReplays(benchmark::State &state) {
    start_headless();
    std::vector<std::string> paths = proof_replays();
    long steps = 0;
    for (auto _ : state) {
        for (const std::string &p : paths) {
            ReplayVerdict v = verify_replay(p, SKELVANE_BUILD_DIR);
            if (!v.verified) {
                state.SkipWithError(("not verified: " + p).c_str());
                return;
            }
            steps += v.steps;
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter((double)steps, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyProofReplays)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
