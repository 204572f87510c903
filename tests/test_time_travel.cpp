// Time travel through a timepad in a whole room: the departure, the rewind
// to 25 frames before the target, the arrival where the traveller left, the
// past instance replaying what the player did, and how it ends.
#include "sim/events.h"
#include "test_time_travel_fixture.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace {

struct Place {
    int x, y;
};

// The last snapshot's frame.
int last_snapshot() {
    int f = -1;
    for (Snapshot *s = snapshots.head; s; s = s->next) {
        f = s->frame;
    }
    return f;
}

TrackRecord *track_tail(TrackRecord *t) {
    while (t && t->next) {
        t = t->next;
    }
    return t;
}

} // namespace

class TimeTravel : public TravelTest {
protected:
    // Where instance 1 was, frame by frame, while it was the present one.
    std::map<int, Place> first_run;

    // Instance 1 idles until frame 300, walks onto the pad (target 130) and
    // travels. Returns the departure frame.
    int first_instance_travels() {
        start(pad_room(130));
        ticks(300);
        auto step_noted = [this](int controls) {
            tick(controls);
            if (loop.arrival_frame < 0) {
                first_run[play.frame_counter] = {robot()->x, robot()->y};
            }
        };
        while (robot()->y < ON_PAD_Y) {
            step_noted(CONTROL_RIGHT);
        }
        while (robot()->state != ROBOT_STANDING_RIGHT) {
            step_noted(0);
        }
        step_noted(CONTROL_ACTION); // turn to face the viewer
        while (pad()->state != PAD_SELECTING) {
            step_noted(CONTROL_ACTION);
        }
        for (int i = 0; i < 5; i++) {
            step_noted(CONTROL_ACTION);
        }
        int departure = 0;
        while (loop.arrival_frame < 0 && play.frame_counter < 1000) {
            departure = play.frame_counter + 1;
            step_noted(0);
        }
        return departure;
    }
};

TEST_F(TimeTravel, TravellerArrivesAfterTheTargetAndItsPastSelfLeavesThroughThePad) {
    int departure = first_instance_travels();
    ASSERT_GT(departure, 300);
    // Rewound to 25 frames before the target, with nobody present yet.
    EXPECT_EQ(play.frame_counter, 105);
    EXPECT_EQ(loop.arrival_frame, 130);
    EXPECT_EQ(world.present_robot, nullptr);
    EXPECT_EQ(play.travel_target, 0);
    EXPECT_EQ(play.travel_seconds, (departure - 130 + 25) / 25);
    EXPECT_EQ(last_snapshot(), 0); // the snapshot of frame 200 belonged to the old future
    EXPECT_FLOAT_EQ(play.warp_factor, 10.0f);
    // The traveller's track ends with the departure marker after its last
    // frame, and instance 1 is back from the frame-0 snapshot as a past one.
    ScheduledEvent *first_arrival = nullptr;
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        if (ev->type == EVENT_ARRIVAL && ev->instance == 1) {
            first_arrival = ev;
        }
    }
    ASSERT_NE(first_arrival, nullptr);
    TrackRecord *tail = track_tail(first_arrival->track);
    EXPECT_EQ(tail->frame, departure + 1);
    EXPECT_EQ(tail->controls, MARK_DEPARTURE | MARK_HYPER_END);
    ASSERT_NE(instance(1), nullptr);

    ticks(24);
    EXPECT_EQ(world.present_robot, nullptr);
    EXPECT_EQ(play.frame_counter, 129);
    tick();
    // It arrives where it left, as instance 2, on frame 130 = target.
    Entity *two = world.present_robot;
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->param4, 2);
    EXPECT_EQ(two->x, first_run[departure - 1].x);
    EXPECT_EQ(two->y, ON_PAD_Y);
    EXPECT_EQ(two->state, ROBOT_ARRIVING);
    EXPECT_EQ(loop.arrival_frame, -1);
    EXPECT_EQ(play.instance_count, 2);

    // Instance 2 flies out of the slot to the right and waits there.
    tick_while([&] { return two->state != ROBOT_STANDING; });
    tick_while([&] { return two->x < 2700; }, CONTROL_PROPELLER | CONTROL_RIGHT, 200);
    ASSERT_GE(two->x, 2700);

    // Instance 1 repeats every step it took as the present one.
    int gone = 0;
    while (play.frame_counter < departure + 5 && !gone) {
        tick();
        Entity *one = instance(1);
        if (!one) {
            gone = play.frame_counter;
            break;
        }
        auto it = first_run.find(play.frame_counter);
        if (it != first_run.end()) {
            ASSERT_EQ(one->x, it->second.x) << play.frame_counter;
            ASSERT_EQ(one->y, it->second.y) << play.frame_counter;
        }
    }
    // It left through its pad before its departure marker came due: no
    // paradox, and it never dissolved.
    EXPECT_GT(gone, 0);
    EXPECT_LE(gone, departure);
    EXPECT_EQ(play.paradox_flags[1], 0);
    EXPECT_EQ(play.paradox_flags[2], 0);

    leave_through_top();
    EXPECT_EQ(play.end_counter, 1);
    EXPECT_EQ(flags_set(), 0);
}

