// The table of hazards: every hazard built so far kills the present robot
// with the death cause the table gives it.
#include "sim/events.h"
#include "sim/hazards.h"
#include "sim/logic_node.h"
#include "sim/particles.h"
#include "test_boxes_fixture.h"

class Hazards : public MechTest {};

// One row per hazard: `room` holds the script lines loaded after the room and the robot, and
// `start` runs one frame after loading to set the hazard going.
struct HazardCase {
    int hazard;
    std::string room; // on top of the floor and the robot at x 2500
    std::function<void()> start;
};

TEST_F(Hazards, EveryHazardKillsWithItsCause) {
    // `first` returns the earliest entity of a kind in world-list order, or null when there is
    // none. The start lambdas dereference the result without checking, so each row's room must
    // hold an entity of the kind it asks for.
    auto first = [](int kind) {
        for (Entity *e = world.head; e; e = e->next) {
            if (e->kind == kind) {
                return e;
            }
        }
        return (Entity *)nullptr;
    };
    const HazardCase cases[] = {
        {HAZARD_TURRET_SHOT, line(9, 2800, 1620, 0, 1000),
         [&] { first(KIND_TURRET)->param2 = 999; }},
        {HAZARD_GAMMA_WAVE, "", [] { push_event(2, EVENT_GAMMA_WAVE); }},
        {HAZARD_CANISTER_BLAST, line(68, 2450, FLOOR_Y - 60), [&] { hit_entity(first(KIND_CANISTER), 0); }},
        {HAZARD_TIME_BOMB_BLAST, line(76, 2415, FLOOR_Y - 48, 0, 1), [&] { hit_entity(first(KIND_TIME_BOMB), 0); }},
        {HAZARD_LIGHTNING, "", [] { create_lightning(2100, 1650, 2520, 1655, -50); }},
        // A lift coming down onto the robot; a dark node re-forming around it.
        {HAZARD_STRAINING_LIFT, line(38, 2480, 1500, 0, 4), [] {}},
        {HAZARD_NODE_REFORMING, line(78, 2505, FLOOR_Y - 40, 0, 0),
         [&] {
             // The node is set to dark with its re-forming counter five short of
             // `NODE_REFORM_DONE`, so it finishes re-forming a few frames later at x 2505, beside
             // the robot standing at x 2500.
             Entity *n = first(KIND_LOGIC_NODE);
             n->state = NODE_DARK;
             n->param3 = NODE_REFORM_DONE - 5;
         }},
        {HAZARD_WRONG_CUBE, line(87, 2200, FLOOR_Y - 60), [&] { hit_entity(first(KIND_WRONG_ENERGY_CUBE), 0); }},
        {HAZARD_ARRIVAL, "", [] { create_robot(2510, FLOOR_Y - 65, nullptr, 0); }},
        {HAZARD_APHASIA_WRECK, "",
         [] {
             // The present robot is destroyed, the arrival limit is one with none left, and
             // `update_world` is called at the robot's spot for the next frame.
             destroy_entity(&world.present_robot);
             play.arrival_limit = 1;
             play.arrivals_left = 0;
             update_world(2500, FLOOR_Y - 65, play.frame_counter + 1, false);
         }},
    };
    for (const HazardCase &c : cases) {
        // `SetUp` and `TearDown` are run by hand around each row so that every hazard starts from
        // a freshly set-up fixture.
        SetUp();
        load(room_lines() + robot_start_line(2500) + c.room);
        // One step lets the loaded room settle before the death cause is cleared to -1, so any
        // cause seen afterwards comes from this row's start.
        step();
        play.death_cause = -1;
        c.start();
        // At most 800 frames are stepped waiting for `play.dead`.
        int frames = steps_until([] { return play.dead; }, 800);
        const HazardStrike &h = hazard_strike(c.hazard);
        EXPECT_GE(frames, 0) << h.name;
        EXPECT_EQ(play.death_cause, h.cause) << h.name;
        TearDown();
    }
}

// Only the canister blast (reach 50) and the time-bomb blast (reach 10) have a reach above 0;
// every other hazard in the table must have a reach of exactly 0.
TEST_F(Hazards, OnlyBlastsReachPastTheirBox) {
    for (int h = 0; h < HAZARD_COUNT; h++) {
        int reach = hazard_strike(h).reach;
        if (h == HAZARD_CANISTER_BLAST) {
            EXPECT_EQ(reach, 50);
        } else if (h == HAZARD_TIME_BOMB_BLAST) {
            EXPECT_EQ(reach, 10);
        } else {
            EXPECT_EQ(reach, 0) << hazard_strike(h).name;
        }
    }
}
