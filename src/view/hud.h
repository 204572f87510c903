// The in-game HUD: the panels, banners and captions drawn over the game
// view. Each element keeps its own slide or fade value here; most of them
// move inside their drawing routine, so they only move while frames are
// drawn (and stand still while the game is paused). The play loop, the
// simulation and the dialogs start them by setting these values.
#pragma once

#include "view/seams.h"

#include <allegro.h>
#include <cstddef>

constexpr int GAUGE_HIDDEN = 61;     // jump gauge slide value: off to the right
constexpr int GAUGE_SLIDE_START = 60; // the value that starts its slide in
constexpr int TICKS_PANEL_OFF = -1;

// A left-edge banner: phase 0 off, 1 sliding in, then counting while it
// holds, sliding out from its out phase on.
struct Banner {
    int phase = 0;
    int x = 0;
};


struct Hud {
    int clock_slide = 0;       // clock panel alpha 0..100, 0 = hidden
    bool hidden = false;       // a dialog hid the clock panel
    int muon_y = 0;            // muon panel's eased position
    int gauge_slide = GAUGE_HIDDEN;
    int caption = 0;           // time caption frame counter, 0 = off
    int pointer = 0;           // dialog pointer frame counter, 0 = off
    int burst_r = 0;           // hyper-time burst radius, 0 = off
    int burst_x = 0;           // its centre in world pixels
    int burst_y = 0;
    Banner checkpoint;
    Banner speed;
    int ticks_slide = TICKS_PANEL_OFF;
    int hint = 0; // episode 1's hint panel, 0..22

    bool has_best = false;
    BestRecord best;
};

extern Hud hud;

// Start values, with the view's (every play and every test).
void reset_hud();

// Starters used by the rest of the game.
void start_time_caption(int value); // value: seconds travelled, or -1, -2, -3
void start_travel_notice();         // the caption of a jump: play.travel_seconds
void place_hyper_burst(int x, int y);
void start_hyper_burst();
void start_checkpoint_banner();
void start_speed_banner();
void slide_banners_out(); // the end sequence sends running banners out
// Takes the record of the episode and mode being played for the best panel.
void take_best_record();

// The HUD's side of dialog commands and hyper-time (installed as the
// simulation's seams): "hud show" (a 0 also points at the clock), "hud
// hide", "gauge show" (a 0 also points at the gauge), and the hyper-time
// burst.
void show_hud(int a);
void hide_hud();
void show_gauge(int a);

// The time caption's text for value k; "" when k shows nothing.
void time_caption_text(int k, char *out, size_t size);
// The title card's alpha at music cue t, 0 when it is not shown.
int title_card_alpha(int t);

// The game view's three calls, at fixed points of a frame: before the warp
// picture (muon and clock panel, jump gauge, time caption, dialog pointer);
// after it (hyper-time burst, checkpoint, speed, Ticks and hint panels);
// last (the episode title card and the best-score panel).
void draw_hud_panels();
void draw_hud_banners();
void draw_hud_title();

// The elements, in the order the game view calls them.
void draw_clock_panel();
void draw_muon_panel();
void draw_jump_gauge();
void draw_time_caption();
void draw_dialog_pointer();
void draw_hyper_burst();
void draw_checkpoint_banner();
void draw_speed_banner();
void draw_ticks_panel();
void draw_hint_panel();
void draw_title_card();
void draw_best_panel();

// Shared drawing of the HUD files.
// Text in `colour` at (x, y) over a black copy at (shadow_x, shadow_y).
void hud_shadow_text(BITMAP *b, FONT *f, const char *s, int shadow_x, int shadow_y, int x, int y, int colour);
void hud_shadow_text_centre(BITMAP *b, FONT *f, const char *s, int shadow_x, int shadow_y, int x, int y,
                            int colour);
// Image `image` translucent at `alpha`.
void hud_trans_image(BITMAP *b, int image, int x, int y, int alpha);
// scratch_large or scratch_small cleared to the mask colour.
BITMAP *hud_clear_scratch(BITMAP *s);
