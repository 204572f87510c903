// The Ticks of a Ticks run: a spinning Tick until it is collected, a burst
// after; rings where the watched replay or the ghost's run took one.
#include "frame/resources.h"
#include "view/game_view.h"
#include "world/play_state.h"

// Sets the blender's alpha first, so each call draws with its own translucency.
static void draw_trans(BITMAP *bmp, int image, int x, int y, int alpha) {
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(bmp, res.images[image], x, y);
}

// Picture numbers outside the image table draw nothing; the picture's point (15, 15) lands on (sx
// + 5, sy + 5), so its corner sits 10 px up-left of (sx, sy).
static void draw_spinning(BITMAP *bmp, int image, int sx, int sy, int angle) {
    if (image < 0 || image >= IMAGE_COUNT) {
        return;
    }
    pivot_sprite(bmp, res.images[image], sx + 5, sy + 5, 15, 15, (fixed)((unsigned)angle << 16));
}

// The index is range-checked before the run's flag table is read.
static bool taken_by_run(const Tick &k) {
    return k.index >= 0 && k.index < MAX_TICKS && session.replay_tick_flags[k.index];
}

// In an external replay the ring replaces the spinning Tick; with the ghost shown, two faint rings
// go under it.
static void draw_tick(BITMAP *bmp, const Tick &k, int sx, int sy) {
    if (k.collected) {
        // Bursts advance every two variants: variant 3 gives IMG_TICK_BURST_1 + 1.
        draw_spinning(bmp, IMG_TICK_BURST_1 + k.variant / 2, sx, sy, k.phase);
        return;
    }
    if (taken_by_run(k)) {
        if (play.external_replay) {
            draw_trans(bmp, IMG_TICK_RING_REPLAY, sx - 3, sy - 3, 80);
            return;
        }
        if (play.ghost_shown) {
            draw_trans(bmp, IMG_TICK_RING_GHOST_A, sx - 10, sy - 10, 40);
            draw_trans(bmp, IMG_TICK_RING_GHOST_B, sx - 10, sy - 10, 40);
        }
    }
    // Variant 1 gives IMG_TICK_SPIN_1, variant 3 the next picture.
    draw_spinning(bmp, IMG_TICK_SPIN_1 + (k.variant - 1) / 2, sx, sy, k.phase);
}

void draw_ticks(const ViewTarget &t) {
    for (const Tick &k : play.ticks) {
        int sx = k.x - t.origin_x;
        int sy = k.y - t.origin_y;
        // Culling uses the Tick's point, not its picture's size.
        if (sx > -10 && sx < t.bmp->w && sy > -10 && sy < t.bmp->h) {
            draw_tick(t.bmp, k, sx, sy);
        }
    }
}
