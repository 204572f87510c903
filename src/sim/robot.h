// The robot: the player's body. Every instance is an entity of kind robot;
// the present instance reads the keyboard and records its track, past
// instances replay theirs, and otherwise all run the same update.
#pragma once

#include "sim/robot_state.h"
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

constexpr int ROBOT_WIDTH = 40;
constexpr int ROBOT_HEIGHT = 65;
constexpr int ENERGY_FULL = 60;
constexpr int ENERGY_SURPLUS = 70;

// A new instance at (x, y), fading in (ROBOT_ARRIVING). It destroys
// whatever it lands inside. instance 0 hands out the next instance number.
Entity *create_robot(int x, int y, TrackRecord *track, int instance);

// The instance numbered `instance` (param4), or null when it is gone.
Entity *robot_with_instance(int instance);

// One frame of the robot; clears *ref when the robot is removed.
void update_robot(Entity **ref, int frame);

// The four controls of the keyboard, as track bits.
int read_keyboard_controls();
