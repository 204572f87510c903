// What lies over the world picture: the ghost of a replay, the pod's white
// flash, the replay viewer's instance list and the time-warp picture.
#include "frame/display.h"
#include "frame/resources.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>

static constexpr int INSTANCE_FONT = FONT_TINY;
static constexpr int GHOST_ALPHA = 100;
// The ghost records robot positions; pictures hang at the robot's draw
// offset.
static constexpr int ROBOT_DRAW_DX = -49;
static constexpr int ROBOT_DRAW_DY = -27;

// Moves the cursor to the first record at or after `now`; -1 when no record
// is late enough (the cursor then stays where it was).
static int seek_ghost(const std::vector<GhostFrame> &g, int now) {
    int n = (int)g.size();
    int c = view.ghost_cursor;
    if (c < 0 || c >= n || g[c].frame > now) {
        c = 0; // the clock went back: search again from the head
    }
    while (c < n && g[c].frame < now) {
        c++;
    }
    if (c == n) {
        return -1;
    }
    view.ghost_cursor = c;
    return c;
}

void draw_ghost(const ViewTarget &t) {
    if (!play.ghost_shown) {
        return;
    }
    const auto &g = session.ghost_timeline;
    int now = play.frame_counter;
    int c = seek_ghost(g, now);
    if (c < 0 || g[c].frame != now) {
        return;
    }
    for (const GhostImage &im : g[c].images) {
        if (im.frame_image < 0 || im.frame_image >= IMAGE_COUNT) {
            continue; // NO_IMAGE: no picture
        }
        BITMAP *pic = res.images[im.frame_image];
        int sx = im.x - t.origin_x + ROBOT_DRAW_DX;
        int sy = im.y - t.origin_y + ROBOT_DRAW_DY;
        if (sx >= t.bmp->w || sx + pic->w <= 0 || sy >= t.bmp->h || sy + pic->h <= 0) {
            continue;
        }
        if (im.flip < 0 || im.flip > 2) {
            continue;
        }
        BITMAP *s = compose_in_scratch(pic, im.angle, im.flip);
        set_trans_blender(0, 0, 0, GHOST_ALPHA);
        draw_scratch_trans(t.bmp, s, pic, sx, sy, im.angle);
    }
}

void draw_pod_flash(BITMAP *bmp, int alpha) {
    if (alpha <= 0) {
        return;
    }
    set_trans_blender(0, 0, 0, alpha);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bmp, 0, 0, bmp->w - 1, bmp->h - 1, makecol(255, 255, 255));
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

void draw_instance_list(BITMAP *bmp) {
    if (view.instance_numbers_shown <= 0 || !play.timepad_present || play.time_lock) {
        return;
    }
    BITMAP *icon = res.images[IMG_INSTANCE_ICON];
    FONT *f = res.fonts[INSTANCE_FONT];
    int selected = world.selected_robot ? world.selected_robot->param4 : -1;
    int x = 984, y = 712;
    for (int i = 0; i < view.instance_list_count; i++) {
        int number = view.instance_list[i];
        if (number == selected) {
            draw_sprite(bmp, icon, x, y);
        } else {
            set_trans_blender(0, 0, 0, 100);
            draw_trans_sprite(bmp, icon, x, y);
        }
        char text[16];
        snprintf(text, sizeof text, "%d", number);
        textout_centre_ex(bmp, f, text, x + icon->w / 2, y + 29, makecol(0, 0, 0), -1);
        textout_centre_ex(bmp, f, text, x + icon->w / 2 - 1, y + 28, makecol(255, 255, 255), -1);
        x -= 25;
        if (x < 700) {
            x = 984;
            y -= 42;
        }
    }
}

void draw_warp_picture(BITMAP *bmp, float f) {
    if (f <= 0.0f) {
        return;
    }
    int w = (int)(f * 1024);
    int h = (int)(f * 768);
    if (w <= 0 || h <= 0) {
        return;
    }
    stretch_sprite(bmp, res.images[IMG_TIME_WARP], (int)(512 - f * 512), (int)(384 - f * 384), w, h);
}
