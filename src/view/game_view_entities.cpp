// One entity of the world walk: culling, the picture with its rotation,
// mirroring, fade and shrink, windows onto space, room labels, the robot's
// replay marker and instance number, and the entity's overlay.
#include "frame/display.h"
#include "frame/resources.h"
#include "sim/text_table.h"
#include "view/entity_overlay.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdio>

static constexpr int WINDOW_STATE = 75;
static constexpr int NO_PICTURE_SKIP_SUBTYPE = 6;
static constexpr int LABEL_FONT = FONT_HINT;
static constexpr int NUMBER_FONT = FONT_CAPTION;
static constexpr int ROOM_LABEL_COUNT = 35;
// Faded sprites sit at (50, 50) of their scratch so that a rotation has
// room on every side.
static constexpr int SCRATCH_MARGIN = 50;

static int mask_colour() {
    return makecol(255, 0, 255);
}

static fixed turn(int angle) {
    return (fixed)((unsigned)angle << 16);
}

bool draw_turned(BITMAP *dst, BITMAP *pic, int x, int y, int angle, int flip) {
    int hw = pic->w / 2, hh = pic->h / 2;
    switch (flip) {
    case 0:
    case 2:
        if (angle == 0) {
            draw_sprite(dst, pic, x, y);
        } else {
            pivot_sprite(dst, pic, x + hw, y + hh, hw, hh, turn(angle));
        }
        return true;
    case 1:
        // A vertical flip plus half a turn mirrors left-right.
        if (angle == 0) {
            draw_sprite_h_flip(dst, pic, x, y);
        } else {
            pivot_sprite_v_flip(dst, pic, x + hw, y + hh, hw, hh, turn(angle + 128));
        }
        return true;
    default:
        return false;
    }
}

static BITMAP *scratch_for(int w, int h) {
    if (w < 60 && h < 60) {
        return display.scratch_small;
    }
    if (w < 140 && h < 140) {
        return display.scratch_medium;
    }
    return display.scratch_large;
}

struct SavedClip {
    int x1, y1, x2, y2;
};

// Only the square a picture can turn in holds anything but mask colour in
// its scratch: clipping the target to it spares blending a mostly empty
// scratch. What is drawn stays the same.
static SavedClip clip_to_picture(BITMAP *bmp, const BITMAP *pic, int sx, int sy, int angle) {
    SavedClip c;
    get_clip_rect(bmp, &c.x1, &c.y1, &c.x2, &c.y2);
    if (angle == 0) {
        add_clip_rect(bmp, sx, sy, sx + pic->w - 1, sy + pic->h - 1);
    } else {
        int r = (int)(fixtof(fixhypot(itofix(pic->w), itofix(pic->h))) / 2) + 2;
        int cx = sx + pic->w / 2, cy = sy + pic->h / 2;
        add_clip_rect(bmp, cx - r, cy - r, cx + r, cy + r);
    }
    return c;
}

static void restore_clip(BITMAP *bmp, const SavedClip &c) {
    set_clip_rect(bmp, c.x1, c.y1, c.x2, c.y2);
}

void draw_scratch_trans(BITMAP *bmp, BITMAP *s, BITMAP *pic, int sx, int sy, int angle) {
    SavedClip c = clip_to_picture(bmp, pic, sx, sy, angle);
    draw_trans_sprite(bmp, s, sx - SCRATCH_MARGIN, sy - SCRATCH_MARGIN);
    restore_clip(bmp, c);
}

BITMAP *compose_in_scratch(BITMAP *pic, int angle, int flip) {
    BITMAP *s = scratch_for(pic->w, pic->h);
    clear_to_color(s, mask_colour());
    draw_turned(s, pic, SCRATCH_MARGIN, SCRATCH_MARGIN, angle, flip);
    return s;
}

