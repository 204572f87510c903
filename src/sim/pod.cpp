/*
 * Runs the pod once a frame: update_pod seeds the simulation generator from position and frame,
 * then walks the states in a fixed order, so a pod can enter a state and run it in the same frame.
 * Running counts counter1 up to POD_RUN_FRAMES; closing uses counter2 as its step count and
 * counter3 as the ball's size; shattering and restoring share param3 as a fade that climbs, then
 * falls to removal. param4 holds last frame's x for the push boost, and param1 is the falling
 * speed.
 */
#include "sim/pod.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/box.h"
#include "sim/dialog.h"
#include "sim/marker.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/robot.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/play_state.h"

// Markers stop speaking after this many frames of running, but for the one
// dialog that must still be heard near the end.
constexpr int DIALOG_SPOTS_UNTIL = 1000;
constexpr int DIALOG_ALWAYS = 79;

// Closing: the white ball grows for 20 frames, then shrinks and fades.
constexpr int CLOSE_GROW_FRAMES = 20;
// The shrink ends long before this: from near 200 the ball goes 150, 110, 78, 52, 31, 14, 1, -9,
// closing on its eighth shrinking step.
constexpr int CLOSE_END_FRAMES = 40;
constexpr int CLOSE_BALL_SIZE = 200;
constexpr int CLOSED_COUNT = 50; // counter2 once it has closed, or shattered

// param3 rises 10 a frame from 0, so it reaches 260 on the 26th frame and is clamped to 255;
// restoring then takes 10 a frame, and on the 26th frame it reaches -5 and the pod is removed.
constexpr int RESTORE_STEP = 10;
constexpr int RESTORE_FULL = 255;
constexpr int HEAVY_LANDING_SPEED = 2;

// A drained robot has run dry: its energy reads below empty.
constexpr int DRAINED_ENERGY = -10;
constexpr int ANIM_ROBOT_STANDING = 1;

constexpr int POD_SHARDS = 20;

// The five pieces it breaks into, each where it sat in the pod.
static void throw_pod_debris(const Entity *e) {
    struct Piece {
        int image, dx, dy;
    };
    static const Piece PIECES[5] = {
        {IMG_POD_DEBRIS_MIDDLE, 100, 100}, {IMG_POD_DEBRIS_TOP_LEFT, 0, 0}, {IMG_POD_DEBRIS_TOP, 120, 0},
        {IMG_POD_DEBRIS_RIGHT, 200, 80},   {IMG_POD_DEBRIS_LOWER, 150, 100},
    };
    for (const Piece &pc : PIECES) {
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->image = pc.image;
        p->x = e->x + pc.dx;
        p->y = e->y + pc.dy;
        make_debris(p);
    }
}

static void shatter(Entity *e) {
    e->state = POD_SHATTERED;
    play_effect(e, SND_EXPLOSION, 1000, 1.0f, false, false);
    // Seeded from position alone, without the frame, so the shards' places and speeds depend only
    // on where the pod stands.
    sim_srand((uint32_t)(e->y + e->x));
    throw_pod_debris(e);
    e->counter2 = CLOSED_COUNT;
    e->solid = 0;
    for (int i = 0; i < POD_SHARDS; i++) {
        // Shards start inside the box, clear of its left 80 px and top 20 px, rising at 4..8,
        // drifting -6..6 sideways, and param4 0 or 1 picks which way update_shard first sways
        // them.
        Entity *s = create_particle(PARTICLE_SHARD, IMG_SHARD, e->x + 80 + rand_below(e->width - 80),
                                    e->y + 20 + rand_below(e->height - 20));
        s->param1 = -4 - rand_below(5);
        s->param2 = rand_below(13) - 6;
        s->param4 = rand_below(2);
    }
    play_effect(e, SND_POLYBOX, 700, 1.0f, false, false);
    play_effect(e, SND_POLYBOX, 900, 1.0f, false, false);
    play_effect(e, SND_POLYBOX, 1100, 1.0f, false, false);
}

