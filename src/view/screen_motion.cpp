// Drawing shared by the result, death and pause screens.
#include "view/screen_motion.h"

#include "frame/resources.h"

void draw_spun_image(BITMAP *b, int image, int left, int top, int angle, int shrink) {
    // Values above 100 would give a negative scale, so they skip drawing too.
    if (shrink >= 100) {
        return; // zero size: nothing to draw
    }
    BITMAP *pic = res.images[image];
    int cx = pic->w / 2, cy = pic->h / 2;
    // The pivot is the picture's centre placed at (left + cx, top + cy), so it spins in place;
    // shrink 30 draws at scale 0.7.
    pivot_scaled_sprite(b, pic, left + cx, top + cy, cx, cy, itofix(angle), ftofix((100 - shrink) / 100.0));
}

void draw_trans_box(BITMAP *b, int x0, int y0, int x1, int y1, int alpha) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, alpha);
    rectfill(b, x0, y0, x1, y1, makecol(0, 0, 0));
    solid_mode();
}

void draw_trans_bitmap(BITMAP *b, BITMAP *s, int x, int y, int alpha) {
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(b, s, x, y);
}
