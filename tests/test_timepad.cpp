// The timepad: power-up, the three kinds of target, the run-back of a free
// choice, the cancels, the links that disable it, and its sounds.
#include "frame/resources.h"
#include "test_time_travel_fixture.h"

namespace {

// Headless, samples are only ever compared by address.
SAMPLE fake_samples[SOUND_COUNT];

} // namespace

class Timepad : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        for (int i = 0; i < SOUND_COUNT; i++) {
            res.sounds[i] = &fake_samples[i];
        }
    }
    void TearDown() override {
        for (SAMPLE *&s : res.sounds) {
            s = nullptr;
        }
        TravelTest::TearDown();
    }

    // The robot stands on the pad facing the viewer from the start.
    static void on_pad(int b, int a = 0) { start(pad_room(b, a, ON_PAD_X, ON_PAD_Y)); }

    // Holds action from `frame` until the pad leaves power-up (or gives up).
    static void power_up_at(int frame) {
        while (play.frame_counter < frame - 1) {
            tick();
        }
        tick_while([] { return pad()->state == PAD_IDLE || pad()->state == PAD_PRESSED ||
                              pad()->state == PAD_POWERING_UP; },
                   CONTROL_ACTION, 200);
    }

    // Frequencies of every start of `sound` since the log was cleared.
    static std::vector<int> heard(int sound) {
        std::vector<int> f;
        for (const SoundCall &c : platform.sound_log) {
            if (c.op == SOUND_PLAY && c.sample == &fake_samples[sound]) {
                f.push_back(c.freq);
            }
        }
        return f;
    }
};

struct TargetCase {
    const char *what;
    int b;          // level setting
    int used_at;    // frame the action control is first held
    int state;      // the pad's state after power-up
    int target;     // param1 then (when selecting)
};

TEST_F(Timepad, TargetsAfterPowerUp) {
    const TargetCase cases[] = {
        {"absolute frame", 150, 300, PAD_SELECTING, 150},
        {"free choice starts now", 0, 300, PAD_SELECTING, -1},
        {"ten seconds back", 10010, 600, PAD_SELECTING, -250},
        {"ten seconds back at 300 is frame 50: cancelled", 10010, 300, PAD_CANCEL, 0},
    };
    for (const TargetCase &c : cases) {
        reset_world();
        reset_play_state();
        free_snapshots();
        reset_play_loop();
        on_pad(c.b);
        power_up_at(c.used_at);
        Entity *p = pad();
        EXPECT_EQ(p->state, c.state) << c.what;
        if (c.state != PAD_SELECTING) {
            continue;
        }
        int f = play.frame_counter;
        // Power-up: animation 14 plays its 45 ticks from the press frame.
        EXPECT_EQ(f, c.used_at + 44) << c.what;
        int expected = c.target == -1 ? f : c.target < 0 ? f + c.target : c.target;
        EXPECT_EQ(p->param1, expected) << c.what;
        EXPECT_EQ(p->subtype, 0) << c.what;
        EXPECT_EQ(p->anim, 15) << c.what;
    }
}

TEST_F(Timepad, TenSecondsBackAtFrame300CancelsAtTheEndOfPowerUp) {
    on_pad(10010);
    power_up_at(300);
    Entity *p = pad();
    EXPECT_EQ(p->state, PAD_CANCEL);
    tick(CONTROL_ACTION);
    EXPECT_EQ(p->state, PAD_POWERING_DOWN);
    EXPECT_EQ(p->subtype, 6);
    // Back to idle once the power-down has played, whatever the robot holds.
    // It takes over the selection animation's tick 1, so its nine ticks end
    // after 7 frames.
    int n = tick_while([] { return pad()->state != PAD_IDLE; }, CONTROL_ACTION, 100);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(p->image, 11);
}

