// The calls the simulation makes upward: into the HUD above it, and into
// the records file, which the front end keeps. Each is a function pointer
// that starts unset; the wrapper beside it gives the visible default, so a
// missing part is plain to see here and in the tests. The play layer installs what exists at start-up
// (play/game.h).
#pragma once

struct SimSeams {
    // The HUD, asked by dialog commands and by hyper-time.
    void (*hud_show)(int a);          // "hud show": a 0 also points at it
    void (*hud_hide)();               // "hud hide"
    void (*gauge_show)(int a);        // "gauge show": a 0 also points at it
    void (*burst_at)(int x, int y);
    void (*burst_start)();
    // The records file.
    bool (*records_has_time)(int episode);
    bool (*records_has_milp)(int episode);
    // The memory game's best score: read, and offered a score (true when
    // it beat the best and was kept).
    int (*memory_best)();
    bool (*memory_best_store)(int score);
};

extern SimSeams sim_seams;

// Every seam unset again (tests).
void reset_sim_seams();

// Unset, the HUD does not move.
inline void request_show_hud(int a) {
    if (sim_seams.hud_show) {
        sim_seams.hud_show(a);
    }
}
inline void request_hide_hud() {
    if (sim_seams.hud_hide) {
        sim_seams.hud_hide();
    }
}
inline void request_show_gauge(int a) {
    if (sim_seams.gauge_show) {
        sim_seams.gauge_show(a);
    }
}
inline void request_hyper_burst_at(int x, int y) {
    if (sim_seams.burst_at) {
        sim_seams.burst_at(x, y);
    }
}
inline void request_hyper_burst() {
    if (sim_seams.burst_start) {
        sim_seams.burst_start();
    }
}

// Without the records file no episode has a record and no Milp was ever
// rescued.
inline bool episode_has_record(int episode) {
    return sim_seams.records_has_time && sim_seams.records_has_time(episode);
}
inline bool milp_rescued_in(int episode) {
    return sim_seams.records_has_milp && sim_seams.records_has_milp(episode);
}

// Without the records file there is no best score, and no score is kept.
inline int read_memory_best() {
    return sim_seams.memory_best ? sim_seams.memory_best() : 0;
}
inline bool offer_memory_score(int score) {
    return sim_seams.memory_best_store && sim_seams.memory_best_store(score);
}
