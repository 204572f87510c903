// A won play saved as a replay file reads back as the same events and
// tracks, and played again from those events alone it reaches the exit
// with the same clock and paradoxes; a replay whose claims or tracks were
// edited is caught.
#include "front/replay_verify.h"
#include "play/loop_state.h"
#include "play/run.h"
#include "world/snapshot.h"
#include "replay_fixture.h"

namespace {

void expect_same_tracks(const TrackRecord *a, const TrackRecord *b, int event) {
    int n = 0;
    for (; a && b; a = a->next, b = b->next, n++) {
        EXPECT_EQ(a->frame, b->frame) << "event " << event << " record " << n;
        EXPECT_EQ(a->hyper_tick, b->hyper_tick) << "event " << event << " record " << n;
        EXPECT_EQ(a->controls, b->controls) << "event " << event << " record " << n;
    }
    EXPECT_EQ(a == nullptr, b == nullptr) << "event " << event << ": tracks of different lengths";
}

void expect_same_events(const ScheduledEvent *a, const ScheduledEvent *b) {
    int n = 0;
    for (; a && b; a = a->next, b = b->next, n++) {
        EXPECT_EQ(a->frame, b->frame) << "event " << n;
        EXPECT_EQ(a->arg1, b->arg1) << "event " << n;
        EXPECT_EQ(a->arg2, b->arg2) << "event " << n;
        EXPECT_EQ(a->type, b->type) << "event " << n;
        EXPECT_EQ(a->instance, b->instance) << "event " << n;
        EXPECT_EQ(a->checkpoint_flag, b->checkpoint_flag) << "event " << n;
        expect_same_tracks(a->track, b->track, n);
    }
    EXPECT_EQ(a == nullptr, b == nullptr) << "lists of different lengths";
}

class ProofReplay : public ReplayDirTest, public ::testing::WithParamInterface<ProofPlay> {};

TEST_P(ProofReplay, SavedLoadedAndPlayedAgainGivesTheSameWin) {
    const ProofPlay &p = GetParam();
    win_with_proof_tape(p.episode);
    ASSERT_FALSE(HasFatalFailure());
    std::string path = in_replays("Ep" + std::to_string(p.episode) + "_Replay1.dat");
    ASSERT_TRUE(write_current_replay(path));

    Replay replay;
    ASSERT_TRUE(read_replay_file(path.c_str(), &replay));
    expect_same_events(replay.events, play.event_list);
    EXPECT_EQ(replay.trailer.episode, p.episode);
    EXPECT_EQ(replay.trailer.episode_time, p.episode_time);
    EXPECT_EQ(replay.trailer.paradox_count, 0);

    ReplayVerdict v = verify_replay(path, SKELVANE_BUILD_DIR);
    EXPECT_TRUE(v.exit_reached) << verdict_json(v);
    EXPECT_EQ(v.episode_time, p.episode_time) << verdict_json(v);
    EXPECT_EQ(v.paradoxes, 0) << verdict_json(v);
    EXPECT_TRUE(v.verified) << verdict_json(v);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ProofReplay, ::testing::ValuesIn(proof_plays()),
                         [](const ::testing::TestParamInfo<ProofPlay> &info) {
                             return "L" + std::to_string(info.param.episode);
                         });

// Room 6 has a checkpoint on its proof route.
constexpr int CHECKPOINT_ROOM = 6;
constexpr int CHECKPOINT_ROOM_TIME = 3001;
// How long the player wanders past the checkpoint before pressing R.
constexpr long WANDER_TICKS = 40;

// The proof tape's keys for ticks [from, to) as a tape of single ticks.
Tape tape_slice(const Tape &tape, long from, long to) {
    Tape out;
    long t = 0;
    for (const TapeSegment &seg : tape.segments) {
        for (int i = 0; i < seg.count; i++, t++) {
            if (t >= from && t < to) {
                out.segments.push_back({1, seg.keys});
            }
        }
    }
    return out;
}

void append(Tape *tape, const Tape &more) {
    tape->segments.insert(tape->segments.end(), more.segments.begin(), more.segments.end());
}

// The proof play of room 6 with a detour: past the checkpoint the player
// wanders on, presses R, and from the loaded checkpoint plays the proof
// tape's keys again. The world after the load is the world at the
// checkpoint, so the win must be timed and verified as the plain proof play.
TEST_F(ReplayDirTest, APlayWithACheckpointLoadIsTimedAndVerifiedAsWithout) {
    RunOptions opt;
    opt.episode = CHECKPOINT_ROOM;
    opt.data_dir = SKELVANE_BUILD_DIR;
    opt.until_stored = true;
    Tape proof;
    std::string error;
    ASSERT_TRUE(load_tape_file(proof_tape_path(CHECKPOINT_ROOM).c_str(), &proof, &error)) << error;
    opt.tape = proof;
    HeadlessRun run;
    start_headless_run(opt, &run);
    while (!checkpoint_saved() && run.tick < tape_length(proof)) {
        step_headless_run(opt, &run);
    }
    ASSERT_TRUE(checkpoint_saved());
    long resume = run.tick; // the proof tape's first tick after the save

    opt.tape = tape_slice(proof, 0, resume + WANDER_TICKS);
    for (int i = 0; i < 200; i++) {
        opt.tape.segments.push_back({1, {tape_key_code("R")}});
    }
    while (run.tick < resume + WANDER_TICKS) {
        step_headless_run(opt, &run);
    }
    do {
        step_headless_run(opt, &run);
    } while (loop.state != LOOP_PLAYING && run.tick < tape_length(opt.tape));
    ASSERT_EQ(play.frame_counter, checkpoint.frame);

    opt.tape.segments.resize(run.tick);
    append(&opt.tape, tape_slice(proof, resume, tape_length(proof)));
    long limit = tape_length(opt.tape) + 300;
    while (!headless_run_over(opt, run) && run.tick < limit) {
        step_headless_run(opt, &run);
    }
    ASSERT_GT(play.end_counter, 0);
    EXPECT_EQ(play.episode_time, CHECKPOINT_ROOM_TIME);
    EXPECT_EQ(play.paradox_count, 0);

    std::string path = in_replays("Ep6_Replay1.dat");
    ASSERT_TRUE(write_current_replay(path));
    ReplayVerdict v = verify_replay(path, SKELVANE_BUILD_DIR);
    EXPECT_EQ(v.episode_time, CHECKPOINT_ROOM_TIME) << verdict_json(v);
    EXPECT_TRUE(v.verified) << verdict_json(v);
}

// Room 7 needs past selves: its replay has several instances to edit.
constexpr int EDITED_ROOM = 7;

class EditedReplay : public ReplayDirTest {
protected:
    std::string original;
    Replay replay;

