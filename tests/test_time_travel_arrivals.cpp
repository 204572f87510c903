// Arrivals after a time travel: the room's arrival limit, the instance
// numbers that run out, and the aphasia wreck that arrives instead.
#include "sim/wreck.h"
#include "test_time_travel_fixture.h"

class Arrivals : public TravelTest {
protected:
    // A standing robot, with optional extra level lines (the limit).
    static void room(const std::string &extra) { start(room_lines() + robot_start_line(2200) + extra); }
    // The robot walks a little and travels from frame 300 to 200; returns
    // whether an instance arrived alive on frame 200.
    static bool travel_once() {
        while (play.frame_counter < 249) {
            tick();
        }
        ticks(10, CONTROL_RIGHT);
        while (play.frame_counter < 299) {
            tick();
        }
        play.travel_target = 200;
        tick();
        while (play.frame_counter < 200) {
            tick();
        }
        return world.present_robot != nullptr;
    }
};

struct LimitCase {
    const char *what;
    const char *line;   // extra level line
    int limit;          // arrival_limit after loading
    int instances;      // instance numbers handed out before the travel
    bool arrives;
    int left_after;     // arrivals_left after the arrival
};

TEST_F(Arrivals, LimitAndInstanceNumbersDecideTheArrival) {
    const LimitCase cases[] = {
        {"no limit", "", 0, 1, true, 0},
        {"limit 2", "64 0 0 0 2\n", 2, 1, true, 1},
        {"limit 1, the last one", "64 0 0 0 1\n", 1, 1, true, 0},
        {"limit clamped to 95", "64 0 0 0 500\n", 95, 1, true, 94},
        {"negative limit is none", "64 0 0 0 -7\n", 0, 1, true, 0},
        {"instance 95 still arrives", "", 0, 94, true, 0},
        {"the 96th instance fails", "", 0, 95, false, 0},
        {"a limit cannot pass instance 100", "64 0 0 0 95\n", 95, 100, false, 95},
    };
    for (const LimitCase &c : cases) {
        reset_world();
        reset_play_state();
        free_snapshots();
        reset_play_loop();
        room(c.line);
        EXPECT_EQ(play.arrival_limit, c.limit) << c.what;
        EXPECT_EQ(play.arrivals_left, c.limit) << c.what;
        play.instance_count = c.instances;
        bool alive = travel_once();
        EXPECT_EQ(alive, c.arrives) << c.what;
        EXPECT_EQ(play.arrivals_left, c.left_after) << c.what;
        EXPECT_EQ(play.dead, !c.arrives) << c.what;
        EXPECT_EQ(of_kind(KIND_APHASIA_WRECK).size(), c.arrives ? 0u : 1u) << c.what;
        if (c.arrives) {
            EXPECT_EQ(play.arrival_notice, c.limit > 0 ? 250 : 0) << c.what;
        } else {
            EXPECT_EQ(play.death_cause, DEATH_APHASIA) << c.what;
        }
    }
}

TEST_F(Arrivals, ArrivalPastTheLimitLeavesAWreckWhereTheRobotWouldStand) {
    room("64 0 0 0 1\n");
    ASSERT_TRUE(travel_once());
    // The second travel: no arrival is left.
    while (play.frame_counter < 299) {
        tick();
    }
    int x = robot()->x, y = robot()->y;
    play.travel_target = 220;
    tick();
    while (play.frame_counter < 220) {
        tick();
    }
    EXPECT_EQ(world.present_robot, nullptr);
    EXPECT_TRUE(play.dead);
    EXPECT_EQ(play.death_cause, DEATH_APHASIA);
    std::vector<Entity *> wrecks = of_kind(KIND_APHASIA_WRECK);
    ASSERT_EQ(wrecks.size(), 1u);
    Entity *w = wrecks[0];
    EXPECT_EQ(w->x, x);
    EXPECT_EQ(w->y, y);
    EXPECT_EQ(w->width, 40);
    EXPECT_EQ(w->height, 65);
    EXPECT_EQ(w->frame_image, 157);
    EXPECT_EQ(w->solid, 1);
    // The robot that could not arrive was moved away and is gone next frame.
    Entity *failed = instance(3);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->x, 1000);
    EXPECT_EQ(failed->state, ROBOT_HIT);
    tick();
    EXPECT_EQ(instance(3), nullptr);
    EXPECT_EQ(play.paradox_flags[3], 1);
}

TEST_F(Arrivals, WreckFadesInSparksOnEvenFramesAndBreaksWhenHit) {
    room("");
    Entity *w = create_aphasia_wreck(2600, FLOOR_Y - 65);
    EXPECT_EQ(w->fade, 250);
    int sparks = 0;
    for (int i = 0; i < 30; i++) {
        size_t before = of_kind(KIND_EFFECT_PARTICLE).size();
        tick();
        // Sparks live at least 12 frames: until the first goes, the count
        // grows by exactly the sparks made.
        if (play.frame_counter < 12) {
            size_t made = of_kind(KIND_EFFECT_PARTICLE).size() - before;
            EXPECT_EQ(made, play.frame_counter % 2 == 0 ? 1u : 0u) << play.frame_counter;
            sparks += (int)made;
        }
        if (i < 25) {
            EXPECT_EQ(w->fade, 250 - 10 * (i + 1));
        }
    }
    EXPECT_EQ(w->fade, 0);
    EXPECT_GE(sparks, 5);
    Entity *s = of_kind(KIND_EFFECT_PARTICLE).back();
    EXPECT_GE(s->x, w->x - 8);
    EXPECT_LE(s->x, w->x + 11);
    EXPECT_GE(s->y, w->y - 8);
    EXPECT_LE(s->y, w->y + 31);
    w->state = 74;
    tick();
    EXPECT_TRUE(of_kind(KIND_APHASIA_WRECK).empty());
}

// Flags have room for instances 1..100; numbers outside are never written.
TEST_F(Arrivals, ParadoxFlagsCoverInstancesOneToHundred) {
    room("");
    Entity probe;
    const int numbers[] = {0, 1, 100, 101, -5};
    for (int n : numbers) {
        probe.param4 = n;
        set_paradox_flag(&probe);
    }
    EXPECT_EQ(play.paradox_flags[0], 0);
    EXPECT_EQ(play.paradox_flags[1], 1);
    EXPECT_EQ(play.paradox_flags[100], 1);
    play.instance_count = 100;
    EXPECT_EQ(count_set_paradox_flags(), 2);
    play.instance_count = 50;
    EXPECT_EQ(count_set_paradox_flags(), 1); // only handed-out numbers count
}

// The shell a robot leaves in a shutter cabin has no behaviour of its own:
// it keeps its place and picture until the level ends.
TEST_F(Arrivals, RobotShellJustStays) {
    room("");
    Entity *shell = create_entity(KIND_ROBOT_SHELL);
    shell->x = 2500;
    shell->y = 1600;
    shell->anim = 1;
    shell->frame_image = 7;
    ticks(50);
    EXPECT_EQ(shell->x, 2500);
    EXPECT_EQ(shell->y, 1600);
    EXPECT_EQ(shell->frame_image, 7);
    EXPECT_EQ(of_kind(KIND_ROBOT_SHELL).size(), 1u);
}
