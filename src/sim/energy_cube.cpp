#include "sim/energy_cube.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/box.h"
#include "world/effects.h"

constexpr int STATE_HIT = 74;

// link is the flicker: 0 steady, then 1..100 rising by 5 a frame. Whether
// one starts is a draw seeded from the frame and the cube's place, so a
// replay flickers where the play did and the draw leaves the simulation
// generator in the same state.
static void flicker(Entity *c, int frame) {
    sim_srand((uint32_t)(frame + c->x + c->y));
    if (c->link == 0 && rand_below(100) == 0) {
        c->link = 1;
    }
    if (c->link > 0) {
        c->link += 5;
        if (c->link > 100) {
            c->link = 0;
        }
    }
}

void update_energy_cube(Entity **ref, int frame) {
    Entity *c = *ref;
    if (c->state == STATE_HIT || fallen_out(c)) {
        destroy_entity(ref);
        return;
    }
    flicker(c, frame);
    if (!c->solid) {
        return;
    }
    if (fall_step(c, nullptr)) {
        if (c->param1 > 2) {
            play_effect(c, SND_HEAVY_THUMP, 300, 1.0f, false, false);
        }
        c->param1 = 0;
    }
}
