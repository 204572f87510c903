// Starting dialogs: refusals, conditions and automatic skipping; the player:
// stage clear, wait-for-robot and its release, fading when the play is over,
// fast-forward with SPACE, skipping with ENTER and the command steps.
#include "dialog_fixture.h"
#include "play/game.h"
#include "view/hud.h"

#include <climits>

namespace {

bool any_flag(const bool *flags) {
    for (int i = 0; i < DIALOG_FLAG_COUNT; i++) {
        if (flags[i]) {
            return true;
        }
    }
    return false;
}

bool panels_empty() {
    for (const SpeechPanel &p : dialog.panels) {
        if (p.portrait_a_size || p.portrait_b_size || p.box_size || p.shown || p.waiting) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(DialogTest, NumbersOutsideTheTableAndOneAreRefusedBeforeAnythingIsTouched) {
    // Condition kind 2 would mark the sequence shown: it must never get
    // that far for these numbers.
    play.arrivals_left = 50;
    for (int n : {-1, 1, 95, 99, 100, 1000, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(try_start_dialog(n, 2, 3, true)) << n;
        EXPECT_FALSE(dialog_running()) << n;
        EXPECT_EQ(dialog.current_dialog, NO_DIALOG_STARTED) << n;
    }
    EXPECT_FALSE(any_flag(dialog.shown_now));
    EXPECT_EQ(dialog_head(1), nullptr);
}

TEST_F(DialogTest, StartRefusals) {
    struct Case {
        const char *what;
        void (*arrange)();
        bool force;
        bool starts;
    } cases[] = {
        {"nothing in the way", [] {}, false, true},
        {"another runs", [] { try_start_dialog(2, 0, 0, false); }, false, false},
        {"another runs, forced", [] { try_start_dialog(2, 0, 0, false); }, true, true},
        {"already started in this attempt", [] { dialog.shown_now[5] = true; }, true, false},
        {"replay watched", [] { world.replay_view = true; }, true, false},
        {"play over", [] { play.play_over = true; }, true, false},
        {"end sequence", [] { play.end_counter = 1; }, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange();
        EXPECT_EQ(try_start_dialog(5, 0, 0, c.force), c.starts);
        EXPECT_EQ(dialog.current_dialog == 5, c.starts);
        if (c.starts) {
            EXPECT_EQ(dialog.current_step, dialog_head(5));
            EXPECT_TRUE(dialog.shown_now[5]);
        }
    }
}

TEST_F(DialogTest, ConditionKinds) {
    struct Case {
        int kind, value, frame, arrivals;
        bool earlier_shown; // sequence `value` started before
        bool starts;
        bool marked; // shown flag set even though refused
    } cases[] = {
        {0, 3, 0, 0, false, false, false}, // needs sequence 3 first
        {0, 3, 0, 0, true, true, true},
        {0, 0, 0, 0, false, true, true},  // value 0: no condition
        {1, 500, 500, 0, false, true, true}, // up to frame 500
        {1, 500, 501, 0, false, false, false},
        {2, 3, 0, 3, false, false, true}, // too many arrivals left: never
        {2, 3, 0, 2, false, true, true},
        {3, 3, 0, 3, false, false, true}, // too few left: never
        {3, 3, 0, 4, false, true, true},
        {9, 3, 0, 0, false, true, true}, // unknown kinds have no condition
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value << " frame " << c.frame
                                        << " arrivals " << c.arrivals);
        reset_dialog_attempt();
        play.frame_counter = c.frame;
        play.arrivals_left = c.arrivals;
        dialog.shown_now[3] = c.earlier_shown;
        EXPECT_EQ(try_start_dialog(12, c.kind, c.value, false), c.starts);
        EXPECT_EQ(dialog_running(), c.starts);
        EXPECT_EQ(dialog.shown_now[12], c.marked);
    }
}

TEST_F(DialogTest, ZoneOfKindTwoEnteredWithEnoughArrivalsNeverShows) {
    Entity zone;
    zone.kind = KIND_DIALOG_ZONE;
    zone.link = 19;
    zone.param3 = 2;
    zone.param1 = 3;
    play.arrivals_left = 3;
    touch_dialog_zone(&zone, nullptr);
    EXPECT_FALSE(dialog_running());
    play.arrivals_left = 1; // even once the arrivals are used up
    touch_dialog_zone(&zone, nullptr);
    EXPECT_FALSE(dialog_running());
    EXPECT_TRUE(dialog.shown_now[19]);
}

TEST_F(DialogTest, AutomaticSkipAtStart) {
    struct Case {
        int sequence, setting;
        bool seen_before, ticks;
        bool skipped;
    } cases[] = {
        {5, 0, true, false, false},  // "Always"
        {5, 1, true, false, true},   // once per play-through
        {5, 1, false, false, false},
        {5, 2, true, false, false},  // no records exist yet
        {5, 0, false, true, true},   // Ticks runs skip everything
        {27, 1, true, true, false},  // except the sector finale
        {94, 1, true, true, false},  // and the Ticks explanation
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "sequence " << c.sequence << " setting " << c.setting);
        reset_dialog_attempt();
        forget_dialog_history();
        settings.play_dialogs = c.setting;
        dialog.shown_before[c.sequence] = c.seen_before;
        play.ticks_mode = c.ticks;
        ASSERT_TRUE(try_start_dialog(c.sequence, 0, 0, false));
        EXPECT_EQ(dialog.dialog_skip, c.skipped);
    }
}

TEST_F(DialogTest, StageClearFadesBothPanelsBeforeTheSequenceGoesOn) {
    for (SpeechPanel &p : dialog.panels) {
        p.portrait_a_size = 100;
        p.box_size = 60;
        p.shown = 7;
        p.waiting = true;
    }
    ASSERT_TRUE(try_start_dialog(2, 0, 0, false));
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(dialog.current_step->op, OP_CLEAR_STAGE) << "call " << i;
        step_dialog();
    }
    EXPECT_TRUE(panels_empty());
    step_dialog(); // all were 0 now: on to the next step in the same call
    EXPECT_NE(dialog.current_step, dialog_head(2));
    EXPECT_TRUE(dialog.panels[dialog.current_step->panel].active);
}

TEST_F(DialogTest, SequenceRunToItsEndIsRememberedForLaterAttempts) {
    ASSERT_TRUE(try_start_dialog(10, 0, 0, false));
    ASSERT_FALSE(step_until(-1));
    EXPECT_TRUE(dialog.shown_before[10]);
    reset_dialog_attempt(); // a restart keeps it, a new chain forgets it
    EXPECT_TRUE(dialog.shown_before[10]);
    forget_dialog_history();
    EXPECT_FALSE(dialog.shown_before[10]);
}

TEST_F(DialogTest, SeenOncePerPlayThroughRunsSilentlyOnTheNextAttempt) {
    settings.play_dialogs = 1;
    ASSERT_TRUE(try_start_dialog(5, 0, 0, false));
    for (int frame = 0; frame < 5000 && dialog_running(); frame++) {
        play.frame_counter = frame;
        run_dialog_frame();
    }
    ASSERT_FALSE(dialog_running());
    reset_play_state(); // a restart: the level and its events start over
    reset_dialog_attempt();
    platform.sound_log.clear();
    ASSERT_TRUE(try_start_dialog(5, 0, 0, false));
    EXPECT_TRUE(dialog.dialog_skip);
    run_dialog_frame();
    EXPECT_FALSE(dialog_running()); // all twelve lines in one frame
    EXPECT_TRUE(platform.sound_log.empty());
    ASSERT_NE(play.event_list, nullptr); // its door still opens
    EXPECT_EQ(play.event_list->type, 4);
    EXPECT_EQ(play.event_list->arg1, 1);
}

TEST_F(DialogTest, AbandonedSequenceIsNotRemembered) {
    run_steps({{OP_CLEAR_TEXT, 0, 0, 0, nullptr}});
    abandon_dialog();
    step_dialog();
    EXPECT_FALSE(dialog_running());
    EXPECT_FALSE(any_flag(dialog.shown_before));
}

TEST_F(DialogTest, WaitForRobotHoldsUntilReleased) {
    // Sequence 34 waits twice for watched jars to break.
    ASSERT_TRUE(try_start_dialog(34, 0, 0, false));
    release_dialog_wait(); // too early: nothing waits yet, and it is lost
    ASSERT_TRUE(step_until(OP_WAIT_ROBOT));
    DialogStep *wait = dialog.current_step;
    EXPECT_GT(dialog_step_count(34), 110);
    const SpeechPanel &p = dialog.panels[wait->panel];
    EXPECT_TRUE(p.waiting);
    for (int i = 0; i < 300; i++) {
        step_dialog();
    }
    EXPECT_EQ(dialog.current_step, wait);

    play.play_over = true; // a lost robot releases nothing
    release_dialog_wait();
    play.play_over = false;
    EXPECT_TRUE(p.waiting);

    release_dialog_wait();
    EXPECT_FALSE(p.waiting);
    step_dialog();
    EXPECT_EQ(dialog.current_step, wait->next);
}

TEST_F(DialogTest, ReleaseDecidesWhetherTheRestRunsSilently) {
    struct Case {
        int setting;
        bool seen_before;
        bool skipped;
    } cases[] = {{0, true, false}, {1, true, true}, {1, false, false}, {2, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting);
        reset_dialog_attempt();
        forget_dialog_history();
        settings.play_dialogs = 0;
        play.ticks_mode = true; // counts at the start, not at the release
        ASSERT_TRUE(try_start_dialog(34, 0, 0, false));
        run_dialog_frame(); // silent run up to the first wait
        ASSERT_EQ(dialog.current_step->op, OP_WAIT_ROBOT);
        DialogStep *first_wait = dialog.current_step;
        settings.play_dialogs = c.setting;
        dialog.shown_before[34] = c.seen_before;
        release_dialog_wait();
        EXPECT_EQ(dialog.dialog_skip, c.skipped);
        if (c.skipped) {
            // The very next frame goes on through the released wait to the
            // second one.
            run_dialog_frame();
            EXPECT_EQ(dialog.current_step->op, OP_WAIT_ROBOT);
            EXPECT_NE(dialog.current_step, first_wait);
        }
    }
}

TEST_F(DialogTest, PlayOverFadesWithinFiveFramesAndFreezesTheSequence) {
    ASSERT_TRUE(try_start_dialog(2, 0, 0, false));
    ASSERT_TRUE(step_until(OP_WAIT)); // portrait and box up, line typed
    const SpeechPanel &p = dialog.panels[dialog.current_step->panel];
    ASSERT_EQ(p.box_size, 100);
    ASSERT_GT(p.shown, 0);
    DialogStep *frozen = dialog.current_step;
    int wait_left = p.wait_left;
    play.play_over = true;
    play.dead = true;
    for (int frame = 0; frame < 4; frame++) {
        run_dialog_frame();
    }
    EXPECT_FALSE(panels_empty()) << "faded in fewer than 5 frames";
    run_dialog_frame();
    EXPECT_TRUE(panels_empty());
    EXPECT_EQ(dialog.current_step, frozen);
    EXPECT_EQ(p.wait_left, wait_left);
    EXPECT_FALSE(try_start_dialog(5, 0, 0, true));
}

TEST_F(DialogTest, CheckpointRequestDuringASkippedSequenceOnlyFades) {
    // A checkpoint-load request sets play_over without `dead`; a skipped
    // sequence must not spin forever on a player that no longer advances.
    ASSERT_TRUE(try_start_dialog(2, 0, 0, false));
    ASSERT_TRUE(step_until(OP_WAIT));
    dialog.dialog_skip = true;
    play.play_over = true;
    abandon_dialog();
    DialogStep *frozen = dialog.current_step;
    for (int frame = 0; frame < 5; frame++) {
        run_dialog_frame();
    }
    EXPECT_EQ(dialog.current_step, frozen);
    EXPECT_TRUE(panels_empty());
    EXPECT_EQ(dialog.current_dialog, DIALOG_ABANDONED);
}

TEST_F(DialogTest, SpaceRunsTheDialogTwicePerFrame) {
    run_steps({{OP_WAIT, 40, 0, 0, nullptr}});
    dialog.panels[0].wait_left = 40;
    int frames = 0;
    platform_set_key(KEY_SPACE, true);
    while (dialog_running() && frames < 100) {
        run_dialog_frame();
        frames++;
    }
    EXPECT_EQ(frames, 20);

    run_steps({{OP_WAIT, 40, 0, 0, nullptr}});
    dialog.panels[0].wait_left = 40;
    frames = 0;
    platform_set_key(KEY_SPACE, false);
    while (dialog_running() && frames < 100) {
        run_dialog_frame();
        frames++;
    }
    EXPECT_EQ(frames, 40);
}

TEST_F(DialogTest, EnterSkipsExceptTheProtectedFirstDialogs) {
    struct Case {
        int episode, sequence;
        bool allowed;
    } cases[] = {
        {1, 0, false}, {1, 2, true},   {2, 0, true},   {30, 83, false}, {30, 89, false},
        {30, 90, false}, {30, 91, false}, {30, 92, false}, {30, 93, false}, {30, 82, true},
        {30, 0, true},  {29, 83, true}, {31, 93, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "episode " << c.episode << " sequence " << c.sequence);
        reset_dialog_attempt();
        platform.sound_log.clear();
        session.current_episode = c.episode;
        ASSERT_TRUE(try_start_dialog(c.sequence, 0, 0, false));
        EXPECT_EQ(skip_dialog_by_key(), c.allowed);
        EXPECT_EQ(dialog.dialog_skip, c.allowed);
        std::vector<SoundCall> click = heard(2);
        ASSERT_EQ(click.size(), c.allowed ? 1u : 0u);
        if (c.allowed) {
            EXPECT_EQ(click[0].freq, 1300);
            EXPECT_EQ(click[0].volume, 153);
        }
    }
}

TEST_F(DialogTest, EnterIsRefusedWhileDeadOrWithoutDialog) {
    EXPECT_FALSE(skip_dialog_by_key());
    ASSERT_TRUE(try_start_dialog(5, 0, 0, false));
    play.dead = true;
    EXPECT_FALSE(skip_dialog_by_key());
    play.dead = false;
    EXPECT_TRUE(skip_dialog_by_key());
    EXPECT_FALSE(skip_dialog_by_key()); // already skipping
}

TEST_F(DialogTest, SkippedSequenceRunsSilentlyToItsWaitForRobotStep) {
    ASSERT_TRUE(try_start_dialog(34, 0, 0, false));
    ASSERT_TRUE(skip_dialog_by_key());
    platform.sound_log.clear();
    run_dialog_frame();
    ASSERT_TRUE(dialog_running());
    EXPECT_EQ(dialog.current_step->op, OP_WAIT_ROBOT);
    EXPECT_TRUE(platform.sound_log.empty());
    EXPECT_TRUE(play.sounds_enabled);
    // Its commands ran on the way.
    bool channel_four_on = false;
    for (ScheduledEvent *e = play.event_list; e; e = e->next) {
        channel_four_on |= e->type == 4 && e->arg1 == 4;
    }
    EXPECT_TRUE(channel_four_on);
}

namespace {

struct EventCase {
    int op, a, b;
    int type, arg1, delay;
};

} // namespace

TEST_F(DialogTest, CommandsScheduleTheirEvents) {
    const EventCase cases[] = {
        {OP_CONTROLS_ON, 0, 0, 13, 0, 4},  {OP_PROPELLER_OFF, 0, 0, 10, 0, 2},
        {OP_SIGNAL, 7, 4, 4, 7, 2},        {OP_SIGNAL, 7, 5, 5, 7, 2},
        {OP_SIGNAL, 123, 8, 8, 123, 3},    {OP_MUSIC_CUE, 0, 0, 11, 0, 2},
        {OP_SHUTTERS_OPEN, 0, 0, 15, 0, 2}, {OP_COUNTDOWN, 4500, 0, 14, 0, 4500},
        {OP_FLY_IN_SETTLE, 0, 0, 17, 0, 2}, {OP_POLYBOX_SHOW, 0, 0, 18, 0, 2},
        {OP_CONTROLS_OFF, 0, 0, 12, 0, 3}, {OP_POLYBOX_HIDE, 0, 0, 19, 0, 2},
    };
    for (bool checkpoint : {false, true}) {
        for (const EventCase &c : cases) {
            SCOPED_TRACE(testing::Message() << "op " << c.op << " checkpoint " << checkpoint);
            reset_play_state();
            play.frame_counter = 300;
            play.checkpoint_reached = checkpoint;
            run_steps({{c.op, c.a, c.b, 1, nullptr}});
            step_dialog(); // commands take one call
            EXPECT_FALSE(dialog_running());
            ScheduledEvent *e = play.event_list;
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->next, nullptr);
            EXPECT_EQ(e->type, c.type);
            EXPECT_EQ(e->frame, 300 + c.delay);
            EXPECT_EQ(e->arg1, c.arg1);
            EXPECT_EQ(e->arg2, 0);
            EXPECT_EQ(e->checkpoint_flag, checkpoint ? 1 : 0);
        }
    }
}

TEST_F(DialogTest, CountdownSetsTheEndOfTheRoomsCountdown) {
    play.frame_counter = 120;
    run_steps({{OP_COUNTDOWN, 3050, 0, 0, nullptr}});
    step_dialog();
    EXPECT_EQ(play.countdown_end, 3170);
}

TEST_F(DialogTest, HudAndGaugeCommands) {
    struct Case {
        int op, a;
        int hud_slide, gauge_slide; // before
        int want_hud_slide, want_gauge_slide, want_pointer;
        bool want_hidden;
        size_t activation_blips;
    } cases[] = {
        {OP_HUD_SHOW, 0, 0, 61, 1, 61, 1, false, 0},     // with the pointer
        {OP_HUD_SHOW, 999, 0, 61, 1, 61, 0, false, 0},   // without
        {OP_HUD_SHOW, 0, 100, 61, 100, 61, 0, false, 0}, // already in: no pointer
        {OP_HUD_HIDE, 0, 100, 61, 100, 61, 0, true, 0},
        {OP_GAUGE_SHOW, 0, 0, 61, 0, 60, 1, false, 1},
        {OP_GAUGE_SHOW, 999, 0, 61, 0, 60, 0, false, 1},
        {OP_GAUGE_SHOW, 0, 0, 0, 0, 0, 0, false, 0}, // already in place
    };
    wire_game(); // the HUD answers these commands through the simulation's seams
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " a " << c.a);
        reset_hud();
        platform.sound_log.clear();
        hud.clock_slide = c.hud_slide;
        hud.gauge_slide = c.gauge_slide;
        hud.hidden = !c.want_hidden;
        run_steps({{c.op, c.a, 0, 0, nullptr}});
        step_dialog();
        EXPECT_EQ(hud.clock_slide, c.want_hud_slide);
        EXPECT_EQ(hud.gauge_slide, c.want_gauge_slide);
        EXPECT_EQ(hud.pointer, c.want_pointer);
        if (c.op == OP_HUD_SHOW || c.op == OP_HUD_HIDE) {
            EXPECT_EQ(hud.hidden, c.want_hidden);
        }
        std::vector<SoundCall> blips = heard(1);
        ASSERT_EQ(blips.size(), c.activation_blips);
        if (!blips.empty()) {
            EXPECT_EQ(blips[0].freq, 1000);
        }
    }
}

