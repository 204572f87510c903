// Milps: picked up by touch, following their robot, flying into the exit
// after it.
#include "sim/exit_door.h"
#include "sim/milp.h"
#include "test_signals_fixture.h"

class Milps : public SignalTest {
protected:
    // The robot at 2100 on the floor, a Milp hovering right over it, and an
    // open exit whose door point is at (2660, 1688).
    Entity *milp_over_robot(const std::string &extra = "") {
        load(room_lines() + robot_start_line(2100) + line(75, 2080, FLOOR_Y - 100, 0, 0) +
             line(45, 2600, FLOOR_Y - 120, 0, 0) + extra);
        return first_of(KIND_MILP);
    }
};

TEST_F(Milps, FollowedOutThroughTheExitIsRescued) {
    Entity *milp = milp_over_robot();
    Entity *exit = first_of(KIND_EXIT_DOOR);
    step();
    ASSERT_EQ((int)milp->push_x, robot()->param4);
    EXPECT_EQ(heard(54, 1000), 1);
    // Walk to the exit and leave through it with the propeller.
    for (int i = 0; i < 200 && robot() && robot()->x + robot()->width / 2 < exit->x; i++) {
        step(CONTROL_RIGHT);
    }
    for (int i = 0; i < 40 && robot(); i++) {
        step(CONTROL_PROPELLER);
    }
    ASSERT_EQ(robot(), nullptr);
    EXPECT_TRUE(play.milp_rescued);
    // The Milp flies in; the door holds until it is through, then 30 more.
    int in_at = 0;
    for (int i = 0; i < 400 && !in_at; i++) {
        EXPECT_NE(exit->state, EXIT_OPEN);
        step();
        if (of_kind(KIND_MILP).empty()) {
            in_at = play.frame_counter;
        }
    }
    ASSERT_GT(in_at, 0) << "the Milp never arrived";
    EXPECT_EQ(exit->push_y, 0.0f);
    int glows = 0;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        glows += p->image == 70;
    }
    EXPECT_EQ(glows, 1);
    steps(31);
    EXPECT_EQ(exit->state, EXIT_OPEN);
}

TEST_F(Milps, WaitsWhereItIsWhenItsRobotVanishes) {
    Entity *milp = milp_over_robot();
    step();
    ASSERT_NE(milp->push_x, 0.0f);
    steps(10, CONTROL_RIGHT);
    Entity *r = robot();
    r->x = r->y = 1000; // gone, as if it had travelled back in time
    r->state = ROBOT_HIT;
    step();
    EXPECT_EQ(milp->push_x, 0.0f);
    EXPECT_EQ(milp->param1, 0);
    EXPECT_EQ(milp->param2, 0);
}

TEST_F(Milps, FollowsAboveItsRobotWithinSixPixelsAFrame) {
    Entity *milp = milp_over_robot();
    step();
    for (int i = 0; i < 120; i++) {
        step(CONTROL_RIGHT);
        EXPECT_LE(std::abs(milp->param2), 6);
        EXPECT_LE(std::abs(milp->param1), 6);
        EXPECT_GE(milp->param3, -4);
        EXPECT_LE(milp->param3, 4);
    }
    // Walking right it hovers ahead of the robot, about 100 px above it.
    steps(60);
    EXPECT_NEAR(milp->y, robot()->y - 100, 12);
}

TEST_F(Milps, SentHomeWithoutAnExitIsRemoved) {
    load(room_lines() + robot_start_line(2100) + line(75, 2500, 1300, 0, 0));
    Entity *milp = first_of(KIND_MILP);
    milp->push_x = (float)MILP_GOING_HOME;
    step();
    EXPECT_TRUE(of_kind(KIND_MILP).empty());
}
