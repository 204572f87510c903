// What the game view keeps between frames and the flags the rest of the
// game sets for it: camera lead, marker, instance numbers, the curtain, the
// ghost being shown and the Ticks being drawn. The camera position and the
// room limits live in the play state; everything here is the view's own.
#pragma once

#include <cstdint>
#include <vector>

constexpr int INSTANCE_LIST_MAX = 100;
constexpr int VIEW_MAX_TICKS = 1000;

// One collectible Tick as the view sees it: id, position, animation frame
// (1..8 spinning, counting on while bursting) and angle 0..255.
struct ViewTick {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t variant = 1;
    int32_t phase = 0;
    bool collected = false;
};

// One robot picture of a ghost frame.
struct ViewGhostImage {
    int32_t x, y, angle, frame_image, flip;
};

struct ViewGhostFrame {
    int32_t frame = 0;
    std::vector<ViewGhostImage> images;
};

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
    bool blackout = false;     // a dialog script blacks the view out
    bool paused = false;       // the pause screen is up
    bool time_lock = false;    // the pod shattered
    bool dialogs_off = false;  // the player switched dialogs off
    int marker_timer = 0;
    int instance_numbers_shown = 0;

    Wipe wipe;

    // The ghost of a replay, when one is shown, and the cursor into it.
    const std::vector<ViewGhostFrame> *ghost = nullptr;
    int ghost_cursor = 0;

    // The Ticks of the room, and which of them the watched replay or the
    // ghost's run collected.
    std::vector<ViewTick> ticks;
    uint8_t replay_tick_flags[VIEW_MAX_TICKS] = {};

    // Filled during one frame's entity walk.
    int instance_list[INSTANCE_LIST_MAX] = {};
    int instance_list_count = 0;
    int flash_alpha = 0;
    bool ghost_attempted = false;
};

extern ViewState view;

// Start values, for a new episode and between tests.
void reset_view_state();
