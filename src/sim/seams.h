// The calls the simulation makes upward: into the HUD above it, and into
// parts of the game that are not built yet (the records file, the hidden
// memory game). Each is a function pointer that starts unset; the wrapper
// beside it gives the visible default, so a missing part is plain to see
// here and in the tests. The play layer installs what exists at start-up
// (play/game.h).
#pragma once

struct Entity;

struct SimSeams {
    // The HUD, asked by dialog commands and by hyper-time.
    void (*show_hud)(int a);          // "hud show": a 0 also points at it
    void (*hide_hud)();               // "hud hide"
    void (*show_gauge)(int a);        // "gauge show": a 0 also points at it
    void (*place_hyper_burst)(int x, int y);
    void (*start_hyper_burst)();
    // The records file.
    bool (*has_time_record)(int episode);
    bool (*milp_rescued_in)(int episode);
    // The hidden memory game.
    void (*step_memory_game)(Entity *robot);
    void (*end_memory_game)(Entity *robot);
};

extern SimSeams sim_seams;

// Every seam unset again (tests).
void reset_sim_seams();

// Unset, the HUD does not move.
inline void request_show_hud(int a) {
    if (sim_seams.show_hud) {
        sim_seams.show_hud(a);
    }
}
inline void request_hide_hud() {
    if (sim_seams.hide_hud) {
        sim_seams.hide_hud();
    }
}
inline void request_show_gauge(int a) {
    if (sim_seams.show_gauge) {
        sim_seams.show_gauge(a);
    }
}
inline void request_hyper_burst_at(int x, int y) {
    if (sim_seams.place_hyper_burst) {
        sim_seams.place_hyper_burst(x, y);
    }
}
inline void request_hyper_burst() {
    if (sim_seams.start_hyper_burst) {
        sim_seams.start_hyper_burst();
    }
}

// Without the records file no episode has a record and no Milp was ever
// rescued.
inline bool episode_has_record(int episode) {
    return sim_seams.has_time_record && sim_seams.has_time_record(episode);
}
inline bool milp_rescued_in(int episode) {
    return sim_seams.milp_rescued_in && sim_seams.milp_rescued_in(episode);
}

// Without the memory game holding the action control on plain ground does
// nothing.
inline void step_memory_game(Entity *robot) {
    if (sim_seams.step_memory_game) {
        sim_seams.step_memory_game(robot);
    }
}
inline void end_memory_game(Entity *robot) {
    if (sim_seams.end_memory_game) {
        sim_seams.end_memory_game(robot);
    }
}
