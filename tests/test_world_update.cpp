// The frame update: the walk over the world list, scheduled events, the
// ghost, and hyper-time.
#include "sim/dialog.h"
#include "sim/events.h"
#include "sim/hyper_time.h"
#include "sim/track.h"
#include "sim_fixture.h"

class WorldUpdate : public SimTest {};

TEST_F(WorldUpdate, FrameCounterAdvancesOncePerStep) {
    load(room_lines());
    // update_world returns the frame counter after its step, so two calls from a fresh load give 1
    // and then 2. These calls pass -1 as the third argument, where later tests pass an instance
    // number that brings in a robot.
    EXPECT_EQ(update_world(0, 0, -1, false), 1);
    EXPECT_EQ(update_world(0, 0, -1, false), 2);
    EXPECT_EQ(play.frame_counter, 2);
}

TEST_F(WorldUpdate, SignalEventsReachEveryEntityOnTheChannel) {
    // Three doors and two kind-46 events whose last fields are 2 and 3. The test expects the first
    // event to reach the first two doors and the second event to reach only the third.
    load(room_lines() + "8 2200 1568 301 0\n8 2400 1568 300 0\n8 2600 1568 401 0\n46 0 0 310 2\n46 0 0 420 3\n");
    std::vector<Entity *> doors = of_kind(KIND_DOOR);
    // At frame 1 neither event has fired, so every door still holds NO_SIGNAL.
    step();
    for (Entity *d : doors) {
        EXPECT_EQ(d->signal, NO_SIGNAL);
    }
    // Frame 2 fires the first event, which reaches both doors on its channel in the same step.
    step();
    EXPECT_EQ(doors[0]->signal, 71);
    EXPECT_EQ(doors[1]->signal, 71);
    EXPECT_EQ(doors[2]->signal, NO_SIGNAL);
    step();
    EXPECT_EQ(doors[2]->signal, 72);
}

TEST_F(WorldUpdate, InputModeAndMusicCueEvents) {
    // Level events fire on the frame in their last field: 48 at step 1, 49 at step 3 and 51 at
    // step 4. The pushed CONTROLS_ON fires at step 5.
    load(room_lines() + "48 0 0 0 0\n49 0 0 0 3\n51 0 0 0 4\n");
    push_event(5, EVENT_CONTROLS_ON);
    step();
    EXPECT_EQ(play.input_mode, 1);
    step();
    step();
    EXPECT_EQ(play.input_mode, 2);
    step();
    EXPECT_EQ(play.music_cue, 1);
    step();
    EXPECT_EQ(play.input_mode, 0);
}

TEST_F(WorldUpdate, CountdownDialogCountsBackFromTheEnd) {
    build_dialogs();
    load(room_lines() + "47 0 0 501 10\n47 0 0 600 3\n");
    play.countdown_end = 15;
    // After three steps the second event's dialog is showing and the first's is not. The first
    // only shows two steps later, once the running dialog has been cleared.
    steps(3);
    EXPECT_TRUE(dialog.shown_now[6]);
    EXPECT_FALSE(dialog.shown_now[5]);
    // Nothing plays the dialog here: let it end, or it would hold off the next.
    dialog.current_step = nullptr;
    dialog.current_dialog = NO_DIALOG_STARTED;
    steps(2);
    EXPECT_TRUE(dialog.shown_now[5]);
}

TEST_F(WorldUpdate, GammaWaveShuttersAndPolyboxEvents) {
    load(room_lines() + "53 2300 1480 0 0\n89 2500 1648 0 1\n89 2700 1648 0 0\n");
    push_event(1, EVENT_GAMMA_WAVE);
    push_event(2, EVENT_SHUTTERS_OPEN);
    push_event(3, EVENT_POLYBOX_SHOW);
    step();
    std::vector<Entity *> waves = of_kind(KIND_GAMMA_WAVE);
    // The GAMMA_WAVE event creates exactly one wave entity with the fixed box and subtype checked
    // below.
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->x, 2000);
    EXPECT_EQ(waves[0]->y, 950);
    EXPECT_EQ(waves[0]->width, 1024);
    EXPECT_EQ(waves[0]->height, 40);
    EXPECT_EQ(waves[0]->subtype, 5);
    step();
    Entity *shutter = nullptr;
    // This keeps the last sensor beam in of_kind order, which the test treats as the shutter that
    // SHUTTERS_OPEN sets to 72.
    for (Entity *e : of_kind(KIND_SENSOR_BEAM)) {
        shutter = e;
    }
    EXPECT_EQ(shutter->signal, 72);
    std::vector<Entity *> polyboxes = of_kind(KIND_POLYBOX);
    // Clearing the image makes this polybox count as hidden, so SHOW signals it and leaves the
    // other one alone.
    polyboxes[0]->image = NO_IMAGE;
    step();
    EXPECT_EQ(polyboxes[0]->signal, 71); // hidden: anim 40, no image
    EXPECT_EQ(polyboxes[1]->signal, NO_SIGNAL);
    // HIDE signals both polyboxes with 72, whatever their image.
    push_event(4, EVENT_POLYBOX_HIDE);
    step();
    EXPECT_EQ(polyboxes[0]->signal, 72);
    EXPECT_EQ(polyboxes[1]->signal, 72);
}

