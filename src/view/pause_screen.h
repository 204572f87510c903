// The pause screen: the frozen view darkened, the gameplay keys coming in
// one by one and a tip typing itself out. run_pause (play/pause.h) runs it.
#pragma once

constexpr int PAUSE_ENTRIES = 8;
constexpr int ENTRY_NOT_STARTED = -1000;
constexpr int PAUSE_FADE_FULL = 24;

struct PauseScreen {
    int fade = 0;      // 0..24
    int tip_timer = 0; // counts from full fade, up to 1000
    int title_y = -500;
    int entry_x[PAUSE_ENTRIES] = {};
    int entry_shrink[PAUSE_ENTRIES] = {};
    // The tip shown: it moves on with every pause (-1: none shown yet).
    int tip = -1;
};

extern PauseScreen pause_screen;

// The screen over the frozen game view while paused.
void draw_pause_screen();

// Every entry back off screen and the fade from 0; the next tip chosen.
void open_pause();
// The characters of the tip typed out at tip timer t.
int typed_tip_length(int t, int tip_length);
