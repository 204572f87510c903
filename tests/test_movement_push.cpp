#include "movement_fixture.h"

#include <cmath>

using Push = MovementTest;

// Pushes a mover sideways by dx the way every behaviour does: probe, then
// apply with the probe's answer. Returns the distance moved.
static int32_t push_move(Entity *mover, int32_t dx) {
    EntityRefList pushed;
    int32_t allowed = probe_push_sideways(mover, dx, &pushed);
    apply_push_sideways(mover, allowed, &pushed);
    ref_clear(&pushed);
    return allowed;
}

// The robot's own rise: the larger of the probe's answer and the asked
// rise scaled by the carry factor, truncated.
static int32_t robot_rise(Entity *mover, int32_t dy) {
    EntityRefList carried;
    float factor = 0.0f;
    int32_t allowed = probe_carry_up(mover, dy, ModeSolid, &carried, &factor);
    int32_t scaled = (int32_t)((float)dy * factor);
    int32_t rise = allowed > scaled ? allowed : scaled;
    apply_carry_up(mover, rise, &carried, false);
    ref_clear(&carried);
    return rise;
}

TEST_F(Push, PushIntoAFreeBoxMovesItsTruncatedShare) {
    struct Case {
        int gap, dx;
        float push;
        int moved;
    };
    // A box at distance gap takes trunc(push x depth) of how deep the mover
    // would enter it; the mover gets the gap plus that.
    const Case cases[] = {
        {0, 6, 0.9f, 5}, {0, 6, 0.6f, 3}, {0, 6, 0.4f, 2}, {0, 6, 0.3f, 1},
        {0, 5, 0.9f, 4}, {0, 5, 0.6f, 3}, {0, 5, 0.4f, 2}, {0, 5, 0.3f, 1},
        {0, 3, 0.9f, 2}, {0, 3, 0.6f, 1}, {0, 3, 0.4f, 1}, {0, 3, 0.3f, 0},
        {0, 2, 0.9f, 1}, {0, 2, 0.6f, 1}, {0, 2, 0.4f, 0}, {0, 2, 0.3f, 0},
        {0, 1, 0.9f, 0}, {0, 1, 0.6f, 0}, {0, 1, 0.4f, 0}, {0, 1, 0.3f, 0},
        {2, 6, 0.9f, 5}, // 2 to contact, then 0.9 x 4 = 3
        {4, 6, 0.3f, 4}, // 0.3 x 2 truncates to nothing beyond contact
    };
    for (const Case &c : cases) {
        for (int dir : {1, -1}) {
            reset_world();
            wall(-500, 200, 1000, 20);
            Entity *r = robot(0, 135);
            Entity *b = dir > 0 ? box(40 + c.gap, 160, 40, c.push) : box(-40 - c.gap, 160, 40, c.push);
            int box_x = b->x;
            int32_t moved = push_move(r, dir * c.dx);
            EXPECT_EQ(moved, dir * c.moved) << "gap " << c.gap << " dx " << dir * c.dx << " push " << c.push;
            EXPECT_EQ(r->x, dir * c.moved);
            // The box is moved just clear of the mover's new box.
            int expected_box = dir > 0 ? std::max(box_x, r->x + r->width) : std::min(box_x, r->x - b->width);
            EXPECT_EQ(b->x, expected_box) << "gap " << c.gap << " dx " << dir * c.dx;
        }
    }
}

TEST_F(Push, BoxAgainstAWallDoesNotMoveAndNeitherDoesThePusher) {
    Entity *r = robot(0, 0);
    Entity *b = box(40, 25, 40, 0.3f);
    wall(80, -100, 20, 300);
    for (int frame = 0; frame < 5; frame++) {
        EXPECT_EQ(push_move(r, 6), 0);
    }
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(b->x, 40);
}

TEST_F(Push, RobotWalkingIntoALightBoxMovesOnePixelAFrameWithIt) {
    Entity *r = robot(0, 0);
    Entity *b = box(40, 25, 40, 0.3f);
    for (int frame = 1; frame <= 4; frame++) {
        EXPECT_EQ(push_move(r, 6), 1);
        EXPECT_EQ(r->x, frame);
        EXPECT_EQ(b->x, 40 + frame);
    }
}

