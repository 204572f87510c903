// The polybox saves itself: it rescues a canister about to land on it by
// teleporting it above the robot, teleports home when it cannot stay, and
// never lands inside something solid. A lone polybox parks.
#include "sim/canister.h"
#include "sim/marker.h"
#include "sim/polybox.h"
#include "sim/polybox_teleport.h"
#include "test_boxes_fixture.h"

// The floor of room_lines() with the room's bottom far below it, so that a
// polybox on the floor is not over the void.
inline std::string deep_room() {
    std::string s = "31 2000 1000 0 0\n32 3024 2200 0 0\n";
    for (int x = 2000; x < 3024; x += 80) {
        s += "96 " + std::to_string(x) + " 1688 0 0\n";
    }
    return s;
}

class Polybox : public MechTest {
protected:
    // A second polybox far to the right, so that the first is not the last.
    static std::string partner() {
        return line(89, 2960, FLOOR_Y - 40, 0, 9);
    }
    static Entity *polybox_at(int x) {
        for (Entity *e : of_kind(KIND_POLYBOX)) {
            if (e->x == x) {
                return e;
            }
        }
        return nullptr;
    }
    static int flashes() {
        return count_particles(48);
    }
};

TEST_F(Polybox, ACanisterAboutToLandOnItGoesAboveTheRobot) {
    // The polybox on the floor at 2600, a canister released 20 px above it,
    // the robot 350 px to its left.
    load(deep_room() + partner() + line(89, 2600, FLOOR_Y - 40, 0, 5) + line(68, 2600, FLOOR_Y - 40 - 60 - 20) +
         robot_start_line(2250));
    Entity *p = polybox_at(2600);
    Entity *can = first_of(KIND_CANISTER);
    Entity *r = robot();
    int frames = steps_until([&] { return p->x != 2600; }, 5);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(can->x, r->x - 10);
    EXPECT_EQ(can->y, r->y - 200);
    EXPECT_EQ(can->param2, CANISTER_START_HEAT);
    EXPECT_EQ(can->param3, can->y);
    EXPECT_EQ(p->x, r->x + 50);
    EXPECT_EQ(p->y, r->y - 190);
    EXPECT_EQ(p->param2, 10);
    EXPECT_EQ(p->param3, POLYBOX_TELEPORT_COOLDOWN);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(count_particles(41), 10);
    EXPECT_EQ(heard(SND_WHOOSH, 1200), 2);
}

TEST_F(Polybox, OverTheVoidLowInTheRoomItTeleportsHome) {
    // On a ledge 50 px above the room's bottom: too low to swap with the
    // robot, so it goes to the first free marker of its id.
    load(deep_room() + partner() + "96 2600 2150 0 0\n" + line(89, 2600, 2110, 0, 5) +
         line(85, 2400, FLOOR_Y - 40, 0, 6) + line(85, 2700, FLOOR_Y - 40, 0, 5) + robot_start_line(2200));
    Entity *p = polybox_at(2600);
    step();
    EXPECT_EQ(p->x, 2700);
    EXPECT_EQ(p->y, FLOOR_Y - 40);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(heard(SND_WHOOSH, 1200), 2);
    // The trail of afterimages rises from where it landed.
    int highest = FLOOR_Y;
    for (Entity *e : of_kind(KIND_EFFECT_PARTICLE)) {
        if (e->state == 41) {
            EXPECT_EQ(e->x, 2700);
            highest = std::min(highest, e->y);
        }
    }
    EXPECT_EQ(highest, FLOOR_Y - 40 - 90);
}

TEST_F(Polybox, WithEveryHomeTakenItStaysAndNoFlashRemains) {
    load(deep_room() + partner() + "96 2600 2150 0 0\n" + line(89, 2600, 2110, 0, 5) +
         line(85, 2700, FLOOR_Y - 40, 0, 5) + line(2, 2700, FLOOR_Y - 40) + robot_start_line(2200));
    Entity *p = polybox_at(2600);
    step();
    EXPECT_EQ(p->x, 2600);
    EXPECT_EQ(p->y, 2110);
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(heard(SND_WHOOSH), 0);
    EXPECT_EQ(p->param3, POLYBOX_TELEPORT_COOLDOWN); // it tries again after the cooldown
}

