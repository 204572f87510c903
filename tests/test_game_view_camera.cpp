// The camera: following with a look-ahead, easing in the replay viewer,
// robots off stage ignored, and never a pixel beyond the room.
#include "sim/robot.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <gtest/gtest.h>

// Each test starts from a reset world, play state and view state in a 10000 by 10000 room at the
// origin; afterwards only the world is reset.
class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        reset_world();
        reset_play_state();
        reset_view_state();
        play.room_left = 0;
        play.room_top = 0;
        play.room_right = 10000;
        play.room_bottom = 10000;
    }
    void TearDown() override { reset_world(); }

    // Robots are 40 by 65, so the camera target is the robot's middle less half a 1024 by 768
    // screen: x + 20 - 512 and y + 32 - 384, where 65 / 2 truncates to 32.
    static Entity *robot(int x, int y, int state) {
        Entity *r = create_entity(KIND_ROBOT);
        r->x = x, r->y = y, r->width = 40, r->height = 65, r->state = state;
        return r;
    }
};

// The room is exactly one screen, so clamping leaves a single camera position; the robot is put
// inside, at the far corner and far outside the room, and each spot is held for 60 frames.
TEST_F(Camera, ScreenSizedRoomKeepsTheCameraAtItsCorner) {
    play.room_left = 2000, play.room_top = 3000;
    play.room_right = 3024, play.room_bottom = 3768;
    world.present_robot = robot(2500, 3400, ROBOT_STANDING_RIGHT);
    const int spots[][2] = {{2000, 3000}, {2990, 3700}, {9000, 9000}, {1600, 100}};
    for (const auto &s : spots) {
        world.present_robot->x = s[0], world.present_robot->y = s[1];
        for (int i = 0; i < 60; i++) {
            update_camera();
            ASSERT_EQ(play.camera_x, 2000);
            ASSERT_EQ(play.camera_y, 3000);
        }
    }
}

// For a robot at (1600, 20) the x target 1108 stays inside the room, while the y target 20 + 32 -
// 384 = -332 is clamped to the top, 0.
TEST_F(Camera, ClampsEachAxisToTheRoom) {
    world.present_robot = robot(1600, 20, ROBOT_STANDING);
    update_camera();
    EXPECT_EQ(play.camera_x, 1600 + 20 - 512);
    EXPECT_EQ(play.camera_y, 0) << "above the room's top";
    world.present_robot->x = 9990, world.present_robot->y = 9990;
    // With y starting at 9990, the eased value is still far below the lowest allowed camera y,
    // 10000 - 768 = 9232, so the clamp must apply to the eased result.
    play.camera_y = 9990;
    update_camera();
    EXPECT_EQ(play.camera_x, 10000 - 1024);
    EXPECT_EQ(play.camera_y, 10000 - 768);
}

// The test expects neither axis to move for this robot, even after it shifts by 500.
TEST_F(Camera, ParkedRobotIsNotFollowed) {
    play.camera_x = 4000, play.camera_y = 4000;
    world.present_robot = robot(1000, 1000, ROBOT_STANDING_RIGHT);
    update_camera();
    EXPECT_EQ(play.camera_x, 4000);
    EXPECT_EQ(play.camera_y, 4000);
    world.present_robot->x = 1500;
    update_camera();
    EXPECT_EQ(play.camera_x, 4000);
}

// x follows at once (plus the lead), y eases by a tenth of the distance.
TEST_F(Camera, PresentRobotVerticalEase) {
    // The target y here is 2000 and the camera starts at 1000: 1000 + 1000 / 10 = 1100, then 1100
    // + 900 / 10 = 1190.
    play.camera_y = 1000;
    world.present_robot = robot(5000, 2000 - 65 / 2 + 384, ROBOT_STANDING);
    update_camera();
    EXPECT_EQ(play.camera_y, 1100);
    update_camera();
    EXPECT_EQ(play.camera_y, 1190);
    // A robot standing without a facing side has no lead, so x is the bare target 4508.
    EXPECT_EQ(play.camera_x, 5000 + 20 - 512);
}

// The rows fit a lead that moves 3 a frame toward the facing side and stops at 128: 10 standing
// frames give 30 and one turning frame gives 3, while 43 frames (129) and 50 frames are capped.
TEST_F(Camera, LeadMovesTowardTheFacingSide) {
    struct Row {
        int state, frames, lead;
    } rows[] = {
        {ROBOT_STANDING_LEFT, 10, -30},
        {ROBOT_WALKING_LEFT, 50, -128},
        {ROBOT_TURNING_LEFT_TO_RIGHT, 1, -3},
        {ROBOT_TURNING_LEFT_TO_VIEWER, 43, -128},
        {ROBOT_STANDING_RIGHT, 10, 30},
        {ROBOT_WALKING_RIGHT, 50, 128},
        {ROBOT_TURNING_RIGHT_TO_LEFT, 1, 3},
        {ROBOT_TURNING_RIGHT_TO_VIEWER, 43, 128},
    };
    for (const Row &row : rows) {
        // Only world and view are reset between rows, so the lead starts at 0; the camera x left
        // from the previous row doesn't matter because x follows at once.
        reset_world();
        reset_view_state();
        world.present_robot = robot(5000, 5000, row.state);
        for (int i = 0; i < row.frames; i++) {
            update_camera();
        }
        EXPECT_EQ(view.camera_lead, row.lead) << "state " << row.state;
        EXPECT_EQ(play.camera_x, 5000 + 20 - 512 + row.lead);
    }
}

// With no facing side the lead moves 1 a frame toward 0 from either sign: -5 becomes -4, and 128
// becomes 28 after 100 frames.
TEST_F(Camera, LeadReturnsToZeroOnePerFrame) {
    world.present_robot = robot(5000, 5000, ROBOT_STANDING);
    view.camera_lead = -5;
    update_camera();
    EXPECT_EQ(view.camera_lead, -4);
    view.camera_lead = 128;
    for (int i = 0; i < 100; i++) {
        update_camera();
    }
    EXPECT_EQ(view.camera_lead, 28);
}

TEST_F(Camera, ReplayViewerEasesBothAxesTowardTheSelectedRobot) {
    world.replay_view = true;
    world.present_robot = robot(8000, 8000, ROBOT_STANDING_RIGHT); // ignored while viewing
    // Taking off half the robot and half the screen gives a target of (3000, 3000); from (2000,
    // 2000) each axis eases a tenth of 1000, reaching 2100.
    world.selected_robot = robot(3000 - 20 + 512, 3000 - 32 + 384, ROBOT_STANDING_RIGHT);
    play.camera_x = 2000, play.camera_y = 2000;
    update_camera();
    EXPECT_EQ(play.camera_x, 2100);
    EXPECT_EQ(play.camera_y, 2100);
    // The result board's pan (end counter 50..70) leaves it alone.
    play.end_counter = 60;
    update_camera();
    EXPECT_EQ(play.camera_x, 2100);
}

TEST_F(Camera, WatchedReplayFileWithoutViewerFreezesTheCamera) {
    play.external_replay = true;
    play.camera_x = -500; // not even clamped
    world.present_robot = robot(5000, 5000, ROBOT_STANDING_RIGHT);
    update_camera();
    EXPECT_EQ(play.camera_x, -500);
}
