// The bytes of a replay file. A replay is the episode's event list with the
// input tracks hanging from its arrivals, then a trailer with the results
// and the Tick flags, all in one packed stream under the replay password.
//
// Layout, every integer 32-bit little-endian, written field by field:
//   event   32 bytes: frame, arg1, arg2, track marker, next marker, type,
//                     instance, checkpoint flag (1 byte), 3 reserved
//   track   16 bytes: frame, hyper tick, controls (1 byte), 3 reserved,
//                     next marker   (follows its event when the track
//                     marker is set, head record first)
//   trailer 24 bytes: identity, episode, episode time, paradox count,
//                     countdown end, Milp rescued (1 byte), 3 reserved
//   then 1000 bytes of Tick flags.
// Markers are written as 1 and read as "non-zero"; reserved bytes are 0.
//
// Players share replay files, so the reader trusts nothing: every count,
// frame and number is capped, and a file that breaks a cap is refused whole.
#pragma once

#include "world/play_state.h"

#include <allegro.h>
#include <cstdint>
#include <string>

constexpr int REPLAY_EVENT_BYTES = 32;
constexpr int REPLAY_TRACK_BYTES = 16;
constexpr int REPLAY_TRAILER_BYTES = 24;
constexpr int REPLAY_TICK_FLAG_BYTES = MAX_TICKS;

// What a reader accepts. A longer play than 24 hours of frames, more
// events or records than any play could make, or numbers out of their
// ranges are damage or mischief.
constexpr int REPLAY_MAX_EVENTS = 10000;
constexpr long REPLAY_MAX_TRACK_RECORDS = 2000000;
constexpr int REPLAY_MAX_FRAME = 2160000;
constexpr int REPLAY_MAX_HYPER_TICK = 1000000;
constexpr int REPLAY_MAX_EVENT_TYPE = 21;
constexpr int REPLAY_MAX_PARADOXES = 100;

// The message every refused file gets.
constexpr const char *INVALID_REPLAY = "Invalid replay data";

struct ReplayTrailer {
    uint32_t identity = 0; // the records identity of whoever recorded it
    int32_t episode = 0;   // 1..36
    int32_t episode_time = 0;
    int32_t paradox_count = 0;
    int32_t countdown_end = 0;
    uint8_t milp_rescued = 0;
};

// One event record as it stands in the file: the event's fields and its
// two markers.
struct ReplayEventRecord {
    ScheduledEvent event; // track and next stay null
    bool has_track = false;
    bool has_next = false;
};

struct ReplayTrackRecord {
    TrackRecord record; // next stays null
    bool has_next = false;
};

void encode_replay_event(const ScheduledEvent &ev, uint8_t out[REPLAY_EVENT_BYTES]);
ReplayEventRecord decode_replay_event(const uint8_t in[REPLAY_EVENT_BYTES]);
void encode_replay_track(const TrackRecord &t, bool more, uint8_t out[REPLAY_TRACK_BYTES]);
ReplayTrackRecord decode_replay_track(const uint8_t in[REPLAY_TRACK_BYTES]);
void encode_replay_trailer(const ReplayTrailer &t, uint8_t out[REPLAY_TRAILER_BYTES]);
ReplayTrailer decode_replay_trailer(const uint8_t in[REPLAY_TRAILER_BYTES]);

// A replay read whole. It owns its events (with their tracks) until
// take_events() hands them on.
struct Replay {
    ScheduledEvent *events = nullptr;
    // The head of the first instance's track (its arrival is at frame 0):
    // the robot the room starts with replays it.
    TrackRecord *first_track = nullptr;
    ReplayTrailer trailer;
    bool tick_flags[MAX_TICKS] = {};
    int ticks_collected = 0;
    int event_count = 0;
    long track_records = 0;

    Replay() = default;
    Replay(const Replay &) = delete;
    Replay &operator=(const Replay &) = delete;
    ~Replay();
    // Hands the event list to the caller, who frees it from then on.
    ScheduledEvent *take_events();
    void clear();
};

// The whole stream, in list order. False on any short write.
bool write_replay_stream(PACKFILE *f, const ScheduledEvent *events, const ReplayTrailer &trailer,
                         const bool tick_flags[MAX_TICKS]);
// Reads and checks the whole stream; on failure `out` is left empty and
// `why` says what was wrong (for tools; players see INVALID_REPLAY).
bool read_replay_stream(PACKFILE *f, Replay *out, std::string *why);

// The same through a packed file under the replay password, which is set
// for the open and cleared on every way out. Writing checks the close.
bool write_replay_file(const char *path, const ScheduledEvent *events, const ReplayTrailer &trailer,
                       const bool tick_flags[MAX_TICKS]);
bool read_replay_file(const char *path, Replay *out, std::string *why = nullptr);
// Any bytes as the content of a replay file: tests and the fuzzer make
// damaged files with it.
bool write_replay_bytes(const char *path, const uint8_t *bytes, long size);
