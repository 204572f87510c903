// The dispenser drops small boxes, or canisters, while it is on; a blocked
// mouth skips the drop.
#include "sim/dispenser.h"
#include "test_boxes_fixture.h"

class Dispenser : public MechTest {
protected:
    // A dispenser high in the room at (2400, 1100): its mouth is the 60x60
    // area at (2420, 1105). The robot stands below, out of the way.
    Entity *dispenser(int a, int b, const std::string &extra = "") {
        load(room_lines() + robot_start_line(2700) + extra + line(36, 2400, 1100, a, b));
        play.camera_y = 1000; // in view: its drops are heard
        return first_of(KIND_DISPENSER);
    }
    // Frames (1-based) on which a new thing of `kind` appeared.
    static std::vector<int> drop_frames(int kind, int frames) {
        std::vector<int> out;
        size_t seen = of_kind(kind).size();
        for (int i = 1; i <= frames; i++) {
            step();
            std::vector<Entity *> now = of_kind(kind);
            if (now.size() > seen) {
                out.push_back(i);
            }
            seen = now.size();
        }
        return out;
    }
};

TEST_F(Dispenser, DropsAFreshSmallBoxEveryIntervalWhileOn) {
    Entity *d = dispenser(0, 10);
    EXPECT_EQ(drop_frames(KIND_BOX, 40), (std::vector<int>{1, 12, 23, 34}));
    Entity *box = first_of(KIND_BOX);
    EXPECT_EQ(box->image, 8);
    EXPECT_EQ(box->push_x, 0.9f);
    EXPECT_EQ(box->link, 1); // the frame of its drop
    EXPECT_EQ(heard(31, 1000), 4);
    EXPECT_EQ(d->state, DISPENSER_ON);
}

TEST_F(Dispenser, ANewBoxFadesFromLitToNormal) {
    dispenser(0, 50);
    step();
    Entity *box = first_of(KIND_BOX);
    // Boxes come before the dispenser in the list: it has not moved yet.
    EXPECT_EQ(box->fade, -254);
    step();
    EXPECT_EQ(box->fade, -244);
    steps(30);
    EXPECT_EQ(box->fade, 0);
}

TEST_F(Dispenser, OffDispenserDropsNothing) {
    dispenser(1, 10);
    EXPECT_TRUE(drop_frames(KIND_BOX, 30).empty());
}

TEST_F(Dispenser, ABlockedMouthSkipsTheDropAndTriesAgainAnIntervalLater) {
    Entity *d = dispenser(0, 10);
    Entity *plug = create_entity(KIND_WALL);
    plug->x = d->x + 10;
    plug->y = d->y + 10;
    plug->width = 20;
    plug->height = 20;
    plug->solid = 1;
    steps(15);
    EXPECT_EQ(first_of(KIND_BOX), nullptr);
    destroy_entity(&plug);
    // Tries were due on frames 1 and 12; the next comes on frame 23.
    std::vector<int> drops = drop_frames(KIND_BOX, 10);
    EXPECT_EQ(drops, (std::vector<int>{8}));
}

// Channel 1, linked, off, interval 0: each on signal drops one box. The
// events come after the walk: the dispenser heeds them a frame later.
TEST_F(Dispenser, IntervalZeroOnALinkDropsOneBoxPerOn) {
    Entity *d = dispenser(101, 0, line(46, 0, 0, 110, 5) + line(46, 0, 0, 110, 20));
    EXPECT_EQ(drop_frames(KIND_BOX, 40), (std::vector<int>{6, 21}));
    EXPECT_EQ(d->state, DISPENSER_OFF);
}

// A toggle switches a running dispenser off, like an off.
TEST_F(Dispenser, OffAndToggleBothStopIt) {
    const int signals[] = {72, 73};
    for (int sig : signals) {
        SetUp();
        Entity *d = dispenser(100, 10);
        steps(5);
        d->signal = sig;
        EXPECT_TRUE(drop_frames(KIND_BOX, 30).empty()) << sig;
        EXPECT_EQ(d->state, DISPENSER_OFF) << sig;
        EXPECT_EQ(d->signal, NO_SIGNAL) << sig;
        TearDown();
    }
}

// Placed with b 99 it tries every second frame and drops a canister
// whenever the mouth is clear.
TEST_F(Dispenser, NinetyNineDropsCanistersEverySecondFrameWhenClear) {
    Entity *d = dispenser(0, 99);
    std::vector<int> drops = drop_frames(KIND_CANISTER, 30);
    ASSERT_GE(drops.size(), 2u);
    EXPECT_EQ(drops[0], 1);
    for (int f : drops) {
        EXPECT_EQ(f % 2, 1) << f;
    }
    Entity *can = first_of(KIND_CANISTER);
    EXPECT_EQ(can->image, 167);
    EXPECT_EQ(can->subtype, 7);
    EXPECT_EQ(can->link, 1);
    EXPECT_EQ(d->counter3, 1);
    // Never dropped into one still in the mouth: each waited for the last.
    for (size_t i = 1; i < drops.size(); i++) {
        EXPECT_GE(drops[i] - drops[i - 1], 4);
    }
}
