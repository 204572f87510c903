// Lifts, lift stoppers and the skylift, driven by level lines and
// scheduled signals: travel between stoppers, the pause, one-shot trips,
// straining and squashing, riders, breaking apart, and the skylift's launch.
#include "sim/lift.h"
#include "sim/robot.h"
#include "sim/signals.h"
#include "sim/skylift.h"
#include "test_signals_fixture.h"

class Lifts : public SignalTest {
protected:
    // A lift of picture 108 (80x20) with its top-left at (2400, y).
    static std::string lift_line(int y, int a, int b) { return line(38, 2400, y, a, b); }
    // A stopper with its top at y, below or above the lift.
    static std::string stopper_below(int y) { return line(41, 2400, y - 40, 0, 0); }
    static std::string stopper_above(int y) { return line(39, 2400, y + 20, 0, 0); }
    static std::string on_event(int channel, int frame) { return line(46, 0, 0, channel * 100 + 10, frame); }

    // Runs until `done`, at most `limit` frames: the frames taken, or -1.
    template <typename F>
    int steps_until(F done, int limit) {
        for (int i = 1; i <= limit; i++) {
            step();
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    // Steps until the lift first fails to move: the frame it did.
    int frame_blocked(const Entity *lift, int limit) {
        for (int i = 0; i < limit; i++) {
            int y = lift->y;
            step();
            if (lift->y == y) {
                return play.frame_counter;
            }
        }
        return -1;
    }
};

TEST_F(Lifts, DescendingLiftStrainsThenBreaksTheBoxBelowIt) {
    load(room_lines() + robot_start_line(2100) + lift_line(1500, 0, 2) + line(2, 2420, FLOOR_Y - 40, 0, 0));
    Entity *lift = first_of(KIND_LIFT);
    Entity *box = first_of(KIND_BOX);
    ASSERT_EQ(lift->state, LIFT_MOVING);
    ASSERT_EQ(lift->param1, 2);
    int blocked = frame_blocked(lift, 200);
    ASSERT_GT(blocked, 0);
    EXPECT_EQ(lift->y + lift->height, box->y);
    std::vector<int> shakes;
    int broke = -1;
    for (int i = 0; i < 100 && broke < 0; i++) {
        step();
        shakes.push_back(lift->draw_dx);
        // The squashed box may burst within the same frame: look it up
        // again rather than read it through the old pointer.
        const Entity *left = first_of(KIND_BOX);
        if (!left || left->state == 74) {
            broke = play.frame_counter;
        }
    }
    // Counting the frame it stopped, the 76th frame of straining squashes.
    EXPECT_EQ(broke - blocked + 1, LIFT_STRAIN_FRAMES + 1);
    EXPECT_EQ(shakes[0], (blocked + 1) % 2);
    EXPECT_NE(shakes[0], shakes[1]);
    EXPECT_EQ(heard(11), 1);
    EXPECT_FALSE(play.dead);
    // The motor ticks every 4th frame, higher the faster it goes and the
    // longer it strains: 2000 + 50 x 2 while travelling.
    EXPECT_GE(heard(6, 2100), blocked / 4 - 1);
    EXPECT_GE(heard(6) - heard(6, 2100), 76 / 4 - 1); // straining, pitched up
    steps(5);
    EXPECT_TRUE(of_kind(KIND_BOX).empty());
    EXPECT_GT(lift->y + lift->height, FLOOR_Y - 40); // and moves on down
}

TEST_F(Lifts, RobotBetweenRisingLiftAndCeilingDiesOfTheLift) {
    // The lift rises at 2 px a frame (b 12) with the robot on it towards an
    // invisible block.
    load(room_lines() + robot_at(2420, 1435) + lift_line(1500, 0, 12) + line(96, 2400, 1300, 0, 0));
    Entity *lift = first_of(KIND_LIFT);
    ASSERT_EQ(lift->param1, -2);
    play.death_cause = -1;
    int blocked = frame_blocked(lift, 100);
    ASSERT_GT(blocked, 0);
    ASSERT_NE(robot(), nullptr);
    EXPECT_EQ(robot()->y, 1380);
    int frames = steps_until([] { return play.death_cause >= 0; }, 100);
    EXPECT_EQ(frames, LIFT_STRAIN_FRAMES);
    EXPECT_EQ(play.death_cause, DEATH_LIFT);
}

// A lift reaching a stopper rests 20 frames and turns back, its rider
// with it; a one-shot lift stops there instead.
TEST_F(Lifts, AtAStopperAPauseThenBackUnlessOneShot) {
    struct Case {
        int a;
        bool one_shot;
    };
    for (const Case c : {Case{101, false}, Case{111, true}}) {
        SCOPED_TRACE(c.a);
        load(room_lines() + robot_at(2420, 1335) + lift_line(1400, c.a, 12) + stopper_above(1280) + on_event(1, 2));
        Entity *lift = first_of(KIND_LIFT);
        ASSERT_EQ(lift->state, LIFT_STOPPED);
        steps(3);
        ASSERT_EQ(lift->state, LIFT_MOVING);
        EXPECT_EQ(heard(26, 800), 1);
        frame_blocked(lift, 100);
        EXPECT_EQ(lift->y, 1300);
        EXPECT_EQ(lift->param1, 2);
        int still = 1;
        std::vector<int> rider_gaps;
        for (int i = 0; i < 60; i++) {
            int y = lift->y;
            step();
            if (lift->y == y && still == i + 1) {
                still++;
            }
            rider_gaps.push_back(lift->y - (robot()->y + robot()->height));
        }
        if (c.one_shot) {
            EXPECT_EQ(lift->state, LIFT_STOPPED);
            EXPECT_EQ(lift->y, 1300);
            EXPECT_EQ(heard(27, 800), 1);
        } else {
            EXPECT_EQ(still, 1 + LIFT_PAUSE_FRAMES);
            EXPECT_EQ(lift->y, 1300 + 2 * (60 - LIFT_PAUSE_FRAMES));
            EXPECT_EQ(heard(27, 800), 0);
        }
        // The rider stays on the lift all the way.
        EXPECT_EQ(std::count(rider_gaps.begin(), rider_gaps.end(), 0), 60);
    }
}

TEST_F(Lifts, OffDuringThePauseStopsAtOnce) {
    load(room_lines() + robot_start_line(2100) + lift_line(1400, 100, 2) + stopper_below(1600));
    Entity *lift = first_of(KIND_LIFT);
    frame_blocked(lift, 200);
    ASSERT_EQ(lift->param1, -2);
    steps(5);
    ASSERT_GT(lift->anim_tick, 0);
    push_event(play.frame_counter + 1, EVENT_SIGNAL_OFF)->arg1 = 1;
    steps(2);
    EXPECT_EQ(lift->state, LIFT_STOPPED);
    EXPECT_EQ(heard(27, 800), 1);
    int y = lift->y;
    steps(50);
    EXPECT_EQ(lift->y, y);
}

TEST_F(Lifts, StartedLiftOfSpeedZeroStrainsForEverAndSquashesNothing) {
    load(room_lines() + robot_start_line(2100) + lift_line(1500, 101, 0) + line(2, 2420, 1460, 0, 0) +
         on_event(1, 2));
    Entity *lift = first_of(KIND_LIFT);
    steps(400);
    EXPECT_EQ(lift->state, LIFT_MOVING);
    EXPECT_EQ(lift->y, 1500);
    EXPECT_EQ(of_kind(KIND_BOX).size(), 1u);
    EXPECT_EQ(first_of(KIND_BOX)->state != 74, true);
    EXPECT_EQ(heard(11), 0);
    EXPECT_FALSE(play.dead);
    // Still shaking, frame by frame.
    std::vector<int> shakes;
    for (int i = 0; i < 4; i++) {
        step();
        shakes.push_back(lift->draw_dx);
    }
    EXPECT_NE(shakes[0], shakes[1]);
    EXPECT_NE(shakes[1], shakes[2]);
}

TEST_F(Lifts, BreakRemovesALiftInAnyState) {
    struct Case {
        const char *what;
        int a, b, frames;
    };
    const Case cases[] = {
        {"stopped", 101, 2, 5},
        {"moving", 100, 2, 5},
        {"pausing", 100, 2, 105},
        {"straining", 100, 0, 30},
        {"unlinked", 0, 2, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        load(room_lines() + robot_start_line(2100) + lift_line(1400, c.a, c.b) + stopper_below(1600));
        steps(c.frames);
        ASSERT_EQ(of_kind(KIND_LIFT).size(), 1u);
        push_event(play.frame_counter + 1, EVENT_SIGNAL_BREAK)->arg1 = c.a / 100;
        steps(2);
        EXPECT_TRUE(of_kind(KIND_LIFT).empty());
        int pieces = 0;
        for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
            pieces += p->image == IMG_LIFT_DEBRIS;
        }
        EXPECT_EQ(pieces, LIFT_DEBRIS_PIECES);
        EXPECT_EQ(heard(11, 1000), 2);
    }
}

// The skylift waits for its channel, then leaves the room upwards with the
// first robot, which no longer stands in anyone's way.
TEST_F(Lifts, SkyliftRisesOutOfTheRoomWithTheRobot) {
    load(room_lines() + robot_start_line(2520) + line(95, 2200, 1300, 0, 0) + line(46, 0, 0, 12310, 3));
    Entity *sky = first_of(KIND_SKYLIFT);
    Entity *booth = first_of(KIND_BOOTH);
    ASSERT_EQ(sky->param3, SKYLIFT_WAITING);
    steps(3);
    EXPECT_EQ(sky->y, 1300);
    int robot_y = robot()->y;
    step();
    EXPECT_EQ(sky->param3, SKYLIFT_LAUNCHED);
    EXPECT_EQ(sky->y, 1300 - SKYLIFT_RISE);
    EXPECT_LE(robot()->y, robot_y - SKYLIFT_RISE + 10); // less what it fell itself
    EXPECT_EQ(robot()->solid, 0);
    EXPECT_EQ(heard(69, 1000), 1);
    EXPECT_EQ(booth->y, 1380);
    int exhaust = 0;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        exhaust += p->image == IMG_SPARK && p->param1 >= 5 && p->param1 <= 9;
    }
    EXPECT_EQ(exhaust, 3);
    int frames = steps_until([&] { return of_kind(KIND_SKYLIFT).empty(); }, 100);
    // Removed once above y -500: from 1250, 36 more rises of 50.
    EXPECT_EQ(frames, 36);
}
