// One game frame of a busy room: full background with a horizon, windows
// onto space, walls, boxes, robots (some faded, rotated or mirrored),
// particles, labels, Ticks and the ghost, composed into the memory back
// buffer headless, with and without the curtain moving; and the same room
// while the lift core's volley at 20 instances crosses it. Run from the
// build directory.
#include "frame/display.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"
#include "sim/particles.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <benchmark/benchmark.h>


static Entity *put(int kind, int image, int x, int y) {
    Entity *e = create_entity(kind);
    e->frame_image = image;
    e->x = x, e->y = y;
    e->subtype = 0;
    e->width = res.images[image]->w, e->height = res.images[image]->h;
    return e;
}

static void build_busy_room() {
    reset_world();
    reset_play_state();
    reset_view_state();
    play.room_left = 0, play.room_top = 0, play.room_right = 4000, play.room_bottom = 2000;
    play.camera_x = 1000, play.camera_y = 300;
    play.horizon_y = 500;
    play.ticks_mode = true;
    // Floors, ceilings and columns over the whole room (most off screen).
    for (int x = 0; x < 4000; x += 40) {
        put(KIND_WALL, 0, x, 1960);
        put(KIND_WALL, 0, x, 0);
        if (x % 400 == 0) {
            for (int y = 40; y < 1960; y += 40) {
                put(KIND_WALL, 0, x, y);
            }
        }
    }
    for (int i = 0; i < 6; i++) {
        put(KIND_BACK_DECOR, 90, 1100 + i * 260, 350)->state = 75;
    }
    for (int i = 0; i < 40; i++) {
        put(KIND_BOX, 8 + i % 3, 1000 + i * 27, 900 + (i % 5) * 30);
    }
    for (int i = 0; i < 24; i++) {
        Entity *r = put(KIND_ROBOT, 1 + i % 7, 1050 + i * 40, 700 + (i % 4) * 60);
        r->draw_dx = -49, r->draw_dy = -27;
        r->param4 = i + 1;
        r->flip = i % 2;
        r->angle = i % 3 == 0 ? 20 * i : 0;
        r->fade = i % 4 == 0 ? 120 : (i % 4 == 1 ? -100 : 0);
    }
    for (int i = 0; i < 60; i++) {
        Entity *p = put(KIND_EFFECT_PARTICLE, 32 + i % 6, 1000 + i * 17, 400 + (i * 37) % 400);
        p->angle = i * 9;
        p->fade = i * 4;
    }
    for (int i = 0; i < 8; i++) {
        Entity *l = create_entity(KIND_ROOM_LABEL);
        l->x = 1100 + i * 120, l->y = 360;
        l->param1 = 200, l->param2 = i;
    }
    create_entity(KIND_TICK_LAYER);
    for (int i = 0; i < 300; i++) {
        Tick k;
        k.index = i, k.x = 1000 + (i % 30) * 40, k.y = 300 + (i / 30) * 80;
        k.variant = 1 + i % 8, k.phase = i % 256;
        play.ticks.push_back(k);
    }
    clear_ghost();
    GhostFrame g;
    g.frame = 0;
    for (int i = 0; i < 5; i++) {
        g.images.push_back({1200 + i * 150, 800, 0, 1, i % 2});
    }
    session.ghost_timeline.push_back(g);
    play.ghost_shown = true;
    view.wipe.direction = 0;
    for (int &y : view.wipe.y) {
        y = -1;
    }
}

// The curtain halfway through closing, as during a transition.
static void half_closed_curtain() {
    view.wipe.direction = 1;
    for (int i = 0; i < 4; i++) {
        view.wipe.y[i] = 300 + 60 * i;
    }
}

static void BM_DrawGameFrameBusyRoom(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    build_busy_room();
    if (state.range(0)) {
        half_closed_curtain();
    }
    int entities = 0;
    for (Entity *e = world.head; e; e = e->next) {
        entities++;
    }
    for (auto _ : state) {
        view.ghost_cursor = 0;
        draw_game_frame();
        benchmark::DoNotOptimize(display.back_buffer->line[0][0]);
    }
    state.counters["entities"] = entities;
    reset_world();
    reset_view_state();
    shutdown();
}
// Argument 1: with the curtain moving.
BENCHMARK(BM_DrawGameFrameBusyRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_ComposeGameFrameBusyRoom(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    build_busy_room();
    for (auto _ : state) {
        view.ghost_cursor = 0;
        compose_game_frame();
        benchmark::DoNotOptimize(display.back_buffer->line[0][0]);
    }
    reset_world();
    reset_view_state();
    shutdown();
}
BENCHMARK(BM_ComposeGameFrameBusyRoom)->Unit(benchmark::kMillisecond);

// A volley in flight: the core above the room's middle, one bolt at each of
// 20 robots at progress spread over the crossing, and the sparks they throw.
static void build_volley_room() {
    build_busy_room();
    Entity *core = put(KIND_LIFT_CORE, 234, 1400, 380);
    for (int i = 0; i < 20; i++) {
        int tx = 1050 + i * 40, ty = 760;
        create_lightning(core->x + 55, core->y + 55, tx, ty, 5 * (i + 1));
        Entity *s = put(KIND_EFFECT_PARTICLE, 171, tx - 40, ty - 40);
        s->shrink = i * 4;
    }
}

static void BM_DrawGameFrameLiftCoreVolley(benchmark::State &state) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    build_volley_room();
    for (auto _ : state) {
        view.ghost_cursor = 0;
        draw_game_frame();
        benchmark::DoNotOptimize(display.back_buffer->line[0][0]);
    }
    reset_world();
    reset_view_state();
    shutdown();
}
BENCHMARK(BM_DrawGameFrameLiftCoreVolley)->Unit(benchmark::kMillisecond);