// A spot taken by something solid is not landed on: the polybox stays and
// teleports nowhere, instead of ending the game.
TEST_F(Polybox, ATeleportIntoASolidFallsBack) {
    load(deep_room() + partner() + line(89, 2600, FLOOR_Y - 40, 0, 5) + line(85, 2300, FLOOR_Y - 40, 0, 5) +
         robot_start_line(2200));
    Entity *p = polybox_at(2600);
    EXPECT_FALSE(teleport_polybox(p, point_target(2400, FLOOR_Y - 20), TRAIL_UP, false));
    EXPECT_EQ(p->x, 2600);
    EXPECT_EQ(p->y, FLOOR_Y - 40);
    EXPECT_EQ(flashes(), 0);
    // A free point is landed on; a point at x 0 or less means home.
    EXPECT_TRUE(teleport_polybox(p, point_target(2450, FLOOR_Y - 40), TRAIL_UP, false));
    EXPECT_EQ(p->x, 2450);
    EXPECT_TRUE(teleport_polybox(p, point_target(0, 0), TRAIL_UP, false));
    EXPECT_EQ(p->x, 2300);
    EXPECT_EQ(flashes(), 2);
}

TEST_F(Polybox, ALonePolyboxParksAndShattersEveryChamberForGood) {
    load(deep_room() + line(89, 2600, FLOOR_Y - 40, 0, 5) + line(85, 2800, FLOOR_Y - 40, 0, MARKER_PARKING) +
         line(69, 2100, 1568, 0, 1) + robot_start_line(2250));
    Entity *p = polybox_at(2600);
    Entity *ch = first_of(KIND_HYPER_CHAMBER);
    step();
    EXPECT_EQ(p->state, POLYBOX_PARKED);
    EXPECT_EQ(p->x, 2800);
    steps(300);
    EXPECT_EQ(ch->state, 91); // never re-forms
    // A parked polybox cannot be hit; an off signal sends it away.
    hit_entity(p, 1);
    EXPECT_EQ(p->state, POLYBOX_PARKED);
    p->signal = 72;
    step();
    EXPECT_TRUE(of_kind(KIND_POLYBOX).empty());
}

TEST_F(Polybox, AHitPolyboxBreaksIntoShards) {
    load(deep_room() + partner() + line(89, 2600, FLOOR_Y - 40, 0, 5) + robot_start_line(2200));
    Entity *p = polybox_at(2600);
    step();
    hit_entity(p, 1);
    step();
    EXPECT_EQ(polybox_at(2600), nullptr);
    EXPECT_EQ(count_particles(49), 20);
    EXPECT_EQ(heard(SND_POLYBOX, 700) + heard(SND_POLYBOX, 900) + heard(SND_POLYBOX, 1100), 3);
}

TEST_F(Polybox, ACanisterFromHighAboveMakesItHopAway) {
    // Released 250 px above, a little to the polybox's right: it hops left.
    load(deep_room() + partner() + line(89, 2600, FLOOR_Y - 40, 0, 5) + line(68, 2610, FLOOR_Y - 40 - 250) +
         robot_start_line(2250));
    Entity *p = polybox_at(2600);
    int frames = steps_until([&] { return p->param2 != 0; }, 5);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(p->param2, -10);
    EXPECT_EQ(p->param1, -5);
    EXPECT_EQ(p->counter2, POLYBOX_HOP_COOLDOWN);
    EXPECT_EQ(heard(SND_POLYBOX, 1000), 1);
    EXPECT_EQ(flashes(), 0);
}

TEST_F(Polybox, FallingIntoABottomlessShaftItSwapsWithTheRobot) {
    // A shaft with no floor under x 2560..2640: the polybox falls into it
    // from high up, and before it falls far it trades places with the robot.
    std::string room = "31 2000 1000 0 0\n32 3024 2200 0 0\n";
    for (int x = 2000; x < 3024; x += 80) {
        if (x != 2560) {
            room += "96 " + std::to_string(x) + " 1688 0 0\n";
        }
    }
    load(room + partner() + line(89, 2580, 1300, 0, 5) + robot_start_line(2250));
    Entity *p = polybox_at(2580);
    Entity *r = robot();
    int robot_x = r->x, robot_y = r->y;
    int frames = steps_until([&] { return r->x != robot_x; }, 60);
    ASSERT_GT(frames, 10);
    EXPECT_EQ(r->x, 2580);
    EXPECT_LT(r->y, 2200 - 200);
    // It appears just above where the robot now is.
    EXPECT_EQ(p->x, 2580);
    EXPECT_EQ(p->y, r->y - 40);
    EXPECT_NE(robot_y, r->y);
    EXPECT_EQ(flashes(), 1);
}
