// The keys of every loop state and the state changes they make, and the
// replay camera's choice of robot.
#pragma once

void handle_state();
void remember_keys();
bool key_pressed(int scancode);

// What every start of replay viewing sets: the world runs for watching from
// a clean HUD, no dialog, no pending warp, end sequence or pause.
void enter_replay_view();

// The replay camera's next robot; false when none is left (viewing ends).
bool select_next_robot();
