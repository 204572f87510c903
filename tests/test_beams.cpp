// Sensor beams and the cabin shutter.
#include "sim/beam.h"
#include "sim/events.h"
#include "sim/shutter.h"
#include "sim/signals.h"
#include "test_signals_fixture.h"

class Beams : public SignalTest {
protected:
    // A vertical beam at x 2500 (level line x 2492), 100 high above the
    // floor, a box at 2400 and the robot behind it, ready to push it
    // through.
    Entity *beam_with_box(int a, int b = 0) {
        load(room_lines() + line(42, 2492, FLOOR_Y - 120, a, b) + robot_start_line(2340) +
             line(2, 2390, FLOOR_Y - 40, 0, 0));
        add_probe(5);
        return first_of(KIND_SENSOR_BEAM);
    }
    // Pushes the box until box and robot are both well past the beam.
    void push_through() {
        for (int i = 0; i < 200 && robot()->x < 2560; i++) {
            probed_step(CONTROL_RIGHT);
        }
        probed_steps(10);
    }
};

TEST_F(Beams, TwoEntitiesCrossingSendEntryAndLeavingOnce) {
    struct Case {
        int a;
        std::vector<int> sent;
        int high_chimes, low_chimes;
    };
    const Case cases[] = {
        {500, {71, 72}, 1, 1}, // on, off when the last has left
        {510, {71}, 1, 0},
        {520, {72}, 0, 1},
        {530, {73}, 1, 0},
        {540, {72, 71}, 1, 1},
        {550, {}, 0, 0}, // the toggling mode is inert on a beam
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        Entity *beam = beam_with_box(c.a);
        Entity *box = first_of(KIND_BOX);
        int entered = 0, box_left = 0;
        for (int i = 0; i < 200 && robot()->x < 2560; i++) {
            probed_step(CONTROL_RIGHT);
            if (!entered && box->x + box->width > beam->x) {
                entered = play.frame_counter;
            }
            if (!box_left && box->x >= beam->x + beam->width) {
                box_left = play.frame_counter;
            }
        }
        probed_steps(10);
        EXPECT_EQ(probe_values(), c.sent);
        if (!c.sent.empty()) {
            EXPECT_EQ(probe_log[0].first, entered);
        }
        if (c.sent.size() == 2) {
            // The robot was still inside when the box came out.
            EXPECT_GT(probe_log[1].first, box_left);
        }
        EXPECT_EQ(heard(30, 1250), c.high_chimes);
        EXPECT_EQ(heard(30, 750), c.low_chimes);
    }
}

TEST_F(Beams, VerticalBeamWithPositiveBNeverSends) {
    beam_with_box(500, 1);
    push_through();
    EXPECT_TRUE(probe_log.empty());
    EXPECT_EQ(heard(30), 0);
}

TEST_F(Beams, HorizontalBeamsSpanTheirWidth) {
    // A robot falling through the 160-px beam, then through the 320-px one.
    for (int type : {65, 66}) {
        SCOPED_TRACE(type);
        load(room_lines() + line(type, 2400, 1500, 500, 0) + robot_at(2450, 1300));
        add_probe(5);
        probed_steps(60);
        EXPECT_EQ(probe_values(), (std::vector<int>{71, 72}));
    }
}

TEST_F(Beams, ShutterRollsAllTheWayAndReversesAtOnce) {
    load(room_lines() + robot_start_line(2100) + line(53, 2600, 1480, 0, 1));
    Entity *s = first_of(KIND_SENSOR_BEAM);
    ASSERT_EQ(s->subtype, BEAM_SHUTTER);
    ASSERT_EQ(s->height, 0);
    s->signal = SIGNAL_ON;
    std::vector<int> heights;
    for (int i = 0; i < 5; i++) {
        step();
        heights.push_back(s->height);
    }
    EXPECT_EQ(heights, (std::vector<int>{20, 40, 60, 80, 100}));
    // The scripted shutter event writes off after the walk: the shutter
    // still grows in that frame and turns back in the next.
    push_event(play.frame_counter + 1, EVENT_SHUTTERS_OPEN);
    step();
    EXPECT_EQ(s->height, 120);
    step();
    EXPECT_EQ(s->height, 100);
    steps(10);
    EXPECT_EQ(s->height, 0);
    EXPECT_EQ(s->signal, SIGNAL_OFF); // never consumed
    s->signal = SIGNAL_ON;
    steps(20);
    EXPECT_EQ(s->height, SHUTTER_HEIGHT); // 208, not a multiple of 20
}
