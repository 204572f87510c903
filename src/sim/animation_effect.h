// The animation effect: plays its animation once, at triple speed, and is
// gone (the robot leaving through the exit door leaves one behind).
#pragma once

#include "world/entity.h"

// An effect at (x, y) playing animation `anim` from its start.
Entity *create_animation_effect(int x, int y, int image, int anim);

void update_animation_effect(Entity **ref);
