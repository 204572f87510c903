// The cabin shutter (sensor beam subtype 4): a 90-px curtain that rolls
// down on on and up on off, 20 px a frame, between 0 and 208 high. The
// signal is never consumed, so one command drives it all the way; the
// robot in the cabin and the scripted shutter event write it directly.
#pragma once

struct Entity;

constexpr int SHUTTER_HEIGHT = 208;
constexpr int SHUTTER_STEP = 20;

void update_shutter(Entity *e);
