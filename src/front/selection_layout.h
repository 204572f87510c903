// The selection screen's motion: the strip of thumbnails arcs away from the
// selected one, shrinking and rising step by step, and every thumbnail,
// the title and the two panels glide 30 % of the way to where they belong
// each frame.
#pragma once

#include "front/availability.h"

struct Glide {
    float now = 0.0f;
    float target = 0.0f;
};

struct StripSlot {
    Glide x, y, scale;
};

struct SelectionLayout {
    StripSlot strip[SELECTION_EPISODES];
    Glide title_y;
    Glide records_y;
    Glide locked_y; // the locked panel takes the records panel's place
    Glide replays_y;
};

// Where things sit when shown, and off-screen.
constexpr float SELECTED_X = 412.0f;
constexpr float SELECTED_Y = 130.0f;
constexpr float THUMB_W = 200.0f;
constexpr float THUMB_H = 150.0f;
constexpr float TITLE_Y = 10.0f;
constexpr float TITLE_AWAY_Y = -150.0f;
constexpr float RECORDS_Y = 370.0f;
constexpr float REPLAYS_Y = 600.0f;
constexpr float PANEL_HIDDEN_Y = 778.0f;
constexpr float PANEL_AWAY_Y = 818.0f;
constexpr float STRIP_AWAY_Y = -200.0f;

// What the targets depend on.
struct LayoutAim {
    int selected = 0;
    bool available = false;    // the records panel shows
    bool replays_shown = false; // completed, with replays
    bool leaving = false;      // a transition: everything slides away
};

// Sets every target for this frame.
void aim_layout(SelectionLayout *l, const LayoutAim &aim);
// Moves everything 30 % of the way to its target.
void glide_layout(SelectionLayout *l);
// Everything at its target, except that the strip and the title start
// above the screen and the panels below it, so the screen slides in.
void enter_layout(SelectionLayout *l, const LayoutAim &aim);
