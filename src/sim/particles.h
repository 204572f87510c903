// Effect particles: every burst, spark, puff, shard, afterimage and bolt is
// an entity of kind effect particle whose state picks its behaviour. Most
// are only seen; the turret shot, the lightning and the energy spark strike.
//
// Each update first reseeds the cosmetic generator from the clock and draws
// what is only seen from it; debris seeds the simulation generator from its
// own position and the frame, so the same pieces bounce the same way.
#pragma once

#include "frame/asset_ids.h"
#include "world/entity.h"

enum ParticleState {
    PARTICLE_DEBRIS = 34,
    PARTICLE_SPARKLE = 35,
    PARTICLE_SHOT_LEFT = 36,
    PARTICLE_SHOT_RIGHT = 37,
    PARTICLE_SMOKE = 38,
    PARTICLE_SPARK = 39,
    PARTICLE_FLASH = 40,
    PARTICLE_AFTERIMAGE = 41,
    PARTICLE_SPINNING_FADE = 42,
    PARTICLE_LIGHTNING = 43,
    PARTICLE_IDLE = 44,
    PARTICLE_ENERGY_SPARK = 45,
    PARTICLE_FALLING_SPARK = 46,
    PARTICLE_SCORE = 47,
    PARTICLE_TELEPORT_FLASH = 48,
    PARTICLE_SHARD = 49,
};

constexpr int SPARK_IMAGE = IMG_SPARK;
constexpr int SMOKE_IMAGE = IMG_SMOKE_PUFF;
// Lightning progress that cancels a bolt still in flight.
constexpr int LIGHTNING_CANCELLED = 999;

// A particle of `state` at (x, y) showing `image` (NO_IMAGE: none) with the
// image's size.
Entity *create_particle(int state, int image, int x, int y);

// `count` sparks at (x, y) flying off at -10..10 sideways and -6..3
// vertically, drawn from the simulation generator: the caller seeds it.
void throw_sparks(int count, int x, int y);
// One such spark drawn from the cosmetic generator, for bursts only seen.
Entity *throw_cosmetic_spark(int x, int y);

// A bolt over the whole room from (sx, sy) to (tx, ty), charging from
// `progress` (-100 or -50) before it crosses.
Entity *create_lightning(int sx, int sy, int tx, int ty, int progress);

// One frame of a particle; clears *ref when it is removed.
void update_effect_particle(Entity **ref, int frame);

// The states kept in their own files.
void update_debris(Entity **ref, int frame);
void update_shard(Entity **ref);
void update_shot(Entity **ref);
void update_lightning(Entity **ref);
void update_energy_spark(Entity **ref);
