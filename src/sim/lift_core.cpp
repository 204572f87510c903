#include "sim/lift_core.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/dialog.h"
#include "sim/logic_node.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"

constexpr int CORE_BREAK_SPARKS = 30;
constexpr int CORE_BREAK_BLASTS = 3;
constexpr int CORE_DEBRIS_SPACING = 40; // four pieces, one per quarter
constexpr int DIALOG_ONE_NODE_DARK = 42;
constexpr int DIALOG_TWO_NODES_DARK = 43;
constexpr int DIALOG_NODES_LOCKED = 44;
constexpr int NODES_THAT_LOCK = 3;

static void throw_core_debris(const Entity *core) {
    for (int i = 0; i < 4; i++) {
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->image = IMG_LIFT_CORE_DEBRIS;
        p->x = core->x + (i % 2) * CORE_DEBRIS_SPACING;
        p->y = core->y + (i / 2) * CORE_DEBRIS_SPACING;
        make_debris(p);
    }
}

// Sparks only fly for the eye, so they come from the cosmetic generator.
static void throw_core_sparks(const Entity *core) {
    for (int i = 0; i < CORE_BREAK_SPARKS; i++) {
        throw_cosmetic_spark(core->x + cosmetic_below(20), core->y - cosmetic_below(40));
    }
}

static void break_core(Entity **ref) {
    Entity *core = *ref;
    throw_core_debris(core);
    throw_core_sparks(core);
    for (int i = 0; i < CORE_BREAK_BLASTS; i++) {
        play_effect(nullptr, SND_EXPLOSION, 1000, 1.0f, false, false);
    }
    destroy_entity(ref);
}

// The volley sound is the player's cue; without a player nobody hears it.
static void volley_sound() {
    if (world.present_robot) {
        play_effect(nullptr, SND_LIGHTNING, 1000, 1.0f, false, false);
    }
}

static void fire_at(const Entity *core, int tx, int ty, int charge) {
    create_lightning(core->x + CORE_BOLT_ORIGIN, core->y + CORE_BOLT_ORIGIN, tx, ty, charge);
}

// The first volley shows what the core does: it only aims at the markers.
static void demonstrate(Entity *core) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_MARKER) {
            fire_at(core, e->x, e->y, CORE_SLOW_CHARGE);
        }
    }
    volley_sound();
}

// The target point is fixed when the bolt leaves: a robot that moves
// away in time is missed.
static void fire_volley(Entity *core) {
    core->param3 = 0;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            fire_at(core, e->x + e->width / 2, e->y + e->height / 2, (int)core->push_x);
        }
    }
    volley_sound();
}

static void switch_on(Entity *core) {
    core->signal = SIGNAL_NONE;
    switch (core->param4) {
    case CORE_STAGE_OFF:
        core->param4 = CORE_STAGE_DEMONSTRATED;
        demonstrate(core);
        core->push_x = CORE_QUICK_CHARGE;
        break;
    case CORE_STAGE_DEMONSTRATED:
        core->state = CORE_ATTACKING;
        core->param3 = CORE_SLOW_VOLLEY - 1; // the first volley comes at once
        core->push_x = CORE_SLOW_CHARGE;
        core->param4 = CORE_STAGE_SLOW;
        break;
    default:
        core->state = CORE_ATTACKING;
        core->param3 = 0;
        core->push_x = CORE_QUICK_CHARGE;
        core->param4 = CORE_STAGE_FAST;
        break;
    }
}

static void cancel_bolts() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_EFFECT_PARTICLE && e->state == PARTICLE_LIGHTNING) {
            e->param4 = LIGHTNING_CANCELLED;
        }
    }
}

static int dark_nodes() {
    int n = 0;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_LOGIC_NODE && e->state == NODE_DARK) {
            n++;
        }
    }
    return n;
}

static void lock_dark_nodes(Entity *core) {
    core->push_y = 1.0f;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_LOGIC_NODE && e->state == NODE_DARK) {
            e->param3 = NODE_LOCKED;
        }
    }
    // The lock holds whether or not the dialog gets to start.
    try_start_dialog(DIALOG_NODES_LOCKED, 0, 0, true);
}

// Between volleys of stage 2 the core watches its nodes: the companion
// remarks on one and two dark, and three dark together lock for good.
static void watch_nodes(Entity *core) {
    if (core->push_y != 0.0f) {
        return;
    }
    switch (dark_nodes()) {
    case 1:
        try_start_dialog(DIALOG_ONE_NODE_DARK, 0, 0, false);
        break;
    case 2:
        try_start_dialog(DIALOG_TWO_NODES_DARK, 0, 0, false);
        break;
    case NODES_THAT_LOCK:
        lock_dark_nodes(core);
        break;
    default:
        break;
    }
}

static void attack(Entity *core) {
    // The off is left pending; an idle core only listens for on.
    if (core->signal == SIGNAL_OFF) {
        core->state = CORE_IDLE;
        cancel_bolts();
        return;
    }
    core->param3++;
    bool fast = core->param4 == CORE_STAGE_FAST;
    bool due = core->param3 % CORE_SLOW_VOLLEY == 0 || (fast && core->param3 % CORE_FAST_VOLLEY == 0);
    if (due) {
        fire_volley(core);
    } else if (!fast) {
        watch_nodes(core);
    }
}

void update_lift_core(Entity **ref) {
    Entity *core = *ref;
    if (core->signal == SIGNAL_BREAK) {
        break_core(ref);
        return;
    }
    if (core->state == CORE_IDLE) {
        if (core->signal == SIGNAL_ON) {
            switch_on(core);
        }
    } else if (core->state == CORE_ATTACKING) {
        attack(core);
    }
}