TEST_F(Timepad, FreeChoiceRunsBackSevenThenTwoAndCancelsAt105) {
    on_pad(0);
    power_up_at(1956); // selection starts at frame 2000
    Entity *p = pad();
    ASSERT_EQ(p->state, PAD_SELECTING);
    ASSERT_EQ(play.frame_counter, 2000);
    EXPECT_EQ(p->param1, 2000);
    int frames = 0;
    while (p->param1 > 250) {
        tick(CONTROL_ACTION);
        frames++;
        ASSERT_EQ(p->state, PAD_SELECTING);
    }
    EXPECT_EQ(p->param1, 250);
    EXPECT_EQ(frames, 250);
    std::vector<int> slow;
    while (p->state == PAD_SELECTING) {
        int before = p->param1;
        tick(CONTROL_ACTION);
        if (p->state == PAD_SELECTING) {
            ASSERT_EQ(before - p->param1, 2) << before;
        }
        slow.push_back(p->param1);
    }
    // 250 -> 112 in 69 frames of 2; the next run-back would reach 105.
    EXPECT_EQ(slow.size(), 70u);
    EXPECT_EQ(slow[68], 112);
    EXPECT_EQ(p->state, PAD_CANCEL);
}

TEST_F(Timepad, FreeChoiceBeepsOnceJustBeforeTheSlowZone) {
    on_pad(0);
    power_up_at(400);
    platform.sound_log.clear();
    std::vector<int> beeps_at;
    while (pad()->state == PAD_SELECTING) {
        size_t before = heard(41).size();
        tick(CONTROL_ACTION);
        if (heard(41).size() > before) {
            beeps_at.push_back(pad()->param1);
        }
    }
    ASSERT_EQ(beeps_at.size(), 1u);
    EXPECT_GE(beeps_at[0], 269);
    EXPECT_LE(beeps_at[0], 275);
    EXPECT_EQ(heard(41)[0], 1000);
}

TEST_F(Timepad, SelectionPitchFollowsTheTarget) {
    on_pad(0);
    power_up_at(1000);
    platform.sound_log.clear();
    std::vector<std::pair<int, int>> ticks_heard; // (param1 before, frequency)
    while (pad()->state == PAD_SELECTING) {
        int target = pad()->param1;
        int frame = play.frame_counter + 1;
        size_t before = heard(4).size();
        tick(CONTROL_ACTION);
        if (heard(4).size() > before) {
            int expected = target < 250 ? target * 4 + 100 : (frame - target) / 10 + 1000;
            EXPECT_EQ(heard(4).back(), expected) << target;
            ticks_heard.push_back({target, heard(4).back()});
        }
    }
    // One tick per loop of the two-frame selection animation: every 6 frames.
    EXPECT_GT(ticks_heard.size(), 20u);
}

TEST_F(Timepad, TargetAtOrAfterTheCurrentFrameCancels) {
    const int settings[] = {5000, 345};
    for (int b : settings) {
        reset_world();
        reset_play_state();
        free_snapshots();
        reset_play_loop();
        on_pad(b);
        power_up_at(300); // selection starts at frame 344
        Entity *p = pad();
        ASSERT_EQ(play.frame_counter, 344);
        tick(CONTROL_ACTION);
        EXPECT_EQ(p->state, PAD_CANCEL) << b;
        EXPECT_EQ(play.travel_target, 0) << b;
    }
}

TEST_F(Timepad, AbsoluteTargetJustBeforeNowIsKept) {
    on_pad(344);
    power_up_at(300);
    tick(CONTROL_ACTION);
    EXPECT_EQ(pad()->state, PAD_SELECTING);
    EXPECT_EQ(pad()->param1, 344);
}

TEST_F(Timepad, PowerUpWhinesRising) {
    on_pad(150);
    platform.sound_log.clear();
    power_up_at(300);
    EXPECT_EQ(heard(1), std::vector<int>{1500});
    EXPECT_EQ(heard(57), (std::vector<int>{840, 900, 960, 1020, 1080, 1140}));
    EXPECT_EQ(heard(4), std::vector<int>{1000});
}

