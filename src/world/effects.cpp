/*
 * Decides whether and how loud a sound effect plays and hands it to start_sample. Each call first
 * checks effects_muted. play_effect measures the source against the listener, the selected robot
 * while a replay is viewed and the present robot otherwise, to set volume and pan, then scales by
 * the factor and applies the on-screen floor.
 */
#include "world/effects.h"

#include "frame/display.h"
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

static const Entity *listener() {
    return world.replay_view ? world.selected_robot : world.present_robot;
}

static bool on_screen(const Entity *e) {
    return e->x - play.camera_x < SCREEN_W_PX && e->x + e->width - play.camera_x > 0 &&
           e->y - play.camera_y < SCREEN_H_PX && e->y + e->height - play.camera_y > 0;
}

int play_effect(const Entity *source, int sound, int freq, float factor, bool audible_without_listener,
                bool vertical_only) {
    if (effects_muted()) {
        return -1;
    }
    const Entity *ear = listener();
    // A placed source with no listener is dropped unless the caller allows it; allowed, it plays
    // at full volume, centred.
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
            // Volume drops one step per two pixels of distance, so 300 pixels away gives 255 - 150
            // = 105; pan moves one step per two pixels sideways and is clamped to 0..255 below.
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
    return start_sample(sound, effect_volume(volume), pan, freq);
}

int play_direct(int sound, int k, int freq) {
    if (effects_muted()) {
        return -1;
    }
    return start_sample(sound, direct_volume(k), 128, freq);
}