TEST_F(DialogTest, BlackoutAndSoundCommands) {
    run_steps({{OP_BLACKOUT_ON, 0, 0, 0, nullptr}, {OP_SOUND, 10, 1000, 0, nullptr}});
    step_dialog();
    EXPECT_TRUE(dialog.blackout);
    step_dialog();
    EXPECT_FALSE(dialog.blackout);
    std::vector<SoundCall> toggles = heard(42);
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].freq, 800);
    EXPECT_EQ(toggles[1].freq, 1000);
    ASSERT_EQ(heard(10).size(), 1u);
}

TEST_F(DialogTest, HudCommandsWithoutTheHudWiredMoveNothing) {
    reset_sim_seams();
    reset_hud();
    run_steps({{OP_HUD_SHOW, 0, 0, 0, nullptr}, {OP_GAUGE_SHOW, 0, 0, 0, nullptr}});
    step_dialog();
    step_dialog();
    EXPECT_EQ(hud.clock_slide, 0);
    EXPECT_EQ(hud.gauge_slide, GAUGE_HIDDEN);
    EXPECT_TRUE(heard(1).empty());
}

TEST_F(DialogTest, HyperEndEndsOnlyThePresentRobotsHyperTime) {
    Entity present, past;
    struct Case {
        Entity *hyper;
        bool fired;
    } cases[] = {{&present, true}, {&past, false}, {nullptr, false}};
    for (const Case &c : cases) {
        play.inhibitor_fired = false;
        world.present_robot = &present;
        world.hyper_robot = c.hyper;
        run_steps({{OP_HYPER_END, 0, 0, 0, nullptr}});
        step_dialog();
        EXPECT_EQ(play.inhibitor_fired, c.fired);
    }
    world = World();
}

