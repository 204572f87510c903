// The results board: title, total time, the paradox count with its minute
// penalties, the Milp and record badges, the Ticks result and finally the
// key hints. Each part comes in at its own value of end_counter.
#include "view/end_overlay.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "sim/clock_format.h"
#include "sim/dialog.h"
#include "sim/time_travel.h"
#include "view/hud.h"
#include "view/screen_motion.h"
#include "world/effects.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstring>

EndBoard end_board;

// The end_counter value of the finished board; only there do the key hints show.
static constexpr int LAST_Z = 164;
static constexpr int UNDONE_EPISODE = 30; // its paradoxes are never counted
static constexpr int LAST_STORY_EPISODE = 30;
// Episodes after the last story episode up to this one are numbered as challenges from 1; any
// later one is the epilogue.
static constexpr int LAST_CHALLENGE = 35;
// Shown on the finished board after "Upload your records! ".
static const char RECORDS_ADDRESS[] = "skelvane.example.org/records";

void reset_end_board() {
    end_board = EndBoard();
}

// Z = 2: every picture and label back to its start; the count the play
// has shown is kept for the board the replay comes back to.
static void start_board() {
    // With countdown set to the final time, shown_end_time starts at 0 plus the penalties already
    // counted; a kept shown count that already equals the paradox count stops step_paradox_board
    // from counting again.
    int shown = end_board.shown_count;
    end_board = EndBoard();
    end_board.shown_count = shown;
    end_board.countdown = play.final_time;
}

// Once the replay has come back to the board it runs on without a sound.
static void board_sound(int sound, int freq) {
    if (!play.end_sequence_seen) {
        play_effect(nullptr, sound, freq, 1.0f, true, false);
    }
}

static void swing(BoardMotion *m) {
    m->x = swing_label(m->x);
    m->shrink = shrink_step(m->shrink);
}

// The bob speed runs down past -3, turns, runs up past 3 and turns again.
static void step_badge(Badge *b, int turn) {
    // grow is shrunk by shrink_step until it falls below 5, then snaps to 0 and stays there.
    if (!b->grown) {
        b->grow = shrink_step(b->grow);
        if (b->grow < 5) {
            b->grow = 0;
            b->grown = true;
        }
    }
    // The speed swings between -4 and 4: the Milp badge starts at -3 heading down, reaches -4,
    // turns and climbs to 4 before turning again; bob adds up these speeds.
    b->speed += b->direction;
    if (b->speed < -3) {
        b->direction = 1;
    } else if (b->speed > 3) {
        b->direction = -1;
    }
    b->bob += b->speed;
    b->angle = (b->angle + turn) & 255;
}

static bool record_badge_shown(int z) {
    // The record badge waits for z 154 and for the on-screen paradox count to catch up with the
    // real one.
    return z >= 154 && play.new_record && end_board.shown_count == play.paradox_count;
}

static void step_time_board(int z) {
    EndBoard &b = end_board;
    if (z > 22) {
        swing(&b.time);
        // The masks wrap each angle into 0..255, so a -2 step runs 0, 254, 252.
        b.time_angles[0] = (b.time_angles[0] + 1) & 255;
        b.time_angles[1] = (b.time_angles[1] - 2) & 255;
        b.time_angles[2] = (b.time_angles[2] - 10) & 255;
    }
    if (z > 35 && b.countdown > 0) {
        // From z 36 the hidden part of the time shrinks by 30% a step and snaps to 0 below 10:
        // 1000 runs 700, 490, 343, 240, 168, 117, 81, 56, 39, 27, 18, 12, then 8 becomes 0.
        b.countdown = (int)(b.countdown * 0.7);
        b.countdown = b.countdown < 10 ? 0 : b.countdown;
    }
    if (z == 23) {
        board_sound(SND_IMPACT_TICK, 600);
    } else if (z == 36) {
        board_sound(SND_IMPACT_TICK, 700);
    }
}

