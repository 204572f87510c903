// The pod: pushed while it runs it is boosted to at most 5 px a frame;
// when its time is up it closes and dissolves the player's robot; struck,
// it shatters and places the newest robot, drained, at the rescue marker,
// and time is locked.
#include "sim/dialog.h"
#include "sim/marker.h"
#include "sim/pod.h"
#include "sim/robot.h"
#include "test_boxes_fixture.h"

constexpr int POD_HEIGHT = 210;

class Pod : public MechTest {
protected:
    Entity *pod_room(const std::string &extra = "") {
        load(room_lines() + line(90, 2400, FLOOR_Y - POD_HEIGHT) + extra + robot_start_line(2150));
        return first_of(KIND_POD);
    }
    // Switched on and one frame into its run.
    Entity *running_pod(const std::string &extra = "") {
        Entity *pod = pod_room(extra);
        pod->signal = 71;
        step();
        EXPECT_EQ(pod->state, POD_RUNNING);
        return pod;
    }
};

struct BoostCase {
    int pushed; // how far the robot moved it this frame
    int boost;  // the robot's pushes counted this frame
    int moved;  // how far it has moved by the end of the frame
};

TEST_F(Pod, APushedRunningPodIsBoostedRightwardsOnly) {
    const BoostCase cases[] = {
        {1, 7, 5},   // boosted, at most 5
        {1, 3, 3},   // boosted to the pushes
        {2, 1, 2},   // already further than the pushes
        {0, 5, 0},   // not pushed at all: no boost
        {-1, -3, -1}, // pushed left: no boost
    };
    for (const BoostCase &c : cases) {
        SetUp();
        Entity *pod = running_pod();
        int start = pod->x;
        pod->x += c.pushed;
        pod->param2 = c.boost;
        step();
        EXPECT_EQ(pod->x - start, c.moved) << c.pushed << " " << c.boost;
        EXPECT_EQ(pod->param2, 0);
        EXPECT_EQ(pod->param4, pod->x);
        TearDown();
    }
}

TEST_F(Pod, RunningItShedsSparklesAndCounts) {
    Entity *pod = running_pod();
    EXPECT_EQ(heard(SND_POD_START, 1000), 1);
    steps(20);
    EXPECT_EQ(pod->counter1, 21);
    EXPECT_GE(count_particles(35), 5);
}

TEST_F(Pod, ClosingDissolvesThePlayersRobot) {
    Entity *pod = running_pod();
    pod->counter1 = POD_RUN_FRAMES;
    step();
    EXPECT_EQ(pod->state, POD_CLOSING);
    EXPECT_EQ(pod->push_x, 0.0f);
    EXPECT_EQ(heard(SND_ZAP, 800), 1);
    int frames = steps_until([&] { return pod->state == POD_CLOSED; }, 40);
    EXPECT_GT(frames, 20);
    EXPECT_FALSE(pod->solid);
    EXPECT_EQ(heard(SND_DEMATERIALISE, 600), 1);
    Entity *r = robot();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, ROBOT_DISSOLVING);
    EXPECT_FALSE(r->solid);
    steps_until([&] { return robot() == nullptr; }, 40);
    EXPECT_EQ(robot(), nullptr);
    EXPECT_EQ(play.death_cause, DEATH_DISSOLVED);
}

TEST_F(Pod, ShatteredItPlacesTheNewestRobotDrainedAtTheRescueMarker) {
    Entity *pod = running_pod(line(85, 2800, FLOOR_Y - 65, 0, MARKER_POD_RESCUE));
    Entity *r = robot();
    r->link = 60;
    hit_entity(pod, 1);
    step();
    EXPECT_EQ(pod->state, POD_SHATTERED);
    EXPECT_FALSE(pod->solid);
    EXPECT_EQ(heard(SND_EXPLOSION, 1000), 1);
    EXPECT_EQ(count_particles(49), 20);
    int frames = steps_until([&] { return pod->state == POD_RESTORING; }, 40);
    EXPECT_EQ(frames, 25); // the fade passes 255 on its 26th step of 10
    EXPECT_EQ(r->x, 2800);
    EXPECT_EQ(r->y, FLOOR_Y - 65);
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_EQ(r->link, -10);
    EXPECT_TRUE(play.time_lock);
    EXPECT_EQ(play.camera_x, 2800 + 20 - 512);
    // The pieces fade out and the pod is gone.
    steps(30);
    EXPECT_TRUE(of_kind(KIND_POD).empty());
    EXPECT_EQ(robot(), r);
}

TEST_F(Pod, ShatteredAfterThePlayersRobotDiedItPlacesNoOne) {
    Entity *pod = running_pod(line(85, 2800, FLOOR_Y - 65, 0, MARKER_POD_RESCUE));
    hit_entity(robot(), DEATH_TURRET);
    hit_entity(pod, 1);
    steps(3);
    EXPECT_TRUE(of_kind(KIND_POD).empty());
    EXPECT_FALSE(play.time_lock);
}

TEST_F(Pod, APodPushedOverALedgeFallsOutOfPlay) {
    // Half over the floor's end: nothing under its left part.
    load("31 2000 1000 0 0\n32 3024 2400 0 0\n96 2560 1688 0 0\n96 2640 1688 0 0\n" +
         line(90, 2400, FLOOR_Y - POD_HEIGHT) + robot_start_line(2650));
    Entity *pod = first_of(KIND_POD);
    pod->x = 2560 - 219; // one pixel of it still over the floor
    step();
    EXPECT_EQ(pod->state, POD_WAITING);
    pod->x -= 2;
    step();
    EXPECT_EQ(pod->state, POD_FALLEN);
    pod->signal = 71;
    step();
    EXPECT_EQ(pod->state, POD_FALLEN); // no longer starts
    hit_entity(pod, 1);
    step();
    EXPECT_EQ(pod->state, POD_SHATTERED); // but can still be broken
}

struct SpotCase {
    int run;          // frames it has run
    int dialog;       // the spot's dialog
    bool facing_us;   // the robot stands facing the viewer
    bool starts;
};

// A dialog spot the running pod passes speaks while the player moves, and
// after 1000 frames only the spot of the last dialog still does.
TEST_F(Pod, DialogSpotsSpeakAsItPasses) {
    const SpotCase cases[] = {
        {500, 78, false, true}, {1100, 78, false, false}, {1100, 79, false, true}, {500, 78, true, false},
    };
    for (const SpotCase &c : cases) {
        SetUp();
        reset_dialog_attempt();
        forget_dialog_history();
        Entity *pod = running_pod(line(85, 2500, 1500, c.dialog * 100, MARKER_POD_DIALOG));
        pod->counter1 = c.run;
        robot()->state = c.facing_us ? ROBOT_STANDING : ROBOT_STANDING_RIGHT;
        step();
        EXPECT_EQ(dialog.current_dialog == c.dialog, c.starts) << c.run << " " << c.dialog;
        TearDown();
    }
}