TEST_F(DialogTest, OtherCommands) {
    run_steps({{OP_GAUGE_CUES, 0, 0, 0, nullptr},
               {OP_HYPER_END, 0, 0, 0, nullptr},
               {OP_CLEAR_TEXT, 0, 0, 1, nullptr},
               {OP_WAIT, 0, 0, 0, nullptr}});
    dialog.panels[1].shown = 12;
    dialog.panels[0].shown = 5;
    step_dialog();
    EXPECT_TRUE(play.gauge_cues);
    step_dialog();
    step_dialog();
    EXPECT_EQ(dialog.panels[1].shown, 0);
    EXPECT_EQ(dialog.panels[0].shown, 5); // only its own panel
    EXPECT_TRUE(dialog.panels[0].active);
}

TEST_F(DialogTest, PresentationStepsTakeFiveCallsEach) {
    struct Case {
        DialogStep step;
        int sound, freq, volume; // -1: silent
    } cases[] = {
        {{OP_PORTRAIT_IN, 0, 45, 0, nullptr}, 16, 1000, 255},
        {{OP_PORTRAIT_IN, 1, 147, 1, nullptr}, -1, 0, 0},
        {{OP_PORTRAIT_OUT, 0, 0, 0, nullptr}, 15, 1000, 204},
        {{OP_PORTRAIT_OUT, 1, 0, 1, nullptr}, -1, 0, 0},
        {{OP_BOX_IN, 0, 0, 0, nullptr}, 14, 1000, 204},
        {{OP_BOX_OUT, 0, 0, 1, nullptr}, 14, 800, 204},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.step.op << " a " << c.step.a);
        reset_dialog_attempt();
        platform.sound_log.clear();
        // A step before it that finishes at once makes it current.
        run_steps({{OP_CLEAR_TEXT, 0, 0, c.step.panel, nullptr}, c.step});
        step_dialog();
        int calls = 0;
        while (dialog_running() && calls < 20) {
            step_dialog();
            calls++;
        }
        EXPECT_EQ(calls, 5);
        const SpeechPanel &p = dialog.panels[c.step.panel];
        if (c.step.op == OP_PORTRAIT_IN) {
            EXPECT_EQ(c.step.a == 0 ? p.portrait_a : p.portrait_b, c.step.b);
            EXPECT_EQ(c.step.a == 0 ? p.portrait_a_size : p.portrait_b_size, 100);
        }
        if (c.sound < 0) {
            EXPECT_TRUE(platform.sound_log.empty());
        } else {
            std::vector<SoundCall> s = heard(c.sound);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].freq, c.freq);
            EXPECT_EQ(s[0].volume, c.volume);
        }
    }
}

