// One frame of an episode, in its fixed order: background, the world walk
// (with the ghost slipped in before the front layers), flash, instance list,
// HUD and warp picture, end, replay or death overlays, the curtain, pause,
// and presenting.
#include "view/game_view.h"

#include "frame/display.h"
#include "sim/dialog.h"
#include "view/death_overlay.h"
#include "view/dialog_draw.h"
#include "view/end_overlay.h"
#include "view/hud.h"
#include "view/pause_screen.h"
#include "view/replay_overlay.h"
#include "view/seams.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

// The ghost goes behind timepads, beams, front decor and effects.
static constexpr int GHOST_LAYER = 40;

static void walk_world(const ViewTarget &t) {
    view.instance_list_count = 0;
    view.flash_alpha = 0;
    view.ghost_attempted = false;
    for (Entity *e = world.head; e; e = e->next) {
        if (play.ghost_shown && !view.ghost_attempted && draw_layer(e->kind) >= GHOST_LAYER) {
            view.ghost_attempted = true;
            draw_ghost(t);
        }
        draw_entity(t, e);
    }
}

static void draw_world(BITMAP *bb) {
    ViewTarget t = {bb, play.camera_x, play.camera_y};
    draw_background(t);
    walk_world(t);
    draw_pod_flash(bb, view.flash_alpha);
}

static void draw_unpaused_panels(BITMAP *bb) {
    draw_hud_panels();
    draw_warp_picture(bb, play.warp_factor);
    draw_hud_banners();
    // A skipped dialog runs silently: nothing of it is shown.
    if (!dialog.dialog_skip) {
        draw_dialog();
    }
    draw_hud_title();
}

void compose_game_frame() {
    BITMAP *bb = display.back_buffer;
    bool viewing = world.replay_view || play.external_replay;
    if (dialog.blackout) {
        clear_to_color(bb, makecol(0, 0, 0));
        view.instance_list_count = 0;
    } else {
        draw_world(bb);
    }
    if (viewing) {
        draw_instance_list(bb);
    }
    if (!view.paused) {
        draw_unpaused_panels(bb);
    }
    draw_end_overlay();
    if (viewing) {
        draw_replay_viewer_overlay();
    } else if (play.dead) {
        draw_death_overlay();
    }
    draw_wipe(bb);
    if (view.paused) {
        draw_pause_screen();
    }
}

void draw_game_frame() {
    compose_game_frame();
    present_frame();
}
