/*
 * Draws the replay viewer's overlay onto the back buffer: a three-pixel frame, the title and the
 * key help, each blended translucent at OVERLAY_ALPHA. draw_replay_viewer_overlay picks one
 * colour, grey in episodes past the story and white otherwise, and passes it to all three steps.
 * Title and help are each written first into the shared large scratch bitmap, cleared by
 * hud_clear_scratch, and then blended onto the back buffer, so each blend must finish before the
 * next step reuses the scratch. Which help lines appear depends on the timepad, hyper-chamber,
 * pause and external-replay flags in the play state.
 */
#include "view/replay_overlay.h"

#include "frame/asset_ids.h"
#include "frame/display.h"
#include "frame/resources.h"
#include "view/hud.h"
#include "view/screen_motion.h"
#include "world/play_state.h"

#include <cstdio>

static constexpr int OVERLAY_ALPHA = 180;
static constexpr int TITLE_X = 18, TITLE_Y = 13;
static constexpr int HELP_X = 18, HELP_Y = 653;
static constexpr int HELP_LINE = 20;
// The challenges' rooms are pale: the overlay goes grey there.
static constexpr int LAST_STORY_EPISODE = 30;

void replay_title_text(char *out, int size) {
    // The speed counts the drawn frame plus the extra steps per frame: replay_extra_steps of 3
    // gives "Replay x4", and 0 shows no multiplier.
    int speed = play.replay_extra_steps + 1;
    const char *paused = play.replay_paused ? " Paused" : "";
    if (speed > 1) {
        snprintf(out, size, "Replay x%d%s", speed, paused);
    } else {
        snprintf(out, size, "Replay%s", paused);
    }
}

// Three one-pixel rectangles, each inset one pixel more, make a 3-pixel border from (10,10) to
// (1014,758); solid mode is restored so later drawing is not blended.
static void draw_frame_rects(BITMAP *bb, int colour) {
    set_trans_blender(0, 0, 0, OVERLAY_ALPHA);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    for (int i = 0; i < 3; i++) {
        rect(bb, 10 + i, 10 + i, 1014 - i, 758 - i, colour);
    }
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

static void draw_title(BITMAP *bb, int colour) {
    // The longest title, "Replay x" with any int and " Paused", fits in 32 bytes; snprintf would
    // truncate anything longer.
    char title[32];
    replay_title_text(title, sizeof title);
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    textout_ex(s, res.fonts[FONT_LABEL], title, 0, 0, colour, -1);
    draw_trans_bitmap(bb, s, TITLE_X, TITLE_Y, OVERLAY_ALPHA);
}

static void help_line(BITMAP *s, const char *text, int row, int colour) {
    textout_ex(s, res.fonts[FONT_HINT], text, 0, row * HELP_LINE, colour, -1);
}

static void draw_help(BITMAP *bb, int colour) {
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    const char *hyper = play.skip_hyper_time ? "[H] Show hyper-time (currently skipping)"
                                             : "[H] Skip hyper-time (currently showing)";
    // With a timepad the hyper line takes row 0 above the two instance keys; without one it moves
    // to row 2, just above the speed line. Rows 3 and 4 are drawn in every case.
    if (play.timepad_present) {
        if (play.hyper_chamber_present) {
            help_line(s, hyper, 0, colour);
        }
        help_line(s, "[SPACE] Move camera between instances", 1, colour);
        help_line(s, "[ENTER] Toggle instances numbering", 2, colour);
    } else if (play.hyper_chamber_present) {
        help_line(s, hyper, 2, colour);
    }
    help_line(s,
              play.replay_paused ? "[F] Change replay speed [Hold R] Rewind [P] Resume replay"
                                 : "[F] Change replay speed [Hold R] Rewind [P] Pause replay",
              3, colour);
    help_line(s,
              play.external_replay ? "[ESC] Return to the episode selection" : "[ESC] Return to the victory screen",
              4, colour);
    draw_trans_bitmap(bb, s, HELP_X, HELP_Y, OVERLAY_ALPHA);
}

void draw_replay_viewer_overlay() {
    BITMAP *bb = display.back_buffer;
    // Not while the end sequence's boards hold the screen.
    if (!bb || (play.end_counter >= 51 && play.end_counter <= 69)) {
        return;
    }
    int colour = session.current_episode > LAST_STORY_EPISODE ? makecol(188, 188, 188) : makecol(255, 255, 255);
    draw_frame_rects(bb, colour);
    draw_title(bb, colour);
    draw_help(bb, colour);
}
