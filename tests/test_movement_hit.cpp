/*
 * Exercises how hits break things: hit_entity strikes one entity, and hit_area strikes whatever
 * overlaps a given area under a collision mode. Shattering kinds throw debris as
 * KIND_EFFECT_PARTICLE entities and are parked at (1000, 1000) with state 74, while other kinds
 * only change state or signal. Each test builds its world through the MovementTest fixture, then
 * counts and inspects the particles with of_kind. The size helpers give placed entities their
 * pictures' dimensions, so piece placement can be checked against the box edges.
 */
#include "frame/random.h"
#include "movement_fixture.h"
#include "sim/robot.h"
#include "world/image_size.h"

#include <map>

using Hit = MovementTest;

// Reads only the width from image_size's out-parameters; the height is discarded.
static int picture_w(int image) {
    int w = 0, h = 0;
    image_size(image, &w, &h);
    return w;
}

static int picture_h(int image) {
    int w = 0, h = 0;
    image_size(image, &w, &h);
    return h;
}

// Every debris piece is thrown upwards at 8..12 px and sideways at up to
// 10 px, with the size of its picture.
static void expect_debris(const Entity *p) {
    EXPECT_EQ(p->state, 34);
    EXPECT_EQ(p->frame_image, p->image);
    EXPECT_EQ(p->width, picture_w(p->image));
    EXPECT_EQ(p->height, picture_h(p->image));
    EXPECT_GE(p->param1, -12);
    EXPECT_LE(p->param1, -8);
    EXPECT_GE(p->param2, -10);
    EXPECT_LE(p->param2, 10);
}

// Each case maps a box picture to its piece count and piece picture; for example, image 9 yields 6
// pieces of image 32 and image 106 yields 4 of image 107.
TEST_F(Hit, ShatteredBoxThrowsItsPiecesFromInsideItself) {
    struct Case {
        int image, pieces, piece_image;
    };
    const Case cases[] = {{8, 3, 32}, {9, 6, 32}, {10, 10, 32}, {106, 4, 107}};
    for (const Case &c : cases) {
        // Cleared for every case, so particles left by the previous case are not counted.
        reset_world();
        Entity *b = place(KIND_BOX, 300, 200, picture_w(c.image), picture_h(c.image), true, 0.9f, 0.9f);
        b->image = c.image;
        // Captured before the hit, because the hit moves the box to (1000, 1000).
        const int bx = b->x, by = b->y, bw = b->width, bh = b->height;
        // The door spans (290, 190) to (390, 290) and so encloses the box placed at (300, 200), so
        // hit_area reaches it in ModeSolid because the box was placed solid.
        Entity *door = place(KIND_DOOR, 290, 190, 100, 100, false);
        EXPECT_TRUE(hit_area(door, true, 2, false, ModeSolid)) << "image " << c.image;

        std::vector<Entity *> pieces = of_kind(KIND_EFFECT_PARTICLE);
        ASSERT_EQ((int)pieces.size(), c.pieces) << "image " << c.image;
        for (Entity *p : pieces) {
            EXPECT_EQ(p->image, c.piece_image);
            expect_debris(p);
            EXPECT_GE(p->x, bx);
            EXPECT_GE(p->y, by);
            EXPECT_LT(p->x + p->width, bx + bw) << "strictly inside";
            EXPECT_LT(p->y + p->height, by + bh) << "strictly inside";
        }
        EXPECT_EQ(b->x, 1000);
        EXPECT_EQ(b->y, 1000);
        EXPECT_EQ(b->state, 74);
    }
}

