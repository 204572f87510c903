/*
 * Keeps the process-wide records and settings in step with the records file. The best_time fields
 * of some rows hold the settings, the identity, the format marker and the memory score, reached
 * through slot. load_records judges the file and then does one of three things: it decodes the
 * file, restarts from saved defaults, or keeps the records in memory only. The store functions
 * reload first and write back only on change. Once keep_file is set, nothing is written for the
 * rest of the run.
 */
#include "front/records.h"

#include "frame/random.h"
#include "frame/settings.h"
#include "front/tick_totals.h"

#include <cstdio>

Records records;

void reset_records_state(const std::string &path) {
    records = Records();
    records.path = path;
}

// Loading clamps each value into its range. For example, a stored music volume of 14 becomes 10
// and -3 becomes 0.
const SettingSlot SETTING_SLOTS[SETTING_COUNT] = {
    {"default_speed", SLOT_DEFAULT_SPEED, &Settings::default_speed, 0, 2},
    {"play_dialogs", SLOT_PLAY_DIALOGS, &Settings::play_dialogs, 0, 2},
    {"dialog_speed", SLOT_DIALOG_SPEED, &Settings::dialog_speed, 0, 2},
    {"music_volume", SLOT_MUSIC_VOLUME, &Settings::music_volume, 0, 10},
    {"effects_volume", SLOT_EFFECTS_VOLUME, &Settings::effects_volume, 0, 10},
    {"show_best", SLOT_SHOW_BEST, &Settings::show_best, 0, 1},
    {"auto_save", SLOT_AUTO_SAVE, &Settings::auto_save, 0, 2},
};

static int32_t &slot(int r) {
    return records.block.rec[r].best_time;
}

static void settings_from_block() {
    for (const SettingSlot &s : SETTING_SLOTS) {
        int v = slot(s.slot);
        settings.*s.value = v < s.lowest ? s.lowest : v > s.highest ? s.highest : v;
    }
}

static void settings_into_block() {
    for (const SettingSlot &s : SETTING_SLOTS) {
        slot(s.slot) = settings.*s.value;
    }
}

// The filler is noise: the cosmetic generator draws it, so saving a record
// can never change what the simulation draws.
static float random_filler() {
    return (float)cosmetic_rand() / (float)SIM_RAND_MAX;
}

static void new_identity() {
    reseed_from_clock();
    // Reseeds from the clock first, then stores the product of two draws.
    slot(SLOT_IDENTITY) = cosmetic_rand() * cosmetic_rand();
}

// Collection records of a file that predates them cannot be trusted.
static void adopt_format_marker() {
    slot(SLOT_FORMAT_MARKER) = FORMAT_MARKER;
    // Clearing every count lets better_collection accept the next positive count.
    for (EpisodeRecord &r : records.block.rec) {
        r.ticks_collected = 0;
    }
}

// Runs before each save. Rows with no best time also get noise in best_paradoxes, and rows with no
// collection get noise in their collection time and total, so only real results keep their values.
static void put_in_filler() {
    for (EpisodeRecord &r : records.block.rec) {
        r.filler1 = random_filler();
        r.filler2 = random_filler();
        if (r.best_time == 0) {
            r.best_paradoxes = cosmetic_rand();
        }
        if (r.ticks_collected == 0) {
            r.ticks_time = cosmetic_rand();
            r.ticks_total = cosmetic_rand();
        }
    }
}

bool save_records() {
    // A kept file is never written, and the current settings stay in memory only. Otherwise the
    // settings are copied into their slots just before encoding.
    if (records.keep_file) {
        return false;
    }
    settings_into_block();
    uint8_t bytes[RECORDS_FILE_BYTES];
    encode_records_file(records.block, bytes);
    return write_records_file(records.path, bytes);
}

// Each row is default-built and given noise in the fields no result has set. The settings are
// reset in memory here and reach their slots at the next save.
static void install_defaults() {
    for (EpisodeRecord &r : records.block.rec) {
        r = EpisodeRecord();
        r.ticks_total = cosmetic_rand();
        r.ticks_time = cosmetic_rand();
        r.ticks_paradoxes = cosmetic_rand();
        r.best_paradoxes = cosmetic_rand();
        r.filler1 = random_filler();
        r.filler2 = random_filler();
    }
    new_identity();
    slot(SLOT_FORMAT_MARKER) = FORMAT_MARKER;
    reset_settings(); // both volumes full, every other setting 0
    records.have_records = true;
}

void reset_records() {
    install_defaults();
    save_records();
}

// The file is there but cannot be read: say so once, and leave it alone.
static void keep_unreadable_file(const std::string &why) {
    // Only the first call in a run prints. Defaults are installed only when no records were loaded
    // earlier in the run, so earlier records survive.
    if (!records.keep_file) {
        fprintf(stderr, "The records file %s cannot be read (%s): records are kept for this run only.\n",
                records.path.c_str(), why.c_str());
    }
    records.keep_file = true;
    if (!records.have_records) {
        install_defaults();
    }
}