    void SetUp() override {
        ReplayDirTest::SetUp();
        win_with_proof_tape(EDITED_ROOM);
        ASSERT_FALSE(HasFatalFailure());
        original = in_replays("Ep7_Replay1.dat");
        ASSERT_TRUE(write_current_replay(original));
        ASSERT_TRUE(read_replay_file(original.c_str(), &replay));
    }

    std::string write_edited() {
        std::string path = in_replays("Ep7_Replay2.dat");
        EXPECT_TRUE(write_replay_file(path.c_str(), replay.events, replay.trailer, replay.tick_flags));
        return path;
    }
};

TEST_F(EditedReplay, ABetterTimeInTheTrailerIsNotVerified) {
    replay.trailer.episode_time -= 100;
    ReplayVerdict v = verify_replay(write_edited(), SKELVANE_BUILD_DIR);
    EXPECT_TRUE(v.exit_reached) << verdict_json(v);
    EXPECT_EQ(v.episode_time, replay.trailer.episode_time + 100);
    EXPECT_FALSE(v.verified) << verdict_json(v);
}

TEST_F(EditedReplay, FewerParadoxesInTheTrailerAreNotVerified) {
    ASSERT_EQ(replay.trailer.paradox_count, 0);
    // The other way round: a paradox claimed that never happened.
    replay.trailer.paradox_count = 1;
    EXPECT_FALSE(verify_replay(write_edited(), SKELVANE_BUILD_DIR).verified);
}

TEST_F(EditedReplay, AnEditedTrackIsNotVerified) {
    // The first instance holds nothing for its first 300 frames.
    for (TrackRecord *t = replay.first_track; t; t = t->next) {
        if (t->frame < 300) {
            t->controls &= ~CONTROL_MASK;
        }
    }
    ReplayVerdict v = verify_replay(write_edited(), SKELVANE_BUILD_DIR);
    EXPECT_FALSE(v.verified) << verdict_json(v);
    EXPECT_TRUE(verify_replay(original, SKELVANE_BUILD_DIR).verified);
}

TEST_F(ReplayDirTest, AnUnreadableFileIsReportedNotVerified) {
    std::string path = in_replays("Ep1_Replay1.dat");
    const uint8_t junk[] = {1, 2, 3};
    ASSERT_TRUE(write_replay_bytes(path.c_str(), junk, sizeof junk));
    ReplayVerdict v = verify_replay(path, SKELVANE_BUILD_DIR);
    EXPECT_FALSE(v.readable);
    EXPECT_FALSE(v.verified);
    EXPECT_NE(verdict_json(v).find("\"verified\":false"), std::string::npos);
}

} // namespace
