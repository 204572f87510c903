// The HUD's state, the starters the rest of the game calls and the drawing
// helpers its elements share.
#include "view/hud.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "world/effects.h"
#include "world/play_state.h"

// The single HUD state shared by every HUD drawing routine, with the starters the rest of the game
// calls to set it in motion. A starter only puts a counter at its first non-zero value (caption 1,
// pointer 1, burst radius 2, banner phase 1, gauge at its slide start), and the element's drawing
// routine advances it from there on each drawn frame. reset_hud puts every field back to the
// struct's defaults at once.
Hud hud;

void reset_hud() {
    // Assigning a fresh Hud resets every field, including the best record and both banners, to the
    // defaults declared in the struct.
    hud = Hud();
}

void start_time_caption(int value) {
    play.travel_seconds = value;
    hud.caption = 1;
}

void start_travel_notice() {
    hud.caption = 1;
}

void place_hyper_burst(int x, int y) {
    hud.burst_x = x;
    hud.burst_y = y;
}

void start_hyper_burst() {
    hud.burst_r = 2;
}

void show_hud(int a) {
    hud.hidden = false;
    // The clock only starts its slide from fully hidden, so a repeated show does not restart a
    // slide or a pointer already running.
    if (hud.clock_slide == 0) {
        hud.clock_slide = 1;
        if (a == 0) {
            hud.pointer = 1;
        }
    }
}

void hide_hud() {
    hud.hidden = true;
}

void show_gauge(int a) {
    // Only a hidden gauge starts sliding in and clicks, so a second show while it is on screen is
    // silent.
    if (hud.gauge_slide == GAUGE_HIDDEN) {
        hud.gauge_slide = GAUGE_SLIDE_START;
        if (a == 0) {
            hud.pointer = 1;
        }
        play_effect(nullptr, SND_SWITCH_ON, 1000, 1.0f, true, false);
    }
}

void start_checkpoint_banner() {
    hud.checkpoint.phase = 1;
}

void start_speed_banner() {
    hud.speed.phase = 1;
}

// Phase 110 is past both banners' hold, so each slides out from where it is.
void slide_banners_out() {
    if (hud.checkpoint.phase > 0) {
        hud.checkpoint.phase = 110;
    }
    if (hud.speed.phase > 0) {
        hud.speed.phase = 110;
    }
}

void take_best_record() {
    // has_best is whatever the reader returns, and the best panel draws nothing while it is false.
    hud.has_best = read_best_record(session.current_episode, play.ticks_mode, &hud.best);
}

void hud_shadow_text(BITMAP *b, FONT *f, const char *s, int shadow_x, int shadow_y, int x, int y, int colour) {
    textout_ex(b, f, s, shadow_x, shadow_y, makecol(0, 0, 0), -1);
    textout_ex(b, f, s, x, y, colour, -1);
}

void hud_shadow_text_centre(BITMAP *b, FONT *f, const char *s, int shadow_x, int shadow_y, int x, int y,
                            int colour) {
    textout_centre_ex(b, f, s, shadow_x, shadow_y, makecol(0, 0, 0), -1);
    textout_centre_ex(b, f, s, x, y, colour, -1);
}

void hud_trans_image(BITMAP *b, int image, int x, int y, int alpha) {
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(b, res.images[image], x, y);
}

BITMAP *hud_clear_scratch(BITMAP *s) {
    // Filled with the bitmap's mask colour, so the masked and translucent sprite calls that later
    // draw the scratch skip everything not painted over it.
    clear_to_color(s, bitmap_mask_color(s));
    return s;
}
