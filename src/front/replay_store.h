// Replay files in the replays directory: saving the play just won under the
// next free name, and loading a file for watching or for a ghost. The play
// loop reaches both through its seams (play/seams.h); wire_front()
// installs them.
#pragma once

#include "front/replay_file.h"

#include <string>

constexpr const char *REPLAY_DIR = "replays";

// Where replay files are written and catalogued: the game's "replays"
// beside levels.dat; tests and tools point it elsewhere.
struct ReplayFiles {
    std::string dir = REPLAY_DIR;
};

extern ReplayFiles replay_files;

void reset_replay_files(const std::string &dir = REPLAY_DIR);

// "Ep7_Replay2.dat", "Ep7_Ticks_Replay1.dat".
std::string replay_file_name(int episode, bool ticks_mode, int number);
// The lowest number from 1 up without a file yet; 0 when none is free.
int first_free_replay_number(const std::string &dir, int episode, bool ticks_mode);

// The trailer and Tick flags of the play that was just won.
ReplayTrailer current_replay_trailer();
// Writes the current play's replay to `path` through a temporary name that
// is renamed on success, so a failed save leaves no partial file.
bool write_current_replay(const std::string &path);

// The victory screen's save: the next free name in the replays directory,
// then the result board's message, "Replay saved (NAME)" or "Error
// saving replay".
void save_replay_of_play();

// Loads a replay for playback in the room just built (its episode must be
// the current one): its events replace the event list, the room's first
// robot replays the first instance's track, the clock, paradoxes,
// countdown and Milp come from the trailer and the Ticks it took from its
// flags. False, with nothing changed, when the file cannot be used.
bool load_replay_for_playback(const char *path);
