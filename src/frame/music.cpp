#include "frame/music.h"

#include "frame/fatal.h"
#include "frame/mp3_stream.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"

#include <cstdio>

MusicState music;

bool music_is_resident(int track) {
    return track == MUSIC_RESULTS || track == MUSIC_DEATH || track == MUSIC_TITLE;
}

// A resident track: loaded at start-up unless the game runs silent.
bool music_available() {
    return music.tracks[MUSIC_RESULTS].object != nullptr;
}

// Without a sound card nothing is ever started and nothing here may end
// the game: it simply runs silent.
static bool music_silent() {
    return !platform_sound_device();
}

int music_volume_for(int base) {
    return (settings.music_volume * base * 10) / 100;
}

void load_music() {
    for (int track = 0; track < MUSIC_COUNT; track++) {
        if (music_is_resident(track)) {
            load_resident_music(track);
        }
        loading_step();
    }
}

// Holds the track's MP3 bytes with their archive wrapper, which is what
// unloading frees.
static MusicTrack &hold_track_data(int track) {
    char name[32];
    snprintf(name, sizeof name, "MUSIC%d_MP3", track);
    DATAFILE *object = load_typed_object(res.archive, name, DAT_DATA);
    if (!object) {
        fatal("Fatal error - 552 Corrupt data file");
    }
    MusicTrack &t = music.tracks[track];
    t.object = object;
    t.data = object->dat;
    t.size = object->size;
    return t;
}

static void free_track(MusicTrack &t) {
    if (t.player) {
        if (music.music_player == t.player) {
            music.music_player = nullptr;
        }
        mp3_destroy(t.player);
    }
    if (t.object) {
        unload_datafile_object(t.object);
    }
    t = MusicTrack();
}

// A resident player that cannot be created is not fatal yet: the track is
// simply missing when it is played ("Fatal error 79743").
void load_resident_music(int track) {
    if (music_silent()) {
        return;
    }
    MusicTrack &t = hold_track_data(track);
    t.player = mp3_create(t.data, t.size);
}

void unload_all_music() {
    for (MusicTrack &t : music.tracks) {
        free_track(t);
    }
    music = MusicState();
}

// Only one streamed track is in memory: the one before goes first. If it is
// the music that plays, it stops with it.
static void load_streamed_track(int track) {
    if (music.streamed_track != NO_STREAMED_TRACK) {
        free_track(music.tracks[music.streamed_track]);
        music.streamed_track = NO_STREAMED_TRACK;
    }
    MusicTrack &t = hold_track_data(track);
    music.streamed_track = track;
    t.player = mp3_create(t.data, t.size);
    if (!t.player) {
        fatal("Fatal error 99743");
    }
}

void preload_music(int track) {
    if (music_silent()) {
        return;
    }
    if (track < 0 || track > 8) {
        fatal("Fatal error 3735");
    }
    if (music_is_resident(track) || music.streamed_track == track) {
        return;
    }
    load_streamed_track(track);
}

static Mp3Stream *player_for(int track) {
    if (music_is_resident(track)) {
        if (!music.tracks[track].player) {
            fatal("Fatal error 79743");
        }
        return music.tracks[track].player;
    }
    if (music.streamed_track == track) {
        if (!music.tracks[track].player) {
            fatal("Fatal error 89743");
        }
        return music.tracks[track].player;
    }
    load_streamed_track(track);
    return music.tracks[track].player;
}

void play_music(int track, int base, bool loop) {
    if (music_silent()) {
        return;
    }
    stop_music();
    if (track < 0 || track > 8) {
        fatal("Fatal error 3735");
    }
    music.music_player = player_for(track);
    music.music_base = base;
    music.held = false;
    if (!mp3_play(music.music_player, MUSIC_BUFFER_BYTES, music_volume_for(base), MUSIC_CENTRE_PAN,
                  MUSIC_NORMAL_SPEED, loop)) {
        fatal("Fatal error 79786");
    }
    mp3_rewind(music.music_player);
}

// A one-shot track (the death jingle, the ending song) keeps its own loop
// flag: changing the volume must not make it repeat.
void set_music_base(int base) {
    Mp3Stream *p = music.music_player;
    if (!mp3_is_playing(p)) {
        return;
    }
    mp3_adjust(p, music_volume_for(base), MUSIC_CENTRE_PAN, MUSIC_NORMAL_SPEED, p->loop);
    music.music_base = base;
}

void stop_music() {
    music.held = true;
    if (mp3_is_playing(music.music_player)) {
        mp3_stop(music.music_player);
    }
}

void keep_music_playing(int base) {
    Mp3Stream *p = music.music_player;
    if (!p || music.held || mp3_is_playing(p) || music_silent()) {
        return;
    }
    if (!mp3_play(p, MUSIC_BUFFER_BYTES, music_volume_for(base), MUSIC_CENTRE_PAN,
                  MUSIC_NORMAL_SPEED, true)) {
        fatal("Fatal error 79783");
    }
}

void poll_music() {
    mp3_poll(music.music_player);
}

bool music_playing() {
    return mp3_is_playing(music.music_player);
}

// A checkpoint resumes the music where the player heard it, not where the
// decoder had run ahead to.
long music_position() {
    if (!music_playing()) {
        return 0;
    }
    return mp3_heard_position(music.music_player);
}

void seek_music(long position) {
    if (music_playing()) {
        mp3_seek(music.music_player, position);
    }
}

int music_position_ms() {
    if (!music_playing()) {
        return 0;
    }
    return (int)((long long)mp3_heard_position(music.music_player) * 1000 / music.music_player->rate);
}

bool music_stop_for_switch() {
    if (!music_playing()) {
        return false;
    }
    mp3_stop(music.music_player);
    return true;
}

void music_resume_after_switch() {
    Mp3Stream *p = music.music_player;
    if (!p || music_silent()) {
        return;
    }
    if (!mp3_play_again(p, MUSIC_BUFFER_BYTES, music_volume_for(music.music_base), MUSIC_CENTRE_PAN)) {
        fatal("Fatal Error 85774");
    }
}
