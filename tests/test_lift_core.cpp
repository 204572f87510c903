// The lift core and its logic nodes, driven by level lines and scheduled
// signals: the stages and their volleys, bolts striking along their path,
// nodes going dark and re-forming, and the lock with its dialogs.
#include "sim/dialog.h"
#include "sim/lift_core.h"
#include "sim/logic_node.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/robot.h"
#include "test_boxes_fixture.h"

class LiftCore : public MechTest {
protected:
    static constexpr int CHANNEL = 5;
    // The core's bolts leave from (2155, 1355).
    static std::string core_line() { return line(77, 2100, 1300, CHANNEL * 100, 0); }
    static std::string node_line(int x, int y) { return line(78, x, y, 0, 0); }
    static std::string on_event(int frame) { return line(46, 0, 0, CHANNEL * 100 + 10, frame); }
    static std::string off_event(int frame) { return line(46, 0, 0, CHANNEL * 100 + 20, frame); }

    // Cases of a table start afresh.
    void load(const std::string &script) {
        reset_world();
        reset_play_state();
        reset_dialog_attempt();
        forget_dialog_history();
        MechTest::load(script);
        platform.sound_log.clear();
    }

    std::vector<Entity *> bolts() {
        std::vector<Entity *> out;
        for (Entity *e : of_kind(KIND_EFFECT_PARTICLE)) {
            if (e->state == PARTICLE_LIGHTNING) {
                out.push_back(e);
            }
        }
        return out;
    }
    // Steps until the core's state or stage changes.
    void step_until_stage(const Entity *core, int stage) {
        for (int i = 0; i < 400 && core->param4 != stage; i++) {
            step();
        }
        ASSERT_EQ(core->param4, stage);
    }
};

TEST_F(LiftCore, EachOnTakesItAStageFurther) {
    load(room_lines() + robot_start_line(2800) + core_line() + line(85, 2500, 1400, 0, 0) + on_event(2) +
         on_event(100) + off_event(590) + on_event(600));
    Entity *core = first_of(KIND_LIFT_CORE);
    EXPECT_EQ(core->state, CORE_IDLE);
    EXPECT_EQ(core->param4, CORE_STAGE_OFF);
    step_until_stage(core, CORE_STAGE_DEMONSTRATED);
    // The demonstration aims at the marker and the core stays idle.
    ASSERT_EQ(bolts().size(), 1u);
    Entity *b = bolts()[0];
    EXPECT_EQ(b->link, 2155);
    EXPECT_EQ(b->param3, 1355);
    EXPECT_EQ(b->param2, 2500);
    EXPECT_EQ(b->param1, 1400);
    EXPECT_EQ(b->param4, CORE_SLOW_CHARGE + 2); // charged once in the frame it left
    EXPECT_EQ(core->state, CORE_IDLE);
    EXPECT_EQ(heard(44, 1000), 1);
    step_until_stage(core, CORE_STAGE_SLOW);
    EXPECT_FALSE(play.dead); // the robot stood off every path to a marker
    EXPECT_EQ(core->state, CORE_ATTACKING);
    // The first volley comes at once: one slow bolt at the robot's centre.
    step();
    ASSERT_EQ(bolts().size(), 1u);
    EXPECT_EQ(bolts()[0]->param2, robot()->x + robot()->width / 2);
    EXPECT_EQ(bolts()[0]->param4, CORE_SLOW_CHARGE + 2);
    // A volley restarts the count; the robot may be gone by the next.
    auto next_volley = [&] {
        int from = play.frame_counter;
        for (int i = 0; i < 300; i++) {
            step();
            if (core->param3 == 0) {
                return play.frame_counter - from;
            }
        }
        return -1;
    };
    EXPECT_EQ(next_volley(), CORE_SLOW_VOLLEY);
    step_until_stage(core, CORE_STAGE_FAST);
    EXPECT_EQ(core->param3, 0);
    EXPECT_EQ(next_volley(), CORE_FAST_VOLLEY);
    EXPECT_EQ(next_volley(), CORE_FAST_VOLLEY);
}

TEST_F(LiftCore, VolleyAimsAtEveryInstanceAndOffCancelsTheBolts) {
    load(room_lines() + robot_start_line(2800) + core_line() + on_event(2) + on_event(3));
    Entity *past = create_robot(2500, FLOOR_Y - 65, standing_track(100), 2);
    past->state = ROBOT_STANDING;
    Entity *core = first_of(KIND_LIFT_CORE);
    steps(5);
    ASSERT_EQ(core->state, CORE_ATTACKING);
    EXPECT_EQ(bolts().size(), 2u);
    push_event(play.frame_counter + 1, EVENT_SIGNAL_OFF)->arg1 = CHANNEL;
    steps(2);
    EXPECT_EQ(core->state, CORE_IDLE);
    for (Entity *b : bolts()) {
        EXPECT_EQ(b->param4, LIGHTNING_CANCELLED);
    }
    step();
    EXPECT_TRUE(bolts().empty());
    EXPECT_FALSE(play.dead);
}

