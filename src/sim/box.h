// Boxes and the other loose objects that fall: canisters and energy cubes
// share the fall, each with its own landing.
#pragma once

#include "world/entity.h"

// Loose objects falling further than this below the room's bottom are gone.
constexpr int FALLEN_OUT_DEPTH = 500;
// Falling speed never passes 30 px a frame.
constexpr int TERMINAL_SPEED = 30;

// Whether e has fallen out of the room.
bool fallen_out(const Entity *e);

// One frame of falling: a fresh object fades in from lit, the speed in
// param1 grows by 1 up to 30 and the object moves as far as solid things
// allow. Returns true when it landed or bumped (it moved less than its
// speed); the speed is still the one it hit with. contacts, when given,
// receives what it met.
bool fall_step(Entity *e, EntityRefList *contacts);

// One frame of a box: removed once hit or fallen out, otherwise it falls,
// lands with its sound and bounces up at a fifth of its speed (the heavy
// box stops dead).
void update_box(Entity **ref);
