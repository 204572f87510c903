// The scrolling background: the tiled level background below the horizon
// and the star field above it at a fifth of the camera's speed.
#include "frame/display.h"
#include "frame/resources.h"
#include "view/game_view.h"
#include "world/entity.h"
#include "world/play_state.h"

// Start of the first tile: -size..-1 for any camera below 100000.
static int first_tile(int offset, int camera, float factor, int size) {
    return ((offset - (int)(camera * factor) + 100000) % size) - size;
}

void draw_tiled_layer_at(int image, float factor, BITMAP *target, int offset_x, int offset_y, int alpha,
                         int camera_x, int camera_y) {
    BITMAP *pic = res.images[image];
    if (!pic || !target) {
        return;
    }
    int w = pic->w, h = pic->h;
    int x0 = first_tile(offset_x, camera_x, factor, w);
    int y0 = first_tile(offset_y, camera_y, factor, h);
    if (alpha != 255) {
        set_trans_blender(0, 0, 0, alpha);
    }
    // Only tiles that reach into the clip rectangle are touched.
    int top = target->ct, bottom = target->cb, left = target->cl, right = target->cr;
    for (int y = y0; y < target->h; y += h) {
        if (y + h <= top || y >= bottom) {
            continue;
        }
        for (int x = x0; x < target->w; x += w) {
            if (x + w <= left || x >= right) {
                continue;
            }
            if (alpha == 255) {
                blit(pic, target, 0, 0, x, y, w, h);
            } else {
                draw_trans_sprite(target, pic, x, y);
            }
        }
    }
}

void draw_tiled_layer(int image, float factor, BITMAP *target, int offset_x, int offset_y, int alpha) {
    draw_tiled_layer_at(image, factor, target, offset_x, offset_y, alpha, play.camera_x, play.camera_y);
}

void draw_background(const ViewTarget &t) {
    BITMAP *b = t.bmp;
    int cx = t.origin_x, cy = t.origin_y;
    if (cy > play.horizon_y) {
        draw_tiled_layer_at(play.background_image, 1.0f, b, 0, 0, 255, cx, cy);
        return;
    }
    int r = play.horizon_y - cy;
    set_clip_rect(b, 0, 0, b->w - 1, r);
    draw_tiled_layer_at(IMG_STAR_FIELD, STAR_PARALLAX, b, 0, 0, 255, cx, cy);
    if (r + 1 < b->h) {
        set_clip_rect(b, 0, r + 1, b->w - 1, b->h - 1);
        draw_tiled_layer_at(play.background_image, 1.0f, b, 0, 0, 255, cx, cy);
    }
    set_clip_rect(b, 0, 0, b->w - 1, b->h - 1);
}
