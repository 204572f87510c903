// The calls the view makes into the part of the game above it: the records
// file (the best panel's record). Each starts unset; the wrapper beside it
// gives the visible default. The front end installs them (play/game.h).
#pragma once

// The episode's best result the best panel compares against.
struct BestRecord {
    int time = 0;  // frames
    int ticks = 0; // Ticks runs: the best Ticks count
};

struct ViewSeams {
    bool (*records_best)(int episode, bool ticks_mode, BestRecord *out);
};

extern ViewSeams view_seams;

// Every seam unset again (tests).
void reset_view_seams();

// Without the records file no episode has a best result: the best panel
// shows none.
inline bool read_best_record(int episode, bool ticks_mode, BestRecord *out) {
    return view_seams.records_best && view_seams.records_best(episode, ticks_mode, out);
}
