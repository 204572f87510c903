#include "front/wiring.h"

#include "front/records.h"
#include "front/replay_store.h"
#include "play/seams.h"
#include "sim/seams.h"
#include "view/seams.h"
#include "world/play_state.h"

static bool has_time(int episode) {
    const EpisodeRecord *r = episode_record(episode);
    return r && r->best_time != 0;
}

static bool has_milp(int episode) {
    const EpisodeRecord *r = episode_record(episode);
    return r && r->milp_rescued != 0;
}

// Asked at every episode start: the file is read again there, so a record
// set by another copy of the game since shows at once.
static bool best_for_panel(int episode, bool ticks_mode, BestRecord *out) {
    load_records();
    const EpisodeRecord *r = episode_record(episode);
    if (!r) {
        return false;
    }
    if (ticks_mode) {
        // A Ticks run compares against the best collection run, if any.
        out->time = r->ticks_time;
        out->ticks = r->ticks_collected;
        return r->ticks_collected > 0;
    }
    out->time = r->best_time;
    out->ticks = 0;
    return r->best_time != 0;
}

// The paradox count is complete: the play is stored as it will be shown.
static void store_won_play() {
    int collected = play.ticks_mode ? play.ticks_collected : 0;
    play.new_record = store_episode_result(session.current_episode, play.final_time, play.paradox_count, collected,
                                           play.ticks_total, play.milp_rescued);
    play.first_milp_rescue = records.first_milp_rescue;
}

void wire_front(const std::string &records_path) {
    reset_records_state(records_path);
    sim_seams.records_has_time = has_time;
    sim_seams.records_has_milp = has_milp;
    sim_seams.memory_best = memory_best_score;
    sim_seams.memory_best_store = store_memory_score;
    view_seams.records_best = best_for_panel;
    play_seams.records_update = store_won_play;
    play_seams.replay_load = load_replay_for_playback;
    play_seams.replay_save = save_replay_of_play;
}
