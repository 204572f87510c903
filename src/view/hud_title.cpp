// The last things drawn over play: the episode's title card, timed by the
// opening music cue, and the best panel that races the player against the
// episode's record.
#include "frame/display.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "sim/clock_format.h"
#include "sim/text_table.h"
#include "view/hud.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>

// The title card and the best panel, drawn last over play. The card's alpha follows the music cue
// through a fade in, a hold and a faster fade out. The card is built on the large scratch, with a
// style for story episodes up to LAST_STORY_EPISODE and another for challenges and the epilogue.
// The best panel lays out rows on the small scratch from the record take_best_record stored in
// hud.best. Both are skipped in a replay view and once the end counter has started.
static constexpr int LAST_STORY_EPISODE = 30;
static constexpr int LAST_CHALLENGE = 35;

int title_card_alpha(int t) {
    if (t < 100 || t > 300) {
        return 0;
    }
    if (t < 150) {
        // Rises 5 per cue from 0 at t = 100, e.g. t = 125 gives 125; t = 150 is already caught by
        // the hold below, at 255.
        return 5 * t - 500;
    }
    if (t <= 275) {
        return 255;
    }
    // Falls 10 per cue after the hold: t = 276 gives 245 and t = 300 gives 5.
    return 3005 - 10 * t;
}

// Grey-shadowed white: "Episode IV" and the name under it.
static void compose_story_title(BITMAP *s, int episode) {
    char title[32] = "Episode ";
    append_roman(episode, title, sizeof title);
    const char *name = episode_name(episode);
    int black = makecol(0, 0, 0), grey = makecol(128, 128, 128), white = makecol(255, 255, 255);
    textout_ex(s, res.fonts[FONT_MENU], title, 2, 2, black, -1);
    textout_ex(s, res.fonts[FONT_MENU], title, 1, 1, grey, -1);
    textout_ex(s, res.fonts[FONT_MENU], title, 0, 0, white, -1);
    textout_ex(s, res.fonts[FONT_LABEL], name, 9, 29, black, -1);
    textout_ex(s, res.fonts[FONT_LABEL], name, 7, 27, grey, -1);
    textout_ex(s, res.fonts[FONT_LABEL], name, 5, 25, white, -1);
}

// Text outlined in black around (x, y) with a shadow 2 further down-right.
static void outlined(BITMAP *s, FONT *f, const char *text, int x, int y) {
    static const int OUTLINE[5][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {2, 2}};
    for (const auto &o : OUTLINE) {
        textout_ex(s, f, text, x + o[0], y + o[1], makecol(0, 0, 0), -1);
    }
    textout_ex(s, f, text, x, y, makecol(255, 200, 155), -1);
}

// Challenges and the epilogue: warm outlined lettering.
static void compose_extra_title(BITMAP *s, int episode) {
    char title[32];
    if (episode <= LAST_CHALLENGE) {
        // Challenges are numbered from the first episode after the story, e.g. episode 31 gives
        // "Challenge 1".
        snprintf(title, sizeof title, "Challenge %d", episode - LAST_STORY_EPISODE);
    } else {
        snprintf(title, sizeof title, "Epilogue");
    }
    // The name sits 26 rows under the title and 6 columns further in, matching the story card's
    // layout.
    outlined(s, res.fonts[FONT_MENU], title, 1, 1);
    outlined(s, res.fonts[FONT_LABEL], episode_name(episode), 7, 27);
}

void draw_title_card() {
    int alpha = title_card_alpha(play.music_cue);
    if (alpha <= 0 || world.replay_view || play.end_counter != 0) {
        return;
    }
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    int episode = session.current_episode;
    if (episode <= LAST_STORY_EPISODE) {
        compose_story_title(s, episode);
    } else {
        compose_extra_title(s, episode);
    }
    // At full alpha a plain masked draw gives the same picture without setting up the blender.
    if (alpha == 255) {
        draw_sprite(display.back_buffer, s, 20, 20);
    } else {
        set_trans_blender(0, 0, 0, alpha);
        draw_trans_sprite(display.back_buffer, s, 20, 20);
    }
}

// One row: a grey label and value, or the colour given.
static void best_row(BITMAP *s, const char *label, const char *value, int row, int colour) {
    hud_shadow_text(s, res.fonts[FONT_SMALL], label, 1, row + 2, 0, row, colour);
    // The value column starts 40 pixels in; label and value both take `colour` with a black copy
    // one right and two down.
    hud_shadow_text(s, res.fonts[FONT_SMALL], value, 41, row + 2, 40, row, colour);
}

void draw_best_panel() {
    if (!hud.has_best || world.replay_view || play.end_counter != 0 || settings.show_best == 0) {
        return;
    }
    // A Ticks run shows no panel when the record holds no ticks to compare against.
    if (play.ticks_mode && hud.best.ticks <= 0) {
        return;
    }
    BITMAP *s = hud_clear_scratch(display.scratch_small);
    char text[CLOCK_TEXT_SIZE];
    int grey = makecol(200, 200, 200);
    format_time(hud.best.time, text);
    best_row(s, "Best", text, 0, grey);
    // Rows sit at 0, then 25 for Ticks in a Ticks run, and the current time at 30 normally or 55
    // after the Ticks row.
    int time_row = 30;
    if (play.ticks_mode) {
        snprintf(text, sizeof text, "%d", hud.best.ticks);
        best_row(s, "Ticks", text, 25, grey);
        time_row = 55;
    }
    // Strictly greater, so matching the record exactly still shows in white rather than red.
    bool behind = play.episode_time > hud.best.time;
    format_time(play.episode_time, text);
    best_row(s, "Time", text, time_row, behind ? makecol(255, 150, 150) : makecol(255, 255, 255));
    // The whole scratch goes on at alpha 200, so the panel stays slightly see-through over play.
    set_trans_blender(0, 0, 0, 200);
    draw_trans_sprite(display.back_buffer, s, 10, 120);
}
