#include "front/front_end.h"

#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/sound.h"
#include "front/records.h"
#include "front/selection.h"
#include "world/play_state.h"

constexpr int CLICK_PITCH = 2000;

// Keys that cut the intro's slow appearance short.
static const int INTRO_KEYS[] = {KEY_DOWN, KEY_UP, KEY_2_PAD, KEY_8_PAD, KEY_ENTER, KEY_ENTER_PAD, KEY_ESC};

static void end_intro() {
    front.intro = false;
    front.backdrop_slow = false;
}

// The title track, unless it is playing already (the selection screen
// keeps it on; a play may have left another track or silence).
static void start_title_music() {
    if (music.music_player && music.music_player == music.tracks[MUSIC_TITLE].player && music_playing()) {
        return;
    }
    play_music(MUSIC_TITLE, TITLE_MUSIC_BASE, true);
}

// A key during the intro only speeds the rest of it up; it counts as held,
// so it does nothing else until released.
static bool intro_key_held() {
    for (int k : INTRO_KEYS) {
        if (platform_key(k)) {
            return true;
        }
    }
    return false;
}

static void move_selection(int delta) {
    front.selection = (front.selection + delta + MENU_ENTRY_COUNT) % MENU_ENTRY_COUNT;
    play_menu_sound(SND_IMPACT_TICK, CLICK_PITCH);
}

static void menu_keys() {
    if (front_key_pressed(KEY_ENTER) || front_key_pressed(KEY_ENTER_PAD)) {
        play_menu_sound(SND_SUCCESS_CHIME, CLICK_PITCH);
        front.activated = true;
        bool leaves_title = front.selection == MENU_PLAY || front.selection == MENU_EXIT;
        front.menu_mode = leaves_title ? MENU_FADING_ALL : MENU_FADING_ENTRIES;
    } else if (front_key_pressed(KEY_ESC)) {
        if (front.selection != MENU_EXIT) {
            front.selection = MENU_EXIT;
            play_menu_sound(SND_IMPACT_TICK, CLICK_PITCH);
        }
    } else if (front_key_pressed(KEY_UP) || front_key_pressed(KEY_8_PAD)) {
        move_selection(-1);
    } else if (front_key_pressed(KEY_DOWN) || front_key_pressed(KEY_2_PAD)) {
        move_selection(1);
    }
}

static bool entries_faded() {
    for (int v : front.entries) {
        if (v > 0) {
            return false;
        }
    }
    return true;
}

// The chosen entry's screen, once the menu has faded; false for Exit.
static bool run_chosen() {
    switch (front.selection) {
    case MENU_PLAY:
        run_episode_selection();
        start_title_music();
        // A finished play shows in the statistics at once.
        compute_statistics(false);
        break;
    case MENU_SETTINGS:
        run_settings();
        save_settings();
        break;
    case MENU_CREDITS:
        run_credits();
        break;
    default:
        return false;
    }
    end_intro();
    front.activated = false;
    front.menu_mode = MENU_SHOWING;
    for (int &v : front.entries) {
        v = 0;
    }
    return true;
}

void run_front_end() {
    reset_front_end();
    play.sounds_enabled = true;
    load_records();
    stop_effects(SOUND_COUNT);
    stop_music();
    start_title_music();
    build_credit_items(front.credits);
    compute_statistics(true);
    for (;;) {
        if (front_end_step(front.intro)) {
            end_intro();
        }
        draw_front_end();
        if (!front_tick()) {
            return;
        }
        if (front.intro && intro_key_held()) {
            end_intro();
        } else if (!front.activated) {
            menu_keys();
        } else if (entries_faded() && !run_chosen()) {
            return;
        }
        front_remember_keys();
        front_pace();
    }
}