// A damaged file is kept beside the new one, never overwritten.
static void set_bad_file_aside() {
    // If the rename fails, the file is kept instead, and keep_file then stops the reset that would
    // overwrite it.
    std::string bad = records.path + ".bad";
    if (rename(records.path.c_str(), bad.c_str()) != 0) {
        keep_unreadable_file("it could not be set aside as " + bad);
    }
}

// An unreadable file keeps the records in memory and stops all writes. Any other invalid verdict
// does nothing once keep_file is set. Short or failed-check files are set aside first, and then
// any invalid file leads to saved defaults. Valid and older files are decoded from the fifth byte
// and their settings applied.
bool load_records() {
    RecordsRead file;
    read_records_file(records.path, &file);
    records.last_verdict = file.verdict;
    if (file.verdict == RECORDS_UNREADABLE) {
        keep_unreadable_file(file.error);
        return false;
    }
    bool valid = file.verdict == RECORDS_VALID || file.verdict == RECORDS_OLDER;
    if (!valid && records.keep_file) {
        return false; // nothing is written this run: the records in memory stay
    }
    if (file.verdict == RECORDS_SHORT || file.verdict == RECORDS_FAILED_CHECK) {
        set_bad_file_aside();
    }
    if (!valid) {
        if (!records.keep_file) {
            reset_records();
        }
        return false;
    }
    decode_record_block(file.bytes + 4, &records.block);
    records.have_records = true;
    settings_from_block();
    bool rewrite = false;
    if (file.verdict == RECORDS_OLDER) {
        // Replays recorded under the old file now count as someone else's.
        new_identity();
        rewrite = true;
    }
    // A block without the current marker has its collections cleared and is rewritten.
    if (slot(SLOT_FORMAT_MARKER) != FORMAT_MARKER) {
        adopt_format_marker();
        rewrite = true;
    }
    if (rewrite) {
        save_records();
    }
    return true;
}

// 64-bit: the values come from a file anyone can edit.
long long run_rank(int time, int paradoxes) {
    // A lower rank is better. With a penalty P, 1000 frames and 2 paradoxes rank as 1000 + 2P.
    return (long long)time + (long long)PARADOX_PENALTY_FRAMES * paradoxes;
}

static bool valid_episode(int episode) {
    return episode >= 1 && episode <= EPISODE_COUNT;
}

// Episodes are 1-based; any number outside 1..EPISODE_COUNT gives null.
const EpisodeRecord *episode_record(int episode) {
    return valid_episode(episode) ? &records.block.rec[episode - 1] : nullptr;
}

int records_identity() {
    return slot(SLOT_IDENTITY);
}

int memory_best_score() {
    return slot(SLOT_MEMORY_BEST);
}

static bool better_collection(const EpisodeRecord &r, int time, int paradoxes, int collected) {
    // A count of zero or less never counts, nor does any count before the block carries the
    // current marker. Equal counts fall back to comparing rank.
    if (collected <= 0 || slot(SLOT_FORMAT_MARKER) != FORMAT_MARKER) {
        return false;
    }
    return collected > r.ticks_collected ||
           (collected == r.ticks_collected && run_rank(time, paradoxes) < run_rank(r.ticks_time, r.ticks_paradoxes));
}

bool store_episode_result(int episode, int time, int paradoxes, int ticks_collected, int ticks_total,
                          bool milp_rescued) {
    // Cleared first, so it reads false after any call that did not newly rescue the Milp, a
    // rejected episode number included.
    records.first_milp_rescue = false;
    if (!valid_episode(episode)) {
        return false;
    }
    // Reloads first so the result is merged into the file's current records.
    load_records();
    put_in_filler();
    EpisodeRecord &r = records.block.rec[episode - 1];
    // A first finish stores the time, paradoxes and Milp flag as they are and always saves. Its
    // collection is not recorded.
    if (r.best_time == 0) {
        r.best_time = time;
        r.best_paradoxes = paradoxes;
        r.milp_rescued = milp_rescued ? 1 : 0;
        records.first_milp_rescue = milp_rescued;
        save_records();
        return true;
    }
    bool improved = false;
    if (better_collection(r, time, paradoxes, ticks_collected)) {
        r.ticks_collected = ticks_collected;
        r.ticks_time = time;
        r.ticks_paradoxes = paradoxes;
        r.ticks_total = ticks_total;
        improved = true;
    }
    // Best time and collection are judged separately, so one run can improve either or both.
    if (run_rank(time, paradoxes) < run_rank(r.best_time, r.best_paradoxes)) {
        r.best_time = time;
        r.best_paradoxes = paradoxes;
        improved = true;
    }
    if (milp_rescued && !r.milp_rescued) {
        r.milp_rescued = 1;
        records.first_milp_rescue = true;
        improved = true;
    }
    if (improved) {
        save_records();
    }
    return improved;
}

bool store_memory_score(int score) {
    load_records();
    put_in_filler();
    // Only a strictly higher score is stored; an equal one returns false.
    if (score <= slot(SLOT_MEMORY_BEST)) {
        return false;
    }
    slot(SLOT_MEMORY_BEST) = score;
    save_records();
    return true;
}

void save_settings() {
    // Fresh filler goes in, then save_records copies the settings into their slots.
    put_in_filler();
    save_records();
}