// Seeds the shared generator differently before making an identical hit. Equal results show that
// the pieces' positions and speeds do not depend on earlier random state.
TEST_F(Hit, SameHitThrowsTheSamePiecesWhateverCameBefore) {
    auto throw_once = [&](uint32_t earlier_seed) {
        reset_world();
        sim_srand(earlier_seed);
        Entity *b = place(KIND_BOX, 120, 80, picture_w(10), picture_h(10), true, 0.3f, 0.3f);
        b->image = 10;
        b->link = 3;
        hit_entity(b, 2);
        std::vector<std::vector<int>> out;
        for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
            out.push_back({p->x, p->y, p->param1, p->param2});
        }
        return out;
    };
    std::vector<std::vector<int>> first = throw_once(1);
    EXPECT_EQ(first.size(), 10u);
    // Comparing whole vectors also requires the particles to come out in the same order.
    EXPECT_EQ(throw_once(987654), first);
}

// Uses bare Entity values that are never placed in the world. Image 106 boxes and the wrong energy
// cube count only when the fragile flag is set, while walls and lifts never count, even with it.
TEST_F(Hit, FragileThingsNeedIncludeFragile) {
    struct Case {
        int kind, image;
        bool fragile, hittable;
    };
    const Case cases[] = {
        {KIND_BOX, 8, false, true},
        {KIND_BOX, 106, false, false},
        {KIND_BOX, 106, true, true},
        {KIND_WRONG_ENERGY_CUBE, NO_IMAGE, false, false},
        {KIND_RIGHT_ENERGY_CUBE, NO_IMAGE, true, true},
        {KIND_ROBOT, NO_IMAGE, false, true},
        {KIND_POD, NO_IMAGE, false, true},
        {KIND_WALL, NO_IMAGE, true, false},
        {KIND_LIFT, NO_IMAGE, true, false},
    };
    for (const Case &c : cases) {
        Entity e;
        e.kind = c.kind;
        e.image = c.image;
        EXPECT_EQ(is_hittable(&e, c.fragile), c.hittable) << "kind " << c.kind << " image " << c.image;
    }
}

// The fourth argument restricts the result to kills. The heavy box only reacts, with state 110, so
// it makes the plain hit true but leaves the kills-only hit false until a robot stands in the
// area.
TEST_F(Hit, ResultCountsOverlapsOrOnlyKills) {
    Entity *heavy = place(KIND_BOX, 0, 0, 40, 40, true, 0.4f, 0.4f);
    heavy->image = 106;
    Entity *shot = place(KIND_EFFECT_PARTICLE, 10, 10, 20, 20, false);
    // A heavy box stops a shot but does not break.
    EXPECT_TRUE(hit_area(shot, false, 1, false, ModeSolid));
    EXPECT_EQ(heavy->state, 110);
    // A gamma wave reports only kills.
    EXPECT_FALSE(hit_area(shot, false, 5, true, ModeSolid));
    Entity *r = robot(0, 0);
    EXPECT_TRUE(hit_area(shot, false, 5, true, ModeSolid));
    EXPECT_EQ(r->state, ROBOT_HIT);
    // Nothing there at all.
    shot->x = 500;
    EXPECT_FALSE(hit_area(shot, false, 1, false, ModeSolid));
}

