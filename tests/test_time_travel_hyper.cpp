// Hyper-time of past instances, started by their recorded scheduled event:
// replayed within one tick of the loop, and the faults that fall back.
#include "sim/events.h"
#include "sim/hyper_time.h"
#include "test_time_travel_fixture.h"

class PastHyperTime : public TravelTest {
protected:
    int hyper_frame = 0;
    int after_hyper_x = 0;

    // Instance 1 stands on a one-second hyper-chamber, uses it at frame 100,
    // flies out to the right through its 25 ticks and walks on; then it
    // travels from frame 250 to frame 80, arriving well clear of its path.
    void record_and_travel() {
        start(room_lines() + "69 2300 1568 0 1\n1 2295 1563 0 0\n");
        ticks(99);
        tick(CONTROL_ACTION);
        hyper_frame = play.frame_counter;
        ASSERT_EQ(world.hyper_robot, robot());
        for (int i = 0; i < 25; i++) {
            tick(CONTROL_PROPELLER | CONTROL_RIGHT); // up over the post, then right
        }
        ASSERT_EQ(world.hyper_robot, nullptr);
        after_hyper_x = robot()->x;
        ASSERT_GT(after_hyper_x, 2345 + 40);
        ticks(60);
        ticks(30, CONTROL_RIGHT); // on, so that instance 2 arrives out of the way
        while (play.frame_counter < 249) {
            tick();
        }
        play.travel_target = 80;
        tick();
        ASSERT_EQ(play.frame_counter, 55);
        ticks(25);
        ASSERT_NE(robot(), nullptr);
        ASSERT_EQ(robot()->param4, 2);
        while (play.frame_counter < hyper_frame - 1) {
            tick();
        }
    }
    static ScheduledEvent *hyper_event() {
        for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
            if (ev->type == EVENT_HYPER_TIME) {
                return ev;
            }
        }
        return nullptr;
    }
};

TEST_F(PastHyperTime, ReplaysWithinOneTickAndLeavesAfterimages) {
    record_and_travel();
    Entity *one = instance(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 2345);
    tick();
    // The whole hyper-time passed inside the tick; the frame stands.
    EXPECT_EQ(play.frame_counter, hyper_frame);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    EXPECT_EQ(one->x, after_hyper_x);
    bool marked = false;
    int afterimages = 0;
    for (Entity *e : of_kind(KIND_EFFECT_PARTICLE)) {
        marked = marked || (e->state == 40 && e->anim == 19);
        afterimages += e->state == 41 ? 1 : 0;
    }
    EXPECT_TRUE(marked);
    EXPECT_GT(afterimages, 0);
    EXPECT_LE(afterimages, TRAIL_LENGTH);
    EXPECT_EQ(play.trail_count, 0);
    tick();
    EXPECT_EQ(play.frame_counter, hyper_frame + 1);
}

// Decision: a hyper-time event for an instance that is gone is cancelled
// as if no chamber were found.
TEST_F(PastHyperTime, EventForAnInstanceThatIsGoneIsCancelled) {
    record_and_travel();
    instance(1)->state = ROBOT_HIT; // a hazard got it first
    EXPECT_EQ(fatal_text_of([] { tick(); }), "");
    EXPECT_EQ(instance(1), nullptr);
    EXPECT_EQ(play.paradox_flags[1], 1);
    EXPECT_EQ(play.frame_counter, hyper_frame);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    tick();
    EXPECT_EQ(play.frame_counter, hyper_frame + 1);
}

// Decision: a hyper-time track whose records do not belong to the frame
// (here the event came three frames late) ends that robot's hyper-time as
// if its track had run out, instead of stopping the game.
TEST_F(PastHyperTime, TrackOfAnotherFrameEndsHyperTime) {
    record_and_travel();
    ScheduledEvent *ev = hyper_event();
    ASSERT_NE(ev, nullptr);
    ev->frame = hyper_frame + 3;
    ticks(3);
    Entity *one = instance(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(fatal_text_of([] { tick(); }), "");
    EXPECT_EQ(play.frame_counter, hyper_frame + 3);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    tick();
    EXPECT_EQ(play.frame_counter, hyper_frame + 4);
}

// A past instance that misses its chamber has no hyper-time at all.
TEST_F(PastHyperTime, MissingTheChamberCancelsIt) {
    record_and_travel();
    instance(1)->x -= 100; // pushed off the chamber before its frame
    tick();
    EXPECT_EQ(play.frame_counter, hyper_frame);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    tick();
    EXPECT_EQ(play.frame_counter, hyper_frame + 1);
}
