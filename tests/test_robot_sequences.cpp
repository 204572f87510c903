// The scripted starts, the cabin, and the track faults that fall back.
#include "sim/events.h"
#include "sim/hyper_time.h"
#include "sim/track.h"
#include "sim_fixture.h"

class RobotSequences : public SimTest {};

// Fly-in from below for a start line at level x = 2300: the envelope the
// level designers work with.
TEST_F(RobotSequences, FlyInFollowsTheDesignEnvelope) {
    const int X = 2300;
    load("31 2000 1000 0 0\n32 3024 1768 0 0\n1 2300 1500 0 1\n96 2480 1688 0 0\n");
    Entity *r = robot();
    for (int f = 1; f <= 100; f++) {
        step();
        EXPECT_EQ(r->y, play.room_bottom + 40) << f;
    }
    int min_x = r->x, max_x = r->x, top = r->y;
    while (r->param3 == 100) {
        step();
        min_x = std::min(min_x, r->x);
        max_x = std::max(max_x, r->x);
        top = std::min(top, r->y);
    }
    // The design map's own re-run gives X+8..X+127 and a top near -412; our
    // frame-exact run reaches one pixel further right and higher.
    EXPECT_EQ(min_x - X, 8);
    EXPECT_EQ(max_x - X, 128);
    while (play.frame_counter < 300) {
        step();
        top = std::min(top, r->y);
    }
    EXPECT_EQ(r->x - X, 218);
    EXPECT_NEAR(top - play.room_bottom, -412, 2);
    EXPECT_EQ(r->state, ROBOT_FLYING_IN); // hovers until told to settle
    push_event(301, EVENT_FLY_IN_SHORTEN);
    int settled = 0;
    while (r->state == ROBOT_FLYING_IN && play.frame_counter < 600) {
        step();
        settled = play.frame_counter;
    }
    EXPECT_EQ(r->state, ROBOT_STANDING_RIGHT);
    EXPECT_EQ(settled, 301 + 31);
    steps(60);
    EXPECT_EQ(r->y + r->height, FLOOR_Y); // down on the floor
}

TEST_F(RobotSequences, BoothStartRightsTheRobot) {
    // Booth at (2200, 1543): the robot lies upside down at (2260, 1578) and
    // the floor is at 1688 = y + 145.
    load(room_lines() + "63 2200 1543 0 0\n");
    Entity *r = robot();
    EXPECT_EQ(r->angle, 128);
    int frames = 0;
    while (r->state != ROBOT_STANDING && frames < 300) {
        step();
        frames++;
    }
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_LT(frames, 120);
    steps(40);
    EXPECT_EQ(r->angle, 0);
    EXPECT_EQ(r->y + r->height, FLOOR_Y);
}

TEST_F(RobotSequences, CabinClosesAndLeavesAShell) {
    // Drained robot walking right into a cabin marker (id 3) with a closed
    // shutter in the room.
    load(room_lines() + robot_start_line(2200) + "85 2240 1640 0 3\n53 2600 1480 0 0\n");
    Entity *r = robot();
    step();
    r->link = -10;
    r->state = ROBOT_WALKING_RIGHT;
    r->anim = 2;
    int frames = 0;
    while (world.present_robot && frames < 200) {
        step(CONTROL_RIGHT);
        frames++;
    }
    EXPECT_EQ(play.end_counter, 1);
    std::vector<Entity *> shells = of_kind(KIND_ROBOT_SHELL);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->frame_image, 7);
    EXPECT_TRUE(of_kind(KIND_ROBOT).empty());
}

TEST_F(RobotSequences, SecondTrackForThePresentInstanceIsAnInternalFault) {
    load(room_lines() + robot_start_line(2200));
    EXPECT_EQ(fatal_text_of([] { begin_track(2200, 1623, 5); }), "Fatal error 0005");
}

TEST_F(RobotSequences, HyperTimeForAVanishedInstanceIsCancelled) {
    load(room_lines() + robot_start_line(2200));
    ScheduledEvent *ev = push_event(3, EVENT_HYPER_TIME);
    ev->instance = 7; // no such robot
    ev->arg1 = 100;
    steps(3);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    EXPECT_EQ(play.frame_counter, 3);
}

