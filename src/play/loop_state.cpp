/*
 * Defines the loop's shared globals and the sound, music and curtain helpers the loop steps use;
 * reset_play_loop replaces the whole PlayLoop with its default values.
 */
#include "play/loop_state.h"

#include "frame/asset_ids.h"
#include "frame/music.h"
#include "view/game_view.h"
#include "world/effects.h"

PlayLoop loop;
EpisodeSource episode_source;

void reset_play_loop() {
    loop = PlayLoop();
}

void cue(int sound, int freq, float factor) {
    play_effect(nullptr, sound, freq, factor, true, false);
}

void loop_play_music(int track, int base) {
    if (music_available()) {
        play_music(track, base, true);
    }
}

void start_curtain(int direction) {
    start_wipe(direction);
    if (direction > 0) {
        cue(SND_CURTAIN, 800, 0.5f);
    }
}
