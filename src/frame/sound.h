// Sound effects: positional effects that pan and fade with their distance
// from the robot the player watches, fixed-volume clicks for screens, and
// the stop that screens use when they change.
#pragma once

struct Entity;

// The fixed K of direct clicks: volume = (e x K) / 100.
constexpr int DIRECT_K_PLAY = 2550;
constexpr int DIRECT_K_MENU = 1530;

// On-screen sources are never quieter than this.
constexpr int ON_SCREEN_MIN_VOLUME = 20;

// Plays sample `sound` at `freq` (1000 = as recorded) and volume factor
// `factor` (1.0 = full), placed at `source` when there is one. Returns the
// voice, or -1 when nothing was started.
int play_effect(const Entity *source, int sound, int freq, float factor, bool audible_without_listener,
                bool vertical_only);

// An unplaced click at (e x k) / 100, centred (checkpoint chime, menus).
int play_direct(int sound, int k, int freq);

// Stops every effect except number `except` (72 or more stops all).
void stop_effects(int except);

// True while effects must stay quiet: silent re-simulation, or the paradox
// count of an end sequence being watched.
bool effects_muted();
