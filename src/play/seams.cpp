/*
 * Keeps one global table of front-end hooks; each wrapper calls its hook when it is set and
 * otherwise applies a fixed fallback to the play state.
 */
#include "play/seams.h"

#include "world/play_state.h"

#include <cstdio>

PlaySeams play_seams;

void reset_play_seams() {
    play_seams = PlaySeams();
}

void update_records() {
    if (play_seams.records_update) {
        play_seams.records_update();
        return;
    }
    play.new_record = false;
}

bool load_replay_file(const char *path) {
    // The && skips the call while the hook is unset, so loading reports failure.
    return play_seams.replay_load && play_seams.replay_load(path);
}

void save_replay() {
    if (play_seams.replay_save) {
        play_seams.replay_save();
        return;
    }
    snprintf(play.replay_message, sizeof play.replay_message, "%s", NO_REPLAY_SAVED);
}

void run_ending() {
    if (play_seams.ending) {
        play_seams.ending();
    }
}
