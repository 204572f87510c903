// The pause screen: the frozen game view darkened, the gameplay keys coming
// in one by one and a tip typing itself out. Its loop is the play loop's
// (play/pause.h).
#include "view/pause_screen.h"

#include "frame/display.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "frame/resources.h"
#include "sim/text_table.h"
#include "view/hud.h"
#include "view/screen_motion.h"
#include "world/effects.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstring>

// The pause screen's state and drawing. open_pause resets it and picks a tip; then
// draw_pause_screen runs once per frame. Each frame it darkens the frozen view by 8 times the fade
// counter, raises the fade until it is full and, after that, counts the tip timer. The fade also
// releases the key entries one at a time, and the timer drives the tip's chime, icon pop and
// typing.
PauseScreen pause_screen;

static constexpr int TIP_TIMER_MAX = 1000;
static constexpr int SECRET_TIP_CHANCE = 31;

struct PauseEntry {
    int image;
    int left, top;
    int second_image; // drawn at (second_left, top), 0 = none
    int second_left;
    const char *label;
    int label_x, label_y; // x is added to the entry's swing
};

static const PauseEntry ENTRIES[PAUSE_ENTRIES] = {
    {IMG_KEY_MOVEMENT, 70, 200, 0, 0, "Gameplay movement", 168, 240},
    {IMG_KEY_FAST_FORWARD, 70, 350, 0, 0, "Fast forward current dialog", 168, 360},
    {IMG_KEY_SKIP_DIALOG, 100, 440, 0, 0, "Skip current dialog completely", 168, 460},
    {IMG_KEY_SPEED, 130, 555, 0, 0, "Change gameplay speed", 168, 565},
    {IMG_KEY_RESTART, 600, 230, 0, 0, "Restart / Load checkpoint", 618, 240},
    {IMG_KEY_START_OVER, 600, 330, 0, 0, "Start over episode", 618, 340},
    {IMG_KEY_PAUSE, 570, 430, IMG_KEY_F1, 630, "Pause / Help", 618, 440},
    {IMG_KEY_ESCAPE, 600, 530, 0, 0, "Return to episode selection", 618, 540},
};

// Cycles through the ordinary tips 0 to TEXT_SECRET_TIP - 1 and wraps, then about one pause in 31
// swaps in the secret tip instead.
static void next_tip() {
    int &tip = pause_screen.tip;
    tip++;
    if (tip >= TEXT_SECRET_TIP) {
        tip = 0;
    }
    // Reseeded from the clock before each draw, so the secret tip does not come at a fixed point
    // in a sequence of pauses.
    reseed_from_clock();
    if (cosmetic_rand() % SECRET_TIP_CHANCE == 0) {
        tip = TEXT_SECRET_TIP;
    }
}

void open_pause() {
    PauseScreen &p = pause_screen;
    for (int i = 0; i < PAUSE_ENTRIES; i++) {
        p.entry_shrink[i] = SHRINK_START;
        p.entry_x[i] = ENTRY_NOT_STARTED;
    }
    p.fade = 0;
    p.tip_timer = 0;
    p.title_y = LABEL_START_X;
    next_tip();
}

// Types 4 characters per frame from frame 26 on: t = 26 gives 4, t = 50 gives 100; capped at 200
// and at the tip's length, and 0 at or before t = 25.
int typed_tip_length(int t, int tip_length) {
    int n = 4 * t - 100;
    n = n > 200 ? 200 : n;
    n = n > tip_length ? tip_length : n;
    return n < 0 ? 0 : n;
}

static void step_entries() {
    PauseScreen &p = pause_screen;
    // Entry i starts once fade / 3 passes i, that is at fade 3, 6, 9 and so on, each with a tick
    // pitched 100 higher than the one before.
    for (int i = 0; i < p.fade / 3; i++) {
        if (p.entry_x[i] == ENTRY_NOT_STARTED) {
            p.entry_x[i] = LABEL_START_X;
            play_direct(SND_IMPACT_TICK, DIRECT_K_PLAY, 800 + 100 * i);
        }
        p.entry_x[i] = swing_label(p.entry_x[i]);
        p.entry_shrink[i] = shrink_step(p.entry_shrink[i]);
    }
}

