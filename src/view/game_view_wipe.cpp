// The transition curtain: black above a spline through four points that
// fall (opening) or rise (closing) at their own speeds. The speeds are
// cosmetic draws: nothing drawn may touch the simulation's generator.
#include "frame/display.h"
#include "frame/random.h"
#include "view/game_view.h"
#include "view/view_state.h"

void start_wipe(int direction) {
    Wipe &w = view.wipe;
    w.direction = direction;
    for (int i = 0; i < 4; i++) {
        w.y[i] = direction < 0 ? SCREEN_H_PX : 0;
        w.speed[i] = 40 + cosmetic_below(40);
    }
}

int advance_wipe() {
    Wipe &w = view.wipe;
    if (w.direction == 0) {
        return 0;
    }
    bool all_above = true, all_below = true;
    for (int i = 0; i < 4; i++) {
        w.y[i] += w.speed[i] * w.direction;
        all_above = all_above && w.y[i] < 0;
        all_below = all_below && w.y[i] > SCREEN_H_PX;
    }
    int finished = w.direction;
    if ((w.direction < 0 && all_above) || (w.direction > 0 && all_below)) {
        w.direction = 0;
        return finished;
    }
    return 0;
}

static void curve_points(int points[8]) {
    for (int i = 0; i < 4; i++) {
        points[2 * i] = view.wipe.x[i];
        points[2 * i + 1] = view.wipe.y[i];
    }
}

// The curve never goes below its lowest control point, so nothing under
// the row after it can be black: the sheet is worked and drawn only down to
// that row. The picture is the same as with the whole sheet.
static int sheet_bottom() {
    int low = view.wipe.y[0];
    for (int y : view.wipe.y) {
        low = y > low ? y : low;
    }
    // One row of slack for the rounding of the curve's points.
    return low + 2 < SCREEN_H_PX - 1 ? low + 2 : SCREEN_H_PX - 1;
}

void draw_wipe(BITMAP *bmp) {
    const Wipe &w = view.wipe;
    BITMAP *c = display.wipe_bitmap;
    int mask = makecol(255, 0, 255);
    int black = makecol(0, 0, 0);
    int points[8];
    curve_points(points);
    int bottom = sheet_bottom();
    if (w.direction != 0 && bottom < 0) {
        return; // the whole curve is above the screen: nothing is covered
    }
    switch (w.direction) {
    case -1:
        // Opening: the part below the curve is cut out of a black sheet.
        // The bottom row lies wholly below the curve, in the same region
        // as (1, 767).
        set_clip_rect(c, 0, 0, SCREEN_W_PX - 1, bottom);
        clear_to_color(c, black);
        spline(c, points, mask);
        floodfill(c, 1, bottom, mask);
        break;
    case 1:
        // Closing: the part above the curve is blacked in.
        set_clip_rect(c, 0, 0, SCREEN_W_PX - 1, bottom);
        clear_to_color(c, mask);
        spline(c, points, black);
        floodfill(c, 1, 1, black);
        break;
    default:
        // A finished closing keeps the screen black until the next opening.
        if (w.y[0] > SCREEN_H_PX) {
            clear_to_color(bmp, black);
        }
        return;
    }
    set_clip_rect(c, 0, 0, SCREEN_W_PX - 1, SCREEN_H_PX - 1);
    masked_blit(c, bmp, 0, 0, 0, 0, SCREEN_W_PX, bottom + 1);
}
