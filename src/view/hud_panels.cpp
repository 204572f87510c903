// The panels of the right-hand side: the clock with the level's countdown,
// the muon levels of hyper-time below it, and the jump gauge down the right
// edge with one cell per arrival the room allows.
#include "frame/display.h"
#include "frame/resources.h"
#include "sim/clock_format.h"
#include "view/hud.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>

// The countdown blinks white on even frames over its last 11 seconds.
static constexpr int COUNTDOWN_BLINK_FRAMES = 275;

static void draw_frame_number(BITMAP *bb, int colour) {
    char text[CLOCK_TEXT_SIZE];
    format_clock(play.frame_counter, text);
    hud_shadow_text(bb, res.fonts[FONT_CLOCK], text, 869, 43, 866, 40, colour);
}

static void draw_countdown(BITMAP *bb) {
    int left = play.countdown_end - play.frame_counter;
    if (left <= 0) {
        hud_shadow_text(bb, res.fonts[FONT_HUD_DIGITS], "T MINUS 0", 884, 97, 882, 95, makecol(255, 100, 100));
        return;
    }
    char text[CLOCK_TEXT_SIZE];
    format_clock(left, text);
    bool blink = left < COUNTDOWN_BLINK_FRAMES && play.frame_counter % 2 == 0;
    int colour = blink ? makecol(255, 255, 255) : makecol(255, 100, 100);
    hud_shadow_text(bb, res.fonts[FONT_HUD_DIGITS], text, 909, 97, 907, 95, colour);
}

static void draw_clock_in_place(BITMAP *bb) {
    BITMAP *panel = res.images[IMG_HUD_PANEL];
    hud_trans_image(bb, IMG_HUD_PANEL, 1004 - panel->w, 20, 100);
    if (play.countdown_end > 0) {
        hud_trans_image(bb, IMG_HUD_SMALL_PANEL, 1004 - res.images[IMG_HUD_SMALL_PANEL]->w, 95, 100);
    }
    draw_frame_number(bb, makecol(255, 255, 255));
    if (play.countdown_end > 0) {
        draw_countdown(bb);
    }
}

// While sliding, the panel grows from its left edge as it fades in.
static void draw_clock_sliding(BITMAP *bb, int a) {
    BITMAP *panel = res.images[IMG_HUD_PANEL];
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    stretch_sprite(s, panel, 0, 0, (int)(a / 100.0 * panel->w), panel->h);
    set_trans_blender(0, 0, 0, a);
    draw_trans_sprite(bb, s, 1054 - a / 2 - panel->w, 20);
    if (a > 30) {
        int grey = 4 * a - 120;
        draw_frame_number(bb, makecol(grey, grey, grey));
    }
}

void draw_clock_panel() {
    int &a = hud.clock_slide;
    if (play.end_counter != 0 || play.dead || hud.hidden) {
        a = a > 10 ? a - 10 : 0;
        if (a == 0) {
            hud.hidden = false;
        }
    }
    if (a <= 0) {
        return;
    }
    BITMAP *bb = display.back_buffer;
    if (a >= 100) {
        draw_clock_in_place(bb);
    } else {
        draw_clock_sliding(bb, a);
    }
}

static bool present_in_hyper_time() {
    return world.present_robot && world.present_robot == world.hyper_robot;
}

void draw_muon_panel() {
    int &p = hud.muon_y;
    bool in_hyper_time = present_in_hyper_time();
    p = in_hyper_time ? (int)(p + (93 - p) * 0.3) : (int)(p - p * 0.3);
    if (p <= 1 || play.hyper_length <= 0) {
        return;
    }
    BITMAP *bb = display.back_buffer;
    hud_trans_image(bb, IMG_MUON_PANEL, 670, p - 100, 100);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, 100);
    rectfill(bb, 695, p - 55, 795, p - 15, makecol(0, 0, 0));
    if (in_hyper_time) {
        float used = (float)play.hyper_clock / play.hyper_length * 100;
        int white = makecol(255, 255, 255);
        rectfill(bb, 695, p - 55, (int)(795 - used), p - 15, white);
        char text[16];
        snprintf(text, sizeof text, "%.0f%%", 100 - used);
        textout_centre_ex(bb, res.fonts[FONT_SMALL], text, 750, p - 51, white, -1);
        textout_centre_ex(bb, res.fonts[FONT_SMALL], "Muon Levels", 745, p - 85, white, -1);
    }
    solid_mode();
}

// Slides out to the right once the play is over, else settles in place.
static void slide_gauge() {
    int &s = hud.gauge_slide;
    if (play.dead || play.end_counter != 0) {
        s = (int)((s + 5) * 1.2);
    } else if (s > 0) {
        s = (int)(s * 0.8);
    }
}

// The cells from the top: used ones dim, the one used last fading out,
// the ones still available bright.
static void draw_gauge_cells(BITMAP *bb, int n, int s) {
    BITMAP *cell = res.images[IMG_GAUGE_CELL];
    int used = n - play.arrivals_left;
    int &f = play.arrival_notice;
    for (int i = 0; i < n; i++) {
        int x = 1014 + s - cell->w;
        int y = 140 + i * cell->h;
        if (i >= used) {
            draw_sprite(bb, cell, x, y);
        } else if (i == used - 1 && f >= 51) {
            hud_trans_image(bb, IMG_GAUGE_CELL, x, y, f);
            f -= 10;
        } else {
            hud_trans_image(bb, IMG_GAUGE_CELL, x, y, 50);
        }
    }
}

// No arrival left: the warning fades in under the gauge, with its two
// sounds when gauge cues are on.
static void draw_no_arrivals(BITMAP *bb, int n, int s) {
    int &f = play.arrival_notice;
    int x = 969 + s;
    int y = 120 + n * res.images[IMG_GAUGE_CELL]->h;
    if (f >= 51) {
        hud_trans_image(bb, IMG_NO_ARRIVAL_LEFT, x, y, 290 - f);
    } else {
        draw_sprite(bb, res.images[IMG_NO_ARRIVAL_LEFT], x, y);
    }
    if (f > 0 && !play.dead) {
        f--;
        if (play.gauge_cues && f == 35) {
            play_effect(nullptr, SND_WARNING_BEEP, 1500, 1.0f, true, false);
        }
        if (play.gauge_cues && f == 18) {
            play_effect(nullptr, SND_NO_ARRIVAL_LEFT, 1000, 1.0f, true, false);
        }
    }
}

void draw_jump_gauge() {
    int n = play.arrival_limit;
    if (n <= 0 || hud.gauge_slide >= GAUGE_HIDDEN) {
        return;
    }
    slide_gauge();
    int s = hud.gauge_slide;
    BITMAP *bb = display.back_buffer;
    int ch = res.images[IMG_GAUGE_CELL]->h;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    hud_trans_image(bb, IMG_GAUGE_TOP, 964 + s, 130, 100);
    rectfill(bb, 964 + s, 140, 1024, 140 + n * ch, makecol(0, 0, 0));
    hud_trans_image(bb, IMG_GAUGE_BOTTOM, 964 + s, 141 + n * ch, 100);
    draw_gauge_cells(bb, n, s);
    if (play.arrivals_left <= 0) {
        draw_no_arrivals(bb, n, s);
    }
    solid_mode();
}
