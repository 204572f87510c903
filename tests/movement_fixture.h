// Small worlds for the movement tests: boxes placed by hand in an empty
// world list, freed after every test.
#pragma once

#include "sim/movement.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <gtest/gtest.h>
#include <vector>

// Each test starts from an empty world list and a fresh play state. Entities are placed with
// explicit geometry.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is cleared before the play state, so no entity from an earlier test is left.
        reset_world();
        reset_play_state();
    }
    // Only the world is reset afterwards; the play state is reset by the next SetUp.
    void TearDown() override { reset_world(); }

    static Entity *place(int kind, int x, int y, int w, int h, bool solid = true, float push_x = 0.0f,
                         float push_y = 0.0f) {
        // create_entity links the entity into the world, and the kind's defaults are then
        // overwritten with the given box.
        Entity *e = create_entity(kind);
        e->x = x;
        e->y = y;
        e->width = w;
        e->height = h;
        // solid is stored as 1 or 0.
        e->solid = solid ? 1 : 0;
        e->push_x = push_x;
        e->push_y = push_y;
        return e;
    }
    static Entity *wall(int x, int y, int w, int h) { return place(KIND_WALL, x, y, w, h); }
    // A free-standing robot-sized mover: 40x65, pushed and carried at 0.8.
    static Entity *robot(int x, int y) { return place(KIND_ROBOT, x, y, 40, 65, true, 0.8f, 0.8f); }
    // A square box with the same push on both axes.
    static Entity *box(int x, int y, int size, float push) {
        return place(KIND_BOX, x, y, size, size, true, push, push);
    }

    // Copies the ref list into a vector in list order, so tests can compare it directly.
    static std::vector<Entity *> refs(const EntityRefList &list) {
        std::vector<Entity *> out;
        for (EntityRef *r = list.head; r; r = r->next) {
            out.push_back(r->entity);
        }
        return out;
    }
    // Scans the whole world list and keeps list order.
    static std::vector<Entity *> of_kind(int kind) {
        std::vector<Entity *> out;
        for (Entity *e = world.head; e; e = e->next) {
            if (e->kind == kind) {
                out.push_back(e);
            }
        }
        return out;
    }
};
