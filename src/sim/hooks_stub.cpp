// Stand-ins for the dialog system, memory game and music until they are
// linked in: the simulation runs the same without them.
#include "sim/hooks.h"

#include "world/entity.h"
#include "world/play_state.h"

__attribute__((weak)) void try_start_dialog(int n) {
    if (n < 0 || n >= DIALOG_COUNT || n == 1) {
        return;
    }
    if (play.current_dialog != NO_DIALOG || play.dialog_shown[n] || world.replay_view || play.play_over ||
        play.end_counter != 0) {
        return;
    }
    // No dialog runs here, so none is left running: only the shown flag.
    play.dialog_shown[n] = true;
}

__attribute__((weak)) void touch_dialog_zone(Entity *, Entity *) {}

__attribute__((weak)) void dialog_robot_settled() {}

__attribute__((weak)) void step_memory_game(Entity *) {}

__attribute__((weak)) void end_memory_game(Entity *) {}

// Without the records file no Milp counts as rescued.
__attribute__((weak)) int exit_choice_dialog() {
    return 89;
}

__attribute__((weak)) void stop_music_stream() {}

__attribute__((weak)) void restart_episode_music() {}
