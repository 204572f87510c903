// skelvane-tool sound [--music N] [--effect N] [--tone HZ] [--seconds S]
//                     [--data DIR]
// Plays a music track and/or a sound effect from DIR/skelvane.dat, or a
// generated sine tone, through the real sound driver for S seconds, fed
// the way the game feeds it: one poll every 40 ms. Unlike the other
// commands it needs the real system driver, so run it on a display (or
// under xvfb-run).
#include "commands.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "world/effects.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Plays a music track, a sound effect, a generated tone, or any mix of the three at once through
// the real Allegro digital driver. Options are parsed and range-checked first. start_sound_system
// then brings up Allegro with platform_reset(PLATFORM_ALLEGRO). The requested sounds are started,
// and play_for polls the music 25 times per second for the whole run. Teardown stops and frees
// what was started, then points res.archive back at RESOURCE_ARCHIVE. This matters because
// res.archive points into the local archive string while the command runs.
struct SoundOptions {
    // -1 means no music, and for the field below, no effect. A tone_hz of 0 means no tone.
    int music = -1;
    int effect = -1;
    int tone_hz = 0;
    int seconds = 3;
    std::string data_dir = ".";
};

static bool parse_sound_options(int argc, char **argv, SoundOptions &o) {
    for (int i = 0; i < argc; i++) {
        const char *a = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Every option takes a value, so an option in the last position is reported as missing its
        // value.
        if (!value) {
            fprintf(stderr, "sound: %s needs a value\n", a);
            return false;
        }
        if (strcmp(a, "--music") == 0) {
            // atoi turns text that is not a number into 0, which passes the range check as track
            // or effect 0.
            o.music = atoi(value);
        } else if (strcmp(a, "--effect") == 0) {
            o.effect = atoi(value);
        } else if (strcmp(a, "--tone") == 0) {
            o.tone_hz = atoi(value);
        } else if (strcmp(a, "--seconds") == 0) {
            o.seconds = atoi(value);
        } else if (strcmp(a, "--data") == 0) {
            o.data_dir = value;
        } else {
            fprintf(stderr, "sound: unknown option %s\n", a);
            return false;
        }
        i++;
    }
    // Music must be -1..8, the effect -1..SOUND_COUNT-1, seconds at least 1, and the tone not
    // negative.
    if (o.music < -1 || o.music > 8 || o.effect < -1 || o.effect >= SOUND_COUNT || o.seconds < 1 ||
        o.tone_hz < 0) {
        fprintf(stderr, "sound: music 0..8, effect 0..%d, seconds 1 or more\n", SOUND_COUNT - 1);
        return false;
    }
    // At least one of the three sources must be asked for.
    if (o.music < 0 && o.effect < 0 && o.tone_hz == 0) {
        fprintf(stderr, "sound: nothing to play (--music, --effect or --tone)\n");
        return false;
    }
    return true;
}

static bool start_sound_system() {
    platform_reset(PLATFORM_ALLEGRO);
    if (allegro_init() != 0) {
        fprintf(stderr, "sound: the library did not start: %s\n", allegro_error);
        return false;
    }
    install_timer();
    // Only digital sound is installed; MIDI is not.
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        fprintf(stderr, "sound: %s\n", allegro_error);
        return false;
    }
    if (!platform_sound_device()) {
        fprintf(stderr, "sound: no digital sound driver\n");
        return false;
    }
    printf("driver: %s\n", digi_driver->name);
    return true;
}

// A sine at half scale, as long as the whole run; Allegro samples are
// unsigned.
static SAMPLE *make_tone(int hz, int seconds) {
    const int rate = 44100;
    // This makes a 16-bit mono sample of rate * seconds frames. For 3 seconds that is 132300
    // frames.
    SAMPLE *s = create_sample(16, 0, rate, rate * seconds);
    if (!s) {
        return nullptr;
    }
    uint16_t *data = static_cast<uint16_t *>(s->data);
    for (int i = 0; i < rate * seconds; i++) {
        // The amplitude ranges over -0.5..0.5. Scaled by 32767, it peaks at lround(16383.5) =
        // 16384. After the 0x8000 offset, the samples run from 16384 to 49152 around a centre of
        // 32768.
        double v = 0.5 * std::sin(2.0 * M_PI * hz * (double)i / rate);
        data[i] = (uint16_t)(0x8000 + (int)std::lround(v * 32767.0));
    }
    return s;
}

static bool load_effect(int sound) {
    char name[32];
    // The object name is built from the effect number; effect 3 looks for "SOUND3_WAV".
    snprintf(name, sizeof name, "SOUND%d_WAV", sound);
    res.sound_objects[sound] = load_typed_object(res.archive, name, DAT_SAMPLE);
    if (!res.sound_objects[sound]) {
        fprintf(stderr, "sound: %s is not in %s\n", name, res.archive);
        return false;
    }
    // sounds[sound] points at the data inside the loaded object, so both are cleared together once
    // that object is unloaded.
    res.sounds[sound] = static_cast<SAMPLE *>(res.sound_objects[sound]->dat);
    return true;
}

static void play_for(int seconds) {
    // This is 25 polls of 40 ms per second, so 3 seconds gives 75 polls.
    for (int frame = 0; frame < seconds * 25; frame++) {
        poll_music();
        rest(40);
    }
}

int cmd_sound(int argc, char **argv) {
    SoundOptions o;
    if (!parse_sound_options(argc, argv, o)) {
        return 2;
    }
    std::string archive = o.data_dir + "/" + RESOURCE_ARCHIVE;
    if (!start_sound_system()) {
        return 1;
    }
    res.archive = archive.c_str();
    SAMPLE *tone = nullptr;
    if (o.tone_hz > 0) {
        tone = make_tone(o.tone_hz, o.seconds);
        if (!tone) {
            fprintf(stderr, "sound: no memory for the tone\n");
            return 1;
        }
        platform_play_sample(tone, 255, 128, 1000, 0);
    }
    if (o.music >= 0) {
        // Resident tracks are loaded before play_music is called.
        if (music_is_resident(o.music)) {
            load_resident_music(o.music);
        }
        play_music(o.music, 255, true);
    }
    if (o.effect >= 0) {
        if (!load_effect(o.effect)) {
            return 1;
        }
        play_effect(nullptr, o.effect, 1000, 1.0f, true, false);
    }
    play_for(o.seconds);
    stop_music();
    stop_effects(SOUND_COUNT);
    unload_all_music();
    if (tone) {
        stop_sample(tone);
        destroy_sample(tone);
    }
    if (o.effect >= 0) {
        unload_datafile_object(res.sound_objects[o.effect]);
        res.sounds[o.effect] = nullptr;
        res.sound_objects[o.effect] = nullptr;
    }
    // Puts the default archive name back before Allegro exits and the local archive string goes
    // away.
    res.archive = RESOURCE_ARCHIVE;
    allegro_exit();
    return 0;
}
