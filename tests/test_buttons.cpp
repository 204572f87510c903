// Floor buttons: whatever solid thing rests on one sinks it a pixel a
// frame, and only the bottom of its travel sends.
#include "sim/button.h"
#include "sim/signals.h"
#include "test_signals_fixture.h"

class Buttons : public SignalTest {
protected:
    // A button on the floor at x 2480 (top 1678, 10 px proud), channel 5,
    // the robot dropped onto it from above.
    Entity *button_under_robot(int a) {
        load(room_lines() + line(7, 2480, FLOOR_Y - 10, a, 0) + robot_at(2490, 1500));
        add_probe(5);
        // Turned sideways, as after any walk: ready to take off.
        robot()->state = ROBOT_STANDING_RIGHT;
        robot()->anim = 0;
        return first_of(KIND_FLOOR_BUTTON);
    }
    // Steps until the button is all the way down or all the way up.
    void until_button(const Entity *b, int depth, int controls = 0) {
        for (int i = 0; i < 200 && b->param1 != depth; i++) {
            probed_step(controls);
        }
        ASSERT_EQ(b->param1, depth);
    }
};

// The button sinks one pixel per loaded frame and sends on the tenth; the
// depth history up to the send is 1..10 whoever loads it.
TEST_F(Buttons, BoxPushedOnPressesLikeTheRobot) {
    struct Case {
        const char *who;
        bool box;
    };
    for (const Case &c : {Case{"robot", false}, Case{"box", true}}) {
        SCOPED_TRACE(c.who);
        // The button sits in a pit, level with the floor, so a box slides on.
        std::string room = pit_room(2480, 10) + line(7, 2480, FLOOR_Y, 500, 0);
        room += c.box ? robot_start_line(2340) + line(2, 2390, FLOOR_Y - 40, 0, 0) : robot_at(2490, 1500);
        load(room);
        add_probe(5);
        Entity *b = first_of(KIND_FLOOR_BUTTON);
        Entity *box = first_of(KIND_BOX);
        std::vector<int> depth;
        for (int i = 0; i < 300 && probe_log.empty(); i++) {
            bool push = box && box->x < 2480;
            probed_step(push ? CONTROL_RIGHT : 0);
            depth.push_back(b->param1);
        }
        ASSERT_EQ(probe_log.size(), 1u);
        EXPECT_EQ(probe_log[0].second, SIGNAL_ON);
        ASSERT_GE(depth.size(), 11u);
        std::vector<int> last(depth.end() - 11, depth.end());
        EXPECT_EQ(last, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(b->y, FLOOR_Y + 10);
        EXPECT_EQ(heard(5, 700), 1);
        if (box) {
            EXPECT_GE(box->x, 2480);
            EXPECT_LE(box->x + box->width, 2540);
        }
        probed_steps(30);
        EXPECT_EQ(probe_log.size(), 1u) << "a button held down sends once";
    }
}

TEST_F(Buttons, ModeThreeHeldFiveFramesSendsNothing) {
    Entity *b = button_under_robot(500);
    until_button(b, 5);
    // The load goes away after five frames: the robot is set down aside.
    robot()->x = 2200;
    robot()->y = FLOOR_Y - 65;
    probed_steps(20);
    EXPECT_EQ(b->param1, 0);
    EXPECT_EQ(b->y, FLOOR_Y - 10);
    EXPECT_TRUE(probe_log.empty());
    EXPECT_EQ(heard(5, 700), 0);
}

// Two full presses, each followed by a full release: the robot is lifted
// 200 px clear and drops back on.
TEST_F(Buttons, EachModeSendsOnPressAndRelease) {
    struct Case {
        int a;
        std::vector<int> sent;
    };
    const Case cases[] = {
        {500, {71, 72, 71, 72}}, // on, then off when let go
        {510, {71, 71}},         // on only
        {520, {72, 72}},         // off only
        {530, {73, 73}},         // toggles on each press
        {540, {72, 71, 72, 71}}, // off, then on when let go
        {550, {73, 73, 73, 73}}, // toggles on press and release
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        Entity *b = button_under_robot(c.a);
        for (int press = 0; press < 2; press++) {
            until_button(b, 10);
            probed_steps(5);
            robot()->y -= 200;
            probed_steps(3);
            EXPECT_EQ(b->param1, 7);
        }
        robot()->x = 2200; // set down aside before it lands again
        robot()->y = FLOOR_Y - 65;
        until_button(b, 0);
        EXPECT_EQ(probe_values(), c.sent);
    }
}

TEST_F(Buttons, StartingPressedWithNothingOnItSendsItsRelease) {
    load(room_lines() + line(7, 2480, FLOOR_Y - 10, 501, 0) + robot_start_line(2100));
    add_probe(5);
    Entity *b = first_of(KIND_FLOOR_BUTTON);
    EXPECT_EQ(b->param1, 10);
    EXPECT_EQ(b->y, FLOOR_Y);
    probed_step();
    EXPECT_EQ(probe_log, (std::vector<std::pair<int, int>>{{1, SIGNAL_OFF}}));
    probed_steps(20);
    EXPECT_EQ(b->param1, 0);
    EXPECT_EQ(probe_log.size(), 1u);
}
