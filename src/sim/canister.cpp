#include "sim/canister.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/box.h"
#include "sim/hazards.h"
#include "sim/particles.h"
#include "world/effects.h"
#include "world/image_size.h"
#include "world/play_state.h"

constexpr int STATE_HIT = 74;
constexpr int MAX_HEAT = 255;
// The change of drop between frames (plus the previous change) that bursts
// it: a lift that stops under it at speed, or a floor met at 16 px a frame.
constexpr int HARD_LANDING = 15;

Entity *create_canister(int x, int y, int link) {
    Entity *c = create_entity(KIND_CANISTER);
    c->x = x;
    c->y = y;
    c->image = c->frame_image = CANISTER_IMAGE;
    image_size(CANISTER_IMAGE, &c->width, &c->height);
    c->solid = 1;
    c->push_x = c->push_y = 0.5f;
    c->subtype = 7;
    c->link = link;
    c->param2 = CANISTER_START_HEAT;
    c->param3 = y;
    c->param4 = 0;
    return c;
}

// Sparks fly, and the canister is left an invisible fuse that nothing can
// stand on or push; param2 now counts down to the blast.
static void burst(Entity *c, int frame) {
    sim_srand((uint32_t)(c->x + frame + c->y));
    throw_sparks(10, c->x - 20, c->y - 20);
    play_effect(c, SND_EXPLOSION, 1000, 1.0f, false, false);
    c->image = c->frame_image = NO_IMAGE;
    c->push_x = c->push_y = 0.0f;
    c->solid = 0;
    c->param2 = CANISTER_FUSE;
    reseed_from_clock();
}

// Landing heats it by 14 per pixel of speed; it cools by 25 a frame back
// to 50.
static void land(Entity *c) {
    if (c->param1 > 2) {
        play_effect(c, SND_CANISTER_HEAT, 1200, 1.0f, false, false);
        c->param2 += 14 * c->param1;
        if (c->param2 > MAX_HEAT) {
            c->param2 = MAX_HEAT;
        }
    }
    c->param1 = 0;
}

// param3: last frame's y, param4: last frame's drop, anim_tick: the change
// of drop measured last frame. Free fall changes the drop by 1 a frame;
// stopping dead from a fast drop changes it by the whole drop.
static bool landed_hard(Entity *c) {
    if (c->y < c->param3) {
        c->param3 = c->y;
    }
    int drop = c->y - c->param3;
    int change = c->param4 > drop ? c->param4 - drop : drop - c->param4;
    c->param3 = c->y;
    c->param4 = drop;
    bool hard = change + c->anim_tick > HARD_LANDING;
    c->anim_tick = change;
    return hard;
}

void update_canister(Entity **ref, int frame) {
    Entity *c = *ref;
    if (fallen_out(c)) {
        destroy_entity(ref);
        return;
    }
    if (c->state == STATE_HIT && c->solid) {
        burst(c, frame);
        return;
    }
    if (!c->solid) {
        c->param2--;
        if (c->param2 <= 0) {
            strike_area(c, HAZARD_CANISTER_BLAST);
            destroy_entity(ref);
        }
        return;
    }
    if (c->param2 > CANISTER_START_HEAT) {
        c->param2 -= 25;
        if (c->param2 < CANISTER_START_HEAT) {
            c->param2 = CANISTER_START_HEAT;
        }
    }
    if (fall_step(c, nullptr)) {
        land(c);
    }
    if (landed_hard(c)) {
        burst(c, frame);
    }
}
