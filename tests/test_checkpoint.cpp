// The checkpoint through the play loop: saved once when reached, loaded by
// R without reloading the room, the present robot's track cut at it, the
// events scheduled after it dropped, and U restarting all the same.
#include "sim/dialog.h"
#include "sim/events.h"
#include "test_play_loop_fixture.h"
#include "view/hud.h"

class CheckpointTest : public PlayLoopTest {
protected:
    // The checkpoint zone's part: it raises the flag while the present robot
    // overlaps it; the loop saves right after the world step.
    static void reach_checkpoint() {
        play.checkpoint_reached = true;
        iterate();
    }

    static int records_after(int frame) {
        int n = 0;
        for (TrackRecord *t = world.present_robot->track_node; t; t = t->next) {
            n += t->frame > frame;
        }
        return n;
    }
};

TEST_F(CheckpointTest, RReloadsTheCheckpointWithoutReloadingTheRoom) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    iterate_n(40, {KEY_RIGHT});
    ScheduledEvent *before = push_event(play.frame_counter + 500, EVENT_SIGNAL_ON);
    reach_checkpoint();
    ASSERT_TRUE(checkpoint_saved());
    int saved_frame = checkpoint.frame;
    EXPECT_EQ(saved_frame, play.frame_counter);
    int saved_x = world.present_robot->x;
    EXPECT_EQ(hud.checkpoint.phase, 1);

    // On past two snapshot frames, with an event scheduled after the checkpoint.
    iterate_n(400, {KEY_RIGHT});
    ASSERT_GT(play.frame_counter, 400); // snapshots taken after it too
    ScheduledEvent *after = push_event(play.frame_counter + 50, EVENT_SIGNAL_ON);
    EXPECT_EQ(after->checkpoint_flag, 1);
    EXPECT_EQ(before->checkpoint_flag, 0);
    Entity *wall = of_kind(KIND_WALL)[0];
    int snapshots_before = snapshot_count();

    iterate({KEY_R});
    EXPECT_EQ(loop.state, LOOP_TO_CHECKPOINT);
    EXPECT_TRUE(play.play_over);
    EXPECT_EQ(dialog.current_dialog, DIALOG_ABANDONED);
    int frozen = play.frame_counter;
    iterate_while([] { return loop.state == LOOP_TO_CHECKPOINT; }, {KEY_R});
    EXPECT_EQ(loop.state, LOOP_PLAYING);
    // The world stood still while the curtain closed.
    EXPECT_EQ(play.frame_counter, saved_frame);
    (void)frozen;
    EXPECT_EQ(world.present_robot->x, saved_x);
    EXPECT_EQ(play.instance_count, 1);
    EXPECT_FALSE(play.play_over);
    EXPECT_EQ(of_kind(KIND_WALL)[0], wall); // not rebuilt from the script
    EXPECT_EQ(records_after(saved_frame), 0);
    EXPECT_LT(snapshot_count(), snapshots_before);
    bool after_found = false, before_found = false;
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        after_found = after_found || ev == after;
        before_found = before_found || ev == before;
    }
    EXPECT_FALSE(after_found);
    EXPECT_TRUE(before_found);

    // The robot records anew from the checkpoint, and R loads it again.
    iterate_while([] { return view.wipe.direction != 0; }, {});
    iterate_n(30, {KEY_LEFT});
    EXPECT_GT(records_after(saved_frame), 0);
    iterate({KEY_R});
    iterate_while([] { return loop.state != LOOP_PLAYING; }, {KEY_R});
    EXPECT_EQ(play.frame_counter, saved_frame);
    EXPECT_EQ(world.present_robot->x, saved_x);

    // U restarts the whole episode even with a checkpoint.
    iterate_while([] { return view.wipe.direction != 0; }, {});
    iterate({KEY_U});
    EXPECT_EQ(loop.state, LOOP_OPENING);
    EXPECT_EQ(iterate_n(60), EPISODE_RESTART);
}

// The clock after a load reads what it read when the checkpoint's frame
// ended, so a play with a load is timed as the same play without it.
TEST_F(CheckpointTest, ALoadPutsTheClockBackToTheCheckpointsFrame) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    iterate_n(40, {KEY_RIGHT});
    reach_checkpoint();
    int frame = play.frame_counter;
    int time = play.episode_time;
    iterate_n(30, {KEY_RIGHT});
    iterate({KEY_R});
    iterate_while([] { return loop.state != LOOP_PLAYING; }, {KEY_R});
    EXPECT_EQ(play.frame_counter, frame);
    EXPECT_EQ(play.episode_time, time);
    iterate();
    EXPECT_EQ(play.episode_time - play.frame_counter, time - frame);
}

