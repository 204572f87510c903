/*
 * Plays and stops effects through the platform layer, with volumes scaled by `effects_volume`.
 * `effect_volume(255)` gives 255 at setting 10 and 127 at setting 5.
 */
#include "frame/sound.h"

#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"

static SAMPLE *effect_sample(int sound) {
    if (sound < 0 || sound >= SOUND_COUNT) {
        return nullptr;
    }
    return res.sounds[sound];
}

int effect_volume(int volume) {
    return (settings.effects_volume * volume * 10) / 100;
}

int direct_volume(int k) {
    return (settings.effects_volume * k) / 100;
}

int start_sample(int sound, int volume, int pan, int freq) {
    SAMPLE *s = effect_sample(sound);
    // Returns -1 for volume below 1, an unknown sound, or no sound device.
    if (volume < 1 || !s || !platform_sound_device()) {
        return -1;
    }
    return platform_play_sample(s, volume, pan, freq, 0);
}

void stop_effects(int except) {
    if (!platform_sound_device()) {
        return;
    }
    for (int i = 0; i < SOUND_COUNT; i++) {
        // `except` spares one sound; `SOUND_COUNT` matches none, so every effect stops.
        if (i != except && res.sounds[i]) {
            platform_stop_sample(res.sounds[i]);
        }
    }
}
