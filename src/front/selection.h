// The episode selection screen between the title menu and play: a sliding
// strip of room thumbnails, the records of the highlighted episode, the
// replays recorded for it, and the ways to start it.
#pragma once

#include "front/selection_state.h"

// Runs the screen until the player leaves it with ESC; returns to the
// title menu.
void run_episode_selection();

// The screen's parts, one by one, for the loop above and for tests.
void open_episode_selection();
// One frame: motion, drawing, keys, and what a finished slide-out leads to.
// False once the screen has been left.
bool selection_frame();
