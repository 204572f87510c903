// The horizontal reach the level designers rely on: running at full speed
// and holding the propeller from the best moment, the robot clears a gap of
// 542 px to a ledge at the same height, and no more.
#include "sim_fixture.h"

class RobotReach : public SimTest {
protected:
    static constexpr int EDGE = 2480; // right edge of the take-off ledge

    // Runs right from start_x, holds UP from press_frame on, and says
    // whether the robot comes down on the ledge `gap` px beyond the edge.
    static bool clears(int start_x, int press_frame, int gap) {
        std::string s = "31 2000 1000 0 0\n32 4000 1768 0 0\n";
        for (int x = 2000; x + 80 <= EDGE; x += 80) {
            s += "96 " + std::to_string(x) + " 1688 0 0\n";
        }
        for (int x = EDGE + gap; x < 4000; x += 80) {
            s += "96 " + std::to_string(x) + " 1688 0 0\n";
        }
        s += "1 " + std::to_string(start_x - 50) + " 1568 0 0\n";
        reset_world();
        reset_play_state();
        load(s);
        Entity *r = world.present_robot;
        step();
        r->state = ROBOT_WALKING_RIGHT;
        r->anim = 2;
        r->param2 = 6;
        bool airborne = false;
        for (int f = 0; f < 400 && world.present_robot; f++) {
            step(CONTROL_RIGHT | (f >= press_frame ? CONTROL_PROPELLER : 0));
            int bottom = r->y + r->height;
            airborne |= bottom < FLOOR_Y;
            if (airborne && bottom == FLOOR_Y) {
                return r->x + r->width > EDGE + gap;
            }
            if (bottom > FLOOR_Y) {
                return false;
            }
        }
        return false;
    }

    static bool any_take_off_clears(int gap) {
        for (int s = 0; s < 6; s++) {
            for (int k = 0; k < 80; k++) {
                if (clears(2100 + s, k, gap)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(RobotReach, HoldingUpClearsFiveHundredFortyTwoPixels) {
    EXPECT_TRUE(any_take_off_clears(542));
    EXPECT_FALSE(any_take_off_clears(543));
}
