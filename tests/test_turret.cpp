// Turrets: raised by an on, they fire shots along their row every interval;
// a shot stops at the first solid thing and breaks or kills it when it can.
#include "sim/turret.h"
#include "test_boxes_fixture.h"

#include <algorithm>

class Turret : public MechTest {
protected:
    // Turrets hover at y 1620: their shots fly at y 1634..1654, through
    // anything 40 high standing on the floor.
    static constexpr int ROW_Y = 1620;

    static Entity *turret() { return first_of(KIND_TURRET); }
    // Makes the next firing frame fire.
    static void due_now(Entity *t) { t->param2 = (int)t->push_y - 1; }
    static int shots_in_flight() { return count_particles(36) + count_particles(37); }
    // Steps until the shot in flight is gone.
    static int fly() {
        return steps_until([] { return shots_in_flight() == 0; }, 100);
    }
};

struct ShotTargetCase {
    const char *what;
    int turret_type, turret_x;
    int target_type, target_x, target_size;
    int broken_kind; // the kind that must be gone or going, -1 none
};

TEST_F(Turret, AShotStopsAtTheFirstSolidThingAndBreaksWhatItCan) {
    const ShotTargetCase cases[] = {
        {"small box, fired left", 9, 2800, 2, 2400, 40, KIND_BOX},
        {"small box, fired right", 10, 2100, 2, 2400, 40, KIND_BOX},
        {"canister", 9, 2800, 68, 2400, 60, KIND_CANISTER},
        {"wall", 9, 2800, 0, 2400, 40, -1},
    };
    for (const ShotTargetCase &c : cases) {
        SetUp();
        int robot_x = c.turret_type == 9 ? 2900 : 2000 + 10;
        load(room_lines() + robot_start_line(robot_x) + line(c.turret_type, c.turret_x, ROW_Y, 0, 1000) +
             line(c.target_type, c.target_x, FLOOR_Y - c.target_size));
        Entity *target = nullptr;
        for (Entity *e = world.head; e; e = e->next) {
            if (e->x == c.target_x && e->y == FLOOR_Y - c.target_size) {
                target = e;
            }
        }
        ASSERT_NE(target, nullptr) << c.what;
        due_now(turret());
        step();
        EXPECT_EQ(heard(25, 1000), 1) << c.what;
        EXPECT_EQ(shots_in_flight(), 1) << c.what;
        EXPECT_GT(fly(), 0) << c.what;
        EXPECT_EQ(heard(28, 1000), 1) << c.what;
        EXPECT_EQ(count_particles(38) >= 2, true) << c.what;
        if (c.broken_kind == KIND_BOX) {
            EXPECT_EQ(target->state, 74) << c.what;
            EXPECT_EQ(count_particles(34), 3) << c.what;
        } else if (c.broken_kind == KIND_CANISTER) {
            step();
            EXPECT_FALSE(target->solid) << c.what;
        } else {
            EXPECT_TRUE(alive(target, KIND_WALL)) << c.what;
            EXPECT_EQ(count_particles(34), 0) << c.what;
        }
        TearDown();
    }
}

TEST_F(Turret, AShotKillsARobotWithCauseOne) {
    load(room_lines() + robot_start_line(2400) + line(9, 2800, ROW_Y, 0, 1000));
    due_now(turret());
    Entity *r = robot();
    steps_until([&] { return r->state == ROBOT_HIT; }, 60);
    EXPECT_EQ(play.death_cause, DEATH_TURRET);
}

// Channel 1, linked, lowered, interval 10; on at frame 2.
TEST_F(Turret, FiresOnItsFirstFiringFrameThenEveryInterval) {
    load(room_lines() + robot_start_line(2900) + line(9, 2800, ROW_Y, 101, 10) + line(46, 0, 0, 110, 2));
    Entity *t = turret();
    std::vector<int> shots;
    int firing_from = 0;
    for (int f = 1; f <= 60; f++) {
        int before = heard(25);
        step();
        if (!firing_from && t->state == TURRET_FIRING) {
            firing_from = f;
        }
        if (heard(25) > before) {
            shots.push_back(f);
        }
    }
    ASSERT_GT(firing_from, 0);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0], firing_from + 1);
    for (size_t i = 1; i < shots.size(); i++) {
        EXPECT_EQ(shots[i] - shots[i - 1], 10);
    }
    EXPECT_EQ(heard(26, 1000), 1); // raised once
}

// Channel 1, one-shot, lowered: every on fires exactly one shot.
TEST_F(Turret, AOneShotTurretFiresOncePerOn) {
    load(room_lines() + robot_start_line(2900) + line(9, 2800, ROW_Y, 111, 25) + line(46, 0, 0, 110, 5) +
         line(46, 0, 0, 110, 40));
    Entity *t = turret();
    steps(30);
    EXPECT_EQ(heard(25), 1);
    EXPECT_EQ(t->state, TURRET_IDLE);
    steps(50);
    EXPECT_EQ(heard(25), 2);
    EXPECT_EQ(t->state, TURRET_IDLE);
    EXPECT_EQ(heard(26), 2); // raised twice
    EXPECT_EQ(heard(27), 2); // lowered twice
}

TEST_F(Turret, SwitchedOffWhileFiringItStillFiresTheShotThatFallsDue) {
    load(room_lines() + robot_start_line(2900) + line(9, 2800, ROW_Y, 100, 10));
    Entity *t = turret();
    ASSERT_EQ(t->state, TURRET_FIRING);
    due_now(t);
    t->signal = 72;
    step();
    EXPECT_EQ(heard(25), 1);
    EXPECT_EQ(t->state, TURRET_LOWERING);
    EXPECT_EQ(t->signal, NO_SIGNAL);
    steps(5);
    EXPECT_EQ(t->state, TURRET_IDLE);
    EXPECT_EQ(heard(25), 1);
}

TEST_F(Turret, ARightFiringTurretUsesItsOwnStates) {
    load(room_lines() + robot_start_line(2900) + line(10, 2100, ROW_Y, 101, 10) + line(46, 0, 0, 110, 2));
    Entity *t = turret();
    EXPECT_EQ(t->state, TURRET_IDLE + 4);
    EXPECT_EQ(t->x, 2092);
    steps(10);
    EXPECT_EQ(t->state, TURRET_FIRING + 4);
    EXPECT_GE(count_particles(37), 1);
}

// A turret firing where no wall will ever stop its shots (outside the room,
// or along a row below the border walls) must not fill the world list:
// each shot goes once it has left the room for good.
TEST_F(Turret, ShotsIntoNothingDoNotPileUp) {
    struct Row {
        const char *what;
        int type, x, y;
    };
    const Row rows[] = {
        {"right of the room, firing right", 10, 3300, ROW_Y},
        {"left of the room, firing left", 9, 1500, ROW_Y},
        {"below the border walls", 9, 2800, 1768 + 400},
        {"above the ceiling", 10, 2100, 1000 - 200},
    };
    for (const Row &r : rows) {
        SetUp();
        load(room_lines() + robot_start_line(2500) + line(r.type, r.x, r.y, 0, 1));
        int most = 0;
        for (int i = 0; i < 2000; i++) {
            step();
            most = std::max(most, shots_in_flight());
        }
        EXPECT_LE(most, 60) << r.what;
        EXPECT_EQ(turret()->anim, 27) << r.what; // still firing
        TearDown();
    }
}