// Only the entity held in world.present_robot writes play.death_cause. The other robot still ends
// in ROBOT_HIT and throws its own 7 pieces, which makes 14 in total.
TEST_F(Hit, PresentRobotExplodesAndRecordsTheCause) {
    Entity *present = robot(100, 100);
    Entity *past = robot(300, 100);
    world.present_robot = present;
    play.death_cause = 0;
    hit_entity(past, 4);
    EXPECT_EQ(play.death_cause, 0) << "a past instance's end is no death";
    EXPECT_EQ(past->state, ROBOT_HIT);
    hit_entity(present, 7);
    EXPECT_EQ(play.death_cause, 7);
    EXPECT_EQ(present->x, 1000);
    EXPECT_EQ(present->y, 1000);

    // Seven pieces each, at fixed places around the robot's corner; the
    // second 33 and 36 are mirrored by half a turn.
    std::map<std::vector<int>, int> expected = {
        {{34, 90, 98, 0}, 1}, {{33, 60, 80, 0}, 1}, {{33, 120, 80, 128}, 1}, {{35, 90, 120, 0}, 1},
        {{36, 80, 122, 0}, 1}, {{36, 100, 120, 128}, 1}, {{37, 90, 130, 0}, 1},
    };
    std::map<std::vector<int>, int> found;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        expect_debris(p);
        // The present robot's pieces lie between x 60 and 120, so x < 200 separates them from the
        // pieces of the robot at 300. The map counts each (image, x, y, angle) key, so duplicated
        // pieces would show up.
        if (p->x < 200) {
            found[{p->image, p->x, p->y, p->angle}]++;
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(of_kind(KIND_EFFECT_PARTICLE).size(), 14u);
}

// The blast covers all six entities at once. A polybox already in state 22 is left alone, the pod
// takes state 110 and signal 74, and the wall piece takes state 110. Only the blast particle
// itself remains afterwards.
TEST_F(Hit, KindsWithoutShatterOnlyChangeState) {
    Entity *can = place(KIND_CANISTER, 0, 0, 20, 20);
    Entity *bomb = place(KIND_TIME_BOMB, 0, 0, 20, 20);
    Entity *poly = place(KIND_POLYBOX, 0, 0, 20, 20);
    Entity *parked = place(KIND_POLYBOX, 0, 0, 20, 20);
    parked->state = 22;
    Entity *pod = place(KIND_POD, 0, 0, 20, 20);
    Entity *wall_piece = wall(0, 0, 20, 20);
    Entity *blast = place(KIND_EFFECT_PARTICLE, -5, -5, 40, 40, false);
    EXPECT_TRUE(hit_area(blast, false, 7, false, ModeSolid));
    EXPECT_EQ(can->state, 74);
    EXPECT_EQ(bomb->state, 74);
    EXPECT_EQ(poly->state, 74);
    EXPECT_EQ(parked->state, 22);
    EXPECT_EQ(pod->state, 110);
    EXPECT_EQ(pod->signal, 74);
    EXPECT_EQ(wall_piece->state, 110);
    // None of them moves or throws anything.
    EXPECT_EQ(can->x, 0);
    EXPECT_EQ(of_kind(KIND_EFFECT_PARTICLE).size(), 1u);
}

// The node is placed non-solid, so only ModeSolidOrNode finds it. In state 87 it goes to 88, stays
// where it is and throws 4 pieces, which the spark brings to 5. In state 89 a hit changes nothing.
TEST_F(Hit, LogicNodeBreaksOnlyWhileSpinningAndOnlyForLightning) {
    Entity *node = place(KIND_LOGIC_NODE, 200, 200, picture_w(235), picture_h(235), false);
    node->state = 87;
    Entity *spark = place(KIND_EFFECT_PARTICLE, 195, 195, 50, 50, false);
    EXPECT_FALSE(hit_area(spark, false, 7, false, ModeSolid)) << "not solid: plain hits pass it";
    EXPECT_EQ(node->state, 87);
    EXPECT_TRUE(hit_area(spark, false, 7, false, ModeSolidOrNode));
    EXPECT_EQ(node->state, 88);
    EXPECT_EQ(node->x, 200);
    std::vector<Entity *> pieces = of_kind(KIND_EFFECT_PARTICLE);
    EXPECT_EQ(pieces.size(), 1u + 4u);
    node->state = 89;
    hit_entity(node, 7);
    EXPECT_EQ(node->state, 89);
    EXPECT_EQ(of_kind(KIND_EFFECT_PARTICLE).size(), 5u);
}

// The cube throws 43 particles in total. 20 are sparks in state 45 that carry the cube's kind in
// param4, with speeds of 10..19 on each axis, starting within the cube's span from x 400 to 440.
// The remaining 23 are debris: 4 shell pieces of image 253 marked 0, and 19 glass pieces marked 1.
TEST_F(Hit, EnergyCubeReleasesSparksAndGlass) {
    Entity *cube = place(KIND_WRONG_ENERGY_CUBE, 400, 300, 40, 40, true, 0.9f, 0.9f);
    hit_entity(cube, 2);
    int sparks = 0, glass = 0, shell = 0;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        if (p->state == 45) {
            sparks++;
            EXPECT_EQ(p->subtype, 13);
            EXPECT_EQ(p->param4, KIND_WRONG_ENERGY_CUBE);
            EXPECT_EQ(p->image, NO_IMAGE);
            EXPECT_GE(std::abs(p->param1), 10);
            EXPECT_LE(std::abs(p->param1), 19);
            EXPECT_GE(std::abs(p->param2), 10);
            EXPECT_LE(std::abs(p->param2), 19);
            EXPECT_GE(p->x, 400);
            EXPECT_LT(p->x, 440);
            continue;
        }
        expect_debris(p);
        if (p->image == 253) {
            shell++;
            EXPECT_EQ(p->param4, 0);
        } else {
            glass++;
            EXPECT_EQ(p->param4, 1);
        }
    }
    EXPECT_EQ(sparks, 20);
    EXPECT_EQ(shell, 4);
    EXPECT_EQ(glass, 19);
    EXPECT_EQ(cube->state, 74);
    EXPECT_EQ(cube->x, 1000);
}

