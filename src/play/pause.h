// The pause: P or F1 during play stops the world and shows the pause screen
// until the player goes on.
#pragma once

// Runs the pause loop until it ends; the world does not move meanwhile.
void run_pause();
