// Sound effect requests from the simulation. The music and sound side
// decides whether and how loud an effect is heard.
#pragma once

struct Entity;

// Plays effect `sound` at `freq` (1000 = the sample's own pitch) and volume
// `factor` (1.0 = full). With a source the effect is panned and attenuated
// by its distance to the listening robot; audible_without_listener keeps it
// heard when there is no listener; vertical_only attenuates by the vertical
// distance alone. Returns the voice, or -1 when nothing was started.
int play_effect(const Entity *source, int sound, int freq, float factor, bool audible_without_listener,
                bool vertical_only);
