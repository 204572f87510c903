#include "sim/skylift.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/particles.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"

// Where the three engines of the skylift picture blow, from its top-left.
struct Exhaust {
    int dx, dy;
};
static const Exhaust EXHAUSTS[3] = {{0, 280}, {220, 305}, {420, 280}};

constexpr int EXHAUST_SPEED_MIN = 5; // an exhaust puff shrinks 5..9 a frame
constexpr int EXHAUST_SPEED_SPREAD = 5;

static Entity *first_robot() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return e;
        }
    }
    return nullptr;
}

static void blow_exhaust(const Entity *s) {
    for (const Exhaust &x : EXHAUSTS) {
        Entity *p = create_particle(PARTICLE_SPARK, SPARK_IMAGE, s->x + x.dx, s->y + x.dy);
        p->param1 = EXHAUST_SPEED_MIN + cosmetic_below(EXHAUST_SPEED_SPREAD);
        p->param2 = 0;
    }
}

void update_skylift(Entity **ref) {
    Entity *s = *ref;
    // The launch listens whatever the link mode: only the skylift's own
    // channel ever carries it.
    if (s->signal == SIGNAL_ON) {
        s->signal = SIGNAL_NONE;
        s->param3 = SKYLIFT_LAUNCHED;
        play_effect(nullptr, SND_SKYLIFT_LAUNCH, 1000, 1.0f, false, false);
    }
    if (s->param3 != SKYLIFT_LAUNCHED) {
        return;
    }
    s->y -= SKYLIFT_RISE;
    if (Entity *r = first_robot()) {
        r->y -= SKYLIFT_RISE;
        r->solid = 0;
    }
    blow_exhaust(s);
    if (s->y < SKYLIFT_GONE_Y) {
        destroy_entity(ref);
    }
}
