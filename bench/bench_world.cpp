// The frame update on a busy room: about 300 entities, among them 50
// boxes, 20 robot instances replaying their tracks and conveyors; and the
// same room with the lift core firing volleys at the 20 instances across
// its logic nodes while lifts travel their shafts.
#include "frame/platform.h"
#include "sim/lift.h"
#include "sim/lift_core.h"
#include "sim/logic_node.h"
#include "sim/robot.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <benchmark/benchmark.h>

static Entity *place(int kind, int x, int y, int w, int h, bool solid, float push = 0.0f) {
    Entity *e = create_entity(kind);
    e->x = x;
    e->y = y;
    e->width = w;
    e->height = h;
    e->solid = solid ? 1 : 0;
    e->push_x = e->push_y = push;
    return e;
}

constexpr int TRACK_FRAMES = 2400;

// A robot's input: walk right, hop, walk left, hop, rest, shifted per robot.
static int controls_for(int robot, int frame) {
    int f = (frame + robot * 7) % 120;
    if (f < 40) {
        return CONTROL_RIGHT;
    }
    if (f < 50) {
        return CONTROL_RIGHT | CONTROL_PROPELLER;
    }
    if (f < 90) {
        return CONTROL_LEFT;
    }
    if (f < 100) {
        return CONTROL_LEFT | CONTROL_PROPELLER;
    }
    return 0;
}

static TrackRecord *make_track(int robot) {
    TrackRecord *head = new TrackRecord;
    TrackRecord *tail = head;
    for (int f = 1; f <= TRACK_FRAMES; f++) {
        int c = controls_for(robot, f);
        if (c) {
            tail->next = new TrackRecord{f, 0, (uint8_t)c, nullptr};
            tail = tail->next;
        }
    }
    return head;
}

// Builds the room; the tracks hang from arrival events so the reset frees them.
static void build_busy_room() {
    reset_world();
    reset_play_state();
    play.room_left = 2000;
    play.room_top = 1000;
    play.room_right = 6000;
    play.room_bottom = 1768;
    for (int x = 2000; x < 6000; x += 80) {
        place(KIND_WALL, x, 1688, 80, 80, true); // the floor: 50 blocks
    }
    for (int i = 0; i < 100; i++) {
        place(KIND_WALL, 2040 + i * 39, 1200 + (i % 5) * 60, 20, 20, true); // ledges high up
    }
    for (int i = 0; i < 50; i++) {
        float push = i % 3 == 0 ? 0.9f : i % 3 == 1 ? 0.6f : 0.3f;
        place(KIND_BOX, 2060 + i * 78, 1648, 40, 40, true, push);
    }
    for (int i = 0; i < 10; i++) {
        Entity *c = place(KIND_CONVEYOR, 2100 + i * 380, 1400, 160, 20, true);
        c->state = 63;
        c->param2 = 2;
        c->anim = 28;
    }
    for (int i = 0; i < 70; i++) {
        Entity *d = place(KIND_BACK_DECOR, 2000 + i * 55, 1100, 80, 80, false);
        d->image = 90;
    }
    for (int i = 0; i < 20; i++) {
        TrackRecord *track = make_track(i);
        ScheduledEvent *ev = new ScheduledEvent;
        ev->type = 0;
        ev->frame = -1; // never fires: the robots are placed by hand
        ev->track = track;
        ev->instance = i + 1;
        ev->next = play.event_list;
        play.event_list = ev;
        Entity *r = create_robot(2080 + i * 195, 1688 - 65, track, i + 1);
        r->state = ROBOT_STANDING;
        r->fade = 0;
        r->anim = 1;
    }
    play.instance_count = 20;
}

static void setup_once() {
    static bool done = false;
    if (!done) {
        platform_reset(PLATFORM_HEADLESS);
        build_animation_table();
        done = true;
    }
}

static void BM_WorldStep(benchmark::State &state) {
    setup_once();
    build_busy_room();
    for (auto _ : state) {
        if (play.frame_counter >= TRACK_FRAMES - 100) {
            state.PauseTiming();
            build_busy_room();
            state.ResumeTiming();
        }
        update_world(0, 0, -1, false);
    }
    int entities = 0;
    for (Entity *e = world.head; e; e = e->next) {
        entities++;
    }
    state.counters["entities"] = entities;
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_WorldStep);

static void BM_World200Steps(benchmark::State &state) {
    setup_once();
    for (auto _ : state) {
        state.PauseTiming();
        build_busy_room();
        state.ResumeTiming();
        for (int i = 0; i < 200; i++) {
            update_world(0, 0, -1, false);
        }
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_World200Steps)->Unit(benchmark::kMillisecond);

// The core attacks in its fast stage with a volley due at once; every
// volley period the room is rebuilt, so each volley finds all 20
// instances alive and its bolts cross the whole room.
static void build_lift_core_room() {
    build_busy_room();
    Entity *core = place(KIND_LIFT_CORE, 3950, 1100, 110, 110, false);
    core->state = CORE_ATTACKING;
    core->param4 = CORE_STAGE_FAST;
    core->param3 = CORE_FAST_VOLLEY - 1;
    core->push_x = CORE_QUICK_CHARGE;
    for (int i = 0; i < 8; i++) {
        Entity *n = place(KIND_LOGIC_NODE, 2300 + i * 400, 1450, 30, 30, false);
        n->state = NODE_SPINNING;
        n->param2 = 2 + i % 3;
        n->counter2 = i * 1237;
    }
    for (int i = 0; i < 6; i++) {
        int x = 2200 + i * 640;
        Entity *lift = place(KIND_LIFT, x, 1300 + i * 20, 80, 20, true);
        lift->state = LIFT_MOVING;
        lift->param1 = i % 2 ? 2 : -2;
        place(KIND_LIFT_STOPPER, x, 1200, 20, 20, false);
        place(KIND_LIFT_STOPPER, x, 1560, 20, 20, false);
    }
}

static void BM_WorldStepLiftCoreVolleys(benchmark::State &state) {
    setup_once();
    build_lift_core_room();
    int start = play.frame_counter;
    for (auto _ : state) {
        if (play.frame_counter - start >= CORE_FAST_VOLLEY) {
            state.PauseTiming();
            build_lift_core_room();
            start = play.frame_counter;
            state.ResumeTiming();
        }
        update_world(0, 0, -1, false);
    }
    reset_world();
    reset_play_state();
}
BENCHMARK(BM_WorldStepLiftCoreVolleys);
