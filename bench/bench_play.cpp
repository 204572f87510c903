// The play loop's costs in a busy room of the game (episode 12 from the
// level archive of the build directory): a rewind that re-simulates 199
// frames, the longest a rewind in play ever runs, and one whole loop
// iteration with its drawing.
#include "frame/platform.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "play/play_loop.h"
#include "play/rewind.h"
#include "sim/track.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <benchmark/benchmark.h>

// Walk, fly and turn: a robot that keeps the room busy.
static void hold_busy_keys(long i) {
    long f = i % 150;
    platform_set_key(KEY_RIGHT, f < 50);
    platform_set_key(KEY_LEFT, f >= 80 && f < 130);
    platform_set_key(KEY_UP, (f >= 30 && f < 45) || (f >= 110 && f < 125));
}

static void start_busy_episode(bool draw) {
    reset_play_loop();
    episode_source = EpisodeSource();
    session.current_episode = 12;
    settings.default_speed = 0;
    apply_speed_setting();
    loop.draw = draw;
    begin_episode(nullptr, 0, false);
}

static void BM_RewindRunsBack199Frames(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    start_busy_episode(false);
    for (long i = 0; i < 420; i++) {
        hold_busy_keys(i);
        loop_iteration();
    }
    int target = 200 + 199;
    play.sounds_enabled = false;
    for (auto _ : state) {
        rewind_to(target);
    }
    state.counters["frame"] = play.frame_counter;
    shutdown();
}
BENCHMARK(BM_RewindRunsBack199Frames)->Unit(benchmark::kMillisecond);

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
