#include "frame/sound.h"

#include "frame/display.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "front/settings.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cmath>

// The paradox count of a watched end sequence runs the world on without
// sound.
static bool paradox_count_running() {
    return world.replay_view && play.end_counter >= 51 && play.end_counter <= 69;
}

bool effects_muted() {
    return !play.sounds_enabled || paradox_count_running();
}

static SAMPLE *effect_sample(int sound) {
    if (sound < 0 || sound >= SOUND_COUNT) {
        return nullptr;
    }
    return res.sounds[sound];
}

static const Entity *listener() {
    return world.replay_view ? world.selected_robot : world.present_robot;
}

static bool on_screen(const Entity *e) {
    return e->x - play.camera_x < SCREEN_W_PX && e->x + e->width - play.camera_x > 0 &&
           e->y - play.camera_y < SCREEN_H_PX && e->y + e->height - play.camera_y > 0;
}

static int effect_volume(int volume) {
    return (settings.effects_volume * volume * 10) / 100;
}

int play_effect(const Entity *source, int sound, int freq, float factor, bool audible_without_listener,
                bool vertical_only) {
    if (paradox_count_running()) {
        return -1;
    }
    const Entity *ear = listener();
    if (!play.sounds_enabled) {
        return -1;
    }
    if (!audible_without_listener && source && !ear) {
        return -1;
    }
    int volume = 255;
    int pan = 128;
    if (source && ear) {
        int dx = source->x - ear->x;
        int dy = source->y - ear->y;
        if (vertical_only) {
            volume = (int)(255.0 - std::fabs((double)dy));
        } else {
            volume = (int)(255.0 - 0.5 * std::sqrt((double)dx * dx + (double)dy * dy));
        }
        pan = dx / 2 + 128;
    }
    bool seen = source && on_screen(source);
    float v = volume * factor;
    if (v > 0) {
        volume = (seen && v <= ON_SCREEN_MIN_VOLUME) ? ON_SCREEN_MIN_VOLUME : (int)v;
    } else if (seen) {
        volume = ON_SCREEN_MIN_VOLUME;
    } else {
        return -1;
    }
    pan = pan < 0 ? 0 : pan > 255 ? 255 : pan;
    int final_volume = effect_volume(volume);
    if (final_volume < 1) {
        return -1;
    }
    SAMPLE *s = effect_sample(sound);
    if (!s || !platform_sound_device()) {
        return -1;
    }
    return platform_play_sample(s, final_volume, pan, freq, 0);
}

int play_direct(int sound, int k, int freq) {
    if (effects_muted()) {
        return -1;
    }
    int volume = (settings.effects_volume * k) / 100;
    SAMPLE *s = effect_sample(sound);
    if (volume < 1 || !s || !platform_sound_device()) {
        return -1;
    }
    return platform_play_sample(s, volume, 128, freq, 0);
}

void stop_effects(int except) {
    if (!platform_sound_device()) {
        return;
    }
    for (int i = 0; i < SOUND_COUNT; i++) {
        if (i != except && res.sounds[i]) {
            platform_stop_sample(res.sounds[i]);
        }
    }
}
