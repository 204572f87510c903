// The timepad: the robot holds the action control on it to power it up,
// keeps holding while it counts the travel target down, and lets go to
// travel. Stepping off or a disable signal cancels; links switch it off
// and on.
#pragma once

struct Entity;

// Timepad states (the robot writes 24, 27 and 29 itself).
enum TimepadState {
    PAD_IDLE = 23,
    PAD_PRESSED = 24,
    PAD_POWERING_UP = 25,
    PAD_SELECTING = 26,
    PAD_CANCEL = 27,
    PAD_POWERING_DOWN = 28,
    PAD_TRAVEL = 29,
    PAD_DEPARTING = 30,
    PAD_DISABLING = 31,
    PAD_DISABLED = 32,
    PAD_ENABLING = 33,
};

// A free-choice target runs back this many frames per frame, and only
// FINE_RUN_BACK once it is below FINE_ZONE.
constexpr int COARSE_RUN_BACK = 7;
constexpr int FINE_RUN_BACK = 2;
constexpr int FINE_ZONE = 250;

// One frame of the pad; frame is the current frame number.
void update_timepad(Entity **ref, int frame);
