// The robot: the player's body. Every instance is an entity of kind robot;
// the present instance reads the keyboard and records its track, past
// instances replay theirs, and otherwise all run the same update.
#pragma once

#include "world/entity.h"
#include "world/play_state.h"

// Death causes, shown with their messages by the death screen.
enum DeathCause {
    DEATH_FELL = 0,
    DEATH_TURRET = 1,
    DEATH_DOOR = 2,
    DEATH_LIFT = 3,
    DEATH_ARRIVAL = 4,
    DEATH_GAMMA = 5,
    DEATH_APHASIA = 6,
    DEATH_BLAST = 7,
    DEATH_HOMING = 8,
    DEATH_DISSOLVED = 9,
};

// What a robot is doing. Entering a state (enter_state) sets the animation
// and facing that go with it; ROBOT_HIT is written by whatever strikes the
// robot, which is then removed at its next update.
enum RobotState {
    ROBOT_STANDING_LEFT = 0,
    ROBOT_STANDING_RIGHT = 1,
    ROBOT_STANDING = 2, // facing the viewer: where pads, chambers and exits are used
    ROBOT_WALKING_LEFT = 3,
    ROBOT_WALKING_RIGHT = 4,
    ROBOT_TURNING_LEFT_TO_RIGHT = 5,
    ROBOT_TURNING_RIGHT_TO_LEFT = 6,
    ROBOT_TURNING_RIGHT_TO_VIEWER = 7, // also from walking either way
    ROBOT_TURNING_VIEWER_TO_RIGHT = 8,
    ROBOT_TURNING_LEFT_TO_VIEWER = 9,
    ROBOT_TURNING_VIEWER_TO_LEFT = 10,
    ROBOT_FLYING_RIGHT = 11,
    ROBOT_FLYING_LEFT = 12,
    ROBOT_DISSOLVING = 13,
    ROBOT_ARRIVING = 14,
    ROBOT_LEAVING_BY_PAD = 15,
    ROBOT_WARPING = 16, // the present instance only, invisible
    ROBOT_BOOTH_START = 17,
    ROBOT_FLYING_IN = 18, // the start from below the room
    ROBOT_ENTERING_CABIN = 19,
    ROBOT_IN_CABIN = 20,
    ROBOT_HIT = 74,
};

constexpr int ROBOT_WIDTH = 40;
constexpr int ROBOT_HEIGHT = 65;
constexpr int ENERGY_FULL = 60;
constexpr int ENERGY_SURPLUS = 70;

// A new instance at (x, y), fading in (ROBOT_ARRIVING). It destroys
// whatever it lands inside. instance 0 hands out the next instance number.
Entity *create_robot(int x, int y, TrackRecord *track, int instance);

// One frame of the robot; clears *ref when the robot is removed.
void update_robot(Entity **ref, int frame);

// The present instance leaves the room.
void reach_exit(int frame);

// The four controls of the keyboard, as track bits.
int read_keyboard_controls();