// One paradox more on every fourth frame until the count is reached.
static void step_paradox_board(int z) {
    EndBoard &b = end_board;
    if (z > 48) {
        swing(&b.paradox);
    }
    if (z == 49) {
        board_sound(SND_IMPACT_TICK, 800);
    }
    // In the undone episode no paradox is ever counted and z 62 plays the chime instead of the
    // tick.
    bool undone = session.current_episode == UNDONE_EPISODE;
    if (z == 62) {
        board_sound(undone ? SND_SUCCESS_CHIME : SND_IMPACT_TICK, undone ? 600 : 900);
    }
    // The first count lands at z 64, the first multiple of 4 after 61, and each count raises the
    // pitch by 50: the first plays at 950, the second at 1000.
    if (z > 61 && !undone && z % 4 == 0 && b.shown_count < play.paradox_count) {
        b.shown_count++;
        board_sound(SND_IMPACT_TICK, (b.shown_count + 18) * 50);
    }
}

static void step_badges(int z) {
    if (z > 77 && play.milp_rescued) {
        step_badge(&end_board.milp, 4);
    }
    // These sounds depend only on z; only the badge's motion above checks whether the Milp was
    // rescued.
    if (z == 78) {
        board_sound(SND_MILP_CHIRP, 1100);
    } else if (z == 83) {
        board_sound(SND_MILP_CHIRP, 1400);
    } else if (z == 90) {
        board_sound(SND_MILP_RESCUE_JINGLE, 1000); // only the first rescue stays on 90
    }
    if (record_badge_shown(z)) {
        step_badge(&end_board.record, 0);
    }
    if (z == 154 && play.new_record) {
        board_sound(SND_SUCCESS_CHIME, 900);
    }
}

static void step_ticks_board(int z) {
    if (!play.ticks_mode || z <= 130) {
        return;
    }
    EndBoard &b = end_board;
    swing(&b.ticks);
    b.ticks_frame = (b.ticks_frame + 1) % 4;
    b.ticks_angle = (b.ticks_angle + 10) & 255;
    if (z == 131) {
        board_sound(SND_IMPACT_TICK, 1000);
    } else if (z == 143) {
        board_sound(SND_IMPACT_TICK, 1100);
    }
}

void step_end_board() {
    int z = play.end_counter;
    // The reset runs before the steps, so at z 2 every part steps from its start values.
    if (z == 2) {
        start_board();
    }
    step_time_board(z);
    step_paradox_board(z);
    step_badges(z);
    step_ticks_board(z);
}

int shown_end_time() {
    // With a final time of 1000 and countdown at 700 the board shows 300; with the countdown at 0
    // and two paradoxes counted it shows 1000 plus two penalties.
    return play.final_time - end_board.countdown + end_board.shown_count * PARADOX_PENALTY_FRAMES;
}

void ticks_result_text(int collected, int total, char *out, int size) {
    // A total of 0 gives 0%; only an exact 100 drops the decimal, so 95 of 96 reads "95 / 96
    // (99.0%)".
    double percent = total > 0 ? collected * 100.0 / total : 0.0;
    if (percent == 100.0) {
        snprintf(out, size, "%d / %d (100%%)", collected, total);
    } else {
        snprintf(out, size, "%d / %d (%2.1f%%)", collected, total, percent);
    }
}

void end_key_hints(const char *rows[4]) {
    int ep = session.current_episode;
    // Ticks mode and every episode past the last story one lead back to episode selection; the
    // last story episode leads to the ending; earlier ones to the next episode.
    if (play.ticks_mode || ep > LAST_STORY_EPISODE) {
        rows[0] = "[ENTER] Exit to episode selection";
    } else if (ep == LAST_STORY_EPISODE) {
        rows[0] = "[ENTER] Watch the ending";
    } else {
        rows[0] = "[ENTER] Next episode";
    }
    rows[1] = "[SPACE] See what really happened";
    rows[2] = "[R] Restart episode [ESC] Exit";
    rows[3] = play.replay_saved ? play.replay_message : "[S] Save replay";
}

static void right_text(BITMAP *bb, int font, const char *s, int x, int y, int shadow, int colour) {
    textout_right_ex(bb, res.fonts[font], s, x + shadow, y + shadow, makecol(0, 0, 0), -1);
    textout_right_ex(bb, res.fonts[font], s, x, y, colour, -1);
}

