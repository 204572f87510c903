// Debris and shards: the pieces things break into. Debris falls, bounces off
// floor-like things and settles flat; a shard pops up and then sinks,
// swaying like a leaf.
#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "world/effects.h"

static int wrap256(int a) {
    a %= 256;
    return a < 0 ? a + 256 : a;
}

// Glass tinkles now and then, and a piece that has tinkled fades faster;
// everything else clicks on every bounce.
static void bounce_sound(Entity *p) {
    if (p->param4 != 1) {
        play_effect(p, SND_THUD, 2000, 0.2f, false, false);
        return;
    }
    if (rand_below(5) == 0) {
        play_effect(p, SND_GLASS_CLINK, 2000, 0.2f, false, false);
        if (p->fade < 51) {
            p->fade = 51;
        }
    }
}

// A piece lying still turns 10 a frame to the nearest flat position. A
// quarter turn (64) is as near to 0 as to 128 and settles towards 0.
static void settle_flat(Entity *p) {
    int target = p->angle <= 64 ? 0 : p->angle < 192 ? 128 : 256;
    approach(target, &p->angle, 10);
}

void update_debris(Entity **ref, int frame) {
    Entity *p = *ref;
    sim_srand((uint32_t)(p->y + p->x + frame));
    p->param1++;
    int32_t dy = sweep_vertical(p, p->param1, ModeStructure, nullptr);
    // A piece that starts inside a floor is pushed out, never flung further
    // than its own speed.
    if (p->param1 > 0 && dy > p->param1) {
        dy = p->param1;
    } else if (p->param1 < 0 && dy < p->param1) {
        dy = p->param1;
    }
    p->y += dy;
    if (dy != p->param1) {
        if (p->param1 == 1) {
            settle_flat(p);
        } else {
            bounce_sound(p);
        }
        p->param1 = -p->param1 / 2;
        approach(0, &p->param2, 1);
    }
    int32_t dx = sweep_horizontal(p, p->param2, nullptr);
    p->x += dx;
    if (dx != p->param2) {
        bounce_sound(p);
        p->param2 = -p->param2 / 2;
    }
    p->angle = wrap256(p->angle + 2 * p->param2);
    p->fade += 1;
    if (p->fade > 50) {
        p->fade += 10;
    }
}

// One sway step: drift one way until past 2, then the other.
static void sway(Entity *p) {
    if (p->param4 == 0) {
        p->param2--;
        if (p->param2 < -2) {
            p->param4 = 1;
        }
    } else {
        p->param2++;
        if (p->param2 > 2) {
            p->param4 = 0;
        }
    }
    p->counter1++;
    if (p->counter1 > 10) {
        p->fade += 10;
    }
}

void update_shard(Entity **ref) {
    Entity *p = *ref;
    p->param1++;
    p->x += p->param2;
    p->y += p->param1;
    if (p->param1 > 0) {
        p->param1 = 0;
        sway(p);
    }
    if (p->counter2 != 0) {
        p->angle = wrap256(p->angle + 10 * p->counter2);
        p->fade += 10;
    }
}
