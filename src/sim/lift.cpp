#include "sim/lift.h"

#include <cstdlib>

#include "frame/asset_ids.h"
#include "sim/hazards.h"
#include "sim/movement.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

constexpr int MOTOR_TICK_EVERY = 4;      // frames between two motor ticks
constexpr int MOTOR_BASE_FREQ = 2000;    // the motor tick at rest
constexpr int MOTOR_FREQ_PER_SPEED = 50; // higher the faster it travels
constexpr int MOTOR_FREQ_PER_STRAIN = 8; // and higher still as it strains
constexpr int LIFT_SWITCH_FREQ = 800;    // the start and stop clunks

static void throw_lift_debris(const Entity *lift) {
    for (int i = 0; i < LIFT_DEBRIS_PIECES; i++) {
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->image = IMG_LIFT_DEBRIS;
        p->x = lift->x + i * LIFT_DEBRIS_SPACING;
        p->y = lift->y;
        make_debris(p);
    }
}

static void stop_lift(Entity *lift) {
    play_effect(lift, SND_MACHINE_STOP, LIFT_SWITCH_FREQ, 1.0f, false, false);
    lift->signal = SIGNAL_NONE;
    lift->state = LIFT_STOPPED;
}

static void motor_tick(const Entity *lift, int frame, bool straining) {
    if (frame % MOTOR_TICK_EVERY != 0) {
        return;
    }
    int freq = MOTOR_BASE_FREQ + std::abs(MOTOR_FREQ_PER_SPEED * lift->param1);
    if (straining) {
        freq += MOTOR_FREQ_PER_STRAIN * lift->param3;
    }
    play_effect(lift, SND_FOOTSTEP, freq, 1.0f, false, false);
}

static bool holds_stopper(const EntityRefList *blockers) {
    for (EntityRef *r = blockers->head; r; r = r->next) {
        if (r->entity->kind == KIND_LIFT_STOPPER) {
            return true;
        }
    }
    return false;
}

// Whether the blocker itself could give way by one more pixel in the
// lift's direction; what cannot is squashed.
static bool could_give_way(Entity *blocker, bool down) {
    if (!(blocker->push_y > 0)) {
        return false;
    }
    int32_t room = down ? probe_push_down(blocker, 1, ModeSolid, nullptr)
                        : probe_carry_up(blocker, -1, ModeSolid, nullptr, nullptr);
    return room != 0;
}

static void squash_blockers(const EntityRefList *blockers, bool down) {
    int cause = hazard_strike(HAZARD_STRAINING_LIFT).cause;
    for (EntityRef *r = blockers->head; r; r = r->next) {
        if (!could_give_way(r->entity, down)) {
            hit_entity(r->entity, cause);
        }
    }
}

// At a stopper the lift turns back after a pause; a one-shot lift stops
// instead, so it makes one trip per start.
static void reverse_at_stopper(Entity *lift) {
    lift->param3 = 0;
    lift->param1 = -lift->param1;
    lift->anim_tick = LIFT_PAUSE_FRAMES;
    if (lift->link_mode == RECEIVER_ONE_SHOT) {
        stop_lift(lift);
        lift->anim_tick = 0;
    }
}

static void strain(Entity *lift, const EntityRefList *blockers, bool down, int frame) {
    lift->param3++;
    if (lift->param3 <= LIFT_STRAIN_FRAMES) {
        lift->draw_dx = frame % 2 != 0 ? 1 : 0;
    } else {
        lift->param3 = 0;
        squash_blockers(blockers, down);
    }
    motor_tick(lift, frame, true);
}

// Moves the lift by up to its speed; answers what held it when it could
// not move at all.
static bool travel(Entity *lift, EntityRefList *blockers) {
    bool down = lift->param1 > 0;
    if (down) {
        int32_t allowed = probe_push_down(lift, lift->param1, ModeSolidOrStopper, blockers);
        if (allowed < 1) {
            return false;
        }
        // Riders stay on a descending lift instead of falling after it.
        EntityRefList riders = collect_riders(lift);
        apply_push_down(lift, allowed, blockers);
        drop_riders(&riders, allowed);
        ref_clear(&riders);
        return true;
    }
    int32_t allowed = probe_carry_up(lift, lift->param1, ModeSolidOrStopper, blockers, nullptr);
    if (allowed > -1) {
        return false;
    }
    apply_carry_up(lift, allowed, blockers, world.hyper_robot != nullptr);
    return true;
}

static void lift_moving(Entity *lift, int frame) {
    // The off test comes before the pause: an off at a stopper stops it at once.
    if (lift->link_mode != RECEIVER_UNLINKED && signal_closes(lift->signal)) {
        stop_lift(lift);
        lift->param3 = 0;
        lift->draw_dx = 0;
        return;
    }
    if (lift->anim_tick > 0) {
        lift->anim_tick--;
        return;
    }
    EntityRefList blockers;
    if (travel(lift, &blockers)) {
        lift->param3 = 0;
        motor_tick(lift, frame, false);
    } else if (holds_stopper(&blockers)) {
        reverse_at_stopper(lift);
    } else {
        strain(lift, &blockers, lift->param1 > 0, frame);
    }
    ref_clear(&blockers);
}

void update_lift(Entity **ref, int frame) {
    Entity *lift = *ref;
    // Break counts whatever the link mode.
    if (lift->signal == SIGNAL_BREAK) {
        throw_lift_debris(lift);
        play_effect(lift, SND_EXPLOSION, 1000, 1.0f, false, false);
        play_effect(lift, SND_EXPLOSION, 1000, 1.0f, false, false);
        destroy_entity(ref);
        return;
    }
    lift->draw_dx = 0;
    if (lift->state == LIFT_STOPPED) {
        if (lift->link_mode != RECEIVER_UNLINKED && signal_opens(lift->signal)) {
            play_effect(lift, SND_MACHINE_START, LIFT_SWITCH_FREQ, 1.0f, false, false);
            lift->signal = SIGNAL_NONE;
            lift->state = LIFT_MOVING;
        }
        return;
    }
    if (lift->state == LIFT_MOVING) {
        lift_moving(lift, frame);
    }
}
