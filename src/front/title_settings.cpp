/*
 * Runs the settings list as its own loop inside the title screen. The rows fade in; arrow keys
 * move the highlight or change the highlighted value, with a sound for each outcome; Esc or Enter
 * closes the list. Closing sets settings_selection to SETTINGS_CLOSED, which makes front_end_step
 * fade the rows. The loop returns once every row is at or below SETTINGS_CLOSE_BELOW, or when
 * front_tick fails.
 */
#include "front/front_end.h"

#include "frame/asset_ids.h"
#include "frame/music.h"
#include "frame/sound.h"
#include "front/settings_menu.h"

// Sounds of the list: a move, a change, a value at its limit, the fixed
// entry refusing.
constexpr int MOVE_PITCH = 2000;
constexpr int CHANGE_PITCH = 2500;
constexpr int LIMIT_PITCH = 500;
constexpr int REFUSAL_PITCH = 1000;
constexpr int REFUSAL_K = 510; // 20 % of the effects volume
// The list closes once every entry has faded this far.
constexpr int SETTINGS_CLOSE_BELOW = 200;

static bool settings_faded() {
    for (int v : front.settings_values) {
        if (v > SETTINGS_CLOSE_BELOW) {
            return false;
        }
    }
    return true;
}

static void change_highlighted(int delta) {
    int entry = front.settings_selection;
    switch (change_setting(entry, delta)) {
    case SETTING_CHANGED:
        play_menu_sound(SND_IMPACT_TICK, CHANGE_PITCH);
        if (entry == 0) {
            set_music_base(TITLE_MUSIC_BASE);
        }
        break;
    case SETTING_AT_LIMIT:
        play_menu_sound(SND_THUD, LIMIT_PITCH);
        break;
    case SETTING_FIXED:
        start_sample(SND_REFUSAL, direct_volume(REFUSAL_K), MUSIC_CENTRE_PAN, REFUSAL_PITCH);
        break;
    }
}

static void move_highlight(int delta) {
    int &s = front.settings_selection;
    // Adding the count first keeps the result non-negative: from 0, -1 wraps to the last entry.
    s = (s + delta + SETTINGS_ENTRY_COUNT) % SETTINGS_ENTRY_COUNT;
    play_menu_sound(SND_IMPACT_TICK, MOVE_PITCH);
}

static void settings_keys() {
    if (front.settings_selection == SETTINGS_CLOSED) {
        return;
    }
    // One action per frame: a close, or else a single move or change.
    if (front_key_pressed(KEY_ESC) || front_key_pressed(KEY_ENTER) || front_key_pressed(KEY_ENTER_PAD)) {
        play_menu_sound(SND_SUCCESS_CHIME, MOVE_PITCH);
        front.settings_selection = SETTINGS_CLOSED;
        return;
    }
    if (front_key_pressed(KEY_UP) || front_key_pressed(KEY_8_PAD)) {
        move_highlight(-1);
    } else if (front_key_pressed(KEY_DOWN) || front_key_pressed(KEY_2_PAD)) {
        move_highlight(1);
    } else if (front_key_pressed(KEY_LEFT) || front_key_pressed(KEY_4_PAD)) {
        change_highlighted(-1);
    } else if (front_key_pressed(KEY_RIGHT) || front_key_pressed(KEY_6_PAD)) {
        change_highlighted(1);
    }
}

void run_settings() {
    // Each row starts invisible at the hidden x, so the list fades and slides in afresh every
    // time.
    for (int j = 0; j < SETTINGS_ENTRY_COUNT; j++) {
        front.settings_values[j] = 0;
        front.settings_x[j] = ENTRY_HIDDEN_X;
    }
    front.settings_selection = 0;
    for (;;) {
        front_end_step(false);
        draw_front_end();
        if (!front_tick()) {
            return;
        }
        settings_keys();
        front_remember_keys();
        // Checked after this frame's keys, so after a close the rows take a few more frames to
        // fade before the loop returns.
        if (front.settings_selection == SETTINGS_CLOSED && settings_faded()) {
            return;
        }
        front_pace();
    }
}
