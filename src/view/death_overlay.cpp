// The death strip: the offset, the chrono-frag count and the drawing.
#include "view/death_overlay.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/resources.h"
#include "view/hud.h"
#include "view/screen_motion.h"
#include "world/effects.h"
#include "world/play_state.h"
#include "world/snapshot.h"

// Cause 4 is the arrival kill and 9 the dissolving, matching their entries in DEATHS.
static constexpr int CAUSE_CHRONO_FRAG = 4;
static constexpr int CAUSE_DISSOLVED = 9;
// Before episode 5 an arriving instance kills like anything else.
static constexpr int FIRST_CHRONO_FRAG_EPISODE = 5;
// Values of the play.chrono_frag counter at which the caption and then the music start.
static constexpr int FRAG_CAPTION_AT = 5;
static constexpr int FRAG_MUSIC_AT = 35;

struct DeathEntry {
    const char *message;
    int picture;
};

// Indexed by death cause; the lookups below give null or picture 0 for a cause outside
// 0..DEATH_CAUSE_COUNT-1.
static const DeathEntry DEATHS[DEATH_CAUSE_COUNT] = {
    {"Luckily, your extremely long fall was blocked by a hard concrete floor.", IMG_DEATH_FALL},
    {"Excellent. A permanent 5 o'clock shadow.", IMG_DEATH_SHOT},
    {"At least you are much more compact now.", IMG_DEATH_CRUSHED},
    {"On the bright side, the platform that squished you is still working fine.", IMG_DEATH_CRUSHED},
    {"\"Killed by a past instance of itself from the future\" - Cool epitaph.", IMG_DEATH_ARRIVAL},
    {"If only gamma radiation gave you super powers -before- killing you.", IMG_DEATH_GAMMA},
    {"Skelvane aphasia. Vorlund would have definitely been proud.", IMG_DEATH_APHASIA},
    {"Nothing brightens up your day like a good explosion in the face.", IMG_DEATH_EXPLOSION},
    {"Too much energy may lead to unexpected results. Such as death.", IMG_DEATH_GAMMA},
    {"You don't think, therefore you aren't.", IMG_DEATH_DISSOLVED},
};

const char *death_message(int cause) {
    return cause >= 0 && cause < DEATH_CAUSE_COUNT ? DEATHS[cause].message : nullptr;
}

int death_picture(int cause) {
    return cause >= 0 && cause < DEATH_CAUSE_COUNT ? DEATHS[cause].picture : 0;
}

// Only the dissolving gets its own headline; every other cause, in the table or not, reads as
// dead.
const char *death_headline(int cause) {
    return cause == CAUSE_DISSOLVED ? "You are not." : "You are dead.";
}

// The jingle plays once; a run without the archive has no music to start.
static void start_death_music() {
    if (music_available()) {
        play_music(MUSIC_DEATH, 255, false);
    }
}

// The strip rises 30% of the way a frame; in place, the music starts, or
// for a chrono-frag the caption first and the music 30 frames later.
static void move_strip() {
    int &d = play.death_countdown;
    // death_countdown is the strip's offset below its place. It is positive while rising and 0 on
    // the frame it arrives, then set to -1 so the arrival work runs once.
    if (d > 0) {
        d = shrink_step(d);
    } else if (d == 0) {
        // A chrono-frag is only cause 4 from episode 5 on; it starts the counter instead of the
        // music.
        bool frag = play.death_cause == CAUSE_CHRONO_FRAG && session.current_episode >= FIRST_CHRONO_FRAG_EPISODE;
        if (frag) {
            play.chrono_frag = 1;
        } else {
            start_death_music();
        }
        d = -1;
    }
    int &c = play.chrono_frag;
    if (c <= 0) {
        return;
    }
    // Set to 1 on arrival and raised in the same call to 2, the counter hits 5 three frames later
    // and 35 thirty frames after that; resetting it to 0 ends the sequence.
    c++;
    if (c == FRAG_CAPTION_AT) {
        start_time_caption(-2);
        play_effect(nullptr, SND_CHRONO_FRAG, 1000, 1.0f, true, false);
    } else if (c == FRAG_MUSIC_AT) {
        start_death_music();
        c = 0;
    }
}

static void draw_death_keys(BITMAP *bb, int d) {
    BITMAP *s = hud_clear_scratch(display.scratch_large);
    FONT *f = res.fonts[FONT_HINT];
    int white = makecol(255, 255, 255);
    // Without a saved checkpoint, R restarts. With one, R loads it, blinking grey and white every
    // 3 frames, and U restarts, so the three lines start 8 px higher.
    if (!checkpoint_saved()) {
        textout_ex(s, f, "[R] Restart Episode", 0, 0, white, -1);
        textout_ex(s, f, "[ESC] Exit", 0, 20, white, -1);
        draw_trans_bitmap(bb, s, 12, d + 716, 150);
        return;
    }
    int blink = (play.frame_counter / 3) % 2 == 0 ? makecol(128, 128, 128) : white;
    textout_ex(s, f, "[R] Load Checkpoint", 0, 0, blink, -1);
    textout_ex(s, f, "[U] Restart Episode", 0, 19, white, -1);
    textout_ex(s, f, "[ESC] Exit", 0, 38, white, -1);
    draw_trans_bitmap(bb, s, 12, d + 708, 150);
}

void draw_death_overlay() {
    move_strip();
    BITMAP *bb = display.back_buffer;
    int d = play.death_countdown;
    int cause = play.death_cause;
    // Every part is placed at d plus its rest position, so the whole strip rises together.
    draw_trans_box(bb, 0, d + 708, SCREEN_W_PX - 1, 769, 150);
    draw_death_keys(bb, d);
    hud_shadow_text(bb, res.fonts[FONT_LABEL], death_headline(cause), 203, d + 706, 200, d + 703,
                    makecol(255, 255, 255));
    const char *message = death_message(cause);
    // A cause outside the table draws only the box, the keys and the headline.
    if (!message) {
        return;
    }
    // Drawn twice, black 3 px down and right and then white, for a shadow; the text is
    // right-aligned at x 1004.
    textout_right_ex(bb, res.fonts[FONT_HINT], message, 1007, d + 739, makecol(0, 0, 0), -1);
    textout_right_ex(bb, res.fonts[FONT_HINT], message, 1004, d + 736, makecol(255, 255, 255), -1);
    BITMAP *pic = res.images[death_picture(cause)];
    // The picture is right-aligned to x 994 with its bottom at d + 738, just above the message's
    // right end.
    draw_sprite(bb, pic, 994 - pic->w, d + 738 - pic->h);
}
