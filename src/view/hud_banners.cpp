// What the HUD draws after the warp picture: the white burst when hyper-time
// starts, the checkpoint and speed banners of the left edge, the Ticks
// panel of a Ticks run and the first episode's hint panel.
#include "frame/display.h"
#include "frame/resources.h"
#include "view/hud.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>

// The checkpoint banner holds for 98 frames, the speed banner for 48.
static constexpr int CHECKPOINT_OUT_PHASE = 100;
static constexpr int SPEED_OUT_PHASE = 50;
static constexpr int HINT_IN_PLACE = 22;

void draw_hyper_burst() {
    int &r = hud.burst_r;
    if (r <= 0 || hud.burst_x == 0) {
        return;
    }
    r = (int)((r + 10) * 1.2);
    int alpha = 255 - r / 2;
    if (alpha < 0) {
        r = 0;
        return;
    }
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, alpha);
    circlefill(display.back_buffer, hud.burst_x - play.camera_x, hud.burst_y - play.camera_y, r,
               makecol(255, 255, 255));
    solid_mode();
}

// Eases in towards x 200, holds, then halves its way out; false once off.
static bool advance_banner(Banner &b, int out_phase) {
    if (b.phase == 0) {
        return false;
    }
    if (b.phase == 1) {
        b.x = (int)((200 - b.x) * 0.3 + b.x);
        if (b.x > 195) {
            b.phase = 2;
        }
    } else if (b.phase < out_phase) {
        b.phase++;
    } else {
        b.x = (int)(b.x * 0.5);
        if (b.x == 0) {
            b.phase = 0;
            return false;
        }
    }
    return true;
}

void draw_checkpoint_banner() {
    Banner &b = hud.checkpoint;
    if (!advance_banner(b, CHECKPOINT_OUT_PHASE)) {
        return;
    }
    BITMAP *bb = display.back_buffer;
    int x = b.x;
    hud_trans_image(bb, IMG_CHECKPOINT_BANNER, x - 200, 210, 128);
    hud_shadow_text(bb, res.fonts[FONT_MENU], "Checkpoint", x - 145, 225, x - 147, 223, makecol(255, 255, 128));
    hud_shadow_text(bb, res.fonts[FONT_HINT], "[R] Load Checkpoint", x - 190, 265, x - 191, 264,
                    makecol(255, 255, 255));
    draw_sprite(bb, res.images[IMG_CHECKPOINT_ICON], x - 200, 215);
}

static const char *speed_name(int label) {
    switch (label) {
    case 1:
        return "Normal speed";
    case 0:
        return "Precision speed";
    default:
        return "Ludicrous speed";
    }
}

void draw_speed_banner() {
    Banner &b = hud.speed;
    if (!advance_banner(b, SPEED_OUT_PHASE)) {
        return;
    }
    BITMAP *bb = display.back_buffer;
    hud_trans_image(bb, IMG_HUD_SMALL_PANEL, b.x - 200, 310, 64);
    textout_centre_ex(bb, res.fonts[FONT_TINY], speed_name(play.speed_banner), b.x - 123, 315,
                      makecol(255, 255, 255), -1);
}

// At the end of the play the panel jumps down to 100 and rises away.
static void slide_ticks_panel_out() {
    int &p = hud.ticks_slide;
    p = p > 0 ? -100 : (int)(p * 0.9);
    if (p > -10) {
        p = TICKS_PANEL_OFF;
    }
}

static void draw_ticks_panel_at(int y) {
    BITMAP *bb = display.back_buffer;
    int total = play.ticks_total;
    float q = total > 0 ? (float)play.ticks_collected / total * 100 : 0.0f;
    // All collected: the panel pulses.
    int alpha = q >= 100 && play.frame_counter % 4 >= 2 ? 150 : 100;
    hud_trans_image(bb, IMG_HUD_PANEL, 512 - res.images[IMG_HUD_PANEL]->w / 2, y - 115, alpha);
    char text[32];
    if (q == 100) {
        snprintf(text, sizeof text, "100%%");
    } else {
        snprintf(text, sizeof text, "%2.1f%%", q);
    }
    hud_shadow_text_centre(bb, res.fonts[FONT_DIALOG_TILDE], text, 514, y - 92, 512, y - 94, makecol(255, 255, 255));
    snprintf(text, sizeof text, "%d / %d", play.ticks_collected, total);
    hud_shadow_text_centre(bb, res.fonts[FONT_HUD_DIGITS], text, 512, y - 63, 511, y - 64, makecol(200, 200, 200));
}

void draw_ticks_panel() {
    if (!play.ticks_mode || hud.ticks_slide == TICKS_PANEL_OFF || play.external_replay || world.replay_view) {
        return;
    }
    if (play.end_counter == 0) {
        draw_ticks_panel_at(hud.ticks_slide);
        return;
    }
    slide_ticks_panel_out();
    if (hud.ticks_slide != TICKS_PANEL_OFF) {
        draw_ticks_panel_at(-hud.ticks_slide);
    }
}

// Slides in from the left edge, and back out while the robot is away on a
// jump through time.
void draw_hint_panel() {
    int &v = hud.hint;
    if (v == 0) {
        return;
    }
    if (!world.present_robot) {
        v--;
    } else if (v < HINT_IN_PLACE) {
        v++;
    }
    if (v > 0) {
        hud_trans_image(display.back_buffer, IMG_HINT_PANEL, v - HINT_IN_PLACE, 200, 128);
    }
}
