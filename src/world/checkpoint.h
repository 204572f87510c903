// The checkpoint: one per play, saved when the player's robot first reaches
// a checkpoint zone; R loads it again and again until the episode restarts.
#pragma once

#include "view/dialog.h"
#include "world/play_state.h"

#include <vector>

struct Entity;

struct Checkpoint {
    Entity *entities = nullptr; // none: no checkpoint saved
    int frame = 0;
    int robot_number = 0;
    uint8_t paradox_flags[MAX_INSTANCE + 1] = {};
    int arrivals_left = 0;
    int episode_time = 0;
    int countdown_end = 0;
    DialogCheckpoint dialog;
    long music_position = 0;
    bool milp_rescued = false;
    // Ticks mode only
    int ticks_collected = 0;
    bool all_ticks_collected = false;
    bool all_ticks_copies[3] = {};
    bool tick_flags[MAX_TICKS] = {};
    std::vector<Tick> ticks;
};

extern Checkpoint checkpoint;
