// The energy cubes: the right one (kind 34) holds the companion's energy,
// the wrong one (kind 33) a charge that kills. Both fall like boxes and
// flicker now and then; breaking them is the hit reaction's business.
#pragma once

#include "world/entity.h"

// One frame of either cube (kinds 33 and 34).
void update_energy_cube(Entity **ref, int frame);