TEST_F(CheckpointTest, RBeforeTheCheckpointRestarts) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    iterate({KEY_R});
    EXPECT_EQ(loop.state, LOOP_OPENING);
    EXPECT_EQ(iterate_n(60), EPISODE_RESTART);
}

TEST_F(CheckpointTest, StoresThePlayStateARewindDoesNotRestore) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    play.paradox_flags[3] = 1;
    play.arrivals_left = 4;
    play.countdown_end = 5000;
    play.milp_rescued = true;
    dialog.current_dialog = 17;
    reach_checkpoint();
    int time = checkpoint.episode_time;
    play.paradox_flags[3] = 0;
    play.paradox_flags[5] = 1;
    play.arrivals_left = 1;
    play.countdown_end = 7000;
    play.milp_rescued = false;
    dialog.current_dialog = 40;
    iterate_n(50);
    play.warp_factor = 3.0f;
    play.travel_target = 900;
    loop.arrival_frame = 999;
    play.dead = true;
    load_checkpoint();
    EXPECT_EQ(play.paradox_flags[3], 1);
    EXPECT_EQ(play.paradox_flags[5], 0);
    EXPECT_EQ(play.arrivals_left, 4);
    EXPECT_EQ(play.countdown_end, 5000);
    EXPECT_TRUE(play.milp_rescued);
    EXPECT_EQ(dialog.current_dialog, 17);
    EXPECT_EQ(play.episode_time, time);
    EXPECT_FLOAT_EQ(play.warp_factor, 0.0f);
    EXPECT_EQ(play.travel_target, 0);
    EXPECT_EQ(loop.arrival_frame, -1);
    EXPECT_FALSE(play.dead);
    EXPECT_EQ(play.hyper_clock, -1);
    EXPECT_EQ(play.input_mode, 0);
    EXPECT_EQ(view.wipe.direction, -1);
}

// The gauge slides in after a load from episode 6, the HUD from episode 5.
TEST_F(CheckpointTest, HudSlidesInAfterALoadByEpisode) {
    struct Case {
        int episode;
        int hud;
        int gauge;
    };
    for (const Case &c : {Case{4, 0, 61}, Case{5, 1, 61}, Case{6, 1, 60}}) {
        begin(room_lines() + robot_start_line(2300), c.episode);
        open_curtain();
        reach_checkpoint();
        hud.clock_slide = 0;
        hud.gauge_slide = GAUGE_HIDDEN;
        load_checkpoint();
        EXPECT_EQ(hud.clock_slide, c.hud) << c.episode;
        EXPECT_EQ(hud.gauge_slide, c.gauge) << c.episode;
    }
}

// The zone saw the robot but it was lost in the same step: nothing is
// saved and the zone may fire again.
TEST_F(CheckpointTest, NoSaveWithoutAPresentRobot) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    world.present_robot = nullptr;
    reach_checkpoint();
    EXPECT_FALSE(checkpoint_saved());
    EXPECT_FALSE(play.checkpoint_reached);
}

TEST_F(CheckpointTest, EveryEventCopiesTheFlagAndTheSaveClearsIt) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    play.checkpoint_reached = true;
    // Level events and dialog commands schedule through push_event.
    ScheduledEvent *level = push_event(900, EVENT_SIGNAL_ON);
    ScheduledEvent *second = push_event(901, EVENT_SIGNAL_OFF);
    EXPECT_EQ(level->checkpoint_flag, 1);
    EXPECT_EQ(second->checkpoint_flag, 1);
    iterate(); // the loop saves: everything that exists is before it
    ASSERT_TRUE(checkpoint_saved());
    EXPECT_EQ(level->checkpoint_flag, 0);
    EXPECT_EQ(second->checkpoint_flag, 0);
    for (Snapshot *s = snapshots.head; s; s = s->next) {
        EXPECT_FALSE(s->checkpoint_flag);
    }
}

TEST_F(CheckpointTest, MissingRobotIsFatal8843) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    reach_checkpoint();
    checkpoint.robot_number = 7;
    EXPECT_EQ(fatal_text_of([] { load_checkpoint(); }), "Fatal error 8843");
}
