/*
 * Holds one row of strike arguments per hazard, indexed by the Hazard enum. It turns a hazard into
 * a call to hit_area with that row's cause, fragility, kills-only flag, collision mode and reach.
 */
#include "sim/hazards.h"

#include "sim/movement.h"
#include "sim/robot.h"

// clang-format off
static const HazardStrike HAZARDS[HAZARD_COUNT] = {
    // name                      cause          area   fragile kills  mode             reach
    {"closing door",             DEATH_DOOR,     true,  true,  false, ModeSolid,       0},
    {"straining lift",           DEATH_LIFT,     false, true,  false, ModeSolid,       0},
    {"turret shot",              DEATH_TURRET,   true,  false, false, ModeSolid,       0},
    {"gamma wave",               DEATH_GAMMA,    true,  false, true,  ModeSolid,       0},
    {"canister blast",           DEATH_BLAST,    true,  false, false, ModeSolid,       50},
    {"time bomb blast",          DEATH_BLAST,    true,  false, false, ModeSolid,       10},
    {"lift-core lightning",      DEATH_BLAST,    true,  false, false, ModeSolidOrNode, 0},
    {"logic node re-forming",    DEATH_BLAST,    true,  false, false, ModeSolid,       0},
    {"wrong energy cube",        DEATH_HOMING,   false, false, false, ModeSolid,       0},
    {"aphasia wreck",            DEATH_APHASIA,  false, false, false, ModeSolid,       0},
    {"past instance arriving",   DEATH_ARRIVAL,  true,  true,  false, ModeSolid,       0},
};
// clang-format on

const HazardStrike &hazard_strike(int hazard) {
    // An index out of range falls back to the turret shot's row instead of reading past the table.
    if (hazard < 0 || hazard >= HAZARD_COUNT) {
        hazard = HAZARD_TURRET_SHOT;
    }
    return HAZARDS[hazard];
}

bool strike_area(Entity *source, int hazard) {
    const HazardStrike &h = hazard_strike(hazard);
    // The box grows by reach on every side and is not shrunk back: reach 50 on a 20x20 box at
    // (100,100) strikes a 120x120 box at (50,50).
    source->x -= h.reach;
    source->y -= h.reach;
    source->width += 2 * h.reach;
    source->height += 2 * h.reach;
    return hit_area(source, h.include_fragile, h.cause, h.kills_only, h.mode);
}