static void draw_entries(BITMAP *bb) {
    const PauseScreen &p = pause_screen;
    int yellow = makecol(255, 255, 128);
    for (int i = 0; i < PAUSE_ENTRIES; i++) {
        const PauseEntry &e = ENTRIES[i];
        // Every entry's images are drawn each frame with their current shrink.
        draw_spun_image(bb, e.image, e.left, e.top, 0, p.entry_shrink[i]);
        if (e.second_image) {
            draw_spun_image(bb, e.second_image, e.second_left, e.top, 0, p.entry_shrink[i]);
        }
        int x = p.entry_x[i] + e.label_x;
        hud_shadow_text(bb, res.fonts[FONT_MENU], e.label, x + 2, e.label_y + 2, x, e.label_y, yellow);
    }
}

static void draw_tip(BITMAP *bb) {
    int t = pause_screen.tip_timer;
    if (t < 1) {
        return;
    }
    // The chime lands on the frame before the icon appears.
    if (t == 10) {
        play_effect(nullptr, SND_SUCCESS_CHIME, 1000, 1.0f, true, false);
    }
    const char *tip = tip_text(pause_screen.tip);
    // A missing tip text is drawn as empty, so the lengths and the copy below stay valid.
    tip = tip ? tip : "";
    FONT *f = res.fonts[FONT_SMALL];
    int len = text_length(f, tip);
    BITMAP *pic = res.images[IMG_TIP_ICON];
    int w = pic->w, h = pic->h;
    if (t >= 11) {
        // The icon pops in over four frames, scale 0.04 × (5t - 50): t = 11 gives 0.2 and t = 14
        // gives 0.8, then full size from 15.
        double scale = t >= 15 ? 1.0 : 0.04 * (5 * t - 50);
        pivot_scaled_sprite(bb, pic, 507 - w / 8 - len / 2, 650 + h / 2, w / 2, h / 2, 0, ftofix(scale));
    }
    if (t < 26) {
        return;
    }
    int total = (int)strlen(tip);
    int n = typed_tip_length(t, total);
    // The whine sounds on even frames only while characters are still appearing, its pitch rising
    // with t: t = 26 plays at 910.
    if (n < total && n < 200 && t % 2 == 0) {
        play_effect(nullptr, SND_RISING_WHINE, 2 * (5 * t + 325), 0.5f, true, false);
    }
    char shown[256];
    // n never exceeds 200, so the typed part always fits in the 256-byte buffer.
    snprintf(shown, sizeof shown, "%.*s", n, tip);
    int x = 517 + w / 2 - len / 2;
    hud_shadow_text(bb, f, shown, x + 2, 682, x, 680, makecol(255, 255, 255));
}

void draw_pause_screen() {
    PauseScreen &p = pause_screen;
    BITMAP *bb = display.back_buffer;
    // The darkening grows 8 alpha per fade step, and the title text fades in with it.
    int alpha = 8 * p.fade;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, alpha);
    rectfill(bb, 0, 0, SCREEN_W_PX - 1, SCREEN_H_PX - 1, makecol(0, 0, 0));
    for (int i = 0; i < 3; i++) {
        rect(bb, 10 + i, 10 + i, 1014 - i, 758 - i, makecol(255, 255, 255));
    }
    solid_mode();
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    textout_ex(s, res.fonts[FONT_MENU], "Game Paused", 0, 0, makecol(255, 255, 255), -1);
    draw_trans_bitmap(bb, s, 18, 13, alpha);
    // The tip timer only starts once the fade is full, so the tip never begins while the screen is
    // still darkening.
    if (p.fade < PAUSE_FADE_FULL) {
        p.fade++;
    } else if (p.tip_timer < TIP_TIMER_MAX) {
        p.tip_timer++;
    }
    step_entries();
    p.title_y = swing_label(p.title_y);
    hud_shadow_text_centre(bb, res.fonts[FONT_BOARD_TITLE], "Gameplay Keys", 512, p.title_y, 509, p.title_y - 3,
                           makecol(255, 255, 255));
    // The tip is drawn before the entries, so the key entries lie over it where the two meet.
    draw_tip(bb);
    draw_entries(bb);
}
