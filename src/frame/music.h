// Music tracks and sound effects. Tracks 1, 3 and 6 stay resident with their
// own players; the others are streamed one at a time.
#pragma once

#include <allegro.h>

struct Mp3Player;

constexpr int NO_STREAMED_TRACK = 10;

struct MusicTrack {
    DATAFILE *object = nullptr; // archive wrapper, unloaded with the track
    const void *data = nullptr;
    long size = 0;
    Mp3Player *player = nullptr;
};

struct MusicState {
    MusicTrack tracks[9];
    int streamed_track = NO_STREAMED_TRACK;
    Mp3Player *music_player = nullptr;
    int music_base = 0;
};

extern MusicState music;

bool music_is_resident(int track);
void load_resident_music(int track);
void unload_all_music();

void poll_music();
void stop_effects(int except);

// Display-switch recovery: stop the music and say whether it was playing;
// then start it again at the current volume.
bool music_stop_for_switch();
void music_resume_after_switch();
