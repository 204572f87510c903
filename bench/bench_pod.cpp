// A running pod shedding its sparkles while the robot pushes it
// (bench/data/pod_room.txt): one world step, and one drawn game frame with
// the pod, its gauge and its sparkles on screen. Run from the build
// directory.
#include "frame/display.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "sim/level_types.h"
#include "sim/world_update.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <benchmark/benchmark.h>
#include <string>

// The pod runs for 1200 frames; the room is rebuilt before it closes.
constexpr int RUN_FRAMES = 1100;

static void load_pod_room() {
    reset_world();
    reset_play_state();
    std::string path = std::string(BENCH_DATA_DIR) + "/pod_room.txt";
    load_level_file(path.c_str(), build_level_line);
}

// The robot walks right into the pod all the while.
static void push_step() {
    platform_set_key(KEY_RIGHT, true);
    update_world(0, 0, -1, false);
}

static void BM_WorldStepRunningPod(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    build_animation_table();
    load_pod_room();
    for (auto _ : state) {
        if (play.frame_counter >= RUN_FRAMES) {
            state.PauseTiming();
            load_pod_room();
            state.ResumeTiming();
        }
        push_step();
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_WorldStepRunningPod);

static void BM_DrawGameFrameRunningPod(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    reset_view_state();
    load_pod_room();
    for (int i = 0; i < 100; i++) {
        push_step();
    }
    for (auto _ : state) {
        draw_game_frame();
        benchmark::DoNotOptimize(display.back_buffer->line[0][0]);
    }
    reset_world();
    reset_view_state();
    shutdown();
}
BENCHMARK(BM_DrawGameFrameRunningPod)->Unit(benchmark::kMillisecond);