// The highest instance among the scheduled arrival events; with none, the result is null.
static Entity *newest_instance() {
    int newest = 0;
    for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        if (ev->type == EVENT_ARRIVAL && ev->instance > newest) {
            newest = ev->instance;
        }
    }
    return newest > 0 ? robot_with_instance(newest) : nullptr;
}

static const Entity *first_marker(int id) {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_MARKER && e->counter3 == id) {
            return e;
        }
    }
    return nullptr;
}

// The newest instance stands at the rescue marker as if just arrived, but
// drained, and time is locked on it.
static void restore_robot(Entity *r) {
    if (const Entity *m = first_marker(MARKER_POD_RESCUE)) {
        r->x = m->x;
        r->y = m->y;
    }
    r->state = ROBOT_STANDING;
    r->param2 = 0;
    r->param1 = 0;
    r->angle = 0;
    r->fade = 0;
    r->solid = 1;
    r->anim = ANIM_ROBOT_STANDING;
    r->anim_tick = 0;
    r->frame_image = IMG_ROBOT_FRONT;
    r->link = DRAINED_ENERGY;
    play.camera_x = r->x + r->width / 2 - 512;
    play.camera_y = r->y + r->height / 2 - 384;
    // Only a robot that is already selected is replaced; a null selection stays null.
    if (world.selected_robot) {
        world.selected_robot = r;
    }
    play.time_lock = true;
}

// Returns false when the pod was removed.
static bool rescue(Entity **ref) {
    Entity *e = *ref;
    Entity *r = newest_instance();
    // With no instance to restore, no present robot, or play dead, the shattered pod is simply
    // removed.
    if (!r || !world.present_robot || play.dead) {
        destroy_entity(ref);
        return false;
    }
    e->param3 += RESTORE_STEP;
    // The first frame after shattering is the only one where the sum equals one step, so the sound
    // plays once.
    if (e->param3 == RESTORE_STEP) {
        play_effect(e, SND_MATERIALISE, 300, 1.0f, false, false);
    }
    if (e->param3 > RESTORE_FULL) {
        e->param3 = RESTORE_FULL;
        restore_robot(r);
        e->state = POD_RESTORING;
    }
    return true;
}

// The robot's pushes this frame (param2) carry it on to at most 5 px.
static void boost(Entity *e) {
    if (e->param2 > POD_MAX_BOOST) {
        e->param2 = POD_MAX_BOOST;
    }
    // param4 is x at the end of last frame. Only a rightward move smaller than the pushes is
    // topped up: with param2 clamped from 7 to 5 and a 2 px move, 3 px more is pushed.
    int moved = e->x - e->param4;
    if (moved > 0 && moved < e->param2) {
        EntityRefList pushed;
        int allowed = probe_push_sideways(e, e->param2 - moved, &pushed);
        apply_push_sideways(e, allowed, &pushed);
        ref_clear(&pushed);
    }
    e->param4 = e->x;
    // Cleared so that next frame's pushes add up from 0.
    e->param2 = 0;
}

// Only seen: the cosmetic generator.
static void shed_sparkle(const Entity *e) {
    // Reseeded from the clock so that sparkles never draw from the simulation generator seeded in
    // update_pod.
    reseed_from_clock();
    int image = cosmetic_below(2) == 0 ? IMG_SPARKLE_A : IMG_SPARKLE_B;
    Entity *s = create_particle(PARTICLE_SPARKLE, image, e->x + e->width - 33 + cosmetic_below(10), e->y - 15);
    s->param2 = 0;
    s->param1 = -3 - cosmetic_below(3);
}

static void speak_at_markers(const Entity *e) {
    EntityRefList over = collect_overlapping(e, ModeAny);
    for (EntityRef *o = over.head; o; o = o->next) {
        const Entity *m = o->entity;
        if (m->kind != KIND_MARKER || m->counter3 != MARKER_POD_DIALOG) {
            continue;
        }
        if (e->counter1 < DIALOG_SPOTS_UNTIL || m->counter2 == DIALOG_ALWAYS) {
            try_start_dialog(m->counter2, 0, 0, true);
        }
    }
    ref_clear(&over);
}

