#include "movement_fixture.h"

using Sweep = MovementTest;

TEST_F(Sweep, TouchingBoxesDoNotOverlapButOneRestsOnTheOther) {
    Entity *floor = wall(0, 100, 200, 20);
    Entity *crate = box(50, 60, 40, 0.9f); // bottom edge at 100
    EXPECT_FALSE(overlaps(crate, floor));
    EXPECT_TRUE(rests_on(crate, floor));
    EXPECT_FALSE(rests_on(floor, crate));

    EntityRefList over = collect_overlapping(floor, ModeAny);
    EXPECT_TRUE(refs(over).empty());
    ref_clear(&over);
    EntityRefList riders = collect_riders(floor);
    EXPECT_EQ(refs(riders), std::vector<Entity *>{crate});
    ref_clear(&riders);
}

TEST_F(Sweep, CollisionModesChooseTheObstacles) {
    Entity *probe = place(KIND_ROBOT, 0, 0, 100, 100);
    Entity *solid_box = box(10, 10, 10, 0.9f);
    Entity *ghost_wall = place(KIND_WALL, 20, 20, 10, 10, false);
    Entity *stopper = place(KIND_LIFT_STOPPER, 30, 30, 10, 10, false);
    Entity *node = place(KIND_LOGIC_NODE, 40, 40, 10, 10, false);
    Entity *pad = place(KIND_TIMEPAD, 50, 50, 10, 10, true);
    Entity *chamber = place(KIND_HYPER_CHAMBER, 60, 60, 10, 10, true);
    Entity *particle = place(KIND_EFFECT_PARTICLE, 70, 70, 10, 10, false);

    struct Case {
        int mode;
        std::vector<Entity *> found;
    };
    // Found in list order: walls (10) < box (20) < timepad (40) < particle
    // (50) < hyper-chamber (55) < stopper (100); the node draws at 4.
    const Case cases[] = {
        {ModeSolid, {solid_box, pad, chamber}},
        {ModeStructure, {ghost_wall, pad, chamber}},
        {ModeSolidOrStopper, {solid_box, pad, chamber, stopper}},
        {ModeAny, {node, ghost_wall, solid_box, pad, particle, chamber, stopper}},
        {ModeSolidOrNode, {node, solid_box, pad, chamber}},
        {ModeSolidNoPads, {solid_box}},
        {6, {}},
    };
    for (const Case &c : cases) {
        EntityRefList found = collect_overlapping(probe, c.mode);
        EXPECT_EQ(refs(found), c.found) << "mode " << c.mode;
        ref_clear(&found);
    }
}

TEST_F(Sweep, DownwardSweepStopsAtTheNearestObstacle) {
    Entity *mover = box(0, 0, 40, 0.9f);
    Entity *floor = wall(-100, 50, 300, 10); // 10 below the mover
    wall(-100, 90, 300, 10);                 // farther: never a contact
    EntityRefList contacts;
    EXPECT_EQ(sweep_vertical(mover, 30, ModeSolid, &contacts), 10);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{floor});
    // Short of the floor nothing is met.
    EXPECT_EQ(sweep_vertical(mover, 7, ModeSolid, &contacts), 7);
    EXPECT_TRUE(refs(contacts).empty());
    ref_clear(&contacts);
}

TEST_F(Sweep, EqualDistancesShareTheContactsUntilANearerOneReplacesThem) {
    Entity *mover = place(KIND_BOX, 0, 0, 100, 40);
    // Two ledges at the same distance first in list order, a nearer one last.
    Entity *left = wall(0, 60, 20, 10);
    Entity *right = wall(80, 60, 20, 10);
    EntityRefList contacts;
    EXPECT_EQ(sweep_vertical(mover, 30, ModeSolid, &contacts), 20);
    EXPECT_EQ(refs(contacts), (std::vector<Entity *>{left, right}));

    Entity *nearer = wall(40, 45, 20, 10);
    EXPECT_EQ(sweep_vertical(mover, 30, ModeSolid, &contacts), 5);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{nearer});
    ref_clear(&contacts);
}

TEST_F(Sweep, SweepStartedInsideAnObstacleMovesBackOut) {
    // Sunk 5 px into the floor: asking to fall 1 px lifts it 5 px.
    Entity *sunk = box(0, 15, 40, 0.9f); // bottom at 55
    Entity *floor = wall(-50, 50, 200, 20);
    EntityRefList contacts;
    EXPECT_EQ(sweep_vertical(sunk, 1, ModeSolid, &contacts), -5);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{floor});

    // 3 px into a ceiling: asking to rise 2 px lowers it 3 px.
    Entity *ceiling = wall(-50, -20, 200, 23);
    Entity *bumped = place(KIND_BOX, 0, 0, 40, 10); // clear of the sunk box
    EXPECT_EQ(sweep_vertical(bumped, -2, ModeSolid, &contacts), 3);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{ceiling});

    // Sideways the same: 4 px into a wall on the right, pushed 4 px left.
    Entity *side = place(KIND_WALL, 200, 100, 20, 100, false); // structure, not solid
    Entity *walker = place(KIND_ROBOT, 164, 120, 40, 65);
    EXPECT_EQ(sweep_horizontal(walker, 6, &contacts), -4);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{side});
    ref_clear(&contacts);
}

TEST_F(Sweep, UpwardAndSidewaysSweepsMirrorTheDownwardOne) {
    Entity *mover = place(KIND_ROBOT, 100, 100, 40, 65);
    Entity *ceiling = wall(0, 80, 300, 12); // bottom at 92, 8 above
    Entity *left_wall = wall(50, 100, 20, 100); // right edge 70, 30 to the left
    Entity *right_box = box(150, 120, 20, 0.9f); // solid box: no structure
    Entity *right_jar = place(KIND_SPECIMEN_JAR, 160, 110, 20, 20, false);
    EntityRefList contacts;
    EXPECT_EQ(sweep_vertical(mover, -20, ModeSolid, &contacts), -8);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{ceiling});
    EXPECT_EQ(sweep_horizontal(mover, -40, &contacts), -30);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{left_wall});
    // Sideways only structure counts: the box is passed, the jar stops it.
    EXPECT_EQ(sweep_horizontal(mover, 30, &contacts), 20);
    EXPECT_EQ(refs(contacts), std::vector<Entity *>{right_jar});
    (void)right_box;
    ref_clear(&contacts);
}

TEST_F(Sweep, ZeroMoveEmptiesTheContacts) {
    Entity *mover = box(0, 0, 40, 0.9f);
    Entity *floor = wall(0, 40, 40, 10);
    EntityRefList contacts;
    ref_append(&contacts, floor);
    EXPECT_EQ(sweep_vertical(mover, 0, ModeSolid, &contacts), 0);
    EXPECT_TRUE(refs(contacts).empty());
    ref_append(&contacts, floor);
    EXPECT_EQ(sweep_horizontal(mover, 0, &contacts), 0);
    EXPECT_TRUE(refs(contacts).empty());
}

TEST_F(Sweep, ApproachStepsWithoutPassingTheTarget) {
    struct Case {
        int target, value, step, moved, returned;
    };
    const Case cases[] = {
        {0, 10, 3, 7, 7},   {0, 2, 3, 0, -1}, {0, -10, 4, -6, -6},
        {0, -1, 2, 0, 1},   {5, 5, 3, 5, 5},  {128, 120, 10, 128, 130},
    };
    for (const Case &c : cases) {
        int value = c.value;
        EXPECT_EQ(approach(c.target, &value, c.step), c.returned) << c.value << " toward " << c.target;
        EXPECT_EQ(value, c.moved) << c.value << " toward " << c.target;
    }
}
