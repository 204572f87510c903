// Sound effects at the device: a sample started at a volume, pan and pitch,
// scaled by the effects volume setting, and the stop that screens use when
// they change. Which robot listens and when the game keeps quiet are the
// game's rules (world/effects.h).
#pragma once

// The fixed K of direct clicks: volume = (effects setting x K) / 100.
constexpr int DIRECT_K_PLAY = 2550;
constexpr int DIRECT_K_MENU = 1530;

// Full-scale volume 0..255 through the effects volume setting 0..10.
int effect_volume(int volume);
// A direct click's volume for its K.
int direct_volume(int k);

// Starts sample `sound` at library volume `volume` (already through the
// setting), pan 0..255 and `freq` (1000 = as recorded). Returns the voice,
// or -1 when nothing was started: a volume below 1, no such sample, or no
// sound device.
int start_sample(int sound, int volume, int pan, int freq);

// Stops every effect except number `except` (72 or more stops all).
void stop_effects(int except);
