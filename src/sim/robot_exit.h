// How the present robot's play ends: out through the exit (the end
// sequence starts), or lost (the death screen starts).
#pragma once

// The exit dialog that stands for a choice made from the records.
constexpr int EXIT_CHOICE_DIALOG = 83;

// The present instance leaves the room.
void reach_exit(int frame);

// The present instance is lost: the play ends and the death screen starts.
void lose_present_robot();
