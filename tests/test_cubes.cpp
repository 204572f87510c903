// Energy cubes: they fall and flicker; broken, they release twenty sparks
// that home in on the newest robot, healing from the right cube and deadly
// from the wrong one.
#include "frame/random.h"
#include "sim/dialog.h"
#include "test_boxes_fixture.h"

class Cubes : public MechTest {
protected:
    // A cube (60x60) of level type `type` on the floor at x 2300, and the
    // robot standing at x 2600.
    Entity *cube_and_robot(int type, const std::string &extra = "") {
        load(room_lines() + robot_start_line(2600) + extra + line(type, 2300, FLOOR_Y - 60));
        step();
        return first_of(type == 86 ? KIND_RIGHT_ENERGY_CUBE : KIND_WRONG_ENERGY_CUBE);
    }
    static int sparks_left() { return count_particles(45); }
};

TEST_F(Cubes, RightCubeRestoresTheCompanionsEnergy) {
    Entity *cube = cube_and_robot(86);
    Entity *r = robot();
    r->link = 20;
    hit_entity(cube, DEATH_DOOR);
    EXPECT_EQ(sparks_left(), 20);
    // Every spark arrives when its count reaches 101: all in one frame.
    int frames = steps_until([&] { return sparks_left() == 0; }, 200);
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(r->link, ENERGY_SURPLUS);
    EXPECT_TRUE(dialog.shown_now[48]);
    EXPECT_NE(r->state, ROBOT_HIT);
    EXPECT_EQ(first_of(KIND_RIGHT_ENERGY_CUBE), nullptr);
}

TEST_F(Cubes, WrongCubesFirstSparkKillsTheNewestRobot) {
    Entity *cube = cube_and_robot(87);
    Entity *r = robot();
    hit_entity(cube, DEATH_DOOR);
    int frames = steps_until([&] { return r->state == ROBOT_HIT; }, 200);
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(play.death_cause, DEATH_HOMING);
    // The others find their robot dying: lost, and with their count past
    // 100 already, gone at once. One spark, one hit.
    EXPECT_EQ(sparks_left(), 0);
    EXPECT_EQ(heard(11), 2); // the cube breaking, the robot exploding
}

TEST_F(Cubes, SparksGoToTheHighestInstanceNumber) {
    Entity *cube = cube_and_robot(87);
    // An instance numbered above the present one, standing still.
    Entity *newest = create_robot(2800, FLOOR_Y - 65, standing_track(300), 7);
    newest->state = ROBOT_STANDING;
    newest->fade = 0;
    Entity *r = robot();
    hit_entity(cube, DEATH_DOOR);
    int frames = steps_until([&] { return newest->state == ROBOT_HIT; }, 200);
    EXPECT_EQ(frames, 101);
    EXPECT_NE(r->state, ROBOT_HIT);
}

TEST_F(Cubes, AnAphasiaWreckScramblesTheSparks) {
    // The wreck (40x65) lies anywhere in the room.
    Entity *cube = cube_and_robot(86);
    Entity *wreck = create_entity(KIND_APHASIA_WRECK);
    wreck->x = 2900;
    wreck->y = FLOOR_Y - 65;
    wreck->width = 40;
    wreck->height = 65;
    Entity *r = robot();
    r->link = 20;
    hit_entity(cube, DEATH_DOOR);
    // Lost sparks count up by 10 a frame and are gone past 100.
    EXPECT_EQ(steps_until([&] { return sparks_left() == 0; }, 200), 11);
    EXPECT_EQ(r->link < ENERGY_SURPLUS, true);
    EXPECT_FALSE(dialog.shown_now[48]);
}

TEST_F(Cubes, ACubeFallsAndLandsWithItsSound) {
    // 200 px: lands on frame 20 at 20 px a frame.
    load(room_lines() + robot_start_line(2600) + line(87, 2300, FLOOR_Y - 60 - 200));
    Entity *cube = first_of(KIND_WRONG_ENERGY_CUBE);
    steps(20);
    EXPECT_EQ(cube->y, FLOOR_Y - 60);
    EXPECT_EQ(cube->param1, 0);
    EXPECT_EQ(heard(29, 300), 1);
}

// The flicker's draw is seeded from the frame and the cube's place, so
// whatever the simulation generator held before, a cube flickers on the
// same frames.
TEST_F(Cubes, TheFlickerDependsOnlyOnFrameAndPlace) {
    std::vector<int> runs[2];
    for (int run = 0; run < 2; run++) {
        SetUp();
        load(room_lines() + line(86, 2300, FLOOR_Y - 60));
        Entity *cube = first_of(KIND_RIGHT_ENERGY_CUBE);
        for (int i = 0; i < 600; i++) {
            if (run == 1) {
                sim_srand(7919u * (uint32_t)i + 13u);
            }
            step();
            runs[run].push_back(cube->link);
        }
        TearDown();
    }
    EXPECT_EQ(runs[0], runs[1]);
    int starts = 0;
    for (size_t i = 1; i < runs[0].size(); i++) {
        starts += runs[0][i - 1] == 0 && runs[0][i] > 0;
        EXPECT_LE(runs[0][i], 100);
    }
    EXPECT_GT(starts, 0);
}
