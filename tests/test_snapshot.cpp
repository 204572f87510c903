// Snapshots and rewinds: for busy rooms driven through the play loop, the
// world rewound to frame t is exactly the world the straight run had at t;
// a rewind to a snapshot's own frame simulates nothing; other kinds stay;
// the rewind's faults have their texts.
#include "sim/timepad.h"
#include "test_play_loop_fixture.h"
#include "test_time_travel_fixture.h"

#include <map>

namespace {

// The controls of a busy tape: walking both ways, flying, landing, idling.
int busy_controls(int i) {
    static const int PATTERN[][2] = {
        {30, CONTROL_RIGHT}, {25, CONTROL_PROPELLER | CONTROL_RIGHT}, {20, 0}, {45, CONTROL_LEFT},
        {15, CONTROL_PROPELLER}, {35, 0}, {20, CONTROL_RIGHT | CONTROL_PROPELLER}, {40, CONTROL_LEFT}, {10, 0},
    };
    int total = 0;
    for (const auto &p : PATTERN) {
        total += p[0];
    }
    i %= total;
    for (const auto &p : PATTERN) {
        if (i < p[0]) {
            return p[1];
        }
        i -= p[0];
    }
    return 0;
}

std::vector<int> keys_of(int controls) {
    std::vector<int> keys;
    if (controls & CONTROL_LEFT) keys.push_back(KEY_LEFT);
    if (controls & CONTROL_RIGHT) keys.push_back(KEY_RIGHT);
    if (controls & CONTROL_PROPELLER) keys.push_back(KEY_UP);
    if (controls & CONTROL_ACTION) keys.push_back(KEY_DOWN);
    return keys;
}

} // namespace

class SnapshotTest : public PlayLoopTest {
protected:
    std::map<int, WorldCapture> straight;

    void run_busy(int iterations) {
        for (int i = 0; i < iterations; i++) {
            iterate(keys_of(busy_controls(i)));
            straight[play.frame_counter] = capture_world();
        }
    }

    // The present instance becomes a past one in the rewound world, and a
    // past instance whose track has run out dissolves: the straight run is
    // only the reference up to the last frame its controls were recorded.
    static int last_recorded_frame() {
        const TrackRecord *t = world.present_robot ? world.present_robot->track_node : nullptr;
        return t ? t->frame : 0;
    }

    // Rewinds to each target in turn (latest first, as play does) and
    // compares with the straight run.
    void expect_rewinds_match(const std::vector<int> &targets) {
        for (int t : targets) {
            ASSERT_TRUE(straight.count(t)) << t;
            play.sounds_enabled = false;
            rewind_to(t);
            play.sounds_enabled = true;
            EXPECT_EQ(capture_difference(capture_world(), straight[t]), "") << "rewind to " << t;
        }
    }
};

TEST_F(SnapshotTest, RewindEqualsTheStraightRunInAFlatRoom) {
    begin(room_lines() + robot_start_line(2300) + robot_start_line(2700));
    straight[0] = capture_world();
    run_busy(900);
    ASSERT_EQ(play.frame_counter, 900);
    ASSERT_GE(last_recorded_frame(), 899); // the tape holds a control at the end
    EXPECT_EQ(snapshot_count(), 5);        // 0, 200, 400, 600, 800
    expect_rewinds_match({899, 801, 800, 799, 650, 601, 600, 401, 399, 250, 200, 199, 57, 1, 0});
    // Forward again from the snapshot left, through the dropped ones.
    expect_rewinds_match({333, 500, 777});
}

// Levels of the game itself: walls, doors, lifts, decor and all.
TEST_F(SnapshotTest, RewindEqualsTheStraightRunInGameRooms) {
    for (int episode : {1, 5, 12, 24}) {
        SCOPED_TRACE(episode);
        straight.clear();
        episode_source = EpisodeSource();
        episode_source.level_file = std::string(SKELVANE_SOURCE_DIR) + "/levels/L" + std::to_string(episode) + ".txt";
        session.current_episode = episode;
        loop.draw = false;
        ASSERT_EQ(begin_episode(nullptr, 0, false), 0);
        straight[0] = capture_world();
        run_busy(650);
        int end = last_recorded_frame();
        ASSERT_GT(end, 500);
        std::vector<int> targets;
        for (int t = end; t >= 0; t -= 37) {
            if (straight.count(t)) {
                targets.push_back(t);
            }
        }
        expect_rewinds_match(targets);
    }
}

