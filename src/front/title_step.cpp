#include "front/front_end.h"

// The intro's gentle rate and the quick one used afterwards.
constexpr int SLOW_STEP = 10;
constexpr float SLOW_EASING = 0.2f;
constexpr int FAST_STEP = 30;
constexpr float FAST_EASING = 0.5f;

// A letter starts once the backdrop is this bright or its left neighbour
// this far in; an entry once its upper neighbour is this far in.
constexpr int BACKDROP_LETTERS_START = 200;
constexpr int LETTER_NEXT_START = 100;
constexpr int ENTRY_NEXT_START = 50;
// Fading out: an entry follows its upper neighbour once that is below this.
constexpr int ENTRY_NEXT_FADE = 150;
constexpr int FADE_OUT_STEP = 30;

static int grow(int v, int step, int cap) {
    return v + step > cap ? cap : v + step;
}

static int shrink(int v) {
    return v - FADE_OUT_STEP < 0 ? 0 : v - FADE_OUT_STEP;
}

static int ease(int x, int target, float f) {
    return (int)(x + (target - x) * f);
}

static bool credits_running() {
    return front.credits_clock != CREDITS_IDLE;
}

static void grow_letters(int k) {
    int *v = front.letters;
    if (front.backdrop_fade > BACKDROP_LETTERS_START) {
        v[0] = grow(v[0], 2 * k, LETTER_FULL);
    }
    for (int i = 1; i < TITLE_LETTER_COUNT; i++) {
        if (v[i - 1] > LETTER_NEXT_START) {
            v[i] = grow(v[i], 2 * k, LETTER_FULL);
        }
    }
}

// A column of entries (menu or settings) fades in one after the other and
// slides to its place; the highlighted one stands out further.
static void grow_entries(int *v, int *x, int count, int highlighted, int k, float f) {
    if (front.letters[TITLE_LETTER_COUNT - 1] == LETTER_FULL) {
        v[0] = grow(v[0], k, ENTRY_FULL);
    }
    for (int j = 1; j < count; j++) {
        if (v[j - 1] > ENTRY_NEXT_START) {
            v[j] = grow(v[j], k, ENTRY_FULL);
        }
    }
    for (int j = 0; j < count; j++) {
        if (v[j] > 0) {
            x[j] = ease(x[j], j == highlighted ? ENTRY_HIGHLIGHT_X : ENTRY_REST_X, f);
        }
    }
}

static void fade_entries(int *v, int *x, int count, float f) {
    v[0] = shrink(v[0]);
    for (int j = 1; j < count; j++) {
        if (v[j - 1] < ENTRY_NEXT_FADE) {
            v[j] = shrink(v[j]);
        }
    }
    for (int j = 0; j < count; j++) {
        if (v[j] < ENTRY_NEXT_FADE) {
            x[j] = ease(x[j], ENTRY_HIDDEN_X, f);
        }
    }
}

bool front_end_step(bool slow) {
    int k = slow ? SLOW_STEP : FAST_STEP;
    float f = slow ? SLOW_EASING : FAST_EASING;
    bool mode_shows_title = front.menu_mode == MENU_SHOWING || front.menu_mode == MENU_FADING_ENTRIES;
    if (mode_shows_title && !credits_running()) {
        grow_letters(k);
    }
    bool menu_complete = false;
    if (front.menu_mode == MENU_SHOWING) {
        bool was_full = front.entries[MENU_ENTRY_COUNT - 1] == ENTRY_FULL;
        grow_entries(front.entries, front.entry_x, MENU_ENTRY_COUNT, front.selection, k, f);
        menu_complete = !was_full && front.entries[MENU_ENTRY_COUNT - 1] == ENTRY_FULL;
    }
    if (front.settings_selection != SETTINGS_CLOSED) {
        grow_entries(front.settings_values, front.settings_x, SETTINGS_ENTRY_COUNT, front.settings_selection, k,
                     f);
    }
    if (front.menu_mode == MENU_FADING_ALL || credits_running()) {
        for (int &v : front.letters) {
            v = shrink(v);
        }
    }
    if (front.menu_mode == MENU_FADING_ALL || front.menu_mode == MENU_FADING_ENTRIES) {
        fade_entries(front.entries, front.entry_x, MENU_ENTRY_COUNT, f);
    }
    if (front.settings_selection == SETTINGS_CLOSED) {
        fade_entries(front.settings_values, front.settings_x, SETTINGS_ENTRY_COUNT, f);
    }
    return menu_complete;
}
