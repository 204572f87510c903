/*
 * Builds the credits captions from a fixed table, then fades and draws them on a frame clock.
 * build_credit_items copies each line's place, window, font, colour and picture into the caller's
 * items. Each call to draw_credit_items moves every alpha one step and draws the visible captions;
 * hide_credit_items zeroes every alpha. An opaque caption is drawn straight onto the target. A
 * partly faded one is composed in the shared large scratch bitmap and blended, so that bitmap is
 * overwritten on every such draw.
 */
#include "front/credit_items.h"

#include "frame/asset_ids.h"
#include "frame/display.h"
#include "frame/resources.h"

#include <cstring>

// The caption is centred this far right of its x; a caption with a picture
// is composed 48 pixels further right in the scratch so the picture fits.
constexpr int CREDIT_CENTRE = 325;
// The scratch origin moves 48 left while the caption's centre in the scratch moves 48 right. The
// on-screen centre therefore stays at x + 325 whether faded or opaque: x - 48 + 325 + 48.
constexpr int PICTURE_SHIFT = 48;
constexpr int PICTURE_TEXT_GAP = 15;
constexpr int PICTURE_WIDTH = 96;
// A full fade-in takes 26 frames (clamped at 255) and a full fade-out takes 13.
constexpr int FADE_IN_STEP = 10;
constexpr int FADE_OUT_STEP = 20;
constexpr int FULL_ALPHA = 255;

enum CreditStyle { HEADING, NAME, LINE };

// One table row: style picks the font and colour, (x, y) is the caption's reference point, and
// start and end bound the frames in which it fades in.
struct CreditLine {
    CreditStyle style;
    int x, y;
    int start, end;
    const char *text;
    int picture;
};

// The studio's own people and places. The last name of the beta testers is
// the players' forum as a whole.
static const CreditLine CREDIT_LINES[CREDIT_ITEM_COUNT] = {
    {HEADING, 185, 300, 25, 200, "Created By", IMG_CREDITS_CREATED_BY},
    {NAME, 185, 360, 60, 210, "Ottilie Fenwarde", NO_IMAGE},
    {LINE, 185, 420, 85, 220, "www.skelvane.example.org", NO_IMAGE},

    {HEADING, 5, 50, 215, 435, "Music Composer", IMG_CREDITS_MUSIC},
    {NAME, 5, 110, 240, 445, "Caspian Throle", NO_IMAGE},
    {LINE, 5, 170, 265, 455, "throle-sounds.example.org", NO_IMAGE},

    {HEADING, 400, 450, 305, 485, "Voice Overs", IMG_CREDITS_VOICES},
    {NAME, 400, 510, 330, 495, "Marisol Quenby", NO_IMAGE},
    {NAME, 400, 570, 355, 505, "Dorran Velch", NO_IMAGE},

    {HEADING, 0, 30, 460, 655, "Ending Song", IMG_CREDITS_SONG},
    {LINE, 0, 90, 470, 665, "\"Make Your Time\"", NO_IMAGE},
    {NAME, 0, 150, 480, 675, "Ottilie Fenwarde", NO_IMAGE},
    {NAME, 0, 200, 490, 685, "Caspian Throle", NO_IMAGE},
    {NAME, 0, 250, 500, 695, "Marisol Quenby", NO_IMAGE},
    {NAME, 0, 300, 510, 705, "Dorran Velch", NO_IMAGE},
    {NAME, 0, 350, 520, 715, "Pell Aramunde", NO_IMAGE},
    {NAME, 0, 400, 530, 725, "Yusra Kettleby", NO_IMAGE},
    {LINE, 0, 460, 540, 735, "choir.skelvane.example.org", NO_IMAGE},

    {HEADING, 400, 580, 635, 805, "Proofreading", IMG_CREDITS_PROOFREADING},
    {NAME, 400, 640, 660, 815, "Hesper Lindqvart", NO_IMAGE},

    {HEADING, 185, 30, 760, 1005, "Beta Testing", IMG_CREDITS_TESTING},
    {LINE, 185, 100, 780, 1015, "Content Sanity", NO_IMAGE},
    {NAME, 185, 150, 800, 1025, "Pell Aramunde", NO_IMAGE},
    {LINE, 185, 220, 820, 1035, "Paradoxial Limit Breaker", NO_IMAGE},
    {NAME, 185, 270, 840, 1045, "Yusra Kettleby", NO_IMAGE},
    {LINE, 185, 340, 860, 1055, "All-around Geeks", NO_IMAGE},
    {NAME, 185, 390, 880, 1065, "Brannock Ede", NO_IMAGE},
    {NAME, 185, 450, 900, 1085, "Tamsin Orrelby", NO_IMAGE},
    {NAME, 185, 510, 920, 1105, "Wendel Sporrin", NO_IMAGE},
    {NAME, 185, 570, 940, 1125, "Ilse Marrowgate", NO_IMAGE},
    {NAME, 185, 630, 960, 1145, "The Skelvane Forum Regulars", NO_IMAGE},
};

