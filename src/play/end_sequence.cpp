#include "play/end_sequence.h"

#include "frame/asset_ids.h"
#include "frame/music.h"
#include "play/loop_state.h"
#include "sim/dialog.h"
#include "view/end_overlay.h"
#include "view/hud.h"
#include "world/entity.h"
#include "world/play_state.h"

void reset_end_sequence() {
    play.end_sequence_seen = false;
    reset_end_board();
}

// The jumps over boards that have nothing to show: no Milp, no Ticks run,
// no record. Each jump lands on the next board's first frame, which may
// itself be skipped.
static int skip_unearned_boards(int z) {
    if (z == 75 && !play.milp_rescued) {
        z = 131;
    }
    if (z == 90 && (!play.first_milp_rescue || play.end_sequence_seen)) {
        z = 131;
    }
    if (z == 131 && !play.ticks_mode) {
        z = 154;
    }
    if (z == 154 && !play.new_record) {
        z = 164;
    }
    return z;
}

void advance_end_sequence() {
    if (play.end_counter == 0 || play.external_replay) {
        return;
    }
    if (play.end_counter < 164) {
        play.end_counter++;
    }
    int z = play.end_counter;
    slide_banners_out();
    if (z == 10 && !play.end_sequence_seen) {
        stop_music();
        cue(SND_STINGER, 1200, 1.0f);
    }
    if (z == 61 && play.paradox_count == -1) {
        // The viewer in counting mode: the loop runs the rest of the
        // timeline in this iteration's replay step.
        world.replay_view = true;
        play.replay_extra_steps = 999;
        play.replay_paused = false;
        play.input_mode = 0;
    }
    play.end_counter = skip_unearned_boards(z);
    // The board moves and sounds at the frame the jumps landed on.
    step_end_board();
    if (play.end_counter == 164 && !play.end_sequence_seen && !dialog_running()) {
        loop_play_music(MUSIC_RESULTS, 255);
        play.end_sequence_seen = true;
    }
}
