// The time bomb: armed by any hit, it beeps every second at a rising pitch,
// bursts when its countdown passes zero and blasts 10 px around itself five
// frames later.
#pragma once

#include "world/entity.h"

void update_time_bomb(Entity **ref, int frame);
