// Canisters heat up when they land, burst when they land hard or are hit,
// and blast 50 px around them five frames later.
#include "sim/canister.h"
#include "test_boxes_fixture.h"

class Canister : public MechTest {
protected:
    // A canister (40x60) whose bottom is `drop` px above the floor, at x 2400.
    Entity *dropped_from(int drop, const std::string &extra = "") {
        load(room_lines() + extra + line(68, 2400, FLOOR_Y - 60 - drop));
        return first_of(KIND_CANISTER);
    }
    static int burst_frame(Entity *c, int limit) {
        return steps_until([&] { return !c->solid; }, limit);
    }
};

struct DropCase {
    int drop;
    bool bursts;
};

// Free fall changes the drop by 1 a frame; the floor stops it dead. A last
// full drop of 15 (at 120 px) or more bursts it, a shorter one does not.
TEST_F(Canister, OnlyAHardLandingBurstsIt) {
    const DropCase cases[] = {{30, false}, {100, false}, {119, false}, {120, true}, {136, true}, {200, true}};
    for (const DropCase &c : cases) {
        SetUp();
        Entity *can = dropped_from(c.drop);
        int frame = burst_frame(can, 60);
        EXPECT_EQ(frame > 0, c.bursts) << c.drop;
        if (!c.bursts) {
            EXPECT_EQ(can->y, FLOOR_Y - 60) << c.drop;
            EXPECT_TRUE(can->solid) << c.drop;
        }
        TearDown();
    }
}

TEST_F(Canister, DroppedTwoHundredPixelsBurstsThenBlastsFiveFramesLater) {
    // A robot 49 px to its right, a small box 45 px to its left.
    Entity *can = dropped_from(200, robot_start_line(2400 + 40 + 49) + line(2, 2400 - 45 - 40, FLOOR_Y - 40));
    Entity *box = first_of(KIND_BOX);
    // 190 px in 19 frames, lands on frame 20, bursts then or one frame on.
    int burst = burst_frame(can, 40);
    EXPECT_TRUE(burst == 20 || burst == 21) << burst;
    EXPECT_EQ(can->image, NO_IMAGE);
    EXPECT_EQ(can->push_x, 0.0f);
    EXPECT_EQ(count_particles(39), 10);
    EXPECT_EQ(heard(11, 1000), 1);
    int instance = robot()->param4;
    steps(4);
    EXPECT_TRUE(alive(can, KIND_CANISTER));
    EXPECT_EQ(robot()->state, ROBOT_STANDING);
    step();
    EXPECT_FALSE(alive(can, KIND_CANISTER));
    EXPECT_EQ(play.death_cause, DEATH_BLAST);
    EXPECT_TRUE(struck(instance));
    EXPECT_EQ(box->state, 74);
}

TEST_F(Canister, TheBlastReachesFiftyPixelsAndNoFurther) {
    const DropCase cases[] = {{49, true}, {50, false}};
    for (const DropCase &c : cases) {
        SetUp();
        Entity *can = dropped_from(0, robot_start_line(2400 + 40 + c.drop));
        int instance = robot()->param4;
        step();
        hit_entity(can, DEATH_TURRET);
        steps(6);
        EXPECT_FALSE(alive(can, KIND_CANISTER)) << c.drop;
        EXPECT_EQ(struck(instance), c.bursts) << "gap " << c.drop;
        TearDown();
    }
}

TEST_F(Canister, AHitCanisterBurstsAtItsNextUpdate) {
    Entity *can = dropped_from(0, robot_start_line(2700));
    step();
    hit_entity(can, DEATH_TURRET);
    EXPECT_TRUE(can->solid);
    step();
    EXPECT_FALSE(can->solid);
    EXPECT_EQ(can->param2, CANISTER_FUSE);
}

TEST_F(Canister, LandingHeatsItAndItCoolsBackToFifty) {
    // 100 px: lands on frame 14 at 14 px a frame (91 + 9).
    Entity *can = dropped_from(100, robot_start_line(2700));
    steps(13);
    EXPECT_EQ(can->param2, 50);
    step();
    EXPECT_EQ(can->param2, 50 + 14 * 14);
    EXPECT_EQ(heard(46, 1200), 1);
    const int cooling[] = {221, 196, 171, 146, 121, 96, 71, 50, 50};
    for (int heat : cooling) {
        step();
        EXPECT_EQ(can->param2, heat);
    }
}

TEST_F(Canister, ABlastSetsOffTheNextCanister) {
    // Two canisters 30 px apart. The other one comes later in the list, so
    // it bursts in the very frame of the first one's blast and blasts five
    // frames after that.
    Entity *first = dropped_from(0, line(68, 2400 + 40 + 30, FLOOR_Y - 60));
    Entity *second = nullptr;
    for (Entity *e : of_kind(KIND_CANISTER)) {
        if (e != first) {
            second = e;
        }
    }
    step();
    hit_entity(first, DEATH_TURRET);
    int blast = steps_until([&] { return of_kind(KIND_CANISTER).size() == 1; }, 10);
    EXPECT_EQ(blast, 6);
    EXPECT_TRUE(alive(second, KIND_CANISTER));
    EXPECT_EQ(second->state, 74);
    EXPECT_FALSE(second->solid);
    EXPECT_EQ(steps_until([&] { return of_kind(KIND_CANISTER).empty(); }, 10), 5);
}