// All 19 pieces carry the glass mark (param4 1), the same mark as the cube's glass.
TEST_F(Hit, SpecimenJarShattersIntoGlass) {
    Entity *jar = place(KIND_SPECIMEN_JAR, 100, 100, picture_w(196), picture_h(196));
    hit_entity(jar, 7);
    std::map<int, int> count;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        expect_debris(p);
        EXPECT_EQ(p->param4, 1);
        count[p->image]++;
    }
    EXPECT_EQ(count, (std::map<int, int>{{197, 3}, {198, 6}, {199, 10}}));
    EXPECT_EQ(jar->state, 74);
}

// The box is exactly as wide as a piece and only 4 px high, so there is no spare room on either
// axis. Every piece must therefore start at the box's corner (50, 60).
TEST_F(Hit, PieceLargerThanItsBoxStartsAtTheCorner) {
    // A box squeezed narrower than its splinters must not divide by zero.
    Entity *b = place(KIND_BOX, 50, 60, picture_w(32), 4, true, 0.9f, 0.9f);
    b->image = 8;
    hit_entity(b, 2);
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        EXPECT_EQ(p->x, 50);
        EXPECT_EQ(p->y, 60);
    }
}

// The blast spans 900..1200 on both axes, so it still covers the parking spot. The first hit
// throws 6 box pieces and 7 robot pieces beside the blast. The second hit still reports the
// overlap as true, but it throws nothing new and leaves the recorded cause unchanged.
TEST_F(Hit, ParkedEntityIsNotShatteredAgain) {
    // A room reaching (1000, 1000) can hit what waits there for removal.
    Entity *b = place(KIND_BOX, 980, 990, picture_w(9), picture_h(9), true, 0.6f, 0.6f);
    b->image = 9;
    Entity *r = robot(1010, 990);
    world.present_robot = r;
    Entity *blast = place(KIND_EFFECT_PARTICLE, 900, 900, 300, 300, false);
    EXPECT_TRUE(hit_area(blast, false, 7, false, ModeSolid));
    EXPECT_EQ(b->x, 1000);
    EXPECT_EQ(r->x, 1000);
    size_t thrown = of_kind(KIND_EFFECT_PARTICLE).size();
    EXPECT_EQ(thrown, 1u + 6u + 7u);
    play.death_cause = 7;
    EXPECT_TRUE(hit_area(blast, false, 5, false, ModeSolid));
    EXPECT_EQ(of_kind(KIND_EFFECT_PARTICLE).size(), thrown);
    EXPECT_EQ(play.death_cause, 7) << "the first hit's cause stands";
}
