// Boxes fall, land with their sound and bounce; the loose objects that fall
// out of the room are removed.
#include "sim/box.h"
#include "test_boxes_fixture.h"

class Boxes : public MechTest {};

// A small box (40x40) whose fall reaches 30 px a frame before it meets the
// floor: after 29 frames it has fallen 435 px, and 20 more remain.
TEST_F(Boxes, SmallBoxLandingAtThirtyBouncesAtSixThenRests) {
    load(room_lines() + robot_start_line(2600) + line(2, 2400, FLOOR_Y - 40 - 455));
    Entity *box = first_of(KIND_BOX);
    steps(30);
    EXPECT_EQ(box->y, FLOOR_Y - 40);
    EXPECT_EQ(box->param1, -6);
    EXPECT_EQ(heard(5, 1000), 1);
    // Up for 5 frames, still for 1, down for 6: the second landing, at 6, is heard too.
    steps(12);
    EXPECT_EQ(box->y, FLOOR_Y - 40);
    EXPECT_EQ(box->param1, -1);
    EXPECT_EQ(heard(5, 1000), 2);
    steps(30);
    EXPECT_EQ(box->y, FLOOR_Y - 40);
    EXPECT_EQ(heard(5, 1000), 2);
}

TEST_F(Boxes, TheBounceRisesFifteenPixels) {
    load(room_lines() + robot_start_line(2600) + line(2, 2400, FLOOR_Y - 40 - 455));
    Entity *box = first_of(KIND_BOX);
    steps(30);
    int top = box->y;
    for (int i = 0; i < 12; i++) {
        step();
        top = std::min(top, box->y);
    }
    EXPECT_EQ(FLOOR_Y - 40 - top, 15);
}

struct LandingCase {
    int type, size;
    int sound, freq;
    int bounce; // speed after landing at 20
};

// Each box lands from a 200 px drop: 190 px in 19 frames, then at 20 px a frame.
TEST_F(Boxes, EachBoxLandsWithItsOwnSound) {
    const LandingCase cases[] = {
        {2, 40, 5, 1000, -4},
        {3, 60, 5, 750, -4},
        {4, 80, 5, 500, -4},
        {37, 60, 29, 400, 0}, // the heavy box stops dead
    };
    for (const LandingCase &c : cases) {
        SetUp();
        load(room_lines() + robot_start_line(2700) + line(c.type, 2300, FLOOR_Y - c.size - 200));
        Entity *box = first_of(KIND_BOX);
        steps(20);
        EXPECT_EQ(box->y, FLOOR_Y - c.size) << c.type;
        EXPECT_EQ(box->param1, c.bounce) << c.type;
        EXPECT_EQ(heard(c.sound, c.freq), 1) << c.type;
        TearDown();
    }
}

TEST_F(Boxes, SmallBoxLandingOnAJarRingsTheGlass) {
    // The jar (50x70) stands on the floor; the box falls 200 px onto it.
    int jar_top = FLOOR_Y - 70;
    load(room_lines() + robot_start_line(2700) + line(72, 2300, jar_top) + line(2, 2305, jar_top - 40 - 200));
    steps(20);
    EXPECT_EQ(heard(50, 1000), 1);
    EXPECT_EQ(heard(5), 0);
}

TEST_F(Boxes, LooseThingsFallenFarBelowTheRoomAreRemoved) {
    const int types[] = {2, 37, 68, 86, 87};
    for (int type : types) {
        SetUp();
        // The room's bottom is 1768: 501 below it is out, 500 still in.
        load(room_lines() + line(type, 2100, 1768 + 501) + line(type, 2500, 1768 + 500 - 1));
        Entity *out = nullptr;
        Entity *in = nullptr;
        for (Entity *e = world.head; e; e = e->next) {
            if (e->y > 1768) {
                (e->x == 2100 ? out : in) = e;
            }
        }
        ASSERT_TRUE(out && in) << type;
        int kind = out->kind;
        step();
        EXPECT_FALSE(alive(out, kind)) << type;
        EXPECT_TRUE(alive(in, kind)) << type;
        TearDown();
    }
}

TEST_F(Boxes, AHitBoxShattersAndIsGoneAtItsNextUpdate) {
    load(room_lines() + robot_start_line(2700) + line(3, 2300, FLOOR_Y - 60));
    Entity *box = first_of(KIND_BOX);
    hit_entity(box, DEATH_TURRET);
    EXPECT_EQ(count_particles(34), 6);
    step();
    EXPECT_EQ(first_of(KIND_BOX), nullptr);
}
