// The exit door (kind 2): robots leave the level through it while it stands
// open (state 78). It reacts to its channel whatever its link mode, so an
// exit on channel 0 answers channel-0 senders. After each departure it
// holds for 30 frames, and longer while a rescued Milp is still flying in
// (push_y 1).
#pragma once

struct Entity;

enum ExitDoorState {
    EXIT_CLOSED = 76,
    EXIT_CLOSING = 77,
    EXIT_OPEN = 78,
    EXIT_OPENING = 79,
    EXIT_DEPARTED = 80, // written by the robot and the arriving Milp
    EXIT_HOLDING = 81,
};

enum ExitAnim {
    ANIM_EXIT_CLOSED = 34,
    ANIM_EXIT_OPENING = 35,
    ANIM_EXIT_CLOSING = 36,
    ANIM_EXIT_OPEN = 37,
};

constexpr int EXIT_HOLD_FRAMES = 30;

void update_exit_door(Entity *e);

// The first exit door of the world list, or null.
Entity *find_exit_door();
