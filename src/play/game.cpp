/*
 * Brings the process's game state up and down in a fixed order. start_game resets every struct to
 * idle, runs the frame's start-up, builds the tables, and then fills the simulation's seams.
 * end_game resets the state again before the frame's shutdown.
 */
#include "play/game.h"

#include "frame/startup.h"
#include "play/play_loop.h"
#include "sim/dialog.h"
#include "sim/seams.h"
#include "view/hud.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

void reset_game_state() {
    free_snapshots();
    free_checkpoint();
    reset_world();
    reset_play_state();
    reset_session();
    reset_dialog_attempt();
    forget_dialog_history();
    reset_view_state();
    reset_play_loop();
}

void build_game_tables() {
    build_animation_table();
    build_dialogs();
}

void wire_game() {
    sim_seams.hud_show = show_hud;
    sim_seams.hud_hide = hide_hud;
    sim_seams.gauge_show = show_gauge;
    sim_seams.burst_at = place_hyper_burst;
    sim_seams.burst_start = start_hyper_burst;
}

void start_game() {
    reset_game_state();
    startup();
    build_game_tables();
    wire_game();
}

void end_game() {
    reset_game_state();
    shutdown();
}