TEST_F(Push, ChainOfBoxesMovesAsOne) {
    Entity *r = robot(0, 0);
    Entity *first = box(40, 25, 40, 0.9f);
    Entity *second = box(80, 25, 40, 0.9f);
    // 6 into the first passes 5 on; 5 into the second passes 4 on.
    EXPECT_EQ(push_move(r, 6), 4);
    EXPECT_EQ(first->x, 44);
    EXPECT_EQ(second->x, 84);
}

TEST_F(Push, PushedBoxCarriesWhatStandsOnIt) {
    Entity *r = robot(0, 0);
    Entity *b = box(40, 25, 40, 0.9f);
    Entity *top = box(55, 5, 20, 0.9f); // wholly on the pushed box, out of the robot's way
    EXPECT_EQ(push_move(r, 6), 5);
    EXPECT_EQ(b->x, 45);
    EXPECT_EQ(top->x, 60);
}

TEST_F(Push, HalfRiderMovesHalfTheCarrierRoundedAwayFromZero) {
    struct Case {
        int dx, rider_moved;
    };
    const Case cases[] = {{6, 3}, {-6, -3}, {5, 3}, {-5, -3}, {1, 1}, {-1, -1}, {4, 2}};
    for (const Case &c : cases) {
        reset_world();
        Entity *carrier = place(KIND_LIFT, 0, 100, 40, 10, true);
        Entity *rider = robot(20, 35); // half of it on the carrier
        carry_riders_sideways(carrier, c.dx, nullptr, false, false, 0);
        EXPECT_EQ(rider->x, 20 + c.rider_moved) << "dx " << c.dx;
    }
}

TEST_F(Push, CarriedRiderOfAMovingBoxGetsItsShareThroughTheApply) {
    Entity *floor = wall(-200, 100, 600, 20);
    Entity *carrier = box(0, 60, 40, 0.9f);
    Entity *rider = place(KIND_BOX, 20, 20, 40, 40, true, 0.9f, 0.9f); // half on
    EntityRefList pushed;
    apply_push_sideways(carrier, 6, &pushed);
    EXPECT_EQ(carrier->x, 6);
    EXPECT_EQ(rider->x, 23);
    (void)floor;
}

TEST_F(Push, StampedCarryMovesEachEntityOncePerStamp) {
    Entity *belt = place(KIND_CONVEYOR, 0, 100, 200, 10, true);
    Entity *rider = box(10, 60, 40, 0.9f); // narrower than the belt: full share
    Entity *fixed = place(KIND_BOX, 100, 60, 40, 40, true, 0.0f, 0.9f); // cannot be pushed
    carry_riders_sideways(belt, 4, nullptr, true, true, 7);
    EXPECT_EQ(rider->x, 14);
    EXPECT_EQ(rider->carry_stamp, 7);
    EXPECT_EQ(fixed->x, 100);
    carry_riders_sideways(belt, 4, nullptr, true, true, 7); // same frame: skipped
    EXPECT_EQ(rider->x, 14);
    carry_riders_sideways(belt, 4, nullptr, true, true, 8);
    EXPECT_EQ(rider->x, 18);
}

TEST_F(Push, RisingRobotIsSlowedByWhatItCarries) {
    struct Case {
        float load; // push_y of a box on its head, 0 for none
        int rise;
    };
    // 0.8 alone, 0.8 x 0.9 and 0.8 x 0.3 of 6, truncated.
    const Case cases[] = {{0.0f, -4}, {0.9f, -4}, {0.6f, -2}, {0.3f, -1}};
    for (const Case &c : cases) {
        reset_world();
        Entity *r = robot(0, 200);
        Entity *load = c.load > 0 ? box(0, 160, 40, c.load) : nullptr;
        EXPECT_EQ(robot_rise(r, -6), c.rise) << "load " << c.load;
        EXPECT_EQ(r->y, 200 + c.rise);
        if (load) {
            EXPECT_EQ(load->y + load->height, r->y) << "the load rides on the robot's head";
        }
    }
}

