// The bytes of a replay file: each record's layout pinned byte by byte, and
// the reader's refusal of every file a play could not have written.
#include "replay_fixture.h"

#include <cstring>
#include <functional>

namespace {

// Copies n bytes into a vector so that a whole record can be compared with a golden list in one
// check.
std::vector<uint8_t> bytes_of(const uint8_t *p, int n) {
    return std::vector<uint8_t>(p, p + n);
}

// Every field is a 32-bit little-endian int. For example, 300 is 0x012C and is written 2C 01 00
// 00; 2050 becomes 02 08, and 1500 becomes DC 05. The 0xAA fill would show in the output if any of
// the 32 bytes were left unwritten.
TEST(ReplayRecords, EventIs32LittleEndianBytesWithMarkersAndZeroedReserve) {
    TrackRecord track;
    ScheduledEvent next;
    ScheduledEvent ev;
    ev.frame = 300;
    ev.arg1 = 2050;
    ev.arg2 = 1500;
    ev.track = &track;
    ev.next = &next;
    ev.type = EVENT_ARRIVAL;
    ev.instance = 2;
    ev.checkpoint_flag = 1;
    uint8_t out[REPLAY_EVENT_BYTES];
    memset(out, 0xAA, sizeof out);
    // The track and next pointers are not stored. Each is written as 1 when non-null, at bytes 12
    // and 16.
    encode_replay_event(ev, out);
    const std::vector<uint8_t> golden = {0x2C, 0x01, 0, 0, 0x02, 0x08, 0, 0, 0xDC, 0x05, 0, 0, 1, 0, 0, 0,
                                         1,    0,    0, 0, 0,    0,    0, 0, 2,    0,    0, 0, 1, 0, 0, 0};
    EXPECT_EQ(bytes_of(out, REPLAY_EVENT_BYTES), golden);

    // Decoding gives back flags, not pointers. has_track and has_next say whether a track or a
    // next event follows in the stream.
    ReplayEventRecord back = decode_replay_event(out);
    EXPECT_EQ(back.event.frame, 300);
    EXPECT_EQ(back.event.arg1, 2050);
    EXPECT_EQ(back.event.arg2, 1500);
    EXPECT_EQ(back.event.type, EVENT_ARRIVAL);
    EXPECT_EQ(back.event.instance, 2);
    EXPECT_EQ(back.event.checkpoint_flag, 1);
    EXPECT_TRUE(back.has_track);
    EXPECT_TRUE(back.has_next);

    // Readers take any non-zero marker.
    out[12] = 0, out[15] = 0x80;
    // With byte 16 cleared, the next marker is 0. The track marker is still non-zero, because byte
    // 15, its high byte, is now 0x80.
    out[16] = 0;
    EXPECT_TRUE(decode_replay_event(out).has_track);
    EXPECT_FALSE(decode_replay_event(out).has_next);
}

// A track record is four ints: frame, hyper tick, controls and the next marker. Here 301 is 2D 01,
// and the three control flags together give 0x15.
TEST(ReplayRecords, TrackRecordIs16Bytes) {
    TrackRecord t;
    t.frame = 301;
    t.hyper_tick = 7;
    t.controls = CONTROL_LEFT | CONTROL_PROPELLER | MARK_DEPARTURE;
    uint8_t out[REPLAY_TRACK_BYTES];
    memset(out, 0xAA, sizeof out);
    encode_replay_track(t, true, out);
    EXPECT_EQ(bytes_of(out, REPLAY_TRACK_BYTES),
              (std::vector<uint8_t>{0x2D, 0x01, 0, 0, 7, 0, 0, 0, 0x15, 0, 0, 0, 1, 0, 0, 0}));
    // Passing false for "has next" writes 0 in the marker field.
    encode_replay_track(t, false, out);
    EXPECT_EQ(out[12], 0);
    ReplayTrackRecord back = decode_replay_track(out);
    EXPECT_EQ(back.record.frame, 301);
    EXPECT_EQ(back.record.hyper_tick, 7);
    EXPECT_EQ(back.record.controls, t.controls);
    EXPECT_FALSE(back.has_next);
}

// The trailer is six ints: identity, episode, time, paradoxes, countdown and the rescue flag. Here
// 2257 is 0x08D1, written D1 08.
TEST(ReplayRecords, TrailerIs24Bytes) {
    ReplayTrailer t;
    t.identity = 0xDEADBEEF;
    t.episode = 7;
    t.episode_time = 2257;
    t.paradox_count = 1;
    t.countdown_end = 0;
    t.milp_rescued = 1;
    uint8_t out[REPLAY_TRAILER_BYTES];
    memset(out, 0xAA, sizeof out);
    encode_replay_trailer(t, out);
    EXPECT_EQ(bytes_of(out, REPLAY_TRAILER_BYTES),
              (std::vector<uint8_t>{0xEF, 0xBE, 0xAD, 0xDE, 7, 0, 0, 0, 0xD1, 0x08, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                    1, 0, 0, 0}));
    ReplayTrailer back = decode_replay_trailer(out);
    EXPECT_EQ(back.identity, 0xDEADBEEFu);
    EXPECT_EQ(back.episode, 7);
    EXPECT_EQ(back.episode_time, 2257);
    EXPECT_EQ(back.paradox_count, 1);
    EXPECT_EQ(back.milp_rescued, 1);
}

// --- the reader's caps ----------------------------------------------------------

// A replay stream written record by record, as a play (or a mischief
// maker) would.
struct StreamBytes {
    // Raw bytes in file order. The reader is handed these as they stand.
    std::vector<uint8_t> bytes;

