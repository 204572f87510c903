// Random control tapes for the room explorer, made of moves a player would
// make rather than key noise: walk one way for a while, hop onto a ledge,
// fly a pulse the battery allows, stand still, wind a timepad up to a
// chosen moment, try the exit door. The moves are drawn one at a time as
// the play goes on, each looking at where the robot and the exit door
// stand: the heading leans toward the door, and the door is tried where
// the robot stands in front of it. The keys are kept as a tape, so the
// same seed plays the same tape.
#pragma once

#include "frame/random.h"
#include "play/tape.h"

// What a move may look at: the world as the play stands now.
struct ExploreSense {
    bool robot = false; // a present robot to steer
    int robot_x = 0;    // its middle
    bool exit = false;  // the room has an exit door
    int exit_left = 0, exit_right = 0;
    bool pads = false;  // the room has a timepad: pad moves are drawn
};

ExploreSense sense_world();

// Appends one move to the tape.
void append_explore_move(RandomStream *rng, const ExploreSense &sense, Tape *tape);