TEST_F(Push, RiseIsClippedWhereTheLoadMeetsTheCeiling) {
    Entity *r = robot(0, 200);
    Entity *load = box(0, 160, 40, 0.9f);
    wall(-100, 150, 300, 8); // bottom at 158: 2 px above the load
    EXPECT_EQ(robot_rise(r, -6), -2);
    EXPECT_EQ(r->y, 198);
    EXPECT_EQ(load->y, 158);
}

TEST_F(Push, LiftCarriesAWholeStackUpAndLetsItFollowDown) {
    Entity *lift = place(KIND_LIFT, 0, 300, 80, 20, true);
    Entity *lower = box(0, 260, 40, 0.9f);
    Entity *upper = box(10, 240, 20, 0.6f);
    Entity *beside = box(40, 270, 30, 0.3f);

    EntityRefList carried;
    float factor = 1.0f;
    EXPECT_EQ(probe_carry_up(lift, -5, ModeSolidOrStopper, &carried, &factor), -5);
    EXPECT_FLOAT_EQ(factor, 0.0f); // a lift is never carried itself
    apply_carry_up(lift, -5, &carried, false);
    ref_clear(&carried);
    EXPECT_EQ(lift->y, 295);
    EXPECT_EQ(lower->y, 255);
    EXPECT_EQ(upper->y, 235);
    EXPECT_EQ(beside->y, 265);

    // Going down: the riders are collected first, nearer ones first.
    EntityRefList riders = collect_riders(lift);
    EXPECT_EQ(refs(riders), (std::vector<Entity *>{lower, beside, upper}));
    EntityRefList pushed;
    int32_t down = probe_push_down(lift, 8, ModeSolidOrStopper, &pushed);
    EXPECT_EQ(down, 8);
    apply_push_down(lift, down, &pushed);
    drop_riders(&riders, down);
    ref_clear(&pushed);
    ref_clear(&riders);
    EXPECT_EQ(lift->y, 303);
    EXPECT_EQ(lower->y, 263);
    EXPECT_EQ(upper->y, 243);
    EXPECT_EQ(beside->y, 273);
}

TEST_F(Push, FactorGathersAlongAStack) {
    Entity *r = robot(0, 200);
    box(0, 160, 40, 0.9f);
    box(0, 120, 40, 0.6f);
    EntityRefList carried;
    float factor = 0.0f;
    probe_carry_up(r, -6, ModeSolid, &carried, &factor);
    ref_clear(&carried);
    EXPECT_FLOAT_EQ(factor, 0.8f * 0.9f * 0.6f);
    reset_world();
    r = robot(0, 200);
    box(0, 160, 40, 0.9f);
    box(0, 120, 40, 0.6f);
    EXPECT_EQ(robot_rise(r, -6), -2); // 6 x 0.432 = 2.59
}

TEST_F(Push, DescendingLiftPushesWhatIsBelowAheadOfIt) {
    Entity *lift = place(KIND_LIFT, 0, 100, 80, 20, true);
    Entity *below = box(20, 122, 20, 0.9f); // 2 below the lift, 3 above the floor
    wall(-100, 145, 300, 20);
    EntityRefList pushed;
    EXPECT_EQ(probe_push_down(lift, 10, ModeSolidOrStopper, &pushed), 5);
    apply_push_down(lift, 5, &pushed);
    ref_clear(&pushed);
    EXPECT_EQ(lift->y, 105);
    EXPECT_EQ(below->y, 125);
}

TEST_F(Push, LiftStopperHoldsALiftButNothingElse) {
    Entity *lift = place(KIND_LIFT, 0, 100, 80, 20, true);
    place(KIND_LIFT_STOPPER, 60, 124, 10, 10, false); // 4 below the lift
    EntityRefList pushed;
    EXPECT_EQ(probe_push_down(lift, 10, ModeSolidOrStopper, &pushed), 4);
    ref_clear(&pushed);
    EXPECT_EQ(probe_push_down(lift, 10, ModeSolid, &pushed), 10);
    ref_clear(&pushed);
}

