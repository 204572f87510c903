// The game view's three HUD calls: the elements in the order a frame draws
// them, around the warp picture and the dialog box.
#include "view/hud.h"

void draw_hud_panels() {
    draw_clock_panel();
    draw_muon_panel();
    draw_jump_gauge();
    draw_time_caption();
    draw_dialog_pointer();
}

void draw_hud_banners() {
    draw_hyper_burst();
    draw_checkpoint_banner();
    draw_speed_banner();
    draw_ticks_panel();
    draw_hint_panel();
}

void draw_hud_title() {
    draw_title_card();
    draw_best_panel();
}
