// Hyper-chambers: a used chamber shatters when the robot's hyper-time is
// over, lies in pieces for 75 frames, re-forms and glows back to idle; the
// unbreakable kind can be used again at once; one that starts a dialog on
// use shatters for good.
#include "sim/hyper_chamber.h"
#include "test_boxes_fixture.h"

class Chamber : public MechTest {
protected:
    // A one-second chamber with setting a, the robot standing on its pad.
    Entity *chamber_room(int a) {
        load(room_lines() + line(69, 2300, 1568, a, 1) + "1 2295 1563 0 0\n");
        return first_of(KIND_HYPER_CHAMBER);
    }
    // Holds the action control on the pad, then lets the 25 ticks of
    // hyper-time and the frame after them pass.
    static bool use_chamber() {
        step(CONTROL_ACTION);
        bool started = world.hyper_robot != nullptr;
        steps(26);
        return started && !world.hyper_robot;
    }
    static int debris() {
        return count_particles(34);
    }
};

struct ChamberCase {
    int a;
    bool breaks;
    bool reforms;
};

TEST_F(Chamber, UsedOnceTwiceOrForGoodBySetting) {
    const ChamberCase cases[] = {
        {0, true, true},     // plain: shatters and re-forms
        {10, false, false},  // unbreakable: never shatters
        {200, true, false},  // a dialog on use: shatters for good
    };
    for (const ChamberCase &c : cases) {
        SetUp();
        Entity *ch = chamber_room(c.a);
        steps(99);
        ASSERT_TRUE(use_chamber()) << c.a;
        EXPECT_EQ(ch->state, c.breaks ? CHAMBER_SHATTERED : CHAMBER_IDLE) << c.a;
        EXPECT_EQ(debris(), c.breaks ? 30 : 0) << c.a;
        EXPECT_EQ(heard(SND_GLASS_SHATTER, 1500) + heard(SND_GLASS_SHATTER, 1200), c.breaks ? 2 : 0) << c.a;
        steps(200);
        bool usable = ch->state == CHAMBER_IDLE;
        EXPECT_EQ(usable, !c.breaks || c.reforms) << c.a;
        // Used again: only a usable chamber starts hyper-time.
        step(CONTROL_ACTION);
        EXPECT_EQ(world.hyper_robot != nullptr, usable) << c.a;
        TearDown();
    }
}

TEST_F(Chamber, ReformsAfterSeventyFiveFramesThenGlowsBackToIdle) {
    Entity *ch = chamber_room(0);
    steps(99);
    ASSERT_TRUE(use_chamber());
    ASSERT_EQ(ch->state, CHAMBER_SHATTERED);
    EXPECT_EQ(ch->subtype, CHAMBER_NO_GLOW);
    EXPECT_EQ(ch->frame_image, IMG_CHAMBER_SHATTERED);
    // It counts 75 frames in pieces and starts re-forming on the next.
    int frames = steps_until([&] { return ch->counter3 == CHAMBER_REFORMING; }, 100);
    EXPECT_EQ(frames, 76);
    EXPECT_EQ(heard(SND_DROP, 700), 1);
    EXPECT_EQ(ch->anim, 20);
    // Seven pictures at triple speed, then the glow flares and settles.
    frames = steps_until([&] { return ch->counter3 == CHAMBER_GLOWING_UP; }, 20);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(ch->subtype, CHAMBER_BREAKABLE);
    EXPECT_EQ(ch->image, IMG_HYPER_CHAMBER_IDLE);
    EXPECT_EQ(ch->param4, 250);
    frames = steps_until([&] { return ch->state == CHAMBER_IDLE; }, 20);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(ch->param4, 150);
}

TEST_F(Chamber, IdleGlowSwingsBetweenItsBounds) {
    Entity *ch = chamber_room(0);
    int low = 1000, high = 0;
    for (int i = 0; i < 40; i++) {
        step();
        low = std::min(low, ch->param4);
        high = std::max(high, ch->param4);
    }
    EXPECT_EQ(low, 95);
    EXPECT_EQ(high, 155);
}
