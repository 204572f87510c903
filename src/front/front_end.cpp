/*
 * Holds the front end's single shared state and the per-frame helpers. Loops call front_tick
 * before reading keys, test presses against the keys remembered last frame, remember the keys,
 * then pace.
 */
#include "front/front_end.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/screen_loop.h"
#include "frame/sound.h"
#include "world/play_state.h"

FrontEnd front;

void reset_front_end() {
    // Only the test hook survives the reset. Entries start off screen at ENTRY_HIDDEN_X.
    bool (*tick)() = front.tick;
    front = FrontEnd();
    front.tick = tick;
    for (int j = 0; j < MENU_ENTRY_COUNT; j++) {
        front.entry_x[j] = ENTRY_HIDDEN_X;
    }
    for (int j = 0; j < SETTINGS_ENTRY_COUNT; j++) {
        front.settings_x[j] = ENTRY_HIDDEN_X;
    }
}

bool front_key_pressed(int scancode) {
    return platform_key(scancode) && !front.was_held[scancode];
}

void front_remember_keys() {
    for (int k = 0; k < KEY_MAX; k++) {
        front.was_held[k] = platform_key(k);
    }
}

bool front_tick() {
    return !front.tick || front.tick();
}

void front_pace() {
    if (display.switch_out_count > 0) {
        recover_display_switch();
    }
    poll_music();
    wait_for_tick(TICK_MS);
}

void play_menu_sound(int sound, int freq) {
    if (!play.sounds_enabled) {
        return;
    }
    start_sample(sound, direct_volume(DIRECT_K_MENU), MUSIC_CENTRE_PAN, freq);
}
