// The records: every episode's best time with its paradoxes, its best Ticks
// collection run and whether its Milp was rescued; the settings; the
// identity number that tells the player's own replays from others'; the
// memory game's best score. They live in levels.dat beside the game
// (front/records_file.h has the bytes) and in memory as one block of 50
// records. The file on disk always wins: every store reads it again first,
// and every change rewrites it whole.
#pragma once

#include "front/records_file.h"
#include "sim/time_travel.h" // PARADOX_PENALTY_FRAMES: a paradox costs a minute

#include <string>

// Records 36..49 carry one program-wide value each in their best_time slot.
constexpr int SLOT_FORMAT_MARKER = 38;
constexpr int SLOT_DEFAULT_SPEED = 41;
constexpr int SLOT_PLAY_DIALOGS = 42;
constexpr int SLOT_DIALOG_SPEED = 43;
constexpr int SLOT_MUSIC_VOLUME = 44;
constexpr int SLOT_EFFECTS_VOLUME = 45;
constexpr int SLOT_SHOW_BEST = 46;
constexpr int SLOT_AUTO_SAVE = 47;
constexpr int SLOT_IDENTITY = 48;
constexpr int SLOT_MEMORY_BEST = 49;

// A file without this marker predates collection runs: its best times are
// kept, its collection records dropped.
constexpr int FORMAT_MARKER = 1235;

// Where each setting sits in the file and the values it may take. A value
// outside its range (a file edited by hand, or from a later version) is
// clamped into it after every load.
struct Settings;
struct SettingSlot {
    const char *name;
    int slot;
    int Settings::*value;
    int lowest;
    int highest;
};
constexpr int SETTING_COUNT = 7;
extern const SettingSlot SETTING_SLOTS[SETTING_COUNT];

constexpr const char *RECORDS_FILE_NAME = "levels.dat";

struct Records {
    RecordsBlock block;
    std::string path = RECORDS_FILE_NAME;
    // The last episode store brought out the episode's first Milp rescue.
    bool first_milp_rescue = false;
    // The file was there but could not be read: it is never written in this
    // run, and the records live in memory only.
    bool keep_file = false;
    // The block holds records of this run (read, or defaults): an
    // unreadable file later on leaves them as they are.
    bool have_records = false;
    RecordsVerdict last_verdict = RECORDS_MISSING;
};

extern Records records;

// Back to a fresh start on `path` (tests and tools): nothing read yet,
// nothing kept.
void reset_records_state(const std::string &path = RECORDS_FILE_NAME);

// Reads the file; true when it held valid records. Valid records are in
// memory afterwards in every case (defaults after a failure). A file that
// fails its check is kept as levels.dat.bad before the defaults are saved;
// a missing one is created; one that cannot be read is reported and left
// alone for the rest of the run.
bool load_records();
// Writes the whole file (settings included); false when it could not.
bool save_records();
// Defaults for every record and setting, a new identity, saved.
void reset_records();

// A won play of `episode` (1..36): time in frames, paradoxes, the Ticks
// collected (0 outside a Ticks run) and the room's total, the Milp.
// True when anything improved; sets records.first_milp_rescue.
bool store_episode_result(int episode, int time, int paradoxes, int ticks_collected, int ticks_total,
                          bool milp_rescued);
// True when `score` beats the memory game's best, which is then stored.
bool store_memory_score(int score);
// Saves after a change of the settings. Whoever changes one must call it:
// every load (each episode start, each store) takes them from the file.
void save_settings();

// A run's rank: smaller is better.
long long run_rank(int time, int paradoxes);

// The episode's record (1..36), or null outside that range.
const EpisodeRecord *episode_record(int episode);
int records_identity();
int memory_best_score();
