/*
 * Converts between the in-memory block of 50 records and the 2004-byte file image, and moves that
 * image to and from disk. encode_records_file lays each record out field by field after a 4-byte
 * slot, then fills the slot with the integrity value over the finished block; judge recomputes
 * that value under each weighting to sort a read into valid, older or failed. Reading and writing
 * use raw POSIX calls so that each short read or write, interrupted call and close failure is
 * seen. Writing goes through a temporary file that is renamed over the old one.
 */
#include "front/records_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Each weighting starts from its own value, so a file of nothing but zero
// bytes matches none of them. Every weight is non-zero and below 2^16, so a
// single changed byte always changes the sum.
struct WeightingRule {
    uint32_t start;
    uint32_t multiplier;
    uint32_t modulus;
};

static const WeightingRule WEIGHTINGS[WEIGHTING_COUNT] = {
    {0x5EC0DE5u, 7919u, 65521u}, // current
    {0x1235u, 1u, 65521u},       // older: position + 1
    {0x0B0Bu, 2u, 65521u},       // oldest: 2 x position + 1
};

uint32_t integrity_value(const uint8_t *block, Weighting w) {
    const WeightingRule &rule = WEIGHTINGS[w];
    uint32_t sum = rule.start;
    for (uint32_t i = 0; i < (uint32_t)RECORD_BLOCK_BYTES; i++) {
        // Weights run from 1 up to the modulus. With the current rule byte 2 weighs 2 × 7919 %
        // 65521 + 1 = 15839, while the older rule gives byte i the weight i + 1.
        uint32_t weight = (i * rule.multiplier) % rule.modulus + 1;
        // The sum can exceed 32 bits and wraps modulo 2^32, which is defined for unsigned
        // arithmetic; stored and recomputed values wrap the same way.
        sum += block[i] * weight;
    }
    return sum;
}

