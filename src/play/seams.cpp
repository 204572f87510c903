#include "play/seams.h"

#include "world/play_state.h"

#include <cstdio>

PlaySeams play_seams;

void reset_play_seams() {
    play_seams = PlaySeams();
}

void update_records() {
    if (play_seams.update_records) {
        play_seams.update_records();
        return;
    }
    play.new_record = false;
}

bool load_replay_file(const char *path) {
    return play_seams.load_replay_file && play_seams.load_replay_file(path);
}

void save_replay() {
    if (play_seams.save_replay) {
        play_seams.save_replay();
        return;
    }
    snprintf(play.replay_message, sizeof play.replay_message, "%s", NO_REPLAY_SAVED);
}

void run_ending() {
    if (play_seams.run_ending) {
        play_seams.run_ending();
    }
}
