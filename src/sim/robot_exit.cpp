#include "sim/robot_exit.h"

#include "sim/dialog.h"
#include "sim/seams.h"
#include "sim/track.h"
#include "world/entity.h"
#include "world/play_state.h"

// The episodes whose Milps the last episode's exit talk counts, and the
// challenges that, all finished, change its ending.
static const int MILP_EPISODES[] = {12, 15, 19, 23};
constexpr int FIRST_CHALLENGE = 31;
constexpr int LAST_CHALLENGE = 35;

static bool every_challenge_finished() {
    for (int ep = FIRST_CHALLENGE; ep <= LAST_CHALLENGE; ep++) {
        if (!episode_has_record(ep)) {
            return false;
        }
    }
    return true;
}

// Exit dialog 83 stands for a choice made from the records: how many Milps
// the player has brought out of their rooms.
static int exit_choice_dialog() {
    int k = 0;
    for (int ep : MILP_EPISODES) {
        k += milp_rescued_in(ep) ? 1 : 0;
    }
    static const int BY_MILPS[] = {89, 90, EXIT_CHOICE_DIALOG, 91};
    if (k < 4) {
        return BY_MILPS[k];
    }
    return every_challenge_finished() ? 93 : 92;
}

void reach_exit(int frame) {
    if (play.exit_dialog > 0) {
        try_start_dialog(play.exit_dialog == EXIT_CHOICE_DIALOG ? exit_choice_dialog() : play.exit_dialog);
    }
    play.paradox_count = -1;
    play.end_counter = 1;
    play.final_time = play.episode_time;
    if (world.present_robot) {
        append_track(world.present_robot, frame + 1, 0, MARK_DEPARTURE);
    }
    world.present_robot = nullptr;
}

void lose_present_robot() {
    world.present_robot = nullptr;
    play.dead = true;
    play.play_over = true;
    abandon_dialog();
    play.death_countdown = 150;
    play.chrono_frag = 0;
}
