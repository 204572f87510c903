// The motions and drawing the result, death and pause screens share: labels
// that swing in and settle, pictures that grow from nothing while they spin,
// and translucent boxes and scratch texts.
#pragma once

#include <allegro.h>

constexpr int LABEL_START_X = -500;
constexpr int SHRINK_START = 100; // a shrink value of 100 draws at zero size

// A damped swing towards 262 that settles at 87.
inline int swing_label(int x) {
    return (262 - x) / 2;
}

// Shrinks by 30% a frame, truncated: 100, 70, 49, 34, ... 1, 0.
inline int shrink_step(int v) {
    return v * 7 / 10;
}

// Image `image` spun by `angle` (256 to the turn) about its own centre,
// which lies at (left + w/2, top + h/2), at scale (100 - shrink)/100.
void draw_spun_image(BITMAP *b, int image, int left, int top, int angle, int shrink);

// A black box translucent at `alpha`, corners included.
void draw_trans_box(BITMAP *b, int x0, int y0, int x1, int y1, int alpha);

// A bitmap with mask colour drawn translucent at `alpha`.
void draw_trans_bitmap(BITMAP *b, BITMAP *s, int x, int y, int alpha);