TEST_F(WorldUpdate, AnimationEffectPlaysOnceAtTripleSpeed) {
    load(room_lines());
    Entity *fx = create_entity(KIND_ANIMATION_EFFECT);
    fx->anim = 38; // six frames: 18 ticks, gone once 17 are reached
    int frames = 0;
    // The 50-step cap ends the loop even if the effect is never removed.
    while (!of_kind(KIND_ANIMATION_EFFECT).empty() && frames < 50) {
        step();
        frames++;
    }
    // At three ticks a step the effect reaches 15 ticks after step 5 and 18 after step 6, which is
    // the first value at or past 17. It is gone after six steps.
    EXPECT_EQ(frames, 6);
}

TEST_F(WorldUpdate, MovingThingsCollectTicksOnlyInTicksMode) {
    // load rebuilds the room on each pass, so the two modes start from the same state. ticks_total
    // must stay unchanged in both.
    for (bool ticks_mode : {false, true}) {
        load(room_lines() + robot_start_line(2040));
        play.ticks_mode = ticks_mode;
        int total = play.ticks_total;
        steps(80, CONTROL_RIGHT);
        EXPECT_EQ(play.ticks_total, total);
        if (!ticks_mode) {
            EXPECT_EQ(play.ticks_collected, 0);
            continue;
        }
        EXPECT_GT(play.ticks_collected, 0);
        int flagged = 0;
        // Each tick's collected flag must match tick_flags at its index, and the flagged ticks
        // must add up to ticks_collected.
        for (const Tick &t : play.ticks) {
            EXPECT_EQ(t.collected, play.tick_flags[t.index]);
            flagged += t.collected;
        }
        EXPECT_EQ(flagged, play.ticks_collected);
    }
}

TEST_F(WorldUpdate, PositionsAreRememberedAfterEachUpdate) {
    load(room_lines() + robot_start_line(2200));
    steps(40, CONTROL_RIGHT);
    // The update stores the position at the end of each step, so after any step prev_x and prev_y
    // equal x and y.
    EXPECT_EQ(robot()->prev_x, robot()->x);
    EXPECT_EQ(robot()->prev_y, robot()->y);
}

TEST_F(WorldUpdate, GhostHoldsEveryVisibleRobotAfterItsUpdate) {
    load(room_lines() + robot_start_line(2200));
    update_world(0, 0, -1, true);
    // The last argument true records a ghost frame for this step. This call also brings in
    // instance 2, which is not yet visible, so this frame holds one image.
    update_world(2600, FLOOR_Y - 65, 2, true); // a second, fading-in instance
    ASSERT_EQ(session.ghost_timeline.size(), 2u);
    EXPECT_EQ(session.ghost_timeline[1].frame, 2);
    EXPECT_EQ(session.ghost_timeline[1].images.size(), 1u);
    // The newcomer shows up once its fade is below 200 (5 frames of -10).
    int frames = 0;
    while (session.ghost_timeline.back().images.size() < 2 && frames < 20) {
        update_world(0, 0, -1, true);
        frames++;
    }
    // The newcomer arrives with fade 250 and is not updated on its arrival frame. Six further
    // updates take it to 190, the first value below 200, so six loop passes are needed.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(session.ghost_timeline.back().frame, play.frame_counter);
}

TEST_F(WorldUpdate, PresentInstanceArrivesAfterTheWalkAndBeginsItsTrack) {
    load(room_lines());
    // The instance arrives after the walk over the world list, so this frame leaves it as created:
    // arriving, with fade 250.
    update_world(2400, FLOOR_Y - 65, 1, false);
    Entity *r = world.present_robot;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, ROBOT_ARRIVING); // not updated on its arrival frame
    EXPECT_EQ(r->fade, 250);
    ASSERT_NE(play.event_list, nullptr);
    // The arrival is scheduled at the head of the event list, for the current frame. It carries
    // the robot's track node and its param4 as the instance.
    EXPECT_EQ(play.event_list->type, EVENT_ARRIVAL);
    EXPECT_EQ(play.event_list->frame, 1);
    EXPECT_EQ(play.event_list->track, r->track_node);
    EXPECT_EQ(play.event_list->instance, r->param4);
    // Arrived and steady after its arrival animation.
    steps(27);
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_EQ(r->fade, 0);
}

// A robot on a hyper-chamber: action starts hyper-time, in which the world
// stands still while the robot moves.
class HyperTime : public SimTest {
protected:
    // The kind-69 line is the chamber, with the seconds as its last field, and the kind-1 line
    // places the robot at 2295, 1563. One step lets the robot settle onto the pad before the test
    // acts.
    Entity *on_chamber(int seconds) {
        // Chamber origin (2300, 1568): its pad lies on the floor at (2350, 1683).
        load(room_lines() + "69 2300 1568 0 " + std::to_string(seconds) + "\n" + "1 2295 1563 0 0\n");
        step();
        return robot();
    }
};

