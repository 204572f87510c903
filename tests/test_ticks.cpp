// Tick pick-up by the mechanisms that collect on their own: a button as it
// reaches the bottom, a door as it slams shut.
#include "sim/door.h"
#include "test_signals_fixture.h"

class TickPickup : public SignalTest {
protected:
    // Replaces the level's Ticks with the given squares.
    static void only_ticks(const std::vector<std::pair<int, int>> &spots) {
        play.ticks.clear();
        int index = 0;
        for (auto [x, y] : spots) {
            Tick t;
            t.index = index++;
            t.x = x;
            t.y = y;
            play.ticks.push_back(t);
        }
        play.ticks_total = index;
        play.ticks_collected = 0;
        play.all_ticks_collected = false;
    }
};

TEST_F(TickPickup, ClosingDoorCollectsOnlyInTicksMode) {
    for (bool ticks_mode : {false, true}) {
        SCOPED_TRACE(ticks_mode);
        load(room_lines() + robot_start_line(2100) + line(8, 2480, FLOOR_Y - 120, 500, 0) +
             line(46, 0, 0, 520, 3));
        play.ticks_mode = ticks_mode;
        // One Tick in the doorway, one beside it that nothing touches.
        only_ticks({{2495, 1620}, {2700, 1620}});
        steps(6);
        ASSERT_EQ(first_of(KIND_DOOR)->state, DOOR_CLOSING);
        EXPECT_EQ(play.ticks_collected, ticks_mode ? 1 : 0);
        EXPECT_EQ(play.tick_flags[0], ticks_mode);
        EXPECT_FALSE(play.tick_flags[1]);
        EXPECT_EQ(heard(70), ticks_mode ? 1 : 0);
        EXPECT_FALSE(play.all_ticks_collected);
    }
}

TEST_F(TickPickup, ButtonCollectsAtTheBottomAndTheLastTickChimesOnce) {
    load(room_lines() + line(7, 2480, FLOOR_Y - 10, 500, 0) + robot_at(2490, 1500));
    play.ticks_mode = true;
    // Just under the raised button's bottom edge: only the pressed button
    // reaches it (the robot standing on it never does).
    only_ticks({{2520, FLOOR_Y + 2}});
    Entity *b = first_of(KIND_FLOOR_BUTTON);
    for (int i = 0; i < 100 && b->param1 < 10; i++) {
        step();
        if (b->param1 < 10) {
            EXPECT_EQ(play.ticks_collected, 0);
        }
    }
    EXPECT_EQ(play.ticks_collected, 1);
    EXPECT_TRUE(play.all_ticks_collected);
    EXPECT_EQ(heard(71, 1000), 1);
    EXPECT_EQ(heard(70), 1);
    steps(20);
    EXPECT_EQ(heard(71), 1);
}