TEST_F(Timepad, LettingGoDuringPowerUpCancels) {
    on_pad(150);
    ticks(299);
    ticks(20, CONTROL_ACTION);
    ASSERT_EQ(pad()->state, PAD_POWERING_UP);
    tick();
    EXPECT_EQ(pad()->state, PAD_POWERING_DOWN);
    EXPECT_EQ(pad()->subtype, 6);
    EXPECT_EQ(robot()->state, ROBOT_STANDING);
    EXPECT_EQ(tick_while([] { return pad()->state != PAD_IDLE; }), 8);
}

// The robot cannot turn away from a spinning pad; only being carried off
// it (here: lifted 20 px) leaves the pad unridden.
TEST_F(Timepad, LeavingThePadDuringSelectionCancels) {
    on_pad(150);
    power_up_at(300);
    ASSERT_EQ(pad()->state, PAD_SELECTING);
    robot()->y -= 20;
    robot()->param1 = -6;
    tick(CONTROL_ACTION);
    EXPECT_EQ(pad()->state, PAD_CANCEL);
    tick_while([] { return pad()->state != PAD_IDLE; }, CONTROL_ACTION, 50);
    EXPECT_EQ(pad()->state, PAD_IDLE);
    EXPECT_EQ(play.travel_target, 0);
}

TEST_F(Timepad, ReleasingInSelectionSendsTheRobotOff) {
    on_pad(150);
    power_up_at(300);
    platform.sound_log.clear();
    tick();
    Entity *p = pad();
    EXPECT_EQ(robot()->state, ROBOT_LEAVING_BY_PAD);
    EXPECT_EQ(p->state, PAD_DEPARTING);
    EXPECT_EQ(heard(10), std::vector<int>{1000});
    int n = tick_while([] { return pad()->state == PAD_DEPARTING; });
    // The departure animation's five frames (15 ticks), taken over from the
    // selection animation on its tick 1.
    EXPECT_EQ(n, 13);
    EXPECT_EQ(p->state, PAD_POWERING_DOWN);
    // The robot warps and hands the pad's target to the loop.
    tick_while([] { return loop.arrival_frame < 0; }, 0, 200);
    EXPECT_EQ(loop.arrival_frame, 150);
}

TEST_F(Timepad, DisabledPadIgnoresTheRobotUntilSwitchedOn) {
    on_pad(150, 501); // channel 5, starts disabled
    Entity *p = pad();
    EXPECT_EQ(p->state, PAD_DISABLED);
    EXPECT_EQ(p->image, 93);
    ticks(200, CONTROL_ACTION);
    EXPECT_EQ(p->state, PAD_DISABLED);
    p->signal = 71;
    tick();
    EXPECT_EQ(p->state, PAD_ENABLING);
    EXPECT_EQ(p->signal, NO_SIGNAL);
    tick_while([] { return pad()->state == PAD_ENABLING; });
    EXPECT_EQ(p->state, PAD_IDLE);
    EXPECT_EQ(p->image, 11);
    power_up_at(400);
    EXPECT_EQ(p->state, PAD_SELECTING);
}

TEST_F(Timepad, DisableDuringSelectionCancelsThenDisables) {
    on_pad(150, 500);
    power_up_at(300);
    Entity *p = pad();
    ASSERT_EQ(p->state, PAD_SELECTING);
    p->signal = 72;
    tick(CONTROL_ACTION);
    EXPECT_EQ(p->state, PAD_CANCEL);
    EXPECT_EQ(p->signal, 72); // kept for the end of the power-down
    tick_while([] { return pad()->state != PAD_DISABLED; }, CONTROL_ACTION, 100);
    EXPECT_EQ(p->state, PAD_DISABLED);
    EXPECT_EQ(p->signal, NO_SIGNAL);
    EXPECT_EQ(robot()->state, ROBOT_STANDING); // it never left
}