TEST_F(DialogTest, CheckpointKeepsTheRunningSequence) {
    ASSERT_TRUE(try_start_dialog(2, 0, 0, false));
    ASSERT_TRUE(step_until(OP_WAIT));
    save_dialog_checkpoint();
    DialogStep *at = dialog.current_step;
    int shown = dialog.panels[at->panel].shown;
    play.play_over = true; // R with a checkpoint
    abandon_dialog();
    for (int i = 0; i < 5; i++) {
        run_dialog_frame();
    }
    load_dialog_checkpoint();
    play.play_over = false;
    EXPECT_EQ(dialog.current_step, at);
    EXPECT_EQ(dialog.current_dialog, 2);
    EXPECT_EQ(dialog.panels[at->panel].shown, shown);
    ASSERT_FALSE(step_until(-1));
    EXPECT_TRUE(dialog.shown_before[2]);
}

TEST_F(DialogTest, EverySequencePlaysToItsEnd) {
    platform_set_key(KEY_SPACE, true);
    platform.no_sound_device = true; // music commands need no loaded tracks
    for (int n = 0; n < DIALOG_SEQUENCES; n++) {
        if (n == 1) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "sequence " << n);
        reset_play_state();
        reset_dialog_attempt();
        ASSERT_TRUE(try_start_dialog(n, 0, 0, false));
        int frame = 0;
        int waits = 0;
        for (; frame < 20000 && dialog_running(); frame++) {
            play.frame_counter = frame;
            run_dialog_frame();
            if (dialog_running() && dialog.current_step->op == OP_WAIT_ROBOT) {
                waits++;
                release_dialog_wait();
            }
        }
        EXPECT_FALSE(dialog_running());
        EXPECT_TRUE(dialog.shown_before[n]);
        EXPECT_EQ(waits > 0, n == 34 || n == 53);
    }
}