void end_title_text(int episode, char *out, int size) {
    if (episode <= LAST_STORY_EPISODE) {
        // The roman numeral is appended after "Episode ", and " Complete" is written after
        // whatever that produced, within the remaining size.
        snprintf(out, size, "Episode ");
        append_roman(episode, out, size);
        int used = (int)strlen(out);
        snprintf(out + used, size - used, " Complete");
    } else if (episode <= LAST_CHALLENGE) {
        snprintf(out, size, "Challenge %d Complete", episode - LAST_STORY_EPISODE);
    } else {
        snprintf(out, size, "Epilogue Complete");
    }
}

void upload_records_text(char *out, int size) {
    snprintf(out, size, "Upload your records! %s", RECORDS_ADDRESS);
}

// The title's colours fade up from black over its first six frames.
static void draw_title(BITMAP *bb, int z) {
    char title[48];
    end_title_text(session.current_episode, title, sizeof title);
    int main = makecol(255, 255, 128), shade = makecol(128, 128, 64);
    if (z < 19) {
        // k runs 1..6 over z 13..18: at z 13 the main colour is (50, 50, 25), at z 18 it is (250,
        // 250, 125), and from z 19 it is the full (255, 255, 128).
        int k = z - 13;
        main = makecol(50 * k, 50 * k, 25 * k);
        shade = makecol(25 * k, 25 * k, 12 * k);
    }
    FONT *f = res.fonts[FONT_BOARD_TITLE];
    // Three layers: black 6 pixels down and right, the shade 3 pixels, then the main colour.
    textout_centre_ex(bb, f, title, 518, 86, makecol(0, 0, 0), -1);
    textout_centre_ex(bb, f, title, 515, 83, shade, -1);
    textout_centre_ex(bb, f, title, 512, 80, main, -1);
}

static void draw_time_board(BITMAP *bb, int z) {
    const EndBoard &b = end_board;
    static const int PICTURES[3] = {IMG_TIME_BOARD_FACE, IMG_TIME_BOARD_HAND, IMG_TIME_BOARD_FAST_HAND};
    for (int i = 0; i < 3; i++) {
        // The face and both hands share one centre, each turning by its own angle, and all three
        // grow with the time label's shrink value.
        draw_spun_image(bb, PICTURES[i], 100, 200, b.time_angles[i], b.time.shrink);
    }
    int yellow = makecol(255, 255, 128);
    hud_shadow_text(bb, res.fonts[FONT_LABEL], "Total Time:", b.time.x + 150, 223, b.time.x + 147, 220, yellow);
    // The number appears from z 36, the same step the countdown starts shrinking.
    if (z > 35) {
        char text[16];
        format_time(shown_end_time(), text);
        right_text(bb, FONT_CLOCK, text, 660, 240, 5, makecol(255, 255, 255));
    }
}