static void draw_faded(BITMAP *bmp, BITMAP *pic, const Entity *e, int sx, int sy) {
    if (e->flip < 0 || e->flip > 2) {
        return;
    }
    BITMAP *s = compose_in_scratch(pic, e->angle, e->flip);
    if (e->fade > 0) {
        set_trans_blender(0, 0, 0, 255 - e->fade);
        draw_scratch_trans(bmp, s, pic, sx, sy, e->angle);
        return;
    }
    // Lit toward grey v by v/255: at -255 the sprite is solid white.
    int v = -e->fade;
    set_trans_blender(v, v, v, 255);
    SavedClip c = clip_to_picture(bmp, pic, sx, sy, e->angle);
    draw_lit_sprite(bmp, s, sx - SCRATCH_MARGIN, sy - SCRATCH_MARGIN, v);
    restore_clip(bmp, c);
}

// NO_IMAGE and anything else outside the table is no picture.
static BITMAP *picture(int image) {
    return image >= 0 && image < IMAGE_COUNT ? res.images[image] : nullptr;
}

void draw_entity_picture(BITMAP *bmp, const Entity *e, int sx, int sy) {
    BITMAP *pic = picture(e->frame_image);
    if (!pic) {
        return;
    }
    if (e->fade != 0) {
        draw_faded(bmp, pic, e, sx, sy);
        return;
    }
    if (e->shrink < 1) {
        draw_turned(bmp, pic, sx, sy, e->angle, e->flip);
        return;
    }
    // Shrinks toward the top-left corner, never rotated.
    int w = (int)((100 - e->shrink) / 100.0 * pic->w);
    int h = (int)((100 - e->shrink) / 100.0 * pic->h);
    if (w > 0 && h > 0) {
        stretch_sprite(bmp, pic, sx, sy, w, h);
    }
}

static void draw_marker(BITMAP *bmp, int sx, int sy, int w) {
    BITMAP *m = res.images[IMG_REPLAY_MARKER];
    view.marker_timer--;
    int x = sx + w / 2 - m->w / 2;
    int y = sy - (view.instance_numbers_shown ? 55 : 30);
    if (view.marker_timer < 20) {
        set_trans_blender(0, 0, 0, view.marker_timer * 12);
        draw_trans_sprite(bmp, m, x, y);
    } else {
        draw_sprite(bmp, m, x, y);
    }
}

// The number is centred on the scratch column that lands on the robot's
// middle when the scratch is drawn 50 to its left.
static void draw_instance_number(BITMAP *bmp, int number, int sx, int sy, int w) {
    BITMAP *s = display.scratch_small;
    FONT *f = res.fonts[NUMBER_FONT];
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    clear_to_color(s, mask_colour());
    static const int shadow[4][2] = {{0, 0}, {0, 2}, {-1, 1}, {1, 1}};
    int black = makecol(0, 0, 0);
    for (const auto &o : shadow) {
        textout_centre_ex(s, f, text, SCRATCH_MARGIN + o[0], o[1], black, -1);
    }
    textout_centre_ex(s, f, text, SCRATCH_MARGIN, 1, makecol(255, 255, 200), -1);
    draw_sprite(bmp, s, sx + w / 2 - SCRATCH_MARGIN, sy - 30);
}

static void draw_robot_decorations(BITMAP *bmp, const Entity *e, int sx, int sy, int w) {
    if (e == world.selected_robot && view.marker_timer > 0) {
        draw_marker(bmp, sx, sy, w);
    }
    if (view.instance_numbers_shown) {
        draw_instance_number(bmp, e->param4, sx, sy, w);
    }
}

LabelColours label_colours(int theme) {
    switch (theme) {
    case 1:
        return {{0, 74, 37}, {0, 164, 82}, {0, 220, 150}};
    case 2:
        return {{74, 74, 74}, {128, 128, 128}, {179, 179, 179}};
    case 3:
        return {{34, 34, 34}, {88, 88, 88}, {149, 149, 149}};
    default:
        return {{0, 54, 99}, {0, 128, 179}, {0, 179, 239}};
    }
}

void label_text_rgb(int theme, int b, int rgb[3]) {
    if (b >= 255) {
        rgb[0] = rgb[1] = rgb[2] = 255;
        return;
    }
    switch (theme) {
    case 1:
        rgb[0] = 0, rgb[1] = b, rgb[2] = (int)(b * 0.5);
        return;
    case 2:
    case 3:
        rgb[0] = rgb[1] = rgb[2] = (int)(b * 0.5);
        return;
    default:
        rgb[0] = 0, rgb[1] = (int)(b * 0.8), rgb[2] = b;
        return;
    }
}

