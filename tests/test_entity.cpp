/*
 * Tests the world's entity list and the animation table. create_entity links each entity into a
 * doubly linked list from world.head, sorted by draw_layer with older before newer within a layer.
 * destroy_entity unlinks an entity, nulls the caller's pointer, and moves or clears
 * world.selected_robot and world.present_robot. copy_entity copies fields without list links, and
 * insert_entity puts such copies back in their layer. Animation tests check how step_animation and
 * anim_at_end read the table from build_animation_table. WorldList resets the world before and
 * after each test so lists don't carry over.
 */
#include "world/entity.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

class WorldList : public ::testing::Test {
protected:
    void SetUp() override {
        reset_world();
        build_animation_table();
    }
    void TearDown() override { reset_world(); }

    // The order is read through next only; prev links are checked separately.
    static std::vector<Entity *> order() {
        std::vector<Entity *> out;
        for (Entity *e = world.head; e; e = e->next) {
            out.push_back(e);
        }
        return out;
    }
};

// Image, frame image and animation all start at their none values, and carry_stamp starts at -1.
TEST_F(WorldList, NewEntityHasItsStartValues) {
    Entity *e = create_entity(KIND_BOX);
    EXPECT_EQ(e->kind, KIND_BOX);
    EXPECT_EQ(e->image, NO_IMAGE);
    EXPECT_EQ(e->frame_image, NO_IMAGE);
    EXPECT_EQ(e->anim, NO_ANIM);
    EXPECT_EQ(e->state, 110);
    EXPECT_EQ(e->signal, NO_SIGNAL);
    EXPECT_EQ(e->subtype, 6);
    EXPECT_EQ(e->carry_stamp, -1);
    EXPECT_EQ(e->push_x, 0.0f);
    EXPECT_EQ(e->track_node, nullptr);
}

// Back decor lands first even though it was created third, because its layer is lower. Walls keep
// creation order, so wall3 goes after wall2, not to the front of its layer.
TEST_F(WorldList, BackDecorGoesFirstAndNewWallsAfterOldOnes) {
    Entity *wall1 = create_entity(KIND_WALL);
    Entity *wall2 = create_entity(KIND_WALL);
    Entity *decor = create_entity(KIND_BACK_DECOR);
    Entity *wall3 = create_entity(KIND_WALL);
    EXPECT_EQ(order(), (std::vector<Entity *>{decor, wall1, wall2, wall3}));
    // The back links agree with the forward ones.
    EXPECT_EQ(decor->prev, nullptr);
    EXPECT_EQ(wall1->prev, decor);
    EXPECT_EQ(wall3->prev, wall2);
}

// The unknown kind 77 gets layer 100. The dialog zone, also at 100, goes after it because it was
// created later.
TEST_F(WorldList, ListStaysSortedByLayerWithUnknownKindsLast) {
    Entity *robot = create_entity(KIND_ROBOT);     // 30
    Entity *odd = create_entity(77);               // 100
    Entity *exit = create_entity(KIND_EXIT_DOOR);  // 3
    Entity *zone = create_entity(KIND_DIALOG_ZONE); // 100, after the odd one
    Entity *box = create_entity(KIND_BOX);         // 20
    EXPECT_EQ(order(), (std::vector<Entity *>{exit, box, robot, odd, zone}));
}

// The beam was created before the pad, yet its restored copy goes after the pad.
TEST_F(WorldList, RestoredCopiesComeAfterStaticEntitiesOfTheirLayer) {
    // Timepads (40) and sensor beams (40) share a layer; only the beam is
    // persistent, so a rewind re-inserts it after the static timepad.
    Entity *beam = create_entity(KIND_SENSOR_BEAM);
    Entity *pad = create_entity(KIND_TIMEPAD);
    Entity saved;
    copy_entity(&saved, beam);
    // destroy_entity nulls beam, so only the saved copy remains.
    destroy_entity(&beam);
    EXPECT_EQ(beam, nullptr);
    // The restored copy is allocated here and linked in by insert_entity, not create_entity.
    Entity *restored = new Entity;
    copy_entity(restored, &saved);
    insert_entity(restored);
    EXPECT_EQ(order(), (std::vector<Entity *>{pad, restored}));
}

