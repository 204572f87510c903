// The extra drawing an entity shows over its picture, chosen by its subtype:
// beams of light, shutters, the gamma band, lights and faces of machines,
// the energy cubes' swirl, the pod, the memory game's score.
//
// Every random value here comes from the cosmetic generator: drawing a frame
// must never change what the simulation draws next. The swirls, sparks,
// lightning and shutter flicker are seeded from the frame (and the place),
// so a paused frame drawn again each tick stands still.
#include "view/entity_overlay.h"

#include "frame/display.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "frame/resources.h"
#include "sim/clock_format.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstdlib>

enum OverlayStyle {
    STYLE_TIMEPAD_TARGET = 0,
    STYLE_BEAM_VERTICAL = 1,
    STYLE_BEAM_SHORT = 2,
    STYLE_BEAM_LONG = 3,
    STYLE_SHUTTER = 4,
    STYLE_GAMMA_WAVE = 5,
    STYLE_CANISTER = 7,
    STYLE_JAR = 8,
    STYLE_MILP = 9,
    STYLE_TIME_BOMB = 10,
    STYLE_LIGHTNING = 11,
    STYLE_ENERGY_CUBE = 12,
    STYLE_ENERGY_SPARK = 13,
    STYLE_HYPER_CHAMBER = 14,
    STYLE_HARD_HYPER_CHAMBER = 15,
    STYLE_SCORE_POPUP = 16,
    STYLE_POD = 17,
};

// Below this target the timepad is in its slow, fine-grained zone and the
// target blinks.
static constexpr int FINE_TARGET = 275;

static BITMAP *image(int n) {
    return res.images[n];
}

static int frame_now() {
    return play.frame_counter;
}

// 0, 1 or 2: which of a group of three lights is lit, three frames each.
static int blink_phase() {
    return frame_now() % 9 / 3;
}

// The world stands still for the eye while a robot moves in hyper-time or
// the game is paused.
static bool world_held() {
    return world.hyper_robot != nullptr || view.paused;
}

static int flicker_alpha() {
    if (world_held() || play.replay_paused) {
        return 125;
    }
    return 100 + cosmetic_below(50);
}

static void begin_trans(int alpha) {
    set_trans_blender(255, 255, 255, alpha);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
}