static void run(Entity *e, int frame) {
    boost(e);
    if (frame % 2 == 0) {
        shed_sparkle(e);
    }
    // On the 1200th counted frame counter1 stops rising, and update_pod calls close_pod in this
    // same frame.
    if (e->counter1 == POD_RUN_FRAMES) {
        e->state = POD_CLOSING;
        e->push_x = e->push_y = 0.0f;
        play_effect(e, SND_ZAP, 800, 1.0f, false, false);
        return;
    }
    e->counter1++;
    Entity *r = world.present_robot;
    // Markers speak only while the present robot is not standing.
    if (r && r->state != ROBOT_STANDING) {
        speak_at_markers(e);
    }
}

static void close_pod(Entity *e) {
    e->counter2++;
    if (e->counter2 < CLOSE_GROW_FRAMES) {
        e->counter3 += (CLOSE_BALL_SIZE - e->counter3) * 30 / 100;
    } else if (e->counter2 < CLOSE_END_FRAMES) {
        e->counter3 = (int)(0.8 * e->counter3 - 10.0);
        if (e->counter3 < 0) {
            e->counter2 = CLOSED_COUNT;
            e->state = POD_CLOSED;
        }
    }
    // Reached on the first shrinking step: the pod stops being solid as the ball begins to
    // implode.
    if (e->counter2 == CLOSE_GROW_FRAMES) {
        e->solid = 0;
        play_effect(e, SND_DEMATERIALISE, 600, 1.0f, false, false);
    }
}

// The player's robot goes with it.
static void take_robot() {
    Entity *r = world.present_robot;
    // Once the robot is not solid it is left alone, so it is set dissolving only once.
    if (r && r->solid) {
        r->state = ROBOT_DISSOLVING;
        r->solid = 0;
    }
}

static void fall(Entity *e) {
    if (e->param1 < TERMINAL_SPEED) {
        e->param1++;
    }
    int allowed = sweep_vertical(e, e->param1, ModeSolid, nullptr);
    // Any downward move, even one pixel, puts the pod out of play for good.
    if (allowed > 0) {
        e->state = POD_FALLEN;
    }
    e->y += allowed;
    // Blocked: the speed drops to 0, and a landing faster than 2 px a frame thumps.
    if (allowed != e->param1) {
        if (e->param1 > HEAVY_LANDING_SPEED) {
            play_effect(e, SND_HEAVY_THUMP, 300, 1.0f, false, false);
        }
        e->param1 = 0;
    }
}

void update_pod(Entity **ref, int frame) {
    Entity *e = *ref;
    sim_srand((uint32_t)(e->y + e->x + frame));
    if (e->state == POD_RESTORING) {
        if (e->param3 > 0) {
            e->param3 -= RESTORE_STEP;
        }
        if (e->param3 < 0) {
            destroy_entity(ref);
        }
        return;
    }
    // The break signal is acted on once; a shattered pod ignores it.
    if (e->signal == SIGNAL_BREAK && e->state != POD_SHATTERED) {
        shatter(e);
    }
    // One state may lead into the next within the frame: switched on, it
    // runs at once; out of time, it starts closing.
    if (e->state == POD_SHATTERED && !rescue(ref)) {
        return;
    }
    if (e->state == POD_WAITING && e->signal == SIGNAL_ON) {
        e->state = POD_RUNNING;
        play_effect(e, SND_POD_START, 1000, 1.0f, false, false);
    }
    if (e->state == POD_RUNNING) {
        run(e, frame);
    }
    if (e->state == POD_CLOSING) {
        close_pod(e);
    }
    if (e->state == POD_CLOSED) {
        take_robot();
    }
    // Closing, closed and shattered pods stay where they are.
    if (e->state == POD_WAITING || e->state == POD_RUNNING || e->state == POD_FALLEN) {
        fall(e);
    }
}