TEST_F(HyperTime, ChamberStartsHyperTimeAndTheClockStandsStill) {
    Entity *r = on_chamber(2);
    Entity *chamber = of_kind(KIND_HYPER_CHAMBER)[0];
    step(CONTROL_ACTION);
    ASSERT_EQ(world.hyper_robot, r);
    // A 2-second chamber gives a hyper_length of 50.
    EXPECT_EQ(play.hyper_length, 50);
    EXPECT_EQ(chamber->signal, 74);
    int frame = play.frame_counter;
    // During hyper-time frame_counter is frozen while hyper_clock advances once a step: 49 after
    // 49 steps.
    steps(49, CONTROL_RIGHT);
    EXPECT_EQ(play.frame_counter, frame);
    EXPECT_EQ(play.hyper_clock, 49);
    EXPECT_GT(r->x, 2345);
    // The 50th step ends hyper-time, resets the clock to -1 and writes a MARK_HYPER_END record.
    // That record has hyper_tick 51 and the frame that was frozen.
    step(CONTROL_RIGHT);
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
    TrackRecord *t = r->track_node;
    EXPECT_EQ(t->controls, MARK_HYPER_END);
    EXPECT_EQ(t->hyper_tick, 51);
    EXPECT_EQ(t->frame, frame);
    step();
    EXPECT_EQ(play.frame_counter, frame + 1);
}

TEST_F(HyperTime, NoChamberCancelsIt) {
    load(room_lines() + robot_start_line(2200));
    step();
    // The event asks instance 1 for 100 hyper-ticks. The robot stands on no chamber, so the event
    // starts nothing.
    ScheduledEvent *ev = push_event(2, EVENT_HYPER_TIME);
    ev->instance = 1;
    ev->arg1 = 100;
    step();
    EXPECT_EQ(world.hyper_robot, nullptr);
    EXPECT_EQ(play.hyper_clock, -1);
}

TEST_F(HyperTime, AnEventDueDuringHyperTimeWaitsForItsEnd) {
    Entity *r = on_chamber(1);
    step(CONTROL_ACTION);
    ASSERT_EQ(world.hyper_robot, r);
    int frame = play.frame_counter;
    ScheduledEvent *late = push_event(frame, EVENT_HYPER_TIME);
    late->instance = 1;
    // Firing an event while hyper-time runs does not run it. It moves the event's frame on by one.
    fire_event(late);
    EXPECT_EQ(late->frame, frame + 1);
}

TEST_F(HyperTime, PastInstanceReplaysItsHyperTime) {
    Entity *r = on_chamber(1);
    int start = play.frame_counter;
    std::vector<int> xs;
    step(CONTROL_ACTION);
    for (int i = 0; i < 25; i++) {
        step(i < 10 ? CONTROL_RIGHT : CONTROL_LEFT);
        xs.push_back(r->x);
    }
    ASSERT_EQ(world.hyper_robot, nullptr);
    // Replay: the same room, the track as a past instance.
    TrackRecord *track = nullptr;
    // Taking the track off the arrival event, and below off the robot, leaves the test holding it;
    // the test frees it at the end.
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        if (ev->type == EVENT_ARRIVAL) {
            track = ev->track;
            ev->track = nullptr;
        }
    }
    std::vector<std::pair<int, int>> hyper_events;
    // The single HYPER_TIME event recorded when the action started is replayed, with its frame and
    // length, against the past instance.
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        if (ev->type == EVENT_HYPER_TIME) {
            hyper_events.push_back({ev->frame, ev->arg1});
        }
    }
    ASSERT_EQ(hyper_events.size(), 1u);
    r->track_node = nullptr;
    reset_play_state();
    load(room_lines() + "69 2300 1568 0 1\n");
    // The past instance starts where the live robot stood on the pad, already steady, so its
    // replay lines up frame for frame.
    Entity *past = create_robot(2345, 1618, track, 1);
    past->state = ROBOT_STANDING;
    past->fade = 0;
    ScheduledEvent *ev = push_event(hyper_events[0].first, EVENT_HYPER_TIME);
    ev->instance = 1;
    ev->arg1 = hyper_events[0].second;
    // Hyper-time starts at frame start + 1, the frame on which the action was taken during
    // recording.
    while (play.frame_counter < start + 1) {
        step();
    }
    ASSERT_EQ(world.hyper_robot, past);
    for (int i = 0; i < 25; i++) {
        step();
        // Each replayed hyper-tick must put the past robot at the x recorded on the same tick.
        EXPECT_EQ(past->x, xs[i]) << i;
    }
    step(); // the hyper-end marker
    EXPECT_EQ(world.hyper_robot, nullptr);
    free_track(track);
}
