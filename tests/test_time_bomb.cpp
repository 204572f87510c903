// The time bomb: armed by a hit, it beeps every second, bursts at -1 and
// blasts 10 px around itself at -6.
#include "test_boxes_fixture.h"

// Each test gets a fresh floor bomb from bomb_with, which places kind 76 with `seconds` as its
// fuse; the countdown in `link` runs in frames, 25 to a second.
class TimeBomb : public MechTest {
protected:
    // A bomb (78x48) with a fuse of `seconds` on the floor at x 2400.
    Entity *bomb_with(int seconds, const std::string &extra = "") {
        load(room_lines() + extra + line(76, 2400, FLOOR_Y - 48, 0, seconds));
        return first_of(KIND_TIME_BOMB);
    }
};

TEST_F(TimeBomb, UnarmedItWaits) {
    Entity *b = bomb_with(1, robot_start_line(2700));
    steps(100);
    // A one-second fuse stays at 25 frames and the swell at 50 while nothing hits it.
    EXPECT_EQ(b->link, 25);
    EXPECT_EQ(b->param4, 50);
    EXPECT_TRUE(platform.sound_log.empty());
}

TEST_F(TimeBomb, ThreeSecondFuseBeepsTwiceBurstsAtMinusOneBlastsAtMinusSix) {
    Entity *b = bomb_with(3, robot_start_line(2700));
    hit_entity(b, DEATH_TURRET);
    std::vector<int> beeps; // countdowns at which a beep came
    int burst = 0;
    // The `link > -10` bound ends the loop even if the bomb were never removed.
    while (alive(b, KIND_TIME_BOMB) && b->link > -10) {
        size_t before = platform.sound_log.size();
        step();
        // Once the bomb is gone its fields are no longer read.
        if (!alive(b, KIND_TIME_BOMB)) {
            break;
        }
        if (heard(17) > (int)beeps.size()) {
            beeps.push_back(b->link);
            // Pitch falls with whole seconds left: at countdown 55 it is 2000 - 20 * 2 = 1960.
            EXPECT_EQ(platform.sound_log.back().freq, 2000 - 20 * (b->link / 25));
        }
        if (!burst && !b->solid) {
            burst = b->link;
            EXPECT_EQ(b->image, NO_IMAGE);
            EXPECT_EQ(b->subtype, 6);
            EXPECT_EQ(count_particles(39), 10);
            EXPECT_GT(platform.sound_log.size(), before);
        }
    }
    // A fuse of 75 frames beeps at 55 and 30.
    EXPECT_EQ(beeps, (std::vector<int>{55, 30}));
    EXPECT_EQ(burst, -1);
    EXPECT_FALSE(alive(b, KIND_TIME_BOMB));
    EXPECT_EQ(play.frame_counter, 75 + 6); // the blast came at countdown -6
}

TEST_F(TimeBomb, TheSwellEasesTowardsOneHundredFifty) {
    Entity *b = bomb_with(5, robot_start_line(2700));
    hit_entity(b, DEATH_TURRET);
    // Each value is the last plus a truncated tenth of the gap to 150: 50 + 10 = 60, 60 + 9 = 69,
    // 69 + 8 = 77.
    const int swell[] = {60, 69, 77, 84, 90};
    for (int s : swell) {
        step();
        EXPECT_EQ(b->param4, s);
    }
}

struct ReachCase {
    int gap;
    bool killed;
};

TEST_F(TimeBomb, TheBlastKillsTenPixelsAroundAndNoFurther) {
    const ReachCase cases[] = {{9, true}, {10, false}};
    for (const ReachCase &c : cases) {
        // Each case reruns SetUp and TearDown so the two rooms don't share state. The gap is
        // measured from the bomb's right edge at 2400 + 78.
        SetUp();
        Entity *b = bomb_with(0, robot_start_line(2400 + 78 + c.gap));
        // The instance number is kept before the hit so `struck` can still ask about this robot
        // afterwards.
        int instance = robot()->param4;
        hit_entity(b, DEATH_TURRET);
        // With a zero fuse the blast comes at countdown -6, six steps after the hit.
        steps(6);
        EXPECT_FALSE(alive(b, KIND_TIME_BOMB)) << c.gap;
        EXPECT_EQ(struck(instance), c.killed) << "gap " << c.gap;
        if (c.killed) {
            EXPECT_EQ(play.death_cause, DEATH_BLAST);
        }
        TearDown();
    }
}
