/*
 * Computes where every part of the selection screen should be and eases it there. aim_layout sets
 * the targets from a LayoutAim each frame, glide_layout then moves each value part of the way, and
 * enter_layout places things for the slide-in when the screen opens. Strip slots are placed
 * outwards from the selected one, each slot's position built from the slot just inside it, so the
 * whole arc shifts when the selection changes.
 */
#include "front/selection_layout.h"

// Each step outwards from the selected thumbnail shrinks by this much while
// the inner one is still larger than it, and lowers the arc's height by the
// next of these.
constexpr float SCALE_STEP = 0.17f;
constexpr int RISE_STEPS = 5;
constexpr float RISE[RISE_STEPS] = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
constexpr float GAP = 5.0f;
constexpr float EASE = 0.3f;

static void glide(Glide *g) {
    // Closes 30 % of the remaining distance, so the motion slows as it arrives: from 0 towards 100
    // it reads 30, 51, 65.7 and so on, and never quite lands.
    g->now += (g->target - g->now) * EASE;
}

// Scale and arc height of the thumbnail `steps` away from the selected one.
static void step_out(int steps, float *scale, float *height) {
    *scale = 1.0f;
    *height = 1.0f;
    // Traced: one step gives scale 0.83 and height 0.9, two give 0.66 and 0.75, then 0.49/0.55,
    // 0.32/0.3 and 0.15/0.0. After five steps the scale is no longer above SCALE_STEP, so every
    // slot further out keeps scale 0.15 and height 0, and the clamp below catches float drift
    // under zero.
    for (int k = 0; k < steps && *scale > SCALE_STEP; k++) {
        *scale -= SCALE_STEP;
        *height -= k < RISE_STEPS ? RISE[k] : 0.0f;
    }
    *height = *height < 0.0f ? 0.0f : *height;
}

static void aim_strip(SelectionLayout *l, int selected, bool leaving) {
    float inner_x = SELECTED_X, inner_scale = 1.0f;
    for (int i = selected; i < SELECTION_EPISODES; i++) {
        float scale, height;
        step_out(i - selected, &scale, &height);
        StripSlot &s = l->strip[i];
        // Rightwards, each slot starts GAP past the inner slot's scaled width: the selected one
        // sits at 412, the next at 412 + 200 + 5 = 617, and the one after at 617 + 0.83 * 200 + 5
        // = 788.
        s.x.target = i == selected ? SELECTED_X : inner_x + inner_scale * THUMB_W + GAP;
        s.y.target = leaving ? STRIP_AWAY_Y : height * SELECTED_Y;
        s.scale.target = scale;
        inner_x = s.x.target;
        inner_scale = scale;
    }
    inner_x = SELECTED_X;
    for (int i = selected - 1; i >= 0; i--) {
        float scale, height;
        step_out(selected - i, &scale, &height);
        StripSlot &s = l->strip[i];
        // Leftwards, a slot's own scaled width is used, because its right edge must end GAP short
        // of the inner slot's x: the first slot to the left sits at 412 - (166 + 5) = 241.
        s.x.target = inner_x - (scale * THUMB_W + GAP);
        s.y.target = leaving ? STRIP_AWAY_Y : height * SELECTED_Y;
        s.scale.target = scale;
        inner_x = s.x.target;
    }
}

void aim_layout(SelectionLayout *l, const LayoutAim &aim) {
    aim_strip(l, aim.selected, aim.leaving);
    l->title_y.target = aim.leaving ? TITLE_AWAY_Y : TITLE_Y;
    l->records_y.target = aim.leaving ? PANEL_AWAY_Y : aim.available ? RECORDS_Y : PANEL_HIDDEN_Y;
    l->locked_y.target = aim.leaving ? PANEL_AWAY_Y : aim.available ? PANEL_HIDDEN_Y : RECORDS_Y;
    l->replays_y.target = aim.leaving ? PANEL_AWAY_Y : aim.replays_shown ? REPLAYS_Y : PANEL_HIDDEN_Y;
}

void glide_layout(SelectionLayout *l) {
    for (StripSlot &s : l->strip) {
        glide(&s.x);
        glide(&s.y);
        glide(&s.scale);
    }
    glide(&l->title_y);
    glide(&l->records_y);
    glide(&l->locked_y);
    glide(&l->replays_y);
}

// x and scale snap straight to their targets, so only the vertical slide-in is seen when the
// screen opens.
void enter_layout(SelectionLayout *l, const LayoutAim &aim) {
    aim_layout(l, aim);
    for (StripSlot &s : l->strip) {
        s.x.now = s.x.target;
        s.y.now = STRIP_AWAY_Y;
        s.scale.now = s.scale.target;
    }
    l->title_y.now = TITLE_AWAY_Y;
    l->records_y.now = PANEL_AWAY_Y;
    l->locked_y.now = PANEL_AWAY_Y;
    l->replays_y.now = PANEL_AWAY_Y;
}
