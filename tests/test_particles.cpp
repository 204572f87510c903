// Effect particles: each state moves, fades or shrinks and is gone when its
// value passes its limit.
#include "sim/particles.h"
#include "test_boxes_fixture.h"

// Each particle is made at x 2400 in a room whose robot starts at x 2800.
class Particles : public MechTest {
protected:
    void SetUp() override {
        MechTest::SetUp();
        load(room_lines() + robot_start_line(2800));
    }
    // Frames until no particle of the state is left; -1 after 400.
    static int lifetime(int state) {
        // Counts steps until no particle of the state is left.
        return steps_until([&] { return count_particles(state) == 0; }, 400);
    }
};

struct LifeCase {
    const char *what;
    int state, image;
    int param1, param2, param4, shrink;
    int shortest, longest; // frames it lives
};

TEST_F(Particles, EachStateExpiresWhenItsValuePassesItsLimit) {
    // Fixed lifetimes follow from fade step × frames: a sparkle needs 13 frames (20 × 12 = 240 is
    // not yet past 240, 260 is), and a flash needs 6 (225, then 270 past 255). Smoke and sparks
    // vary within their ranges.
    const LifeCase cases[] = {
        {"sparkle: fade +20 past 240", 35, 49, 0, 0, 0, 0, 13, 13},
        {"flash: fade +45 past 255", 40, NO_IMAGE, 0, 0, 0, 0, 6, 6},
        {"teleport flash", 48, NO_IMAGE, 0, 0, 0, 0, 6, 6},
        {"afterimage: fade +20 past 250", 41, 49, 0, 0, 0, 0, 13, 13},
        {"spinning fade: fade +10 past 250", 42, 70, 0, 0, 0, 0, 26, 26},
        {"falling spark: fade +20 past 250", 46, 254, -5, 2, 0, 0, 13, 13},
        {"score: fade +10 past 250", 47, NO_IMAGE, 0, 0, 0, 0, 26, 26},
        {"best score: fade +5 past 250", 47, NO_IMAGE, 0, 0, 1, 0, 51, 51},
        {"shard: pops up, sways, fades", 49, 358, -4, 0, 0, 0, 40, 40},
        {"debris: fade +1, then +11 past 50", 34, 32, -10, 3, 0, 0, 68, 68},
        {"smoke: shrink +7..9 from 50", 38, 91, 0, 1, 0, 50, 6, 8},
        {"spark: shrink +6 or +8", 39, 171, -3, 2, 0, 0, 13, 17},
    };
    for (const LifeCase &c : cases) {
        // SetUp and TearDown are called by hand around each case so that every particle starts in
        // a fresh room.
        SetUp();
        Entity *p = create_particle(c.state, c.image, 2400, 1300);
        p->param1 = c.param1;
        p->param2 = c.param2;
        p->param4 = c.param4;
        p->shrink = c.shrink;
        int frames = lifetime(c.state);
        EXPECT_GE(frames, c.shortest) << c.what;
        // The -1 returned after 400 frames fails the lower bound.
        EXPECT_LE(frames, c.longest) << c.what;
        TearDown();
    }
}

TEST_F(Particles, TheIdleStateStays) {
    create_particle(PARTICLE_IDLE, NO_IMAGE, 2400, 1300);
    steps(300);
    EXPECT_EQ(count_particles(PARTICLE_IDLE), 1);
}

TEST_F(Particles, ANewBestScoreChimesEveryFifteenStepsOfFade) {
    Entity *p = create_particle(PARTICLE_SCORE, NO_IMAGE, 2400, 1300);
    p->param4 = 1;
    lifetime(PARTICLE_SCORE);
    // fade 15, 30, ..., 195: from 210 on the chime's volume, 0.8 - fade/255,
    // is below zero and nothing plays.
    EXPECT_EQ(heard(58), 13);
    EXPECT_EQ(heard(58, 5 * 15 + 300), 1);
}

TEST_F(Particles, AShardPopsUpThenSinksAPixelAFrame) {
    Entity *p = create_particle(PARTICLE_SHARD, 358, 2400, 1300);
    p->param1 = -4;
    // The y steps from 1300 are -3, -2, -1, 0, then +1 each frame.
    const int ys[] = {1297, 1295, 1294, 1294, 1295, 1296, 1297};
    for (int y : ys) {
        step();
        EXPECT_EQ(p->y, y);
    }
}

struct SettleCase {
    int angle, first, settled;
};

// A piece of debris lying on the floor turns 10 a frame to the nearest
// flat position; a quarter turn settles towards 0.
TEST_F(Particles, DebrisAtRestTurnsFlat) {
    // The results fit a turn of 256 with 0 and 128 flat: 100 turns up to 128, and 200 turns up
    // past 250 to 256, which is 0.
    const SettleCase cases[] = {{30, 20, 0}, {100, 110, 128}, {200, 210, 0}, {64, 54, 0}, {250, 0, 0}};
    for (const SettleCase &c : cases) {
        SetUp();
        Entity *p = create_particle(PARTICLE_DEBRIS, 32, 2400, FLOOR_Y - 16);
        p->angle = c.angle;
        step();
        EXPECT_EQ(p->angle, c.first) << c.angle;
        steps(8);
        EXPECT_EQ(p->angle, c.settled) << c.angle;
        EXPECT_EQ(p->y, FLOOR_Y - 16) << c.angle;
        TearDown();
    }
}

TEST_F(Particles, ThrownDebrisFallsBouncesAndComesToRest) {
    Entity *p = create_particle(PARTICLE_DEBRIS, 32, 2400, FLOOR_Y - 100);
    p->param1 = -10;
    p->param2 = 4;
    // 66 steps stay inside the 68-frame life, so p still points at a live particle.
    steps(66); // it lives 68 frames
    EXPECT_EQ(p->y, FLOOR_Y - 16);
    EXPECT_EQ(p->param2, 0);
    EXPECT_GT(heard(5, 2000), 0);
}

struct BoltCase {
    int progress;
    int frames;
};

// Charging at 2 a frame up to 0, then crossing at 5 a frame up to 100.
TEST_F(Particles, LightningChargesThenCrossesInTwentyFrames) {
    // From -100: 100 / 2 = 50 frames of charging plus 100 / 5 = 20 of crossing = 70; from -50: 25
    // + 20 = 45.
    const BoltCase cases[] = {{-100, 70}, {-50, 45}};
    for (const BoltCase &c : cases) {
        SetUp();
        Entity *l = create_lightning(2100, 1200, 2900, 1200, c.progress);
        EXPECT_EQ(l->x, 2000);
        EXPECT_EQ(l->width, 1024);
        EXPECT_EQ(lifetime(PARTICLE_LIGHTNING), c.frames) << c.progress;
        TearDown();
    }
}

TEST_F(Particles, ACancelledBoltIsGoneAtItsNextUpdate) {
    Entity *l = create_lightning(2100, 1200, 2900, 1200, -100);
    step();
    // It is cancelled after one step, once the bolt has been updated; the cancelled bolt leaves no
    // sparks.
    l->param4 = LIGHTNING_CANCELLED;
    EXPECT_EQ(lifetime(PARTICLE_LIGHTNING), 1);
    EXPECT_EQ(count_particles(PARTICLE_SPARK), 0);
}
