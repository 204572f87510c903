// Which Ticks of a room the robot can touch at all: a room designer's check
// that no Tick sits in a pocket nobody can reach (sealed off, or too high
// above every floor). The robot's box is searched over the room on a 5-px
// grid with a climb budget that landing refills: walking is free, rising
// and drifting sideways in the air spend it, falling costs nothing. Doors
// count as open and movable things (boxes, canisters, jars, past selves) as
// absent; a lift carries the robot anywhere along its stoppers, and lifts,
// doors, pressed buttons and crates from a dispenser or on a belt collect
// Ticks in their own paths. The model is a generous one: a Tick it calls
// unreachable is out of reach indeed, one it calls reachable may still
// need a clever route.
#pragma once

#include "play/run.h"

#include <vector>

struct TickSpot {
    int x = 0;
    int y = 0;
};

struct TickReach {
    bool loaded = false;
    int ticks = 0;      // Ticks the room holds
    int reachable = 0;  // of them, within the robot's reach
    std::vector<TickSpot> unreachable;
    int start_x = 0;    // where the search began: the robot's box
    int start_y = 0;
};

// Rising this high above the last floor the robot stood on empties its
// propeller (232 px from a standstill, rounded down to the search grid).
constexpr int REACH_CLIMB = 230;
// Standing on a past self's head: by default rooms with a timepad add its
// height to every climb.
constexpr int REACH_STACK = 65;
constexpr int REACH_DEFAULT_STACK = -1;

// Loads the room as a Ticks run, lets its opening play without keys until
// the player's robot stands in the world, and searches from there. `stack`
// is how much a tower of crates and past selves adds to every climb in a
// room built around one (REACH_DEFAULT_STACK: one past self where a
// timepad stands).
TickReach measure_tick_reach(const RunOptions &room, int stack = REACH_DEFAULT_STACK);
