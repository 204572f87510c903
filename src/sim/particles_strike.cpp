// The particles that matter to play: the turret shot, the lift core's
// lightning and the energy spark of a broken cube.
#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/dialog.h"
#include "sim/hazards.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/robot.h"
#include "world/border_walls.h"
#include "world/effects.h"
#include "world/play_state.h"
#include "world/ticks.h"

static Entity *smoke_puff(int x, int y, int shrink) {
    Entity *s = create_particle(PARTICLE_SMOKE, SMOKE_IMAGE, x, y);
    s->shrink = shrink;
    s->param1 = 0;
    s->param2 = cosmetic_below(5) - 2;
    return s;
}

// A shot beyond the border walls that flies away from the room, or flies
// along a row the walls do not reach, can never meet them again: without
// this a turret firing into nothing fills the world list for ever.
static bool left_room_for_good(const Entity *s, bool right) {
    bool beyond_left = s->x + s->width <= play.room_left - BORDER_WALL_THICKNESS;
    bool beyond_right = s->x >= play.room_right + BORDER_WALL_THICKNESS;
    bool off_rows = s->y + s->height <= play.room_top - BORDER_WALL_THICKNESS ||
                    s->y >= play.room_bottom + BORDER_WALL_DEPTH;
    return off_rows || (beyond_left && !right) || (beyond_right && right);
}

// A shot trails smoke, flies 10 px a frame and stops at the first solid
// thing it meets, killing or breaking it when it can be hit.
void update_shot(Entity **ref) {
    Entity *s = *ref;
    bool right = s->state == PARTICLE_SHOT_RIGHT;
    if (left_room_for_good(s, right)) {
        destroy_entity(ref);
        return;
    }
    smoke_puff(right ? s->x + 10 : s->x - 16, s->y - 8, 50);
    s->x += right ? 10 : -10;
    if (!strike_area(s, HAZARD_TURRET_SHOT)) {
        return;
    }
    int puff_x = right ? s->x - 10 : s->x - 16;
    smoke_puff(puff_x, s->y - 25, 0);
    smoke_puff(puff_x, s->y - 25, 0);
    play_effect(s, SND_IMPACT_TICK, 1000, 1.0f, false, false);
    destroy_entity(ref);
}

// Every 5 % of its path the bolt throws two sparks and strikes where the
// second one is; logic nodes count, and so do Ticks in a Ticks run.
static void strike_along(Entity *l) {
    int progress = l->param4;
    int px = l->link + (l->param2 - l->link) * progress / 100;
    int py = l->param3 + (l->param1 - l->param3) * progress / 100;
    Entity *spark = nullptr;
    for (int i = 0; i < 2; i++) {
        spark = create_particle(PARTICLE_SPARK, SPARK_IMAGE, px - 40, py - 40);
        spark->param2 = cosmetic_below(21) - 10;
        spark->param1 = cosmetic_below(10) - 6;
    }
    strike_area(spark, HAZARD_LIGHTNING);
    collect_ticks(spark);
    if (progress % 10 == 0) {
        play_effect(spark, SND_EXPLOSION, 1000, 1.0f, false, false);
    }
}

void update_lightning(Entity **ref) {
    Entity *l = *ref;
    if (l->param4 == LIGHTNING_CANCELLED) {
        destroy_entity(ref);
        return;
    }
    l->param4 += l->param4 < 0 ? 2 : 5;
    if (l->param4 > 100) {
        l->param4 = 100;
    }
    if (l->param4 > 0) {
        play.camera_x += cosmetic_below(11) - 5;
        play.camera_y += cosmetic_below(11) - 5;
        if (l->param4 % 5 == 0) {
            strike_along(l);
        }
    }
    if (l->param4 >= 100) {
        destroy_entity(ref);
    }
}

// The robot with the highest instance number; the first on a tie.
static Entity *newest_robot() {
    Entity *best = nullptr;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && (!best || e->param4 > best->param4)) {
            best = e;
        }
    }
    return best;
}

static bool wreck_in_room() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_APHASIA_WRECK) {
            return true;
        }
    }
    return false;
}

static int toward(int from, int to) {
    return from > to ? -1 : from < to ? 1 : 0;
}

// The energy reaches its robot: the right cube's brings the companion back
// with a full charge, the wrong cube's first spark kills.
static void arrive(const Entity *spark, Entity *robot) {
    if (spark->param4 == KIND_RIGHT_ENERGY_CUBE) {
        try_start_dialog(48, 0, 0, true);
        robot->link = ENERGY_SURPLUS;
        return;
    }
    if (robot->state != ROBOT_HIT) {
        hit_entity(robot, hazard_strike(HAZARD_WRONG_CUBE).cause);
    }
}

// Energy sparks steer towards the newest robot, speeding up as they home
// in; with no robot to go to (or an aphasia wreck in the room, which
// scrambles them) they are lost and drift off.
void update_energy_spark(Entity **ref) {
    Entity *s = *ref;
    s->x += s->param2;
    s->y += s->param1;
    Entity *r = newest_robot();
    if (s->push_x != 0.0f || !r || r->state == ROBOT_HIT || wreck_in_room()) {
        s->push_x = 1.0f;
        s->param3 += 10;
        if (s->param3 > 100) {
            destroy_entity(ref);
        }
        return;
    }
    int cx = r->x + r->width / 2;
    int cy = r->y + r->height / 2;
    s->param2 += toward(s->x, cx);
    s->param1 += toward(s->y, cy);
    if (s->param3 < 101) {
        s->param3++;
    }
    if (s->param3 > 50) {
        s->x += (cx - s->x) / 5;
        s->y += (cy - s->y) / 5;
    }
    if (s->param3 >= 101) {
        arrive(s, r);
        destroy_entity(ref);
    }
}
