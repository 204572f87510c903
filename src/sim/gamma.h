// Gamma radiation: the first robot of any age to enter a gamma trigger
// starts the room's countdown, and when it runs out a band of radiation
// sweeps down the whole room, killing every robot it passes.
#pragma once

#include "world/entity.h"

void update_gamma_trigger(Entity **ref, int frame);
void update_gamma_wave(Entity **ref, int frame);

// Pixels the wave sinks a frame: it is slower in the rooms built around
// outrunning it.
int gamma_wave_speed(int episode);
