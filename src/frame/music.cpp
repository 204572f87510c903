#include "frame/music.h"

#include "frame/fatal.h"
#include "frame/platform.h"
#include "frame/resources.h"

#include <cstdio>

MusicState music;

bool music_is_resident(int track) {
    return track == 1 || track == 3 || track == 6;
}

void load_resident_music(int track) {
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
}

void unload_all_music() {
    for (MusicTrack &t : music.tracks) {
        if (t.object) {
            unload_datafile_object(t.object);
        }
    }
    music = MusicState();
}

void poll_music() {
}

void stop_effects(int except) {
    for (int i = 0; i < SOUND_COUNT; i++) {
        if (i != except && res.sounds[i]) {
            platform_stop_sample(res.sounds[i]);
        }
    }
}

bool music_stop_for_switch() {
    return false;
}

void music_resume_after_switch() {
}