static void draw_paradox_count(BITMAP *bb) {
    int white = makecol(255, 255, 255);
    if (session.current_episode == UNDONE_EPISODE) {
        right_text(bb, FONT_LABEL, "Undone", 660, 370, 5, white);
        return;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", end_board.shown_count);
    right_text(bb, FONT_BOARD_TITLE, text, 660, 380, 5, white);
    if (end_board.shown_count > 0) {
        right_text(bb, FONT_MENU, "x 1 Minute penalty", 860, 385, 2, makecol(255, 255, 128));
    }
}

static void draw_paradox_board(BITMAP *bb, int z) {
    const EndBoard &b = end_board;
    draw_spun_image(bb, IMG_PARADOX_BOARD, 110, 355, b.time_angles[0], b.paradox.shrink);
    hud_shadow_text(bb, res.fonts[FONT_LABEL], "Skelvane Paradoxes:", b.paradox.x + 150, 373, b.paradox.x + 147, 370,
                    makecol(255, 255, 128));
    // This note shows on z 61 alone, and only while the paradox count is -1.
    if (z == 61 && play.paradox_count == -1) {
        right_text(bb, FONT_MENU, "Calculating Paradoxes...", 790, 385, 2, makecol(255, 255, 255));
    }
    if (z > 61) {
        draw_paradox_count(bb);
    }
}

// Centred text in the badge font over a black copy 2 pixels down and right.
static void badge_text(BITMAP *bb, const char *s, int x, int y) {
    hud_shadow_text_centre(bb, res.fonts[FONT_BADGE], s, x, y, x - 2, y - 2, makecol(255, 255, 255));
}

static void draw_milp_badge(BITMAP *bb) {
    const Badge &m = end_board.milp;
    // Each badge moves 70 towards the other's place when shown alone, so either lone badge sits
    // near x 770.
    int xo = play.new_record ? 0 : -70;
    // The rings turn against each other; the centre drifts twice as far with the bob and uses the
    // bob as its angle.
    draw_spun_image(bb, IMG_MILP_BADGE_RING, 838 + m.bob + xo, 165, m.angle, m.grow);
    draw_spun_image(bb, IMG_MILP_BADGE_RING, 838 + m.bob + xo, 165, 256 - m.angle, m.grow);
    draw_spun_image(bb, IMG_MILP_BADGE_CENTRE, 850 + 2 * m.bob + xo, 160, m.bob, m.grow);
    badge_text(bb, "Milp", 900 + xo, 293 + m.bob / 2);
    badge_text(bb, "Rescued!", 900 + xo, 316 + m.bob / 2);
}

static void draw_record_badge(BITMAP *bb) {
    const Badge &r = end_board.record;
    int xo = play.milp_rescued ? 0 : 70;
    draw_spun_image(bb, IMG_RECORD_BADGE, 700 + xo, 160, r.bob, r.grow);
    right_text(bb, FONT_BADGE, "New Record!", 798 + xo, 298 + r.bob / 2, 2, makecol(255, 255, 255));
}

static void draw_ticks_board(BITMAP *bb, int z) {
    const EndBoard &b = end_board;
    draw_spun_image(bb, IMG_TICKS_BOARD_1 + b.ticks_frame, 110, 500, b.ticks_angle, b.ticks.shrink);
    hud_shadow_text(bb, res.fonts[FONT_LABEL], "Ticks Collected:", b.ticks.x + 150, 523, b.ticks.x + 147, 520,
                    makecol(255, 255, 128));
    if (z > 142) {
        char text[48];
        ticks_result_text(play.ticks_collected, play.ticks_total, text, sizeof text);
        right_text(bb, FONT_CLOCK, text, 940, 540, 5, makecol(255, 255, 255));
    }
}

static void draw_key_hints(BITMAP *bb) {
    // The four rows, 20 pixels apart, go into a cleared scratch and are blended in one pass over a
    // darkened strip.
    draw_trans_box(bb, 0, 688, SCREEN_W_PX - 1, SCREEN_H_PX - 1, 150);
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    const char *rows[4];
    end_key_hints(rows);
    for (int i = 0; i < 4; i++) {
        textout_ex(s, res.fonts[FONT_HINT], rows[i], 0, 20 * i, makecol(255, 255, 255), -1);
    }
    draw_trans_bitmap(bb, s, 12, 687, 150);
    char upload[96];
    upload_records_text(upload, sizeof upload);
    textout_right_ex(bb, res.fonts[FONT_TINY], upload, 1020, 754, makecol(0, 0, 0), -1);
    textout_right_ex(bb, res.fonts[FONT_TINY], upload, 1019, 753, makecol(255, 255, 255), -1);
}

void draw_end_overlay() {
    int z = play.end_counter;
    if (z == 0 || play.external_replay) {
        return;
    }
    BITMAP *bb = display.back_buffer;
    hud_trans_image(bb, play.ticks_mode ? IMG_RESULTS_BACKDROP_TICKS : IMG_RESULTS_BACKDROP, 50, 50,
                    z < 15 ? 10 * z : 150);
    // Apart from the title, these thresholds match the step functions, so each part appears on the
    // step its motion begins.
    if (z > 12) {
        draw_title(bb, z);
    }
    if (z > 22) {
        draw_time_board(bb, z);
    }
    if (z > 48) {
        draw_paradox_board(bb, z);
    }
    if (z > 77 && play.milp_rescued) {
        draw_milp_badge(bb);
    }
    if (play.ticks_mode && z > 130) {
        draw_ticks_board(bb, z);
    }
    if (record_badge_shown(z)) {
        draw_record_badge(bb);
    }
    // The key hints wait for the final z and for any running dialog to end.
    if (z == LAST_Z && !dialog_running()) {
        draw_key_hints(bb);
    }
}
