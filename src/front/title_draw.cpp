/*
 * Composes each title frame over the backdrop: running credits, the title letters and tagline, the
 * settings list and the main menu, then presents it. Each text item is drawn with its shadow into
 * a scratch bitmap cleared to the mask colour. It is then blended onto the back buffer with its
 * current fade value as alpha, so everything follows the values front_end_step advances.
 */
#include "front/front_end.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "front/settings_menu.h"

static const char TITLE[] = "SKELVANE";
static const char TAGLINE[] = "Make your time.";
constexpr int LETTER_GAP = 6;
constexpr int LETTER_TOP = 50;
constexpr int TAGLINE_X = 410;
constexpr int TAGLINE_TOP = 200;
constexpr int SETTINGS_TOP = 458;
constexpr int MENU_TOP = 588;
constexpr int ROW_SPACING = 35;
constexpr int VALUE_X = 360;

static const char *const MENU_TEXTS[MENU_ENTRY_COUNT] = {"Play", "Settings", "Credits", "Exit"};

static void clear_scratch(BITMAP *s) {
    // The mask colour leaves untouched pixels transparent to draw_trans_sprite.
    clear_to_color(s, bitmap_mask_color(s));
}

static void draw_faded(BITMAP *bmp, BITMAP *s, int alpha, int x, int y) {
    // The blender is global state, so it is set again before every blit.
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(bmp, s, x, y);
}

// The letters side by side at their own widths, the word centred.
static void place_letters(FONT *f, int *x) {
    // Example: three letters 40 wide with gap 6 give a total of 132, so the first starts at
    // SCREEN_W_PX / 2 - 66.
    int total = LETTER_GAP * (TITLE_LETTER_COUNT - 1);
    char letter[2] = {};
    for (int i = 0; i < TITLE_LETTER_COUNT; i++) {
        letter[0] = TITLE[i];
        total += text_length(f, letter);
    }
    int left = SCREEN_W_PX / 2 - total / 2;
    for (int i = 0; i < TITLE_LETTER_COUNT; i++) {
        letter[0] = TITLE[i];
        x[i] = left;
        left += text_length(f, letter) + LETTER_GAP;
    }
}

// Each letter sinks into place as it brightens, with a bronze edge and a
// black shadow.
static void draw_title(BITMAP *bmp) {
    FONT *f = res.fonts[FONT_TITLE_LETTERS];
    BITMAP *s = display.scratch_medium;
    int letter_x[TITLE_LETTER_COUNT] = {};
    if (f) {
        place_letters(f, letter_x);
    }
    for (int i = 0; i < TITLE_LETTER_COUNT; i++) {
        int v = front.letters[i];
        if (v <= 0 || !f) {
            continue;
        }
        char letter[2] = {TITLE[i], '\0'};
        clear_scratch(s);
        textout_ex(s, f, letter, 10, 10, makecol(0, 0, 0), -1);
        textout_ex(s, f, letter, 5, 5, makecol(150, 100, 0), -1);
        textout_ex(s, f, letter, 0, 0, makecol(255, 200, 100), -1);
        // As v grows the letter brightens and sinks: v 200 gives alpha 180 at LETTER_TOP + 20.
        draw_faded(bmp, s, (int)(0.9f * v), letter_x[i], v / 10 + LETTER_TOP);
    }
    // The tagline fades in with the last letter.
    int w = front.letters[TITLE_LETTER_COUNT - 1];
    FONT *tf = res.fonts[FONT_CAPTION];
    if (w <= 0 || !tf) {
        return;
    }
    // The tagline is drawn in the larger scratch bitmap.
    s = display.scratch_large;
    clear_scratch(s);
    textout_ex(s, tf, TAGLINE, 4, 4, makecol(0, 0, 0), -1);
    textout_ex(s, tf, TAGLINE, 2, 2, makecol(112, 75, 0), -1);
    textout_ex(s, tf, TAGLINE, 0, 0, makecol(191, 150, 75), -1);
    draw_faded(bmp, s, (int)(0.9f * w), TAGLINE_X, w / 10 + TAGLINE_TOP);
}

static void draw_settings_entries(BITMAP *bmp) {
    FONT *f = res.fonts[FONT_MENU];
    BITMAP *s = display.scratch_large;
    char value[SETTING_TEXT_SIZE];
    for (int j = 0; j < SETTINGS_ENTRY_COUNT; j++) {
        if (front.settings_values[j] <= 0 || !f) {
            continue;
        }
        bool lit = j == front.settings_selection;
        setting_value_text(j, value);
        // The SETTING_PIPELINING value stays dim grey even when highlighted.
        int value_colour = j == SETTING_PIPELINING ? makecol(80, 80, 80)
                           : lit                   ? makecol(255, 255, 255)
                                                   : makecol(150, 150, 150);
        clear_scratch(s);
        textout_ex(s, f, setting_entry_text(j), 2, 2, makecol(0, 0, 0), -1);
        textout_ex(s, f, setting_entry_text(j), 0, 0, lit ? makecol(255, 255, 200) : makecol(100, 100, 100), -1);
        textout_ex(s, f, value, VALUE_X + 2, 2, makecol(0, 0, 0), -1);
        textout_ex(s, f, value, VALUE_X, 0, value_colour, -1);
        // Settings rows use their fade value directly as alpha, stacked ROW_SPACING apart from
        // SETTINGS_TOP.
        draw_faded(bmp, s, front.settings_values[j], front.settings_x[j], SETTINGS_TOP + ROW_SPACING * j);
    }
}

static void draw_menu_entries(BITMAP *bmp) {
    FONT *f = res.fonts[FONT_MENU];
    BITMAP *s = display.scratch_small;
    for (int j = 0; j < MENU_ENTRY_COUNT; j++) {
        if (front.entries[j] <= 0 || !f) {
            continue;
        }
        bool lit = j == front.selection;
        clear_scratch(s);
        textout_ex(s, f, MENU_TEXTS[j], 2, 2, makecol(0, 0, 0), -1);
        textout_ex(s, f, MENU_TEXTS[j], 0, 0, lit ? makecol(255, 255, 200) : makecol(100, 100, 100), -1);
        // Menu rows start at MENU_TOP, below the settings rows.
        draw_faded(bmp, s, front.entries[j], front.entry_x[j], MENU_TOP + ROW_SPACING * j);
    }
}

bool compose_front_end() {
    BITMAP *bb = display.back_buffer;
    draw_title_backdrop(bb);
    bool credits_left = true;
    // Without running credits the result stays true. Credits are drawn before the title, so the
    // title lies over them.
    if (front.credits_clock > 0) {
        credits_left = draw_credit_items(front.credits, front.credits_clock, bb);
    }
    draw_title(bb);
    draw_settings_entries(bb);
    draw_menu_entries(bb);
    return credits_left;
}

bool draw_front_end() {
    bool credits_left = compose_front_end();
    present_frame();
    return credits_left;
}
