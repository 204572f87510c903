// The game's sound effects: placed effects pan and fade with their distance
// from the robot the player watches (the present robot in play, the
// selected one while a replay is watched), on-screen sources are never
// quieter than a floor, and nothing is heard while the game re-simulates
// silently. The device side is frame/sound.h.
#pragma once

#include "frame/sound.h"

struct Entity;

// On-screen sources are never quieter than this.
constexpr int ON_SCREEN_MIN_VOLUME = 20;

// Plays sample `sound` at `freq` (1000 = as recorded) and volume factor
// `factor` (1.0 = full), placed at `source` when there is one. Returns the
// voice, or -1 when nothing was started.
int play_effect(const Entity *source, int sound, int freq, float factor, bool audible_without_listener,
                bool vertical_only);

// An unplaced click at (effects setting x k) / 100, centred (checkpoint
// chime, menus).
int play_direct(int sound, int k, int freq);

// True while effects must stay quiet: silent re-simulation, or the paradox
// count of an end sequence being watched.
bool effects_muted();