TEST_F(TimeTravel, BlockedPastSelfDissolvesAfterItsDepartureAndCostsAMinute) {
    int departure = first_instance_travels();
    ticks(25);
    Entity *two = world.present_robot;
    ASSERT_NE(two, nullptr);
    // Instance 2 stays on the pad: instance 1 cannot drop into the slot.
    while (play.frame_counter < departure) {
        tick();
        ASSERT_NE(instance(1), nullptr);
        EXPECT_NE(instance(1)->state, ROBOT_DISSOLVING) << play.frame_counter;
    }
    tick();
    Entity *one = instance(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->state, ROBOT_DISSOLVING); // on the frame after its departure
    EXPECT_EQ(one->solid, 0);
    int dissolved = tick_while([] { return instance(1) != nullptr; });
    EXPECT_EQ(dissolved, 24);
    EXPECT_EQ(play.paradox_flags[1], 1);
    EXPECT_EQ(play.paradox_flags[2], 0);

    leave_through_top();
    int exit_frame = play.frame_counter;
    EXPECT_EQ(play.end_counter, 1);
    EXPECT_EQ(flags_set(), 1);
    // Time with a present robot: frames 1..departure, then from the arrival
    // on frame 130 up to the exit; the count adds one minute.
    EXPECT_EQ(play.episode_time, departure + (exit_frame - 130));
    EXPECT_EQ(ranked_time(play.episode_time, flags_set()), play.episode_time + 1500);
}

// A standing robot on a plain floor, travelling by its target alone.
class TravelBack : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        start(room_lines() + robot_start_line(2200));
    }
    // Sets the target as a warping robot would and runs the loop's tick.
    static void travel_to(int target, int controls = 0) {
        play.travel_target = target;
        tick(controls);
    }
};

TEST_F(TravelBack, From3000To1000ItRewindsThroughTheSnapshotOf800) {
    ticks(2999);
    // The world step of frame 3000 runs first; the departure follows it.
    travel_to(1000);
    EXPECT_EQ(play.frame_counter, 975);
    EXPECT_EQ(last_snapshot(), 800);
    EXPECT_EQ(play.travel_seconds, 81);
    EXPECT_EQ(loop.arrival_frame, 1000);
    EXPECT_EQ(loop.arrival_x, 2200);
    ticks(25);
    ASSERT_NE(robot(), nullptr);
    EXPECT_EQ(robot()->param4, 2);
    EXPECT_EQ(play.warp_factor, 0.0f); // 10 / 1.3^n is below 0.1 after 18 frames
    // The past self stood where its future self arrives: it is destroyed.
    Entity *one = instance(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->state, ROBOT_HIT);
    tick();
    EXPECT_EQ(instance(1), nullptr);
    EXPECT_EQ(play.paradox_flags[1], 1);
    EXPECT_FALSE(play.dead);
}