// Each of the three styles has its own font index into res.fonts and its own colour.
static int style_font(CreditStyle s) {
    return s == HEADING ? FONT_DIALOG_CARET : s == NAME ? FONT_DIALOG_OPEN_BRACE : FONT_LABEL;
}

static int style_colour(CreditStyle s) {
    return s == HEADING ? makecol(255, 255, 255) : s == NAME ? makecol(255, 255, 200) : makecol(255, 255, 100);
}

void build_credit_items(CreditItems &items) {
    for (int i = 0; i < CREDIT_ITEM_COUNT; i++) {
        const CreditLine &l = CREDIT_LINES[i];
        CreditItem &it = items.item[i];
        it.x = l.x;
        it.y = l.y;
        it.font = style_font(l.style);
        // Copies at most 49 characters and always terminates, so a longer table entry is cut short
        // rather than overrunning text.
        strncpy(it.text, l.text, CREDIT_TEXT_SIZE - 1);
        it.text[CREDIT_TEXT_SIZE - 1] = '\0';
        it.start = l.start;
        it.end = l.end;
        it.alpha = 0;
        it.colour = style_colour(l.style);
        it.picture = l.picture;
    }
}

// The caption with its picture, its centre at (centre, top).
static void draw_caption(BITMAP *bmp, const CreditItem &it, int centre, int top) {
    // A missing font draws nothing, picture included.
    FONT *f = res.fonts[it.font];
    if (!f) {
        return;
    }
    int text_centre = centre;
    if (it.picture != NO_IMAGE) {
        BITMAP *pic = res.images[it.picture];
        if (pic) {
            // The picture's left edge is 96 pixels before where the unshifted text starts. Moving
            // the text 15 right opens the gap between them.
            draw_sprite(bmp, pic, centre - text_length(f, it.text) / 2 - PICTURE_WIDTH, top);
        }
        text_centre += PICTURE_TEXT_GAP;
    }
    // A soft black shadow below and right of the letters, then the letters.
    static const int SHADOW[][2] = {{1, 9}, {1, 11}, {0, 10}, {2, 10}, {3, 13}};
    int black = makecol(0, 0, 0);
    for (const auto &o : SHADOW) {
        textout_centre_ex(bmp, f, it.text, text_centre + o[0], top + o[1], black, -1);
    }
    textout_centre_ex(bmp, f, it.text, text_centre + 1, top + 10, it.colour, -1);
}

static void draw_item(BITMAP *bmp, const CreditItem &it) {
    bool pictured = it.picture != NO_IMAGE;
    int left = pictured ? it.x - PICTURE_SHIFT : it.x;
    if (it.alpha >= FULL_ALPHA) {
        draw_caption(bmp, it, it.x + CREDIT_CENTRE, it.y);
        return;
    }
    BITMAP *s = display.scratch_large;
    // The scratch is cleared to its mask colour so draw_trans_sprite skips everything but the
    // caption. The blender's last argument carries the caption's alpha.
    clear_to_color(s, bitmap_mask_color(s));
    draw_caption(s, it, CREDIT_CENTRE + (pictured ? PICTURE_SHIFT : 0), 0);
    set_trans_blender(0, 0, 0, it.alpha);
    draw_trans_sprite(bmp, s, left, it.y);
}

bool draw_credit_items(CreditItems &items, int clock, BITMAP *bmp) {
    bool any_left = false;
    for (CreditItem &it : items.item) {
        // The window is strict: at clock == start, at clock == end and outside the window the
        // caption loses alpha instead of gaining it.
        if (clock > it.start && clock < it.end) {
            it.alpha = it.alpha + FADE_IN_STEP > FULL_ALPHA ? FULL_ALPHA : it.alpha + FADE_IN_STEP;
        } else {
            it.alpha = it.alpha - FADE_OUT_STEP < 0 ? 0 : it.alpha - FADE_OUT_STEP;
        }
        if (it.alpha > 0) {
            draw_item(bmp, it);
        }
        // The last caption ends at 1145, so the credits go on until its fade-out after that frame
        // reaches 0.
        if (clock < it.end || it.alpha > 0) {
            any_left = true;
        }
    }
    return any_left;
}

void hide_credit_items(CreditItems &items) {
    for (CreditItem &it : items.item) {
        it.alpha = 0;
    }
}