static void end_trans() {
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

static void draw_image_trans(BITMAP *bb, int n, int alpha, int x, int y) {
    set_trans_blender(255, 255, 255, alpha);
    draw_trans_sprite(bb, image(n), x, y);
}

static void reset_clip(BITMAP *bb) {
    set_clip_rect(bb, 0, 0, bb->w - 1, bb->h - 1);
}

// The picture an entity shows; its size frames the jar's glass and the
// cubes' swirl.
static BITMAP *entity_picture(const Entity *e) {
    return e->frame_image >= 0 && e->frame_image < IMAGE_COUNT ? image(e->frame_image) : nullptr;
}

// A diagonal white band that sweeps from the picture's top-left corner
// across it as p runs 0..100, widest halfway. The caller clips.
static void draw_progress_band(BITMAP *bb, int sx, int sy, int pw, int ph, int p) {
    int d = (pw + ph) * p / 100;
    int k = 50 - std::abs(50 - p);
    int points[8] = {sx + d - k, sy, sx + d + k, sy, sx, sy + d + k, sx, sy + d - k};
    polygon(bb, 4, points, makecol(255, 255, 255));
}

static void draw_timepad_target(BITMAP *bb, const Entity *e, int sx, int sy) {
    char text[CLOCK_TEXT_SIZE];
    format_clock(e->param1, text);
    FONT *f = res.fonts[FONT_HUD_DIGITS];
    textout_ex(bb, f, text, sx + 74, sy + 83, makecol(0, 0, 0), -1);
    bool pink = e->param1 < FINE_TARGET && frame_now() % 2 == 0;
    int c = pink ? makecol(255, 220, 220) : makecol(255, 255, 255);
    textout_ex(bb, f, text, sx + 73, sy + 82, c, -1);
}

// Four lines across the beam: pale edges and a bright core, green while
// something stands in it.
static void beam_colours(const Entity *e, int c[4]) {
    bool occupied = e->push_y != 0.0f;
    int edge = occupied ? makecol(50, 200, 50) : makecol(200, 200, 200);
    int core = occupied ? makecol(128, 255, 128) : makecol(255, 255, 255);
    c[0] = edge, c[1] = core, c[2] = core, c[3] = edge;
}

static void draw_vertical_beam(BITMAP *bb, const Entity *e, int sx, int sy) {
    int top = sy + 24, bottom = sy + 114;
    begin_trans(flicker_alpha());
    if (e->param1 > 0) {
        // Scenery that never sends: a wide, dull yellow bar.
        int olive = makecol(128, 128, 64);
        vline(bb, sx + 6, top, bottom, olive);
        rectfill(bb, sx + 7, top, sx + 12, bottom, makecol(255, 255, 128));
        vline(bb, sx + 13, top, bottom, olive);
    } else {
        int c[4];
        beam_colours(e, c);
        for (int i = 0; i < 4; i++) {
            vline(bb, sx + 8 + i, top, bottom, c[i]);
        }
    }
    end_trans();
}

static void draw_horizontal_beam(BITMAP *bb, const Entity *e, int sx, int sy) {
    int right = sx + (e->subtype == STYLE_BEAM_LONG ? 335 : 175);
    int c[4];
    beam_colours(e, c);
    begin_trans(flicker_alpha());
    for (int i = 0; i < 4; i++) {
        hline(bb, sx + 24, sy + 8 + i, right, c[i]);
    }
    end_trans();
}

static void draw_shutter(BITMAP *bb, const Entity *e, int sx, int sy) {
    int w = e->width, h = e->height;
    if (h <= 0) {
        return;
    }
    cosmetic_srand((uint32_t)frame_now());
    // The pause of a replay does not hold the shutter's shimmer.
    begin_trans(world_held() ? 60 : 50 + cosmetic_below(20));
    rectfill(bb, sx - 5, sy, sx + w, sy + h - 4, makecol(250, 0, 0));
    rectfill(bb, sx, sy, sx + w - 5, sy + h, makecol(150, 0, 0));
    end_trans();
    reseed_from_clock();
}

// The band crosses the whole screen; it flares toward white for the frames
// after it has struck.
static void draw_gamma_wave(BITMAP *bb, const Entity *e, int sy) {
    int h = e->height, flare = e->param1 * 12;
    int right = bb->w - 1;
    begin_trans((e->param1 + 15) * 10);
    rectfill(bb, 0, sy, right, sy + h, makecol(flare, 150, 0));
    rectfill(bb, 0, sy + 4, right, sy + h - 4, makecol(flare + 128, 250, 128));
    rectfill(bb, 0, sy + 10, right, sy + 12, makecol(255, 255, 255));
    end_trans();
}

// The heat glows through the canister's lights.
static void draw_canister(BITMAP *bb, const Entity *e, int sx, int sy) {
    draw_image_trans(bb, IMG_CANISTER_LIGHT_1 + blink_phase(), e->param2, sx + 3, sy + 14);
}

// The glass tint, and now and then a glint running across it.
static void draw_jar(BITMAP *bb, const Entity *e, int sx, int sy) {
    BITMAP *pic = entity_picture(e);
    if (!pic) {
        return;
    }
    int x0 = sx + 3, y0 = sy + 3, x1 = sx + pic->w - 4, y1 = sy + pic->h - 4;
    begin_trans(100);
    rectfill(bb, x0, y0, x1, y1, makecol(128, 200, 255));
    if (e->link > 0) {
        set_clip_rect(bb, x0, y0, x1, y1);
        draw_progress_band(bb, sx, sy, pic->w, pic->h, e->link);
        reset_clip(bb);
    }
    end_trans();
}

static void draw_glow_copy(BITMAP *bb, int sx, int sy, int angle, float scale, int alpha) {
    BITMAP *s = display.scratch_small;
    clear_to_color(s, bitmap_mask_color(s));
    pivot_scaled_sprite(s, image(IMG_MILP_GLOW), 40, 40, 40, 40, itofix(angle), ftofix(scale));
    set_trans_blender(255, 255, 255, alpha);
    draw_trans_sprite(bb, s, sx, sy);
}

// Two glows turning against each other, swelling with the Milp's bob.
static void draw_milp(BITMAP *bb, const Entity *e, int sx, int sy) {
    float swell = (e->param3 + 4) / 30.0f;
    int bright = std::abs(e->param3 * 30);
    draw_glow_copy(bb, sx, sy, e->link, swell + 1.1f, bright + 100);
    draw_glow_copy(bb, sx, sy, 256 - e->link, swell + 0.9f, bright + 50);
}

// Lights, then the seconds to go; in the last second the face winks.
static void draw_time_bomb(BITMAP *bb, const Entity *e, int sx, int sy) {
    draw_image_trans(bb, IMG_BOMB_LIGHT_1 + blink_phase(), e->param4, sx, sy);
    int seconds = e->link / 25;
    if (seconds == 0) {
        bool wink = e->link != 0 && frame_now() % 2 == 1;
        draw_sprite(bb, image(wink ? IMG_BOMB_FACE_LAST_SECOND : IMG_BOMB_FACE), sx + 23, sy + 13);
    } else if (seconds > 0) {
        FONT *f = res.fonts[FONT_BOMB_SECONDS];
        textprintf_centre_ex(bb, f, sx + 39, sy + 9, makecol(0, 130, 180), -1, "%d", seconds);
        textprintf_centre_ex(bb, f, sx + 40, sy + 10, makecol(0, 100, 150), -1, "%d", seconds);
    }
}

// The bolt is a red wedge from a square around its source to a point that
// jitters near its target. It reaches across the room, so it works in world
// points; the camera is where the view put the entity's corner.
static void draw_lightning(BITMAP *bb, const Entity *e, int sx, int sy) {
    int alpha = 250 - 2 * std::abs(e->param4);
    if (alpha <= 0) {
        return;
    }
    int cam_x = e->x + e->draw_dx - sx, cam_y = e->y + e->draw_dy - sy;
    cosmetic_srand((uint32_t)frame_now());
    int tx = e->param2 + cosmetic_below(5) - cam_x;
    int ty = e->param1 + cosmetic_below(5) - cam_y;
    int x0 = e->link - 13 - cam_x, y0 = e->param3 - 13 - cam_y;
    int x1 = e->link + 17 - cam_x, y1 = e->param3 + 17 - cam_y;
    int red = makecol(255, 0, 0);
    begin_trans(alpha);
    triangle(bb, tx, ty, x0, y0, x1, y0, red);
    triangle(bb, tx, ty, x1, y0, x1, y1, red);
    triangle(bb, tx, ty, x1, y1, x0, y1, red);
    triangle(bb, tx, ty, x0, y1, x0, y0, red);
    end_trans();
    reseed_from_clock();
}

static int random_grey() {
    int g = 150 + cosmetic_below(100);
    return makecol(g, g, g);
}

// Energy swirling inside the glass, a glint when it flickers, and the face
// of the right cube.
static void draw_energy_cube(BITMAP *bb, const Entity *e, int sx, int sy) {
    BITMAP *pic = entity_picture(e);
    if (!pic) {
        return;
    }
    int pw = pic->w, ph = pic->h;
    cosmetic_srand((uint32_t)(frame_now() + 2 * sx + 4 * sy));
    set_clip_rect(bb, sx + 20, sy + 20, sx + pw - 21, sy + ph - 21);
    for (int i = 0; i < 20; i++) {
        int x = sx + cosmetic_below(pw);
        int y = sy + cosmetic_below(ph);
        int r = 10 + cosmetic_below(30);
        circlefill(bb, x, y, r, random_grey());
    }
    if (e->link > 0) {
        draw_progress_band(bb, sx, sy, pw, ph, e->link);
    }
    reset_clip(bb);
    reseed_from_clock();
    if (e->kind == KIND_RIGHT_ENERGY_CUBE) {
        draw_sprite(bb, image(IMG_RIGHT_CUBE_FACE), sx + 25, sy + 30);
    }
}

// A spark of a broken cube shrinks as it flies.
static void draw_energy_spark(BITMAP *bb, const Entity *e, int sx, int sy) {
    cosmetic_srand((uint32_t)(frame_now() + sx + sy));
    circlefill(bb, sx, sy, (102 - e->param3) / 2, random_grey());
    reseed_from_clock();
}

static void draw_hyper_chamber(BITMAP *bb, const Entity *e, int sx, int sy) {
    int glow = e->subtype == STYLE_HARD_HYPER_CHAMBER ? IMG_UNBREAKABLE_CHAMBER_GLOW : IMG_CHAMBER_GLOW;
    draw_image_trans(bb, glow, e->param4, sx, sy);
}

// The score floats up out of the robot and fades; a new best needs a
// second line and sits higher.
static void draw_score_popup(BITMAP *bb, const Entity *e, int sx, int sy) {
    BITMAP *s = display.scratch_small;
    int white = makecol(255, 255, 255);
    bool record = e->param4 == 1;
    clear_to_color(s, bitmap_mask_color(s));
    textprintf_centre_ex(s, res.fonts[FONT_DIALOG_AT], 51, 1, white, -1, "%d", e->param3);
    if (record) {
        textout_centre_ex(s, res.fonts[FONT_SMALL], "New Record!", 51, 30, white, -1);
    }
    set_trans_blender(255, 255, 255, 255 - e->fade);
    draw_trans_sprite(bb, s, sx - 35, sy - (record ? 45 : 25));
}

static void draw_pod_body(BITMAP *bb, const Entity *e, int sx, int sy) {
    if (e->counter1 == 0) {
        draw_sprite(bb, image(IMG_POD_BODY_WAITING), sx + 20, sy);
    } else {
        draw_sprite(bb, image(frame_now() / 2 % 2 == 0 ? IMG_POD_BODY_RUNNING_A : IMG_POD_BODY_RUNNING_B), sx, sy);
    }
    // The polybox's three frames double as the pod's upper light.
    draw_sprite(bb, image(IMG_POLYBOX_1 + blink_phase()), sx + 80, sy + 20);
    draw_image_trans(bb, IMG_POD_LOWER_LIGHT_1 + blink_phase(), 200, sx + 20, sy + 100);
    // The gauge fills over the 1200 frames of the run.
    rectfill(bb, sx + 85, sy + 100, sx + 205, sy + 200, makecol(100, 100, 100));
    if (e->counter1 > 0) {
        rectfill(bb, sx + 90, sy + 200 - e->counter1 / 12, sx + 200, sy + 200, makecol(100, 255, 100));
    }
    draw_sprite(bb, image(IMG_POD_CASING), sx, sy);
}

// Closing, the pod swallows itself in a white ball that then fades.
static void draw_pod(BITMAP *bb, const Entity *e, int sx, int sy) {
    int closing = e->counter2;
    if (closing >= 40) {
        return;
    }
    int cx = sx + e->width / 2, cy = sy + e->height / 2;
    int white = makecol(255, 255, 255);
    if (closing < 20) {
        draw_pod_body(bb, e, sx, sy);
        if (closing > 0) {
            circlefill(bb, cx, cy, e->counter3, white);
        }
        return;
    }
    begin_trans(e->counter3);
    circlefill(bb, cx, cy, e->counter3, white);
    end_trans();
}

void draw_entity_overlay(int sx, Entity *e, int sy) {
    BITMAP *bb = display.back_buffer;
    cosmetic_srand((uint32_t)(cosmetic_rand() - (int32_t)platform_time()));
    switch (e->subtype) {
    case STYLE_TIMEPAD_TARGET:
        draw_timepad_target(bb, e, sx, sy);
        break;
    case STYLE_BEAM_VERTICAL:
        draw_vertical_beam(bb, e, sx, sy);
        break;
    case STYLE_BEAM_SHORT:
    case STYLE_BEAM_LONG:
        draw_horizontal_beam(bb, e, sx, sy);
        break;
    case STYLE_SHUTTER:
        draw_shutter(bb, e, sx, sy);
        break;
    case STYLE_GAMMA_WAVE:
        draw_gamma_wave(bb, e, sy);
        break;
    case STYLE_CANISTER:
        draw_canister(bb, e, sx, sy);
        break;
    case STYLE_JAR:
        draw_jar(bb, e, sx, sy);
        break;
    case STYLE_MILP:
        draw_milp(bb, e, sx, sy);
        break;
    case STYLE_TIME_BOMB:
        draw_time_bomb(bb, e, sx, sy);
        break;
    case STYLE_LIGHTNING:
        draw_lightning(bb, e, sx, sy);
        break;
    case STYLE_ENERGY_CUBE:
        draw_energy_cube(bb, e, sx, sy);
        break;
    case STYLE_ENERGY_SPARK:
        draw_energy_spark(bb, e, sx, sy);
        break;
    case STYLE_HYPER_CHAMBER:
    case STYLE_HARD_HYPER_CHAMBER:
        draw_hyper_chamber(bb, e, sx, sy);
        break;
    case STYLE_SCORE_POPUP:
        draw_score_popup(bb, e, sx, sy);
        break;
    case STYLE_POD:
        draw_pod(bb, e, sx, sy);
        break;
    default:
        break; // 6, every entity's default: nothing more to draw
    }
}