TEST_F(TravelBack, EarlierInstancesArriveAgainThroughTheirEvents) {
    // Instance 1 waits, walks right, and travels from frame 300 to 150.
    ticks(199);
    ticks(20, CONTROL_RIGHT);
    ticks(80);
    travel_to(150);
    ticks(25);
    Entity *two = robot();
    ASSERT_EQ(two->param4, 2);
    int arrived_x = two->x;
    // Instance 2 walks on right from frame 180 and travels at 260 to 210:
    // the rewind to 185 starts from the frame-0 snapshot, before its arrival.
    std::map<int, Place> path;
    while (play.frame_counter < 259) {
        tick(play.frame_counter >= 179 && play.frame_counter < 199 ? CONTROL_RIGHT : 0);
        path[play.frame_counter] = {two->x, two->y};
    }
    travel_to(210);
    EXPECT_EQ(play.frame_counter, 185);
    EXPECT_EQ(last_snapshot(), 0);
    ASSERT_NE(instance(2), nullptr); // re-arrived on frame 150 during the rewind
    Entity *again = instance(2);
    EXPECT_NE(again, world.present_robot);
    EXPECT_EQ(again->y, path[185].y);
    while (play.frame_counter < 209) {
        tick();
        ASSERT_EQ(instance(2), again);
        EXPECT_EQ(again->x, path[play.frame_counter].x) << play.frame_counter;
    }
    EXPECT_GT(again->x, arrived_x + 50); // it walked as it did
    // Instance 3 arrives where instance 2 now stands: the past self is hit.
    tick();
    EXPECT_EQ(robot()->param4, 3);
    EXPECT_EQ(play.instance_count, 3);
    EXPECT_EQ(again->state, ROBOT_HIT);
}

TEST_F(TravelBack, ReplayedArrivalEventBringsThePastSelfOnItsFrame) {
    ticks(199);
    ticks(20, CONTROL_RIGHT);
    ticks(80);
    travel_to(150);
    ticks(25);
    int arrived_x = robot()->x;
    ticks(100);
    travel_to(170); // rewinds to 145, from the frame-0 snapshot
    EXPECT_EQ(play.frame_counter, 145);
    EXPECT_EQ(instance(2), nullptr);
    ticks(4);
    EXPECT_EQ(instance(2), nullptr);
    tick();
    Entity *again = instance(2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x, arrived_x);
    EXPECT_EQ(again->state, ROBOT_ARRIVING);
    EXPECT_EQ(world.present_robot, nullptr);
}

TEST_F(TravelBack, DepartureWithoutAPresentRobotIsAnInternalFault) {
    ticks(300);
    world.present_robot = nullptr;
    play.travel_target = 150;
    EXPECT_EQ(fatal_text_of([] { travel_back(); }), "Fatal error 1212");
}

TEST(RankedTime, EachParadoxAddsOneMinute) {
    EXPECT_EQ(ranked_time(1234, 0), 1234);
    EXPECT_EQ(ranked_time(1234, 3), 1234 + 4500);
    EXPECT_EQ(ranked_time(2147483000, 2), 2147483647); // saturates, never wraps
}

// The same journey through the real play loop, as skelvane-tool run plays
// it from a tape: the loop's departure step calls travel_back.
TEST_F(TravelTest, PlayLoopTravelsFromATape) {
    std::string path = ::testing::TempDir() + "tt_pad_room.txt";
    FILE *f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::string room = pad_room(130);
    fwrite(room.data(), 1, room.size(), f);
    fclose(f);
    RunOptions opt;
    opt.level_file = path;
    std::string error;
    ASSERT_TRUE(parse_tape("300 -\n40 RIGHT\n10 -\n70 DOWN\n150 -\n", &opt.tape, &error)) << error;
    HeadlessRun run;
    start_headless_run(opt, &run);
    int lowest_frame_after_300 = 1 << 30;
    while (run.tick < tape_length(opt.tape) && !headless_run_over(opt, run)) {
        step_headless_run(opt, &run);
        if (run.tick > 300) {
            lowest_frame_after_300 = std::min(lowest_frame_after_300, play.frame_counter);
        }
    }
    EXPECT_EQ(lowest_frame_after_300, 105); // rewound to 25 before the target
    EXPECT_EQ(play.instance_count, 2);
    ASSERT_NE(world.present_robot, nullptr);
    EXPECT_EQ(world.present_robot->param4, 2);
    EXPECT_EQ(world.present_robot->y, ON_PAD_Y);
    ASSERT_NE(instance(1), nullptr); // back from frame 0, replaying its track
    EXPECT_NE(instance(1), world.present_robot);
    remove(path.c_str());
}
