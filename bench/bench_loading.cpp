// Rooms far bigger than any we ship: many walls, many robot starts, and a
// turret firing into nothing for 10 000 frames. Each must stay fast: the
// list finds an insert's place without a walk, a start beyond the last
// instance number is ignored, and shots that leave the room go.
#include "frame/platform.h"
#include "sim/level_types.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <benchmark/benchmark.h>

#include <string>

static void prepare() {
    platform_reset(PLATFORM_HEADLESS);
    build_animation_table();
    reset_world();
    reset_play_state();
    session.current_episode = 1;
    apply_episode_environment();
}

// A 3000x2000 room; `count` lines of `type` spread over it in rows.
static std::string crowded_room(int type, int count) {
    std::string s = "31 2000 1000 0 0\n32 5000 3000 0 0\n";
    for (int i = 0; i < count; i++) {
        s += std::to_string(type) + " " + std::to_string(2000 + (i * 37) % 2900) + " " +
             std::to_string(1000 + (i / 80) % 1900) + " 0 0\n";
    }
    return s;
}

static void BM_LoadWalls(benchmark::State &state) {
    prepare();
    std::string script = crowded_room(96, (int)state.range(0));
    for (auto _ : state) {
        load_level_text(script.data(), script.size(), build_level_line);
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_LoadWalls)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_LoadRobotStarts(benchmark::State &state) {
    prepare();
    std::string script = crowded_room(1, (int)state.range(0));
    for (auto _ : state) {
        reset_play_state();
        load_level_text(script.data(), script.size(), build_level_line);
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_LoadRobotStarts)->Arg(100000)->Unit(benchmark::kMillisecond);

// A turret right of the room firing right every frame.
static void BM_TurretIntoNothing10000Frames(benchmark::State &state) {
    prepare();
    std::string script = "31 2000 1000 0 0\n32 3024 1768 0 0\n10 3300 1620 0 1\n";
    for (auto _ : state) {
        reset_play_state();
        load_level_text(script.data(), script.size(), build_level_line);
        for (int i = 0; i < 10000; i++) {
            update_world(0, 0, -1, false);
        }
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_TurretIntoNothing10000Frames)->Unit(benchmark::kMillisecond);