// The removals cover the middle, head and tail. After them, c's prev and next must be null at the
// new ends.
TEST_F(WorldList, DestroyUnlinksHeadMiddleAndTail) {
    Entity *a = create_entity(KIND_WALL);
    Entity *b = create_entity(KIND_WALL);
    Entity *c = create_entity(KIND_WALL);
    Entity *d = create_entity(KIND_WALL);
    destroy_entity(&b);
    EXPECT_EQ(order(), (std::vector<Entity *>{a, c, d}));
    destroy_entity(&a);
    EXPECT_EQ(order(), (std::vector<Entity *>{c, d}));
    EXPECT_EQ(c->prev, nullptr);
    destroy_entity(&d);
    EXPECT_EQ(order(), (std::vector<Entity *>{c}));
    EXPECT_EQ(c->next, nullptr);
}

// Inserts find their place from the newest entity of each layer; however
// creations and removals interleave, the list is the one a walk from the
// head would have built: sorted by layer, oldest first within a layer.
TEST_F(WorldList, InsertsAndRemovalsInAnyOrderKeepTheWalkedOrder) {
    // The model inserts each new entity before the first one with a higher layer. This is the same
    // as after the last one of equal or lower layer.
    std::vector<Entity *> model; // what inserting by a walk from the head gives
    uint32_t seed = 7;
    // A linear congruential generator with the fixed seed 7, so every run replays the same 3000
    // rounds. Shifting by 16 drops the low bits before the modulo.
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int round = 0; round < 3000; round++) {
        // About one round in three removes an entity at a random position.
        if (!model.empty() && next(3) == 0) {
            size_t at = next((uint32_t)model.size());
            Entity *gone = model[at];
            model.erase(model.begin() + (long)at);
            destroy_entity(&gone);
        } else {
            // Otherwise any kind from 0 to KIND_COUNT - 1.
            int kind = next(10) == 0 ? 99 : (int)next(KIND_COUNT); // 99 draws at the top
            Entity *e = create_entity(kind);
            auto after = std::find_if(model.begin(), model.end(),
                                      [&](Entity *m) { return draw_layer(m->kind) > draw_layer(kind); });
            model.insert(after, e);
        }
        // The order is checked after every round, so the round number in the message points to the
        // first change that broke it.
        ASSERT_EQ(order(), model) << "round " << round;
        // Halfway through, the list is emptied, so the rest of the run checks inserts into an
        // emptied world.
        if (round == 1500) {
            destroy_world();
            model.clear();
        }
    }
}

// A second robot is created so a has a next link that the copy must not carry.
TEST_F(WorldList, CopyKeepsTrackButNotLinks) {
    Entity *a = create_entity(KIND_ROBOT);
    create_entity(KIND_ROBOT);
    // The test only compares this pointer value and never follows it.
    a->track_node = reinterpret_cast<TrackRecord *>(0x1234);
    a->x = 17;
    Entity copy;
    copy_entity(&copy, a);
    EXPECT_EQ(copy.track_node, a->track_node);
    EXPECT_EQ(copy.x, 17);
    EXPECT_EQ(copy.next, nullptr);
    EXPECT_EQ(copy.prev, nullptr);
}

// The list holds box, r1, r2, so from the last robot r2 the selection wraps round to r1, skipping
// the box. With no robot left, the selection becomes null.
TEST_F(WorldList, DestroyingTheWatchedRobotMovesTheCameraOnWrapping) {
    Entity *r1 = create_entity(KIND_ROBOT);
    create_entity(KIND_BOX);
    Entity *r2 = create_entity(KIND_ROBOT);
    world.replay_view = true;
    world.selected_robot = r2;
    destroy_entity(&r2);
    EXPECT_EQ(world.selected_robot, r1);
    destroy_entity(&r1);
    EXPECT_EQ(world.selected_robot, nullptr);
}

// Outside the replay view, destroying r1 clears both references instead of moving them to r2.
TEST_F(WorldList, DestroyingTheFollowedRobotInPlayClearsTheReference) {
    Entity *r1 = create_entity(KIND_ROBOT);
    Entity *r2 = create_entity(KIND_ROBOT);
    world.selected_robot = r1;
    world.present_robot = r1;
    destroy_entity(&r1);
    EXPECT_EQ(world.selected_robot, nullptr);
    EXPECT_EQ(world.present_robot, nullptr);
    EXPECT_NE(r2, nullptr);
}

