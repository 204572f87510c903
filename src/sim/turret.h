// The turret: raised by an on signal, it fires a shot along its row every
// interval until an off signal lowers it. A one-shot turret fires once per
// on signal and lowers itself.
#pragma once

#include "world/entity.h"

// Left-firing states; a right-firing turret (flip 1) uses each plus
// RIGHT_FIRING_OFFSET.
enum TurretState {
    TURRET_LOWERING = 55,
    TURRET_RAISING = 56,
    TURRET_FIRING = 57,
    TURRET_IDLE = 58,
};

constexpr int RIGHT_FIRING_OFFSET = 4;

enum TurretAnim {
    TURRET_ANIM_IDLE = 25,
    TURRET_ANIM_MOVING = 26,
    TURRET_ANIM_FIRING = 27,
};

void update_turret(Entity **ref);
