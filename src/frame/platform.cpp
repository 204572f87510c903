#include "frame/platform.h"

#include <cstdio>

Platform platform;

void platform_reset(PlatformKind kind) {
    if (platform.presented) {
        destroy_bitmap(platform.presented);
    }
    platform = Platform();
    platform.kind = kind;
}

bool platform_headless() {
    return platform.kind == PLATFORM_HEADLESS;
}

bool platform_key(int scancode) {
    if (scancode < 0 || scancode >= KEY_MAX) {
        return false;
    }
    if (platform_headless()) {
        return platform.keys[scancode];
    }
    return key[scancode] != 0;
}

void platform_set_key(int scancode, bool down) {
    if (scancode >= 0 && scancode < KEY_MAX) {
        platform.keys[scancode] = down;
    }
}

void platform_present_headless(BITMAP *back_buffer) {
    if (!platform.presented) {
        platform.presented = create_bitmap_ex(bitmap_color_depth(back_buffer), back_buffer->w, back_buffer->h);
        if (!platform.presented) {
            return;
        }
    }
    blit(back_buffer, platform.presented, 0, 0, 0, 0, back_buffer->w, back_buffer->h);
}

void platform_message(const char *text) {
    if (platform_headless()) {
        platform.messages.push_back(text);
        return;
    }
    allegro_message("%s", text);
}

time_t platform_time() {
    if (platform_headless()) {
        return platform.fixed_time;
    }
    return time(nullptr);
}

int platform_play_sample(const SAMPLE *s, int volume, int pan, int freq, int loop) {
    if (platform_headless()) {
        platform.sound_log.push_back({SOUND_PLAY, s, volume, pan, freq});
        return platform.next_voice++;
    }
    return play_sample(s, volume, pan, freq, loop);
}

void platform_stop_sample(const SAMPLE *s) {
    if (platform_headless()) {
        platform.sound_log.push_back({SOUND_STOP, s, 0, 0, 0});
        return;
    }
    stop_sample(s);
}
