// Music tracks. The results, death and title tracks (MUSIC_RESULTS,
// MUSIC_DEATH, MUSIC_TITLE) stay resident with their own players; the others
// are streamed one at a time, loaded when an episode starts or when they are
// first played. Volumes follow the music setting (0..10).
#pragma once

#include <allegro.h>

struct Mp3Stream;

constexpr int NO_STREAMED_TRACK = 10;
constexpr int MUSIC_BUFFER_BYTES = 32768;
constexpr int MUSIC_CENTRE_PAN = 128;
constexpr int MUSIC_NORMAL_SPEED = 1000;

struct MusicTrack {
    DATAFILE *object = nullptr; // archive wrapper, unloaded with the track
    const void *data = nullptr;
    long size = 0;
    Mp3Stream *player = nullptr;
};

struct MusicState {
    MusicTrack tracks[9];
    int streamed_track = NO_STREAMED_TRACK;
    Mp3Stream *music_player = nullptr; // the track most recently started
    int music_base = 0;
    // Stopped on purpose (a dialog, hyper-time, the end of an episode):
    // keep_music_playing leaves it silent until the next play_music.
    bool held = false;
};

extern MusicState music;

bool music_is_resident(int track);
// Whether the resident tracks are loaded: headless runs without the resource
// archive, and machines without a sound card, have no tracks to play.
bool music_available();
// Start-up: loads a resident track and creates its player.
void load_resident_music(int track);
// The loading screen's music step: every resident track, one loading step a
// track.
void load_music();
// Stops and frees every track, resident or streamed.
void unload_all_music();

// The actual stream volume for a base volume: (m x base x 10) / 100.
int music_volume_for(int base);

void preload_music(int track);
void play_music(int track, int base, bool loop);
void set_music_base(int base);
void stop_music();
// Restarts the current player, looping, at base volume `base` when it has
// stopped by itself (the play loop passes the episode's base volume); music
// stopped with stop_music stays stopped.
void keep_music_playing(int base);
void poll_music();

bool music_playing();
// The playing track's position as heard, a sample offset (0 when nothing
// plays); seek_music takes it back. Checkpoints store it.
long music_position();
void seek_music(long position);
// The same in milliseconds; the ending times its lines by it.
int music_position_ms();

// Display-switch recovery: stop the music and say whether it was playing;
// then start it again at the current volume.
bool music_stop_for_switch();
void music_resume_after_switch();