static void put_u32(uint8_t *p, uint32_t v) {
    // Least significant byte first, so 0x01020304 is stored as 04 03 02 01 whatever the host's
    // byte order.
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

static uint32_t get_u32(const uint8_t *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static void put_f32(uint8_t *p, float f) {
    uint32_t v;
    // memcpy copies the float's bit pattern without breaking aliasing rules, so the value
    // round-trips exactly through get_f32.
    memcpy(&v, &f, sizeof v);
    put_u32(p, v);
}

static float get_f32(const uint8_t *p) {
    uint32_t v = get_u32(p);
    float f;
    memcpy(&f, &v, sizeof f);
    return f;
}

// Field offsets within a record.
enum {
    AT_TICKS_TOTAL = 0,
    AT_TICKS_COLLECTED = 4,
    AT_FILLER1 = 8,
    AT_TICKS_TIME = 12,
    AT_TICKS_PARADOXES = 16,
    AT_FILLER2 = 20,
    AT_AVAILABLE = 24,
    AT_COMPLETED = 25,
    AT_BEST_TIME = 28,
    AT_BEST_PARADOXES = 32,
    AT_MILP_RESCUED = 36,
};

void encode_record(const EpisodeRecord &r, uint8_t *out) {
    memset(out, 0, RECORD_BYTES); // reserved bytes stay zero
    put_u32(out + AT_TICKS_TOTAL, (uint32_t)r.ticks_total);
    put_u32(out + AT_TICKS_COLLECTED, (uint32_t)r.ticks_collected);
    put_f32(out + AT_FILLER1, r.filler1);
    put_u32(out + AT_TICKS_TIME, (uint32_t)r.ticks_time);
    put_u32(out + AT_TICKS_PARADOXES, (uint32_t)r.ticks_paradoxes);
    put_f32(out + AT_FILLER2, r.filler2);
    out[AT_AVAILABLE] = r.available;
    out[AT_COMPLETED] = r.completed;
    put_u32(out + AT_BEST_TIME, (uint32_t)r.best_time);
    put_u32(out + AT_BEST_PARADOXES, (uint32_t)r.best_paradoxes);
    out[AT_MILP_RESCUED] = r.milp_rescued;
}

EpisodeRecord decode_record(const uint8_t *in) {
    EpisodeRecord r;
    r.ticks_total = (int32_t)get_u32(in + AT_TICKS_TOTAL);
    r.ticks_collected = (int32_t)get_u32(in + AT_TICKS_COLLECTED);
    r.filler1 = get_f32(in + AT_FILLER1);
    r.ticks_time = (int32_t)get_u32(in + AT_TICKS_TIME);
    r.ticks_paradoxes = (int32_t)get_u32(in + AT_TICKS_PARADOXES);
    r.filler2 = get_f32(in + AT_FILLER2);
    r.available = in[AT_AVAILABLE];
    r.completed = in[AT_COMPLETED];
    r.best_time = (int32_t)get_u32(in + AT_BEST_TIME);
    r.best_paradoxes = (int32_t)get_u32(in + AT_BEST_PARADOXES);
    r.milp_rescued = in[AT_MILP_RESCUED];
    return r;
}

void encode_records_file(const RecordsBlock &b, uint8_t *out) {
    // The image needs RECORDS_FILE_BYTES of room: 4 bytes of integrity value, then the 2000-byte
    // block.
    uint8_t *block = out + 4;
    for (int r = 0; r < RECORD_COUNT; r++) {
        encode_record(b.rec[r], block + r * RECORD_BYTES);
    }
    // Computed only after every record is encoded, because it covers the whole block.
    put_u32(out, integrity_value(block, WEIGHTING_CURRENT));
}

void decode_record_block(const uint8_t *block, RecordsBlock *b) {
    for (int r = 0; r < RECORD_COUNT; r++) {
        b->rec[r] = decode_record(block + r * RECORD_BYTES);
    }
}

const char *verdict_name(RecordsVerdict v) {
    switch (v) {
    case RECORDS_VALID:
        return "valid";
    case RECORDS_OLDER:
        return "valid, older weighting";
    case RECORDS_MISSING:
        return "missing";
    case RECORDS_SHORT:
        return "short";
    case RECORDS_FAILED_CHECK:
        return "failed check";
    case RECORDS_UNREADABLE:
        return "unreadable";
    }
    // Reached only for a value that matches no enumerator.
    return "unknown";
}

static RecordsVerdict judge(const uint8_t *bytes) {
    uint32_t stored = get_u32(bytes);
    // The current weighting is tried first, so a block that matched both would count as valid
    // rather than older.
    if (integrity_value(bytes + 4, WEIGHTING_CURRENT) == stored) {
        return RECORDS_VALID;
    }
    if (integrity_value(bytes + 4, WEIGHTING_OLDER) == stored ||
        integrity_value(bytes + 4, WEIGHTING_OLDEST) == stored) {
        return RECORDS_OLDER;
    }
    return RECORDS_FAILED_CHECK;
}

// Reads until `size` bytes or the end of the file; -1 on a read error.
static long read_fully(int fd, uint8_t *out, long size) {
    long got = 0;
    while (got < size) {
        ssize_t n = read(fd, out + got, (size_t)(size - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        // End of file: a file shorter than asked returns its length, which the caller reports as
        // short.
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

static void unreadable(RecordsRead *out, const char *why) {
    out->verdict = RECORDS_UNREADABLE;
    out->error = why;
}

void read_records_file(const std::string &path, RecordsRead *out) {
    *out = RecordsRead();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist counts as missing; any other open failure, such as a
        // denied permission, is unreadable.
        if (errno == ENOENT) {
            out->verdict = RECORDS_MISSING;
        } else {
            unreadable(out, strerror(errno));
        }
        return;
    }
    struct stat st;
    // A directory or device at the path is refused before any read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        unreadable(out, "not a regular file");
        close(fd);
        return;
    }
    long got = read_fully(fd, out->bytes, RECORDS_FILE_BYTES);
    if (got < 0) {
        // strerror(errno) is taken here, before close, which could change errno.
        unreadable(out, strerror(errno));
    } else if (got < RECORDS_FILE_BYTES) {
        out->verdict = RECORDS_SHORT;
    } else {
        out->verdict = judge(out->bytes);
    }
    close(fd);
}

static bool write_fully(int fd, const uint8_t *bytes, long size) {
    long put = 0;
    while (put < size) {
        ssize_t n = write(fd, bytes + put, (size_t)(size - put));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        put += n;
    }
    return true;
}

bool write_records_file(const std::string &path, const uint8_t *bytes) {
    std::string temp = path + ".tmp";
    // 0644 is subject to the process umask, and O_TRUNC discards whatever an existing temporary
    // file held.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = write_fully(fd, bytes, RECORDS_FILE_BYTES);
    // The call comes before `&& ok`, so fsync and close still run after a failed write and the
    // descriptor is not leaked.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok && rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Removes the partial temporary file; path itself was never opened for writing.
    unlink(temp.c_str());
    return false;
}
