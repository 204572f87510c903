// The records file on disk: its 2004 bytes, the integrity value over them,
// and reading and writing it without ever losing the file that was there.
// Nothing here knows what a record means for play (front/records.h does);
// this is bytes, fields and files.
//
// Layout, every integer little-endian: a 32-bit integrity value, then 50
// records of 40 bytes. Record fields are written one by one, never as an
// in-memory struct, and the reserved bytes are always zero.
#pragma once

#include <cstdint>
#include <string>

constexpr int RECORD_COUNT = 50;
constexpr int RECORD_BYTES = 40;
constexpr int RECORD_BLOCK_BYTES = RECORD_COUNT * RECORD_BYTES; // 2000
constexpr int RECORDS_FILE_BYTES = 4 + RECORD_BLOCK_BYTES;      // 2004

// One 40-byte record. Records 0..35 are the episodes; 36..49 carry one
// program-wide value each in their best_time slot (front/records.h).
struct EpisodeRecord {
    int32_t ticks_total = 0;     // Ticks in the room at the best collection run
    int32_t ticks_collected = 0; // 0: no collection run recorded
    float filler1 = 0.0f;        // random, rewritten before every save
    int32_t ticks_time = 0;      // frames of the best collection run
    int32_t ticks_paradoxes = 0;
    float filler2 = 0.0f;
    uint8_t available = 0; // screen state of the episode selection
    uint8_t completed = 0;
    int32_t best_time = 0; // frames; 0: never finished
    int32_t best_paradoxes = 0;
    uint8_t milp_rescued = 0;
};

struct RecordsBlock {
    EpisodeRecord rec[RECORD_COUNT];
};

// The integrity value is a weighted sum of the 2000 record bytes. Files
// written by earlier versions of the game used the two older weightings;
// they are still accepted, and rewritten with the current one.
enum Weighting { WEIGHTING_CURRENT, WEIGHTING_OLDER, WEIGHTING_OLDEST, WEIGHTING_COUNT };

uint32_t integrity_value(const uint8_t *block, Weighting w);

void encode_record(const EpisodeRecord &r, uint8_t *out);
EpisodeRecord decode_record(const uint8_t *in);

// The whole file image: integrity value (current weighting) and block.
void encode_records_file(const RecordsBlock &b, uint8_t *out);
void decode_record_block(const uint8_t *block, RecordsBlock *b);

// What reading the file found.
enum RecordsVerdict {
    RECORDS_VALID,        // the current weighting matches
    RECORDS_OLDER,        // an older weighting matches: valid, to be rewritten
    RECORDS_MISSING,      // no file: a first start
    RECORDS_SHORT,        // fewer than 2004 bytes (zero-length included)
    RECORDS_FAILED_CHECK, // no weighting matches
    RECORDS_UNREADABLE,   // there but cannot be read: permissions, a directory
};

const char *verdict_name(RecordsVerdict v);

struct RecordsRead {
    RecordsVerdict verdict = RECORDS_MISSING;
    uint8_t bytes[RECORDS_FILE_BYTES] = {};
    std::string error; // for RECORDS_UNREADABLE: why
};

// Reads the first 2004 bytes of `path` and judges them. Bytes past 2004
// are not part of the file's records and are ignored. Never writes.
void read_records_file(const std::string &path, RecordsRead *out);

// Writes the image to `path`.tmp, checks every write, the flush to disk and
// the close, then renames it over `path`: a crash or a kill at any moment
// leaves either the old file or the new one, whole. False on any failure,
// with the temporary file removed and `path` untouched.
bool write_records_file(const std::string &path, const uint8_t *bytes);
