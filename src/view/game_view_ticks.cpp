// The Ticks of a Ticks run: a spinning Tick until it is collected, a burst
// after; rings where the watched replay or the ghost's run took one.
#include "frame/resources.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/play_state.h"

static constexpr int SPIN_FIRST = 422;
static constexpr int BURST_FIRST = 426;
static constexpr int REPLAY_RING = 439;
static constexpr int GHOST_RING_A = 440;
static constexpr int GHOST_RING_B = 441;

void animate_ticks() {
    auto &ticks = view.ticks;
    for (size_t i = 0; i < ticks.size();) {
        ViewTick &k = ticks[i];
        k.variant++;
        if (k.collected) {
            k.phase = (k.phase + 4) & 255;
            if (k.variant > 9) {
                ticks.erase(ticks.begin() + i);
                continue;
            }
        } else {
            if (k.variant >= 9) {
                k.variant = 1;
            }
            k.phase += 5;
            if (k.phase > 255) {
                k.phase = 0;
            }
        }
        i++;
    }
}

static void draw_trans(BITMAP *bmp, int image, int x, int y, int alpha) {
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(bmp, res.images[image], x, y);
}

static void draw_spinning(BITMAP *bmp, int image, int sx, int sy, int angle) {
    if (image < 0 || image >= IMAGE_COUNT) {
        return;
    }
    pivot_sprite(bmp, res.images[image], sx + 5, sy + 5, 15, 15, (fixed)((unsigned)angle << 16));
}

static bool taken_by_run(const ViewTick &k) {
    return k.index >= 0 && k.index < VIEW_MAX_TICKS && view.replay_tick_flags[k.index] == 1;
}

static void draw_tick(BITMAP *bmp, const ViewTick &k, int sx, int sy) {
    if (k.collected) {
        draw_spinning(bmp, BURST_FIRST + k.variant / 2, sx, sy, k.phase);
        return;
    }
    if (taken_by_run(k)) {
        if (play.external_replay) {
            draw_trans(bmp, REPLAY_RING, sx - 3, sy - 3, 80);
            return;
        }
        if (view.ghost) {
            draw_trans(bmp, GHOST_RING_A, sx - 10, sy - 10, 40);
            draw_trans(bmp, GHOST_RING_B, sx - 10, sy - 10, 40);
        }
    }
    draw_spinning(bmp, SPIN_FIRST + (k.variant - 1) / 2, sx, sy, k.phase);
}

void draw_ticks(const ViewTarget &t) {
    for (const ViewTick &k : view.ticks) {
        int sx = k.x - t.origin_x;
        int sy = k.y - t.origin_y;
        if (sx > -10 && sx < t.bmp->w && sy > -10 && sy < t.bmp->h) {
            draw_tick(t.bmp, k, sx, sy);
        }
    }
}