TEST(Kinds, PersistentSetIsExactlyTheSnapshotKinds) {
    const std::vector<int> persistent = {0, 1, 2, 3, 5, 8, 9, 11, 12, 13, 16, 17, 19, 20, 23,
                                         24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 39};
    // Kinds -1 through 41 are checked both ways, so a kind wrongly added to or dropped from the
    // persistent set fails.
    for (int kind = -1; kind <= 41; kind++) {
        bool expected = std::find(persistent.begin(), persistent.end(), kind) != persistent.end();
        EXPECT_EQ(is_persistent_kind(kind), expected) << "kind " << kind;
    }
    // Kinds -3 and 41 get layer 100, like the unknown kind 77 above.
    EXPECT_EQ(draw_layer(-3), 100);
    EXPECT_EQ(draw_layer(41), 100);
    EXPECT_EQ(draw_layer(KIND_TICK_LAYER), 42);
}

class Animations : public ::testing::Test {
protected:
    void SetUp() override { build_animation_table(); }
};

// Three frames of three ticks make ticks 0 to 8, and tick 8 is the last tick of the last frame.
// With no animation it is never at the end, whatever the tick.
TEST_F(Animations, AtEndFromTheLastTickOfTheLastFrame) {
    Entity e;
    e.anim = 6; // three frames
    e.anim_tick = 7;
    EXPECT_FALSE(anim_at_end(&e));
    e.anim_tick = 8;
    EXPECT_TRUE(anim_at_end(&e));
    e.anim = NO_ANIM;
    e.anim_tick = 1000;
    EXPECT_FALSE(anim_at_end(&e));
}

// Each frame lasts three ticks, so the 13th step wraps back to the first frame.
TEST_F(Animations, StepWalksFramesThreeTicksEachAndWraps) {
    Entity e;
    e.anim = 2; // 2 3 2 1
    std::vector<int> seen;
    for (int i = 0; i < 13; i++) {
        step_animation(&e);
        seen.push_back(e.frame_image);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 2, 3, 3, 3, 2, 2, 2, 1, 1, 1, 2}));
}

// After the first step the flip changes from 1 to 2. anim_tick 6 lands on the third frame, which
// sets the flip back to 1. Animation 9 has no marks, so it leaves the flip alone.
TEST_F(Animations, FlipMarksSetOrKeepTheEntitysFlip) {
    Entity e;
    e.anim = 3; // 4n 7n 4m
    e.flip = 1;
    step_animation(&e);
    EXPECT_EQ(e.frame_image, 4);
    EXPECT_EQ(e.flip, 2);
    e.anim_tick = 6;
    step_animation(&e);
    EXPECT_EQ(e.flip, 1);
    e.anim = 9; // 5 6, no marks: the flip stays
    e.anim_tick = 0;
    step_animation(&e);
    EXPECT_EQ(e.flip, 1);
}

// The fixed image overrides the animation, and anim_tick stays 0 because the animation does not
// advance.
TEST_F(Animations, FixedImageWinsAndNoAnimationDrawsNothing) {
    Entity e;
    e.image = 54;
    e.anim = 2;
    step_animation(&e);
    EXPECT_EQ(e.frame_image, 54);
    EXPECT_EQ(e.anim_tick, 0);
    Entity nothing;
    step_animation(&nothing);
    EXPECT_EQ(nothing.frame_image, NO_IMAGE);
}

// Spot checks of the built table. Animations 39 and 40 have no frames.
TEST_F(Animations, TableMatchesItsFrameCounts) {
    EXPECT_EQ(animation(14).frame_count, 15);
    EXPECT_EQ(animation(11).frame_count, 13);
    EXPECT_EQ(animation(10).frames[0].image, 30);
    EXPECT_EQ(animation(38).frames[5].image, 126);
    EXPECT_EQ(animation(39).frame_count, 0);
    EXPECT_EQ(animation(40).frame_count, 0);
}