TEST_F(Timepad, PadWithoutChannelIgnoresSignals) {
    on_pad(150, 0);
    Entity *p = pad();
    p->signal = 72;
    ticks(5);
    EXPECT_EQ(p->state, PAD_IDLE);
}

TEST_F(Timepad, RelativePadGlittersEveryThirdFrameTheSameWayEachRun) {
    std::vector<std::pair<int, int>> first;
    for (int run = 0; run < 2; run++) {
        reset_world();
        reset_play_state();
        free_snapshots();
        start(pad_room(10005));
        platform.fixed_time += 1000 * run; // another clock changes nothing
        Entity *p = pad();
        std::vector<std::pair<int, int>> sparks;
        for (int i = 0; i < 9; i++) {
            size_t before = of_kind(KIND_EFFECT_PARTICLE).size();
            tick();
            std::vector<Entity *> now = of_kind(KIND_EFFECT_PARTICLE);
            if (now.size() == before) {
                continue;
            }
            ASSERT_EQ(now.size(), before + 1);
            EXPECT_EQ(play.frame_counter % 3, 0);
            Entity *s = now.back(); // the newest of its layer comes last
            EXPECT_EQ(s->state, 35);
            // A sparkle drifts in the frame it is made: it lands after the
            // pad in the world list and gets its first step at once.
            EXPECT_EQ(s->y - s->param1, p->y - 15);
            EXPECT_GE(s->x - s->param2, p->x - 45);
            EXPECT_LE(s->x - s->param2, p->x + 34);
            EXPECT_TRUE(s->image == 49 || s->image == 50);
            EXPECT_GE(s->param1, -1);
            EXPECT_LE(s->param1, 1);
            sparks.push_back({play.frame_counter, s->x});
        }
        EXPECT_EQ(sparks.size(), 3u);
        if (run == 0) {
            first = sparks;
        } else {
            EXPECT_EQ(sparks, first);
        }
    }
}

// Decision: the departure looks for the pad among all the robot's contacts.
TEST_F(Timepad, DepartureFindsThePadBehindAnotherContact) {
    on_pad(150);
    power_up_at(300);
    tick();
    ASSERT_EQ(robot()->state, ROBOT_LEAVING_BY_PAD);
    // A ledge under the robot's left foot comes before the pad in the list.
    Entity *ledge = create_entity(KIND_WALL);
    ledge->x = ON_PAD_X;
    ledge->y = PAD_TOP;
    ledge->width = 5;
    ledge->height = 5;
    ledge->solid = 1;
    tick_while([] { return robot()->state == ROBOT_LEAVING_BY_PAD; });
    EXPECT_EQ(robot()->state, ROBOT_WARPING);
    EXPECT_EQ(robot()->param3, 150);
}

// Decision: with no pad under it at the end of the leaving animation, the
// present robot stays, facing the viewer and fully visible again.
TEST_F(Timepad, DepartureWithoutThePadKeepsThePresentRobot) {
    on_pad(150);
    power_up_at(300);
    tick();
    ASSERT_EQ(robot()->state, ROBOT_LEAVING_BY_PAD);
    Entity *ledge = create_entity(KIND_WALL);
    ledge->x = ON_PAD_X;
    ledge->y = PAD_TOP;
    ledge->width = 40;
    ledge->height = 5;
    ledge->solid = 1;
    pad()->y += 5; // the pad drops away under the ledge
    EXPECT_EQ(fatal_text_of([] { tick_while([] { return robot()->state == ROBOT_LEAVING_BY_PAD; }); }), "");
    EXPECT_EQ(robot()->state, ROBOT_STANDING);
    EXPECT_EQ(robot()->fade, 0);
    EXPECT_EQ(play.travel_target, 0);
    ticks(40);
    EXPECT_EQ(loop.arrival_frame, -1);
}
