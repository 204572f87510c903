// The effect particle's dispatch and the states that only fade, drift and
// shrink away.
#include "sim/particles.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "world/effects.h"
#include "world/image_size.h"
#include "world/play_state.h"

// Angles are in 1/256 turns; keep them in 0..255 whichever way they turn.
static int wrap_angle(int a, int modulus) {
    a %= modulus;
    return a < 0 ? a + modulus : a;
}

static void update_smoke(Entity *p) {
    p->x += p->param2;
    p->y += cosmetic_below(4);
    p->param2 += cosmetic_below(5) - 2;
    if (p->param2 < -2) {
        p->param2 = -2;
    } else if (p->param2 > 2) {
        p->param2 = 2;
    }
    p->shrink += cosmetic_below(3) - p->param1 + 7;
}

// A spark shrinks about its centre as it flies, so it also slides by half
// of what it loses.
static void update_spark(Entity *p, int frame) {
    if (cosmetic_below(2) == 0) {
        p->shrink += 6;
        p->x += 3;
        p->y += 3;
    } else {
        p->shrink += 8;
        p->x += 4;
        p->y += 4;
    }
    p->x += p->param2;
    if (frame % 2 == 0) {
        p->param1++;
    }
    p->y += p->param1;
}

static void update_falling_spark(Entity *p) {
    p->fade += 20;
    p->angle = wrap_angle(p->angle + cosmetic_below(20), 255);
    p->x += p->param2;
    p->y += p->param1;
    p->param1++;
}

// A memory-game score rises and fades; a new best fades at half speed with
// a rising chime every 15 steps of fade.
static void update_score(Entity *p) {
    p->y -= 1;
    if (p->param4 == 0) {
        p->fade += 10;
        return;
    }
    p->fade += 5;
    if (p->fade % 15 == 0) {
        play_effect(nullptr, SND_MEMORY_TONE, 5 * p->fade + 300, 0.8f - p->fade / 255.0f, true, false);
    }
}

// The value past which each state is gone: fade or shrink above it.
static bool expired(const Entity *p) {
    switch (p->state) {
    case PARTICLE_DEBRIS:
    case PARTICLE_SPARKLE:
        return p->fade > 240;
    case PARTICLE_SMOKE:
    case PARTICLE_SPARK:
        return p->shrink > 100;
    case PARTICLE_FLASH:
    case PARTICLE_TELEPORT_FLASH:
    case PARTICLE_SHARD:
        return p->fade > 255;
    case PARTICLE_AFTERIMAGE:
    case PARTICLE_SPINNING_FADE:
    case PARTICLE_FALLING_SPARK:
    case PARTICLE_SCORE:
        return p->fade > 250;
    default:
        return false;
    }
}

void update_effect_particle(Entity **ref, int frame) {
    Entity *p = *ref;
    reseed_from_clock();
    switch (p->state) {
    case PARTICLE_DEBRIS:
        update_debris(ref, frame);
        break;
    case PARTICLE_SPARKLE:
        p->x += p->param2;
        p->y += p->param1;
        p->fade += 20;
        break;
    case PARTICLE_SHOT_LEFT:
    case PARTICLE_SHOT_RIGHT:
        update_shot(ref);
        break;
    case PARTICLE_SMOKE:
        update_smoke(p);
        break;
    case PARTICLE_SPARK:
        update_spark(p, frame);
        break;
    case PARTICLE_FLASH:
    case PARTICLE_TELEPORT_FLASH:
        p->fade += 45;
        p->anim_tick += 2; // on top of the frame update's own step
        break;
    case PARTICLE_AFTERIMAGE:
        p->fade += 20;
        break;
    case PARTICLE_SPINNING_FADE:
        p->fade += 10;
        p->angle = wrap_angle(p->angle + 30, 255);
        break;
    case PARTICLE_LIGHTNING:
        update_lightning(ref);
        break;
    case PARTICLE_ENERGY_SPARK:
        update_energy_spark(ref);
        break;
    case PARTICLE_FALLING_SPARK:
        update_falling_spark(p);
        break;
    case PARTICLE_SCORE:
        update_score(p);
        break;
    case PARTICLE_SHARD:
        update_shard(ref);
        break;
    default: // 44 and anything unknown wait for whoever made them
        break;
    }
    if (*ref && expired(*ref)) {
        destroy_entity(ref);
    }
}
