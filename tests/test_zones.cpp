// Checkpoint zones and specimen jars: what the dialogs and the play loop
// learn from the room.
#include "sim/dialog.h"
#include "sim/events.h"
#include "sim/signals.h"
#include "sim/zones.h"
#include "test_signals_fixture.h"

class Zones : public SignalTest {
protected:
    void SetUp() override {
        SignalTest::SetUp();
        reset_dialog_attempt();
        forget_dialog_history();
        build_dialogs();
    }
    void TearDown() override {
        reset_dialog_attempt();
        forget_dialog_history();
        SignalTest::TearDown();
    }
};

TEST_F(Zones, CheckpointZoneSetsTheFlagOnceForThePresentRobot) {
    // Two zones on the robot's way; episode 30 changes its music there.
    load(room_lines() + robot_start_line(2100) + line(71, 2300, FLOOR_Y - 80, 0, 0) +
             line(71, 2500, FLOOR_Y - 80, 0, 0),
         30);
    platform.no_sound_device = true; // no archive to preload the track from
    int track = play.music_track;
    ASSERT_NE(track, CHECKPOINT_MUSIC_TRACK);
    steps(10);
    EXPECT_FALSE(play.checkpoint_reached);
    EXPECT_EQ(push_event(1000, EVENT_SIGNAL_ON)->checkpoint_flag, 0);
    int reached_at = 0;
    for (int i = 0; i < 200 && robot()->x < 2600; i++) {
        step(CONTROL_RIGHT);
        if (!reached_at && play.checkpoint_reached) {
            reached_at = play.frame_counter;
            EXPECT_GT(robot()->x + robot()->width, 2300);
            EXPECT_EQ(play.music_track, CHECKPOINT_MUSIC_TRACK);
            EXPECT_EQ(play.music_volume, CHECKPOINT_MUSIC_VOLUME);
            play.music_track = track; // the second zone must leave it alone
        }
    }
    EXPECT_GT(reached_at, 0);
    EXPECT_EQ(play.music_track, track);
    // From here every scheduled event carries the flag.
    EXPECT_EQ(push_event(1000, EVENT_SIGNAL_ON)->checkpoint_flag, 1);
}

TEST_F(Zones, CheckpointZoneIgnoresOtherThings) {
    load(room_lines() + robot_start_line(2100) + line(71, 2500, FLOOR_Y - 80, 0, 0) +
         line(2, 2520, FLOOR_Y - 40, 0, 0));
    steps(20);
    EXPECT_FALSE(play.checkpoint_reached);
}

// Dialog 34 waits for watched jars to break. A door slams on the jar.
TEST_F(Zones, WatchedJarReleasesTheWaitingDialog) {
    for (int a : {0, 1}) {
        SCOPED_TRACE(a);
        reset_dialog_attempt();
        forget_dialog_history();
        load(room_lines() + robot_start_line(2100) + line(8, 2480, FLOOR_Y - 120, 500, 0) +
             line(72, 2475, FLOOR_Y - 70, a, 0));
        ASSERT_TRUE(try_start_dialog(34, 0, 0, false));
        for (int i = 0; i < 20000 && dialog.current_step->op != OP_WAIT_ROBOT; i++) {
            step_dialog();
            play.frame_counter++;
        }
        ASSERT_EQ(dialog.current_step->op, OP_WAIT_ROBOT);
        const SpeechPanel &p = dialog.panels[dialog.current_step->panel];
        ASSERT_TRUE(p.waiting);
        Entity *door = first_of(KIND_DOOR);
        door->signal = SIGNAL_OFF;
        step(); // the door slams: the jar shatters and parks
        EXPECT_EQ(heard(52, 1500), 1);
        EXPECT_EQ(of_kind(KIND_SPECIMEN_JAR).size(), 1u);
        EXPECT_TRUE(p.waiting);
        step(); // its own update removes it
        EXPECT_TRUE(of_kind(KIND_SPECIMEN_JAR).empty());
        EXPECT_EQ(p.waiting, a == 0);
    }
}

TEST_F(Zones, JarBlinksNowAndThen) {
    load(room_lines() + robot_start_line(2100) + line(72, 2600, FLOOR_Y - 70, 0, 0));
    Entity *jar = first_of(KIND_SPECIMEN_JAR);
    int blinks = 0;
    int longest = 0, run = 0;
    for (int i = 0; i < 3000; i++) {
        int before = jar->link;
        step();
        blinks += before == 0 && jar->link > 0;
        run = jar->link > 0 ? run + 1 : 0;
        longest = std::max(longest, run);
        ASSERT_GE(jar->link, 0);
        ASSERT_LE(jar->link, 100);
    }
    // About one blink in a hundred idle frames, each 19 frames long.
    EXPECT_GT(blinks, 10);
    EXPECT_LT(blinks, 60);
    EXPECT_EQ(longest, 19);
}
