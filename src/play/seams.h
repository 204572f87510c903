// The calls the play loop makes into the front end, which is not built
// yet: the records update after a win, saving and loading replay files, and
// the ending. Each starts unset; the wrapper beside it gives the visible
// default. The front end installs them when it exists (play/game.h).
#pragma once

struct PlaySeams {
    void (*records_update)();
    bool (*replay_load)(const char *path);
    void (*replay_save)();
    void (*ending)();
};

extern PlaySeams play_seams;

// Every seam unset again (tests).
void reset_play_seams();

// Without the records file a win never sets a record.
void update_records();
// Without replay files nothing can be loaded: the play leaves at once.
bool load_replay_file(const char *path);
// Without replay files a save only says so on the result board.
constexpr const char *NO_REPLAY_SAVED = "Replay not saved";
void save_replay();
// Without the ending the chain simply ends after episode 30.
void run_ending();