static int rgb_colour(const int c[3]) {
    return makecol(c[0], c[1], c[2]);
}

static void draw_room_label(BITMAP *bmp, const Entity *e, int sx, int sy) {
    // Numbers outside the table draw nothing rather than read past it.
    if (e->param2 < 0 || e->param2 >= ROOM_LABEL_COUNT) {
        return;
    }
    const char *text = room_label_text(e->param2);
    FONT *f = res.fonts[LABEL_FONT];
    int len = text_length(f, text);
    int th = text_height(f);
    int left = sx - 7 - len / 2;
    if (left >= bmp->w || left + len + 14 <= 0 || sy >= bmp->h || sy + th + 4 <= 0) {
        return;
    }
    LabelColours c = label_colours(play.level_theme);
    int text_rgb[3];
    label_text_rgb(play.level_theme, e->param1, text_rgb);
    rectfill(bmp, left, sy, left + len + 13, sy + th + 3, rgb_colour(c.fill));
    textout_ex(bmp, f, text, left + 7, sy + 1, rgb_colour(text_rgb), -1);
    rect(bmp, left + 1, sy + 1, left + len + 14, sy + th + 4, rgb_colour(c.dark));
    rect(bmp, left, sy, left + len + 13, sy + th + 3, rgb_colour(c.light));
}

static bool on_target(const BITMAP *bmp, int sx, int sy, int w, int h) {
    return sx < bmp->w && sx + w > 0 && sy < bmp->h && sy + h > 0;
}

static void note_instance(const Entity *e) {
    if (e->kind == KIND_ROBOT && e->param4 > 0 && view.instance_list_count < INSTANCE_LIST_MAX) {
        view.instance_list[view.instance_list_count++] = e->param4;
    }
}

// A window decor: its picture over the star field in the large scratch, the
// frame's outside flooded away from (1, 1), then only what is left copied.
// The panes are mask colour in the picture, so the stars show through them.
static void draw_space_window(const ViewTarget &t, const Entity *e, BITMAP *pic, int sx, int sy) {
    BITMAP *s = display.scratch_large;
    clear_to_color(s, mask_colour());
    draw_tiled_layer_at(IMG_STAR_FIELD, STAR_PARALLAX, s, -sx, -sy, 255, t.origin_x, t.origin_y);
    draw_turned(s, pic, 0, 0, e->angle, e->flip);
    floodfill(s, 1, 1, mask_colour());
    masked_blit(s, t.bmp, 0, 0, sx, sy, pic->w, pic->h);
}

void draw_entity(const ViewTarget &t, Entity *e) {
    BITMAP *bmp = t.bmp;
    note_instance(e);
    int sx = e->x + e->draw_dx - t.origin_x;
    int sy = e->y + e->draw_dy - t.origin_y;
    if (e->kind == KIND_TICK_LAYER) {
        if (play.ticks_mode) {
            draw_ticks(t);
        }
        return;
    }
    if (e->kind == KIND_ROOM_LABEL) {
        draw_room_label(bmp, e, sx, sy);
        return;
    }
    BITMAP *pic = picture(e->frame_image);
    if (e->state == WINDOW_STATE) {
        if (pic && on_target(bmp, sx, sy, pic->w, pic->h)) {
            draw_space_window(t, e, pic, sx, sy);
        }
        return;
    }
    if (!pic && e->subtype == NO_PICTURE_SKIP_SUBTYPE) {
        return;
    }
    int w = pic ? pic->w : e->width;
    int h = pic ? pic->h : e->height;
    if (on_target(bmp, sx, sy, w, h)) {
        if (pic) {
            draw_entity_picture(bmp, e, sx, sy);
        }
        if (e->kind == KIND_ROBOT && e->param4 > 0) {
            draw_robot_decorations(bmp, e, sx, sy, w);
        }
        draw_entity_overlay(sx, e, sy);
    }
    if (e->kind == KIND_POD && e->param3 > 0) {
        view.flash_alpha = e->param3;
    }
}
