// What the game view keeps between frames: camera lead, marker, instance
// numbers, the curtain, the ghost cursor and the pause flag. Everything
// else it draws is read where it lives: the camera and room limits, the
// Ticks, the ghost and the time lock in the play state, the blackout in the
// dialog state.
#pragma once

constexpr int INSTANCE_LIST_MAX = 100;

// The transition curtain: a spline through four points at fixed x whose y
// move by their own speed each frame.
struct Wipe {
    int x[4] = {0, 307, 614, 1024};
    int y[4] = {768, 768, 768, 768};
    int speed[4] = {40, 40, 40, 40};
    int direction = 0; // -1 opening, +1 closing, 0 idle
};

struct ViewState {
    int camera_lead = 0;
    bool paused = false; // the pause screen is up
    int marker_timer = 0;
    int instance_numbers_shown = 0;

    Wipe wipe;

    // Where the ghost's frames were last found.
    int ghost_cursor = 0;

    // Filled during one frame's entity walk.
    int instance_list[INSTANCE_LIST_MAX] = {};
    int instance_list_count = 0;
    int flash_alpha = 0;
    bool ghost_attempted = false;
};

extern ViewState view;

// Start values, for a new episode and between tests.
void reset_view_state();
