// The game view: one frame of an episode, composed into the back buffer and
// presented. The play loop calls update_camera and then draw_game_frame once
// per frame; the pause loop calls draw_game_frame alone.
#pragma once

#include <allegro.h>

struct Entity;

// The star field scrolls at a fifth of the camera's speed, in the sky above
// the horizon and through the windows.
constexpr float STAR_PARALLAX = 0.2f;

// Where the entity drawing goes: a bitmap and the world point that lands
// on its top-left pixel. The game view uses the back buffer and the camera;
// the room renderer a whole-room bitmap and the room's corner.
struct ViewTarget {
    BITMAP *bmp;
    int origin_x;
    int origin_y;
};

void update_camera();
void draw_game_frame();

// Everything draw_game_frame draws, without presenting.
void compose_game_frame();

// Tiles image `image` over `target`, scrolled by the camera times `factor`
// and shifted by the offset; alpha 255 copies, anything else blends.
void draw_tiled_layer(int image, float factor, BITMAP *target, int offset_x, int offset_y, int alpha);
// The same against an explicit camera point.
void draw_tiled_layer_at(int image, float factor, BITMAP *target, int offset_x, int offset_y, int alpha,
                         int camera_x, int camera_y);

// The scrolling background of the view: tiled level background below the
// horizon, star field above it.
void draw_background(const ViewTarget &t);

// One entity of the walk (picture, window, label, robot decorations,
// overlay); ticks and the ghost are the walk's business.
void draw_entity(const ViewTarget &t, Entity *e);
// Only the picture at a screen position: rotation, mirroring, fade, shrink.
void draw_entity_picture(BITMAP *bmp, const Entity *e, int sx, int sy);
// A picture composed at (50, 50) of the scratch that fits it, as faded
// sprites and the ghost are; returns that scratch.
BITMAP *compose_in_scratch(BITMAP *pic, int angle, int flip);
// Draws scratch `s`, holding `pic` composed at (50, 50), translucently with
// its corner 50 up-left of (sx, sy); the blender must be set.
void draw_scratch_trans(BITMAP *bmp, BITMAP *s, BITMAP *pic, int sx, int sy, int angle);
// Draws `pic` with the view's rotation and mirroring rule; false when the
// flip value draws nothing.
bool draw_turned(BITMAP *dst, BITMAP *pic, int x, int y, int angle, int flip);

// The Ticks (world/ticks.h animates them), drawn at the tick layer.
void draw_ticks(const ViewTarget &t);

// The ghost of a replay, drawn once per frame before the first entity of
// draw layer 40 or more.
void draw_ghost(const ViewTarget &t);

// Overlays of the finished world picture.
void draw_pod_flash(BITMAP *bmp, int alpha);
void draw_instance_list(BITMAP *bmp);
void draw_warp_picture(BITMAP *bmp, float factor);

// The transition curtain: drawing, starting and the play loop's step.
void draw_wipe(BITMAP *bmp);
// -1 opens from the bottom, +1 closes from the top; new speeds each time.
// The closing sound is the play loop's.
void start_wipe(int direction);
// One step of the play loop: -1 when the opening has just ended, +1 when
// the closing has, else 0.
int advance_wipe();

// Room label colours by theme: dark border, middle fill, light frame.
struct LabelColours {
    int dark[3];
    int fill[3];
    int light[3];
};
LabelColours label_colours(int theme);
// The label's text colour at brightness b.
void label_text_rgb(int theme, int b, int rgb[3]);
