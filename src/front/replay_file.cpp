/*
 * Converts replays between memory and packed, password-protected files: a chain of event records,
 * each optionally followed by its own chain of track records, then a trailer and one flag byte per
 * Tick. Every record carries its own has-next flag, so writer and reader walk the same linked
 * lists in the same order, and each integer is stored little-endian field by field. StreamReader
 * rebuilds the lists in a Replay while checking every count and range, and on any broken rule the
 * Replay is cleared back to empty. The file functions set the password and open and close the
 * packfile around the stream code.
 */
#include "front/replay_file.h"

#include "frame/archive.h"

#include <cstring>

// The replay password is a build setting, like the level archive's.
static const char *replay_password() {
    return SKELVANE_REPLAY_PASSWORD;
}

// --- fields -----------------------------------------------------------------

static void put32(uint8_t *p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

static uint32_t get32(const uint8_t *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Read as signed, so stored bytes FF FF FF FF come back as -1 and fall to the range checks instead
// of becoming a large count.
static int32_t get_int(const uint8_t *p) {
    return (int32_t)get32(p);
}

void encode_replay_event(const ScheduledEvent &ev, uint8_t out[REPLAY_EVENT_BYTES]) {
    // The memset zeroes every byte no field writes, so equal events always encode to equal bytes.
    memset(out, 0, REPLAY_EVENT_BYTES);
    put32(out + 0, (uint32_t)ev.frame);
    put32(out + 4, (uint32_t)ev.arg1);
    put32(out + 8, (uint32_t)ev.arg2);
    // Only whether track and next are set is stored, as 1 or 0; the pointers are rebuilt on
    // reading.
    put32(out + 12, ev.track ? 1 : 0);
    put32(out + 16, ev.next ? 1 : 0);
    put32(out + 20, (uint32_t)ev.type);
    put32(out + 24, (uint32_t)ev.instance);
    out[28] = ev.checkpoint_flag;
}

ReplayEventRecord decode_replay_event(const uint8_t in[REPLAY_EVENT_BYTES]) {
    ReplayEventRecord r;
    r.event.frame = get_int(in + 0);
    r.event.arg1 = get_int(in + 4);
    r.event.arg2 = get_int(in + 8);
    r.has_track = get32(in + 12) != 0;
    r.has_next = get32(in + 16) != 0;
    r.event.type = get_int(in + 20);
    r.event.instance = get_int(in + 24);
    r.event.checkpoint_flag = in[28];
    return r;
}

void encode_replay_track(const TrackRecord &t, bool more, uint8_t out[REPLAY_TRACK_BYTES]) {
    memset(out, 0, REPLAY_TRACK_BYTES);
    put32(out + 0, (uint32_t)t.frame);
    put32(out + 4, (uint32_t)t.hyper_tick);
    out[8] = t.controls;
    // Bytes 9 to 11 stay zero from the memset. The more flag tells the reader whether another
    // track record of the same event follows.
    put32(out + 12, more ? 1 : 0);
}

ReplayTrackRecord decode_replay_track(const uint8_t in[REPLAY_TRACK_BYTES]) {
    ReplayTrackRecord r;
    r.record.frame = get_int(in + 0);
    r.record.hyper_tick = get_int(in + 4);
    r.record.controls = in[8];
    r.has_next = get32(in + 12) != 0;
    return r;
}

void encode_replay_trailer(const ReplayTrailer &t, uint8_t out[REPLAY_TRAILER_BYTES]) {
    memset(out, 0, REPLAY_TRAILER_BYTES);
    put32(out + 0, t.identity);
    put32(out + 4, (uint32_t)t.episode);
    put32(out + 8, (uint32_t)t.episode_time);
    put32(out + 12, (uint32_t)t.paradox_count);
    put32(out + 16, (uint32_t)t.countdown_end);
    out[20] = t.milp_rescued;
}

ReplayTrailer decode_replay_trailer(const uint8_t in[REPLAY_TRAILER_BYTES]) {
    ReplayTrailer t;
    t.identity = get32(in + 0);
    t.episode = get_int(in + 4);
    t.episode_time = get_int(in + 8);
    t.paradox_count = get_int(in + 12);
    t.countdown_end = get_int(in + 16);
    t.milp_rescued = in[20];
    return t;
}

// --- the replay in memory ---------------------------------------------------------

Replay::~Replay() {
    free_event_list(events);
}

ScheduledEvent *Replay::take_events() {
    // Ownership of the list passes to the caller; first_track is cleared too because it points
    // into that list.
    ScheduledEvent *e = events;
    events = nullptr;
    first_track = nullptr;
    return e;
}

void Replay::clear() {
    // Besides freeing the lists, resets every running total the reader adds to: event_count,
    // track_records and ticks_collected.
    free_event_list(take_events());
    trailer = ReplayTrailer();
    memset(tick_flags, 0, sizeof tick_flags);
    ticks_collected = 0;
    event_count = 0;
    track_records = 0;
}

// --- writing ----------------------------------------------------------------

static bool put_bytes(PACKFILE *f, const uint8_t *bytes, long n) {
    return pack_fwrite(bytes, n, f) == n;
}

static bool write_track(PACKFILE *f, const TrackRecord *t) {
    uint8_t rec[REPLAY_TRACK_BYTES];
    for (; t; t = t->next) {
        // The last record of a chain gets more = false, which is what stops read_track.
        encode_replay_track(*t, t->next != nullptr, rec);
        if (!put_bytes(f, rec, REPLAY_TRACK_BYTES)) {
            return false;
        }
    }
    return true;
}

bool write_replay_stream(PACKFILE *f, const ScheduledEvent *events, const ReplayTrailer &trailer,
                         const bool tick_flags[MAX_TICKS]) {
    uint8_t rec[REPLAY_EVENT_BYTES];
    for (const ScheduledEvent *ev = events; ev; ev = ev->next) {
        encode_replay_event(*ev, rec);
        // Each event's track follows directly after it, before the next event, matching the order
        // read_event expects.
        if (!put_bytes(f, rec, REPLAY_EVENT_BYTES) || !write_track(f, ev->track)) {
            return false;
        }
    }
    uint8_t tail[REPLAY_TRAILER_BYTES];
    encode_replay_trailer(trailer, tail);
    uint8_t flags[REPLAY_TICK_FLAG_BYTES];
    // One byte per Tick: 1 for a set flag, 0 otherwise.
    for (int i = 0; i < MAX_TICKS; i++) {
        flags[i] = tick_flags[i] ? 1 : 0;
    }
    return put_bytes(f, tail, REPLAY_TRAILER_BYTES) && put_bytes(f, flags, REPLAY_TICK_FLAG_BYTES);
}

// --- reading ----------------------------------------------------------------

namespace {

// Reads one replay stream into `out`, refusing at the first broken rule.
struct StreamReader {
    PACKFILE *f;
    Replay *out;
    std::string why;
    ScheduledEvent *tail = nullptr;

    bool fail(const char *text) {
        why = text;
        return false;
    }

    bool get(uint8_t *bytes, long n) { return pack_fread(bytes, n, f) == n; }

    static bool in_range(long v, long lowest, long highest) { return v >= lowest && v <= highest; }

    bool event_ok(const ScheduledEvent &e) {
        if (!in_range(e.frame, 0, REPLAY_MAX_FRAME)) {
            return fail("event frame out of range");
        }
        if (!in_range(e.type, 0, REPLAY_MAX_EVENT_TYPE)) {
            return fail("unknown event type");
        }
        if (!in_range(e.instance, 0, MAX_INSTANCE)) {
            return fail("instance out of range");
        }
        // Arrivals and hyper-time events must name an instance of at least 1; other types may use
        // 0.
        if ((e.type == EVENT_ARRIVAL || e.type == EVENT_HYPER_TIME) && e.instance < 1) {
            return fail("arrival or hyper-time without an instance");
        }
        if (e.arg1 < 0 || e.arg2 < 0) {
            return fail("negative event argument");
        }
        return true;
    }

    bool track_record_ok(const TrackRecord &t, const TrackRecord *before) {
        if (!in_range(t.frame, 0, REPLAY_MAX_FRAME)) {
            return fail("track frame out of range");
        }
        if (!in_range(t.hyper_tick, 0, REPLAY_MAX_HYPER_TICK)) {
            return fail("hyper tick out of range");
        }
        // Frames within one track may repeat but never fall: 10, 10, 12 passes, while 12 then 11
        // fails.
        if (before && t.frame < before->frame) {
            return fail("track goes back in time");
        }
        return true;
    }

    bool read_track(ScheduledEvent *ev) {
        TrackRecord *last = nullptr;
        uint8_t rec[REPLAY_TRACK_BYTES];
        bool more = true;
        while (more) {
            // track_records counts across all events of the replay and is raised before the read,
            // so the limit is checked before anything is allocated.
            if (++out->track_records > REPLAY_MAX_TRACK_RECORDS) {
                return fail("too many track records");
            }
            if (!get(rec, REPLAY_TRACK_BYTES)) {
                return fail("short track record");
            }
            ReplayTrackRecord r = decode_replay_track(rec);
            if (!track_record_ok(r.record, last)) {
                return false;
            }
            TrackRecord *t = new TrackRecord(r.record);
            (last ? last->next : ev->track) = t;
            last = t;
            more = r.has_next;
        }
        return true;
    }

    bool read_event(bool *more) {
        // Like track_records, event_count is a running total in out that clear() set to zero
        // before reading began.
        if (++out->event_count > REPLAY_MAX_EVENTS) {
            return fail("too many events");
        }
        uint8_t rec[REPLAY_EVENT_BYTES];
        if (!get(rec, REPLAY_EVENT_BYTES)) {
            return fail("short event record");
        }
        ReplayEventRecord r = decode_replay_event(rec);
        if (!event_ok(r.event)) {
            return false;
        }
        ScheduledEvent *ev = new ScheduledEvent(r.event);
        (tail ? tail->next : out->events) = ev;
        tail = ev;
        if (r.has_track && !read_track(ev)) {
            return false;
        }
        // The first instance's track is that of the earliest-listed arrival at frame 0 that has a
        // track; read_all refuses a replay without one.
        if (!out->first_track && ev->frame == 0 && ev->type == EVENT_ARRIVAL && ev->track) {
            out->first_track = ev->track;
        }
        *more = r.has_next;
        return true;
    }

    bool read_trailer() {
        uint8_t tail_bytes[REPLAY_TRAILER_BYTES];
        if (!get(tail_bytes, REPLAY_TRAILER_BYTES)) {
            return fail("short trailer");
        }
        ReplayTrailer &t = out->trailer;
        t = decode_replay_trailer(tail_bytes);
        if (!in_range(t.episode, 1, EPISODE_COUNT)) {
            return fail("episode out of range");
        }
        if (t.episode_time < 0 || t.countdown_end < 0) {
            return fail("negative time");
        }
        if (!in_range(t.paradox_count, 0, REPLAY_MAX_PARADOXES)) {
            return fail("paradox count out of range");
        }
        uint8_t flags[REPLAY_TICK_FLAG_BYTES];
        if (!get(flags, REPLAY_TICK_FLAG_BYTES)) {
            return fail("short Tick flags");
        }
        for (int i = 0; i < MAX_TICKS; i++) {
            out->tick_flags[i] = flags[i] != 0;
            // ticks_collected starts from zero because read_replay_stream cleared out first; every
            // non-zero byte counts as one collected Tick.
            out->ticks_collected += flags[i] != 0 ? 1 : 0;
        }
        return true;
    }

    bool read_all() {
        bool more = true;
        while (more) {
            if (!read_event(&more)) {
                return false;
            }
        }
        // Checked only after the last event, since the qualifying arrival may appear anywhere in
        // the list.
        if (!out->first_track) {
            return fail("no first instance");
        }
        // Bytes after the Tick flags are not read, so anything appended to the stream is ignored.
        return read_trailer();
    }
};

} // namespace

bool read_replay_stream(PACKFILE *f, Replay *out, std::string *why) {
    out->clear();
    StreamReader reader{f, out, {}};
    if (reader.read_all()) {
        return true;
    }
    // A half-built list is freed, so out is empty after every failure, never partly filled.
    out->clear();
    if (why) {
        *why = reader.why;
    }
    return false;
}

// --- files ------------------------------------------------------------------

bool write_replay_file(const char *path, const ScheduledEvent *events, const ReplayTrailer &trailer,
                       const bool tick_flags[MAX_TICKS]) {
    // The password object lives until the function returns, covering the open, every write and the
    // close.
    PackfilePasswordScope password(replay_password());
    PACKFILE *f = pack_fopen(path, F_WRITE_PACKED);
    if (!f) {
        return false;
    }
    bool ok = write_replay_stream(f, events, trailer, tick_flags);
    // pack_fclose runs even after a failed write, and its result counts, since buffered data may
    // only reach the file on close.
    ok = pack_fclose(f) == 0 && ok;
    return ok;
}

bool write_replay_bytes(const char *path, const uint8_t *bytes, long size) {
    PackfilePasswordScope password(replay_password());
    PACKFILE *f = pack_fopen(path, F_WRITE_PACKED);
    if (!f) {
        return false;
    }
    // A size of 0 writes nothing but still leaves a newly created packed file.
    bool ok = size == 0 || put_bytes(f, bytes, size);
    return pack_fclose(f) == 0 && ok;
}

bool read_replay_file(const char *path, Replay *out, std::string *why) {
    PackfilePasswordScope password(replay_password());
    PACKFILE *f = pack_fopen(path, F_READ_PACKED);
    if (!f) {
        // Cleared here too, so a file that cannot be opened leaves out as empty as a failed read
        // does.
        out->clear();
        if (why) {
            *why = "cannot open";
        }
        return false;
    }
    bool ok = read_replay_stream(f, out, why);
    // The close result is ignored: the stream has already been read and judged.
    pack_fclose(f);
    return ok;
}
