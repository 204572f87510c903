// The table of hazards: what in a room kills, and with which death cause.
// Level design rests on it, so every area strike of a hazard takes its
// arguments from here instead of repeating them at the call.
#pragma once

#include "world/entity.h"

enum Hazard {
    HAZARD_CLOSING_DOOR,
    HAZARD_STRAINING_LIFT,
    HAZARD_TURRET_SHOT,
    HAZARD_GAMMA_WAVE,
    HAZARD_CANISTER_BLAST,
    HAZARD_TIME_BOMB_BLAST,
    HAZARD_LIGHTNING,
    HAZARD_NODE_REFORMING,
    HAZARD_WRONG_CUBE,
    HAZARD_APHASIA_WRECK,
    HAZARD_ARRIVAL,
    HAZARD_COUNT,
};

struct HazardStrike {
    const char *name;
    int cause;            // death cause of the robot it strikes
    bool area;            // strikes an area through hit_area; else hits one entity
    bool include_fragile; // heavy boxes and energy cubes count
    bool kills_only;      // reports only what it could hit
    int mode;             // collision mode of the strike
    int reach;            // pixels the struck area extends past the source's box
};

const HazardStrike &hazard_strike(int hazard);

// Strikes the source's box with the hazard's arguments and returns what
// hit_area returns. A hazard with a reach grows the source's box by it on
// every side first: only blasts have one, and they remove their source
// right after.
bool strike_area(Entity *source, int hazard);
