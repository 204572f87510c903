// The dispenser: a chute that drops a new small box (or, placed with b 99,
// a canister) every interval while it is on. A drop that finds the chute's
// mouth blocked is skipped.
#pragma once

#include "world/entity.h"

enum DispenserState {
    DISPENSER_ON = 65,
    DISPENSER_OFF = 66,
};

void update_dispenser(Entity **ref, int frame);