// A robot placed as bait draws the bolt across a node, which goes dark,
// counts 72 frames and re-forms.
TEST_F(LiftCore, BoltAcrossANodeDarkensItUntilItReforms) {
    // Halfway from (2155, 1355) to the robot's centre (2820, 1655).
    load(room_lines() + robot_start_line(2800) + core_line() + node_line(2475, 1490) + on_event(2) + on_event(3));
    Entity *node = first_of(KIND_LOGIC_NODE);
    int went_dark = 0;
    for (int i = 0; i < 100 && !went_dark; i++) {
        step();
        if (node->state == NODE_DARK) {
            went_dark = play.frame_counter;
        }
    }
    ASSERT_GT(went_dark, 0);
    EXPECT_EQ(node->frame_image, IMG_LOGIC_NODE_DARK);
    EXPECT_EQ(node->param3, NODE_REFORM_START);
    int reformed = 0;
    for (int i = 0; i < 100 && !reformed; i++) {
        step();
        if (node->state == NODE_SPINNING) {
            reformed = play.frame_counter;
        }
    }
    EXPECT_EQ(reformed - went_dark, NODE_REFORM_DONE - NODE_REFORM_START);
    EXPECT_EQ(node->frame_image, IMG_LOGIC_NODE);
}

TEST_F(LiftCore, NodeHitWhileDarkIsUnaffected) {
    load(room_lines() + robot_start_line(2800) + node_line(2400, 1500));
    Entity *node = first_of(KIND_LOGIC_NODE);
    auto debris = [&] {
        int n = 0;
        for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
            n += p->image == IMG_NODE_DEBRIS;
        }
        return n;
    };
    hit_entity(node, DEATH_BLAST);
    EXPECT_EQ(node->state, NODE_HIT);
    EXPECT_EQ(debris(), 4);
    steps(10);
    ASSERT_EQ(node->state, NODE_DARK);
    int count = node->param3;
    int pieces = debris();
    hit_entity(node, DEATH_BLAST);
    EXPECT_EQ(node->state, NODE_DARK);
    EXPECT_EQ(node->param3, count);
    EXPECT_EQ(debris(), pieces);
}

// Three nodes dark together lock for good while the core attacks in
// stage 2; in stage 3 nobody counts them and they re-form.
TEST_F(LiftCore, ThreeDarkNodesLockOnlyInStageTwo) {
    struct Case {
        int stage;
        std::string signals;
        bool locks;
    };
    // Stage 3 comes from idle: on, on, off, on.
    const Case cases[] = {
        {CORE_STAGE_SLOW, on_event(2) + on_event(3), true},
        {CORE_STAGE_FAST, on_event(2) + on_event(3) + off_event(4) + on_event(5), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stage);
        load(room_lines() + robot_start_line(2800) + core_line() + node_line(2300, 1100) + node_line(2400, 1100) +
             node_line(2500, 1100) + c.signals);
        Entity *core = first_of(KIND_LIFT_CORE);
        steps(10);
        ASSERT_EQ(core->param4, c.stage);
        for (Entity *n : of_kind(KIND_LOGIC_NODE)) {
            hit_entity(n, DEATH_BLAST);
        }
        steps(3);
        EXPECT_EQ(core->push_y, c.locks ? 1.0f : 0.0f);
        EXPECT_EQ(dialog.current_dialog == 44, c.locks);
        steps(97);
        int dark = 0;
        for (Entity *n : of_kind(KIND_LOGIC_NODE)) {
            dark += n->state == NODE_DARK;
            if (c.locks) {
                EXPECT_EQ(n->param3, NODE_LOCKED);
            }
        }
        EXPECT_EQ(dark, c.locks ? 3 : 0);
    }
}

TEST_F(LiftCore, OneAndTwoDarkNodesStartTheirDialogs) {
    struct Case {
        int dark;
        int dialog;
    };
    for (const Case c : {Case{1, 42}, Case{2, 43}}) {
        SCOPED_TRACE(c.dark);
        load(room_lines() + robot_start_line(2800) + core_line() + node_line(2300, 1100) + node_line(2400, 1100) +
             node_line(2500, 1100) + on_event(2) + on_event(3));
        steps(10);
        std::vector<Entity *> nodes = of_kind(KIND_LOGIC_NODE);
        for (int i = 0; i < c.dark; i++) {
            hit_entity(nodes[i], DEATH_BLAST);
        }
        steps(3);
        EXPECT_EQ(dialog.current_dialog, c.dialog);
        EXPECT_EQ(first_of(KIND_LIFT_CORE)->push_y, 0.0f);
    }
}

TEST_F(LiftCore, BreakThrowsTheCoreApart) {
    load(room_lines() + robot_start_line(2800) + core_line());
    push_event(2, EVENT_SIGNAL_BREAK)->arg1 = CHANNEL;
    steps(3);
    EXPECT_TRUE(of_kind(KIND_LIFT_CORE).empty());
    int pieces = 0;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        pieces += p->image == IMG_LIFT_CORE_DEBRIS;
    }
    EXPECT_EQ(pieces, 4);
    EXPECT_EQ(heard(11, 1000), 3);
}
