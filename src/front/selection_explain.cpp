/*
 * Runs the Ticks explanation as a dialog over the selection screen, in three phases.
 * start_ticks_explanation only raises two flags. The next step_ticks_explanation resets the play
 * state and starts the dialog, and each later step advances it by one frame. The talk ends when
 * the dialog stops or is skipped: finish_talk then latches ENTER, ESC and SPACE so that the key
 * that ended it does nothing on the screen, and puts the title music back.
 */
#include "front/selection_explain.h"

#include "frame/music.h"
#include "frame/sound.h"
#include "front/front_end.h"
#include "front/selection_state.h"
#include "sim/dialog.h"
#include "world/entity.h"
#include "world/play_state.h"

constexpr int TICKS_DIALOG = 94;
constexpr int TALK_MUSIC_BASE = 50;
// The dialog's frame clock starts here, as in a room just entered.
constexpr int TALK_FIRST_FRAME = 100;

void start_ticks_explanation() {
    selection.explaining = true;
    // Nothing starts here: the next step_ticks_explanation sees this flag and does the setup, so
    // the dialog begins on the following frame.
    selection.explain_starting = true;
}

static void begin_talk() {
    reset_dialog_attempt(); // empty panels, this attempt's flags cleared
    dialog.dialog_skip = false;
    play.end_counter = 0;
    play.play_over = false;
    world.replay_view = false;
    play.ticks_mode = false;
    play.sounds_enabled = true;
    play.frame_counter = TALK_FIRST_FRAME;
    try_start_dialog(TICKS_DIALOG, 0, 0, true);
    set_music_base(TALK_MUSIC_BASE);
}

static void finish_talk() {
    reset_dialog_attempt(); // a skipped talk leaves the screen at once
    selection.explaining = false;
    selection.enter_latched = selection.escape_latched = selection.space_latched = true;
    set_music_base(TITLE_MUSIC_BASE);
}

void step_ticks_explanation() {
    if (selection.explain_starting) {
        selection.explain_starting = false;
        begin_talk();
        return;
    }
    // Checked before advancing, so a skip set by ENTER during the previous frame ends the talk
    // here instead of playing one more dialog step.
    if (!dialog_running() || dialog.dialog_skip) {
        finish_talk();
        return;
    }
    play.frame_counter++;
    step_dialog();
}

void skip_ticks_explanation() {
    if (!dialog_running() || dialog.dialog_skip) {
        return;
    }
    dialog.dialog_skip = true;
    start_sample(SND_CLICK, effect_volume((int)(255 * 0.6f)), 128, 1300);
}

void end_ticks_explanation() {
    if (selection.explaining) {
        finish_talk();
    }
}
