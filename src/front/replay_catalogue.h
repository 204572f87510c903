// The replays on disk, catalogued for the episode selection screen: every
// "replays/Ep<n>_..." file, numbered within its episode from the oldest,
// its summary read on first use, and the ways to watch one or race it as a
// ghost.
#pragma once

#include <cstdint>
#include <string>

constexpr int REPLAY_CATALOGUE_MAX = 995;

enum ReplayStatus {
    REPLAY_NOT_READ = 0,
    REPLAY_VALID = 1,
    REPLAY_UNREADABLE = 2,
};

struct ReplayEntry {
    ReplayStatus status = REPLAY_NOT_READ;
    int number = 0;        // 1..n within its episode, oldest first
    int episode_index = 0; // episode number - 1
    int64_t write_time = 0; // seconds since the epoch
    // Filled by read_replay_summary() when the file reads back whole:
    int episode_time = 0; // frames
    int paradoxes = 0;
    bool milp_rescued = false;
    int ticks_collected = 0; // a Ticks run collected at least one
    uint32_t identity = 0;   // the records identity of whoever recorded it
    std::string name;        // path below the game directory
};

// Rebuilds the catalogue from the replays directory.
void scan_replays();
// How many replays of the episode (index 0..35) are catalogued.
int replay_count(int episode_index);
// Catalogue position of the n-th (from 0) replay of the episode, or -1.
int find_replay(int episode_index, int n);
// The entry at a catalogue position from find_replay().
const ReplayEntry &replay_entry(int position);
// Reads the n-th replay's summary on first use; true when it is valid.
bool read_replay_summary(int episode_index, int n);

struct ReplayPlayResult {
    bool ok = false;          // the replay was valid and played (or cached)
    int result = 0;           // the play loop's result
    bool collected_ticks = false;
};
// Watches the n-th replay of the episode in the replay viewer, or (as a
// ghost) simulates it once at full speed and keeps every instance's
// drawing state for racing it.
ReplayPlayResult play_replay(int episode_index, int n, bool as_ghost);
