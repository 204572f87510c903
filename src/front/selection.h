// The episode selection screen between the title menu and play: a sliding
// strip of room thumbnails, the records of the highlighted episode, the
// replays recorded for it, and the ways to start it.
#pragma once

// Runs the screen until the player leaves it with ESC; returns to the
// title menu.
void run_episode_selection();