// Two instances: the first travels back through the pad, the second arrives
// and flies about while the first replays its track and leaves.
TEST_F(SnapshotTest, RewindEqualsTheStraightRunAfterTimeTravel) {
    begin(pad_room(150));
    iterate_n(240);
    auto on = [](int controls) { return keys_of(controls); };
    iterate_while([] { return world.present_robot->y < ON_PAD_Y; }, on(CONTROL_RIGHT));
    iterate_while([] { return world.present_robot->state != ROBOT_STANDING_RIGHT; });
    iterate(on(CONTROL_ACTION));
    Entity *pad = of_kind(KIND_TIMEPAD)[0];
    iterate_while([pad] { return pad->state != PAD_SELECTING; }, on(CONTROL_ACTION));
    iterate_n(5, on(CONTROL_ACTION));
    iterate_while([] { return loop.arrival_frame < 0; }, {}, 500);
    ASSERT_EQ(loop.arrival_frame, 150);
    iterate_while([] { return loop.arrival_frame > 0; });
    ASSERT_NE(world.present_robot, nullptr);
    ASSERT_EQ(world.present_robot->param4, 2);
    straight.clear();
    straight[play.frame_counter] = capture_world();
    run_busy(500);
    int end = last_recorded_frame();
    ASSERT_GT(end, 500);
    std::vector<int> targets;
    for (int t = end; t >= 150; t -= 23) {
        targets.push_back(t);
    }
    targets.push_back(200);
    targets.push_back(199);
    targets.push_back(150);
    expect_rewinds_match(targets);
}

TEST_F(SnapshotTest, RewindToASnapshotFrameSimulatesNothingAndDropsLaterOnes) {
    begin(room_lines() + robot_start_line(2300));
    run_busy(450);
    ASSERT_EQ(snapshot_count(), 3);
    WorldCapture at200 = straight[200];
    rewind_to(200);
    EXPECT_EQ(snapshot_count(), 2);
    EXPECT_EQ(capture_difference(capture_world(), at200), "");
    EXPECT_EQ(snapshots.head->next->frame, 200);
}

TEST_F(SnapshotTest, OtherKindsKeepTheirStateThroughARewind) {
    begin(room_lines() + robot_start_line(2300));
    run_busy(250);
    std::vector<Entity *> walls = of_kind(KIND_WALL);
    ASSERT_FALSE(walls.empty());
    walls[0]->counter1 = 4242; // a change no snapshot knows of
    rewind_to(100);
    EXPECT_EQ(of_kind(KIND_WALL), walls);
    EXPECT_EQ(walls[0]->counter1, 4242);
}

TEST_F(SnapshotTest, NoSnapshotWhileDeadOrAfterTheExit) {
    begin(room_lines() + robot_start_line(2300));
    int n = snapshot_count();
    play.dead = true;
    take_snapshot();
    play.dead = false;
    play.end_counter = 1;
    take_snapshot();
    EXPECT_EQ(snapshot_count(), n);
}

TEST_F(SnapshotTest, RewindFaultsHaveTheirTexts) {
    begin(room_lines() + robot_start_line(2300));
    iterate_n(30);
    EXPECT_EQ(fatal_text_of([] { rewind_to(-1); }), "Fatal error 5322");
    free_snapshots();
    EXPECT_EQ(fatal_text_of([] { rewind_to(10); }), "Fatal error 1156");
    reset_world();
    take_snapshot(); // a snapshot of nothing
    EXPECT_EQ(fatal_text_of([] { rewind_to(play.frame_counter); }), "Fatal error 2663");
}
