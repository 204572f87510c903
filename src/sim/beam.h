// The sensor beam (kind 19): subtypes 1 to 3 are light curtains that send
// when something solid enters and when the last of it has left; subtype 4
// is the cabin's shutter, driven by on and off (shutter.h).
#pragma once

struct Entity;

constexpr int BEAM_SHUTTER = 4;

void update_sensor_beam(Entity *e);
