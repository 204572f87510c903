// The time caption at the bottom after a jump through time (and the few
// story captions that reuse it), and the pointer that blinks at a panel a
// dialog has just brought in.
#include "frame/display.h"
#include "frame/resources.h"
#include "sim/dialog.h"
#include "view/hud.h"
#include "world/effects.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstring>

static constexpr int CAPTION_FRAMES = 100;
static constexpr int CAPTION_FADE_FROM = 90;
static constexpr int CAPTION_CHRONO_FRAG = -2;
// The story episodes before the first timepad have no caption.
static constexpr int LAST_EPISODE_WITHOUT_CAPTION = 3;

static void append(char *out, size_t size, const char *piece) {
    size_t used = strlen(out);
    snprintf(out + used, size - used, "%s", piece);
}

// "1 MINUTE AND 30 SECONDS EARLIER", "5 SECONDS EARLIER", ...
static void seconds_earlier(int k, char *out, size_t size) {
    int m = k / 60;
    int s = k % 60;
    char piece[32];
    out[0] = 0;
    if (m == 1) {
        append(out, size, "1 MINUTE ");
    } else if (m > 1) {
        snprintf(piece, sizeof piece, "%d MINUTES ", m);
        append(out, size, piece);
    }
    if (m > 0 && s > 0) {
        append(out, size, "AND ");
    }
    if (s == 1) {
        append(out, size, "1 SECOND ");
    } else if (s > 1) {
        snprintf(piece, sizeof piece, "%d SECONDS ", s);
        append(out, size, piece);
    }
    append(out, size, "EARLIER");
}

void time_caption_text(int k, char *out, size_t size) {
    const char *story = "";
    if (k == -1) {
        story = "2 HOURS LATER";
    } else if (k == CAPTION_CHRONO_FRAG) {
        story = "CHRONO-FRAGGED!";
    } else if (k == -3) {
        story = "LATER... MUCH, MUCH LATER...";
    } else if (k > 0) {
        seconds_earlier(k, out, size);
        return;
    }
    snprintf(out, size, "%s", story);
}

// Outlined white text centred on the scratch's middle column.
static BITMAP *compose_caption(const char *text, FONT *f) {
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    int mid = s->w / 2;
    static const int OUTLINE[4][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (const auto &o : OUTLINE) {
        textout_centre_ex(s, f, text, mid + o[0], o[1], makecol(0, 0, 0), -1);
    }
    textout_centre_ex(s, f, text, mid + 1, 1, makecol(255, 255, 255), -1);
    return s;
}

void draw_time_caption() {
    int &c = hud.caption;
    if (c <= 0) {
        return;
    }
    if (dialog_running()) {
        c = 0;
        return;
    }
    c++;
    if (c >= CAPTION_FRAMES) {
        c = 0;
        return;
    }
    if (session.current_episode <= LAST_EPISODE_WITHOUT_CAPTION) {
        return;
    }
    char text[64];
    int k = play.travel_seconds;
    time_caption_text(k, text, sizeof text);
    if (!text[0]) {
        return;
    }
    BITMAP *s = compose_caption(text, res.fonts[k == CAPTION_CHRONO_FRAG ? FONT_CHRONO_FRAG : FONT_CAPTION]);
    int alpha = c < CAPTION_FADE_FROM ? 255 : (int)((CAPTION_FRAMES - c) / 10.0 * 255);
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(display.back_buffer, s, SCREEN_W_PX / 2 - s->w / 2, 668);
}

// Three blinks of six frames, each with a click, at the panel the dialog
// brought in: the clock in episode 4, the jump gauge in episode 6.
static bool pointer_lit(int counter) {
    return (counter >= 2 && counter <= 7) || (counter >= 10 && counter <= 15) || (counter >= 18 && counter <= 23);
}

void draw_dialog_pointer() {
    int &n = hud.pointer;
    if (n == 0) {
        return;
    }
    n++;
    if (n == 2 || n == 10 || n == 18) {
        play_effect(nullptr, SND_BEEP, 1500, 1.0f, true, false);
    }
    if (pointer_lit(n)) {
        BITMAP *arrow = res.images[IMG_DIALOG_POINTER];
        if (session.current_episode == 4) {
            pivot_sprite(display.back_buffer, arrow, 880, 115, 0, 0, itofix(10));
        } else if (session.current_episode == 6) {
            pivot_sprite(display.back_buffer, arrow, 925, 190, 0, 0, itofix(50));
        }
    }
    if (n >= 80) {
        n = 0;
    }
}