TEST_F(Push, DropRidersLetsEachFollowAsFarAsItCan) {
    Entity *carrier = place(KIND_LIFT, 0, 100, 100, 10, true);
    Entity *free_rider = box(0, 60, 40, 0.9f);
    Entity *caught = box(60, 60, 40, 0.9f);
    EntityRefList riders = collect_riders(carrier);
    wall(90, 103, 40, 20); // catches the second rider 3 px down
    carrier->y += 6;
    drop_riders(&riders, 6);
    ref_clear(&riders);
    EXPECT_EQ(free_rider->y, 66);
    EXPECT_EQ(caught->y, 63);
}

TEST_F(Push, CanisterLiftedInHyperTimeKeepsItsFallReference) {
    Entity *r = robot(0, 200);
    Entity *can = place(KIND_CANISTER, 0, 170, 30, 30, true, 0.5f, 0.5f);
    can->param3 = 170;
    EntityRefList carried;
    probe_carry_up(r, -4, ModeSolid, &carried, nullptr);
    apply_carry_up(r, -4, &carried, true);
    ref_clear(&carried);
    EXPECT_EQ(can->y, 166);
    EXPECT_EQ(can->param3, 166);
}

TEST_F(Push, ProbeWithoutAListOnlyAnswers) {
    // A straining lift asks whether a blocker could give one more pixel.
    Entity *lift = place(KIND_LIFT, 0, 100, 80, 20, true);
    Entity *blocker = box(0, 120, 40, 0.9f);
    wall(-100, 160, 300, 20);
    EXPECT_EQ(probe_push_down(blocker, 1, ModeSolid, nullptr), 0);
    EXPECT_EQ(probe_push_down(lift, 1, ModeSolid, nullptr), 0);
    EXPECT_EQ(probe_carry_up(blocker, -1, ModeSolid, nullptr, nullptr), 0) << "the lift above holds it";
    EXPECT_EQ(probe_push_sideways(blocker, 3, nullptr), 3);
    EXPECT_EQ(blocker->x, 0) << "a probe moves nothing";
}

TEST_F(Push, OverlappingBoxesDoNotShoveEachOtherForever) {
    // Two boxes left overlapping would pass the push back and forth without
    // end; a chain passes over its own members. Where they end up is the
    // overlap escape's business; what counts is that the moves finish.
    struct Case {
        int dx;
        float push;
    };
    const Case cases[] = {{6, 0.3f}, {-6, 0.3f}, {6, 0.9f}, {3, 0.6f}};
    for (const Case &c : cases) {
        reset_world();
        Entity *r = c.dx > 0 ? robot(0, 0) : robot(100, 0);
        box(40, 25, 40, c.push);
        box(60, 25, 40, c.push);
        EntityRefList pushed;
        int32_t allowed = probe_push_sideways(r, c.dx, &pushed);
        apply_push_sideways(r, allowed, &pushed);
        ref_clear(&pushed);

        Entity *lift = place(KIND_LIFT, 40, 100, 80, 10, true);
        place(KIND_BOX, 50, 60, 40, 40, true, c.push, c.push);
        place(KIND_BOX, 50, 50, 40, 40, true, c.push, c.push);
        EntityRefList carried;
        int32_t up = probe_carry_up(lift, -4, ModeSolid, &carried, nullptr);
        apply_carry_up(lift, up, &carried, false);
        ref_clear(&carried);
        int32_t down = probe_push_down(r, 4, ModeSolid, &carried);
        apply_push_down(r, down, &carried);
        ref_clear(&carried);
    }
}

TEST_F(Push, WrongSignedMovesAreInternalFaults) {
    Entity *r = robot(0, 0);
    EntityRefList list;
    EXPECT_EXIT(probe_carry_up(r, 1, ModeSolid, &list, nullptr), ::testing::ExitedWithCode(1), "Fatal error 7432");
    EXPECT_EXIT(apply_carry_up(r, 1, &list, false), ::testing::ExitedWithCode(1), "Fatal error 4743");
    EXPECT_EXIT(probe_push_down(r, -1, ModeSolid, &list), ::testing::ExitedWithCode(1), "Fatal error 9442");
    EXPECT_EXIT(apply_push_down(r, -1, &list), ::testing::ExitedWithCode(1), "Fatal error 5233");
}
