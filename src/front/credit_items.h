// The credits: who made the game, as captions that fade in and out on a
// clock of frames. The title screen's credits and the ending both build the
// same list and draw it the same way, over whatever lies beneath.
#pragma once

#include <allegro.h>

constexpr int CREDIT_ITEM_COUNT = 31;
constexpr int CREDIT_TEXT_SIZE = 50; // 49 characters and the end

struct CreditItem {
    int x, y;
    int font;
    char text[CREDIT_TEXT_SIZE];
    int start, end; // shown while start < clock < end
    int alpha;
    int colour;
    int picture; // NO_IMAGE: text alone
};

struct CreditItems {
    CreditItem item[CREDIT_ITEM_COUNT] = {};
};

// The 31 captions, every one faded out.
void build_credit_items(CreditItems &items);

// Fades every caption toward its state at `clock` by one frame and draws the
// visible ones into `bmp`. False once every caption is past its window and
// faded out: the credits have ended.
bool draw_credit_items(CreditItems &items, int clock, BITMAP *bmp);

// Every caption faded out at once (the credits were left).
void hide_credit_items(CreditItems &items);