    // Shifts through uint32_t, so a negative value writes its two's-complement bytes; for example,
    // -1 becomes FF FF FF FF. Several cap cases rely on this.
    void put(int32_t v) {
        for (int i = 0; i < 4; i++) {
            bytes.push_back((uint8_t)((uint32_t)v >> (8 * i)));
        }
    }
    // The field order matches the event record pinned above. The last field is always written as 0
    // here.
    void event(int frame, int type, int instance, bool track, bool next, int arg1 = 0, int arg2 = 0) {
        put(frame), put(arg1), put(arg2), put(track), put(next), put(type), put(instance), put(0);
    }
    void record(int frame, int hyper_tick, int controls, bool next) {
        put(frame), put(hyper_tick), put(controls), put(next);
    }
    // Writes the identity 1234, then a rescue flag of 0, then one zero byte per Tick flag after
    // the six trailer ints.
    void trailer(int episode = 1, int time = 500, int paradoxes = 0, int countdown = 0) {
        put(1234), put(episode), put(time), put(paradoxes), put(countdown), put(0);
        bytes.insert(bytes.end(), MAX_TICKS, 0);
    }
};

// The smallest sound replay: the first instance's arrival at frame 0 with
// a track, one scripted event, the trailer and its Tick flags.
StreamBytes sound_stream(const std::function<void(StreamBytes &)> &before_trailer = nullptr) {
    // The event at frame 100 is first in the stream, and its next marker links it to the arrival.
    StreamBytes s;
    s.event(100, EVENT_SIGNAL_ON, 0, false, true, 3, 0);
    // The arrival's next marker is set only when a callback will append another event. An event
    // with a track is followed straight away by its track records, and then by the next event.
    s.event(0, EVENT_ARRIVAL, 1, true, before_trailer != nullptr, 2000, 1500);
    s.record(0, 0, 0, true);
    s.record(5, 0, CONTROL_RIGHT, true);
    // The departure record ends the track: its next marker is false.
    s.record(40, 0, MARK_DEPARTURE, false);
    if (before_trailer) {
        before_trailer(s);
    }
    s.trailer();
    return s;
}

// Each case gives a description, a maker of the stream and whether the reader must accept it.
struct CapCase {
    const char *what;
    std::function<StreamBytes()> make;
    bool loads;
};

// An extra event of `type` for `instance` at `frame` after the sound ones.
std::function<StreamBytes()> with_event(int frame, int type, int instance, int arg1 = 0) {
    // The extra event has no track and ends the chain, because sound_stream sets the arrival's
    // next marker when a callback is given.
    return [=] { return sound_stream([=](StreamBytes &s) { s.event(frame, type, instance, false, false, arg1); }); };
}

// An extra arrival whose track is `records` (frame, hyper tick) pairs.
std::function<StreamBytes()> with_track(std::vector<std::pair<int, int>> records) {
    return [=] {
        return sound_stream([=](StreamBytes &s) {
            // This arrival of instance 2 at frame 200 carries the track. Every record but the last
            // has its next marker set.
            s.event(200, EVENT_ARRIVAL, 2, true, false, 10, 10);
            for (size_t i = 0; i < records.size(); i++) {
                s.record(records[i].first, records[i].second, CONTROL_LEFT, i + 1 < records.size());
            }
        });
    };
}

std::function<StreamBytes()> with_trailer(int episode, int time, int paradoxes, int countdown) {
    return [=] {
        StreamBytes s = sound_stream();
        // Removes the trailer and the Tick flags together, then writes them again with the chosen
        // values.
        s.bytes.resize(s.bytes.size() - REPLAY_TRAILER_BYTES - MAX_TICKS);
        s.trailer(episode, time, paradoxes, countdown);
        return s;
    };
}

// With 1 byte cut, the last Tick flag is lost. MAX_TICKS+1 reaches into the trailer, and adding
// the trailer size as well reaches into the last track record.
std::function<StreamBytes()> cut_by(int bytes) {
    return [=] {
        StreamBytes s = sound_stream();
        s.bytes.resize(s.bytes.size() - bytes);
        return s;
    };
}

// `events` scripted events (the first instance's arrival among them).
StreamBytes many_events(int events) {
    // The arrival has one record. Signal events follow at frames 1 to events-1, so the stream
    // holds `events` events in all.
    StreamBytes s;
    s.event(0, EVENT_ARRIVAL, 1, true, events > 1);
    s.record(0, 0, 0, false);
    for (int i = 1; i < events; i++) {
        s.event(i, EVENT_SIGNAL_ON, 0, false, i + 1 < events);
    }
    s.trailer();
    return s;
}

// One track of `records` records in all (32 MB at the cap: only the file
// one past it is tried).
StreamBytes many_records(long records) {
    StreamBytes s;
    s.event(0, EVENT_ARRIVAL, 1, true, false);
    // The reserve avoids repeated growth of the buffer. One past the cap is 2 000 001 records of
    // 16 bytes each, about 32 MB.
    s.bytes.reserve(s.bytes.size() + records * REPLAY_TRACK_BYTES + 2000);
    for (long i = 0; i < records; i++) {
        // Frames rise by one every 100 records and never go back, so only the count can trip a
        // cap.
        s.record((int)(i / 100), 0, 0, i + 1 < records);
    }
    s.trailer();
    return s;
}

// Most limits are tried on both sides. Type 21 loads and 22 does not; instances run up to 100;
// episodes run 1 to 36; paradoxes run 0 to 100. Frames within a track may repeat but not go back.
const CapCase CAP_CASES[] = {
    {"a sound replay", [] { return sound_stream(); }, true},
    {"event type 21", with_event(50, 21, 0), true},
    {"event type 22", with_event(50, 22, 0), false},
    {"negative event type", with_event(50, -1, 0), false},
    {"negative event frame", with_event(-1, EVENT_SIGNAL_ON, 0), false},
    {"event frame at the cap", with_event(REPLAY_MAX_FRAME, EVENT_SIGNAL_ON, 0), true},
    {"event frame past the cap", with_event(REPLAY_MAX_FRAME + 1, EVENT_SIGNAL_ON, 0), false},
    {"instance 101", with_event(50, EVENT_SIGNAL_ON, 101), false},
    {"negative instance", with_event(50, EVENT_SIGNAL_ON, -1), false},
    {"hyper-time for instance 100", with_event(50, EVENT_HYPER_TIME, 100), true},
    {"hyper-time without an instance", with_event(50, EVENT_HYPER_TIME, 0), false},
    {"arrival without an instance", with_event(50, EVENT_ARRIVAL, 0), false},
    {"negative argument", with_event(50, EVENT_SIGNAL_ON, 0, -5), false},
    {"track frames that stay", with_track({{0, 0}, {300, 0}, {300, 1}, {301, 0}}), true},
    {"track frames that go back", with_track({{0, 0}, {300, 0}, {299, 0}}), false},
    {"negative track frame", with_track({{0, 0}, {-3, 0}}), false},
    {"track frame past the cap", with_track({{0, 0}, {REPLAY_MAX_FRAME + 1, 0}}), false},
    {"hyper tick at the cap", with_track({{0, 0}, {10, REPLAY_MAX_HYPER_TICK}}), true},
    {"hyper tick past the cap", with_track({{0, 0}, {10, REPLAY_MAX_HYPER_TICK + 1}}), false},
    {"negative hyper tick", with_track({{0, 0}, {10, -1}}), false},
    {"no first instance",
     [] {
         // No event is an arrival of instance 1, so the first instance never appears.
         StreamBytes s;
         s.event(0, EVENT_SIGNAL_ON, 0, false, false);
         s.trailer();
         return s;
     },
     false},
    {"first instance without a track",
     [] {
         // Here instance 1 arrives, but its track marker is 0.
         StreamBytes s;
         s.event(0, EVENT_ARRIVAL, 1, false, false);
         s.trailer();
         return s;
     },
     false},
    {"episode 36", with_trailer(36, 10, 0, 0), true},
    {"episode 0", with_trailer(0, 10, 0, 0), false},
    {"episode 37", with_trailer(37, 10, 0, 0), false},
    {"100 paradoxes", with_trailer(1, 10, 100, 0), true},
    {"101 paradoxes", with_trailer(1, 10, 101, 0), false},
    {"uncounted paradoxes", with_trailer(1, 10, -1, 0), false},
    {"negative time", with_trailer(1, -1, 0, 0), false},
    {"negative countdown", with_trailer(1, 10, 0, -1), false},
    {"Tick flags cut short", cut_by(1), false},
    {"trailer cut short", cut_by(MAX_TICKS + 1), false},
    {"track record cut short", cut_by(MAX_TICKS + REPLAY_TRAILER_BYTES + 1), false},
    {"nothing at all", [] { return StreamBytes(); }, false},
    {"10 000 events", [] { return many_events(REPLAY_MAX_EVENTS); }, true},
    {"10 001 events", [] { return many_events(REPLAY_MAX_EVENTS + 1); }, false},
    {"2 000 001 track records", [] { return many_records(REPLAY_MAX_TRACK_RECORDS + 1); }, false},
};

class ReplayCaps : public ReplayDirTest, public ::testing::WithParamInterface<CapCase> {};

// Each case writes its stream to a replay path and reads it back. On refusal, the case also checks
// that no events are left in the Replay and that a reason is given.
TEST_P(ReplayCaps, ReaderAcceptsOnlyWhatAPlayCouldWrite) {
    const CapCase &c = GetParam();
    StreamBytes s = c.make();
    std::string path = in_replays("Ep1_Replay1.dat");
    ASSERT_TRUE(write_replay_bytes(path.c_str(), s.bytes.data(), (long)s.bytes.size()));
    Replay replay;
    std::string why;
    EXPECT_EQ(read_replay_file(path.c_str(), &replay, &why), c.loads) << c.what << ": " << why;
    if (!c.loads) {
        EXPECT_EQ(replay.events, nullptr) << "a refused file leaves nothing behind";
        EXPECT_FALSE(why.empty());
    }
}

// Test names must be valid identifiers, so each character that is not a letter or digit becomes
// '_'. For example, "event type 21" becomes event_type_21.
INSTANTIATE_TEST_SUITE_P(Files, ReplayCaps, ::testing::ValuesIn(CAP_CASES),
                         [](const ::testing::TestParamInfo<CapCase> &info) {
                             std::string name;
                             for (const char *p = info.param.what; *p; p++) {
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(ReplayDirTest, ASoundReplayReadsBackWhole) {
    StreamBytes s = sound_stream();
    // The Tick flags are the last MAX_TICKS bytes, so this sets flag 3 and the last flag. That
    // gives ticks_collected 2.
    s.bytes[s.bytes.size() - MAX_TICKS + 3] = 1;
    s.bytes[s.bytes.size() - 1] = 9;
    std::string path = in_replays("Ep1_Replay1.dat");
    ASSERT_TRUE(write_replay_bytes(path.c_str(), s.bytes.data(), (long)s.bytes.size()));
    Replay r;
    ASSERT_TRUE(read_replay_file(path.c_str(), &r));
    ASSERT_NE(r.events, nullptr);
    EXPECT_EQ(r.events->type, EVENT_SIGNAL_ON);
    EXPECT_EQ(r.events->arg1, 3);
    // The events come back linked in file order, so the arrival follows the signal event.
    const ScheduledEvent *arrival = r.events->next;
    ASSERT_NE(arrival, nullptr);
    // first_track is the track of the first instance's arrival.
    EXPECT_EQ(r.first_track, arrival->track);
    EXPECT_EQ(arrival->arg1, 2000);
    EXPECT_EQ(arrival->arg2, 1500);
    ASSERT_NE(arrival->track->next, nullptr);
    EXPECT_EQ(arrival->track->next->controls, CONTROL_RIGHT);
    EXPECT_EQ(arrival->track->next->next->controls, MARK_DEPARTURE);
    EXPECT_EQ(r.trailer.identity, 1234u);
    EXPECT_EQ(r.trailer.episode_time, 500);
    EXPECT_EQ(r.ticks_collected, 2);
    EXPECT_TRUE(r.tick_flags[3]);
    EXPECT_TRUE(r.tick_flags[MAX_TICKS - 1]);
}

// The same bytes, written packed through pack_fopen and not through write_replay_bytes, are
// refused by the reader.
TEST_F(ReplayDirTest, AFileWithoutThePasswordIsRefused) {
    StreamBytes s = sound_stream();
    std::string path = in_replays("Ep1_Replay1.dat");
    PACKFILE *f = pack_fopen(path.c_str(), F_WRITE_PACKED);
    ASSERT_NE(f, nullptr);
    pack_fwrite(s.bytes.data(), (long)s.bytes.size(), f);
    pack_fclose(f);
    Replay r;
    EXPECT_FALSE(read_replay_file(path.c_str(), &r));
}

} // namespace