TEST_F(RobotSequences, HyperTrackOfAnotherFrameEndsHyperTimeInsteadOfStopping) {
    load(room_lines() + robot_start_line(2200));
    steps(5);
    // A past instance whose only record belongs to a later frame.
    TrackRecord *track = new TrackRecord{0, 0, 0, new TrackRecord{50, 3, CONTROL_RIGHT, nullptr}};
    ScheduledEvent *arrival = push_event(-1, EVENT_ARRIVAL);
    arrival->track = track;
    Entity *past = create_robot(2500, FLOOR_Y - 65, track, 2);
    past->state = ROBOT_STANDING;
    past->fade = 0;
    world.hyper_robot = past;
    play.hyper_clock = 0;
    EXPECT_EQ(fatal_text_of([] { update_world(0, 0, -1, false); }), "");
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    EXPECT_EQ(past->state, ROBOT_STANDING);
}

// Leaving through a timepad: the robot stands on the pad (pad line at
// (2200, 1558), pad top 1673), the pad has spun up (state 26) and the
// action control is released.
class TimepadDeparture : public SimTest {
protected:
    Entity *pad = nullptr;

    Entity *on_spun_up_pad() {
        load(room_lines() + "5 2200 1558 0 400\n" + "1 2228 1553 0 0\n");
        step();
        pad = of_kind(KIND_TIMEPAD)[0];
        pad->param1 = 400; // the target the pad shows
        pad->state = 26;
        step();
        return robot();
    }
};

TEST_F(TimepadDeparture, PresentInstanceWarpsToThePadsTarget) {
    Entity *r = on_spun_up_pad();
    ASSERT_EQ(r->y + r->height, 1673);
    EXPECT_EQ(r->state, ROBOT_LEAVING_BY_PAD);
    // The robot starts the pad's departure; the pad, later in the same
    // frame's walk, already moves on from it.
    EXPECT_EQ(pad->state, 30);
    int frames = 0;
    while (r->state == ROBOT_LEAVING_BY_PAD && frames < 100) {
        step();
        frames++;
    }
    EXPECT_EQ(frames, 38); // anim 11 lasts 39 ticks; its end shows from tick 38
    EXPECT_EQ(r->state, ROBOT_WARPING);
    EXPECT_FALSE(r->solid);
    EXPECT_EQ(r->param3, 400);
    while (play.travel_target == 0 && frames < 100) {
        step();
        frames++;
    }
    EXPECT_EQ(play.travel_target, 400);
    EXPECT_FLOAT_EQ(play.warp_factor, 10.0f);
    EXPECT_EQ(r->param3, 0);
}

TEST_F(TimepadDeparture, WithThePadGoneThePresentInstanceStaysAndAPastOneDissolves) {
    for (bool present : {true, false}) {
        Entity *r = on_spun_up_pad();
        if (!present) {
            // A past instance whose track goes on past the departure.
            world.present_robot = nullptr;
            r->track_node = new TrackRecord{0, 0, 0, new TrackRecord{500, 0, 0, nullptr}};
            push_event(-1, 0)->track = r->track_node;
        }
        pad->x += 1000; // the pad is no longer under the robot
        int frames = 0;
        while (r->state == ROBOT_LEAVING_BY_PAD && frames < 100) {
            step();
            frames++;
        }
        EXPECT_EQ(r->state, present ? ROBOT_STANDING : ROBOT_DISSOLVING) << present;
        reset_world();
        reset_play_state();
    }
}

TEST_F(TimepadDeparture, PastInstanceLeavingThroughItsPadClearsItsFlag) {
    Entity *r = on_spun_up_pad();
    world.present_robot = nullptr;
    r->track_node = new TrackRecord{0, 0, 0, new TrackRecord{500, 0, 0, nullptr}};
    push_event(-1, 0)->track = r->track_node;
    play.paradox_flags[1] = 1;
    int frames = 0;
    while (!of_kind(KIND_ROBOT).empty() && frames < 100) {
        step();
        frames++;
    }
    EXPECT_EQ(frames, 38);
    EXPECT_EQ(play.paradox_flags[1], 0);
    EXPECT_EQ(play.travel_target, 0);
}
