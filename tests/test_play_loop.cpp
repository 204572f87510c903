// The episode play loop through its own iterations: the curtain's opening
// and closing with their return codes, the key rows of play in their order,
// the three speeds' pacing, the end sequence with its paradox count, and the
// victory replay.
#include "sim/dialog.h"
#include "test_play_loop_fixture.h"

#include <unistd.h>

TEST_F(PlayLoopTest, CurtainOpensIntoPlayAndTheRoomRunsMeanwhile) {
    begin(room_lines() + robot_start_line(2300));
    EXPECT_EQ(loop.state, LOOP_OPENING);
    EXPECT_EQ(view.wipe.direction, -1);
    int n = 0;
    while (loop.state == LOOP_OPENING && n < 100) {
        iterate();
        n++;
    }
    EXPECT_EQ(loop.state, LOOP_PLAYING);
    // 768 px at 40..79 px a frame: 10 to 20 frames, each a world step.
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 20);
    EXPECT_EQ(play.frame_counter, n);
    EXPECT_EQ(view.wipe.direction, 0);
}

// Each case: keys held through a few iterations of play, the state the
// loop is then in, and what it returns once the curtain has closed.
TEST_F(PlayLoopTest, KeyRowsOfPlayAreTriedInTheirOrder) {
    struct Case {
        const char *what;
        std::vector<int> keys;
        int state;
        int code;
    };
    const Case cases[] = {
        {"ESC before everything", {KEY_ESC, KEY_R, KEY_U, KEY_ENTER}, LOOP_EXITING, EPISODE_LEAVE},
        {"R before ENTER and U", {KEY_R, KEY_ENTER, KEY_U}, LOOP_OPENING, EPISODE_RESTART},
        {"ENTER held blocks U even with no dialog", {KEY_ENTER, KEY_U}, LOOP_PLAYING, 0},
        {"P pressed before U; held, U acts", {KEY_P, KEY_U}, LOOP_PLAYING, EPISODE_RESTART},
        {"U before F", {KEY_U, KEY_F}, LOOP_OPENING, EPISODE_RESTART},
        {"F alone changes the speed", {KEY_F}, LOOP_PLAYING, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        begin(room_lines() + robot_start_line(2300));
        open_curtain();
        ASSERT_EQ(loop.state, LOOP_PLAYING);
        iterate(c.keys);
        EXPECT_EQ(loop.state, c.state);
        int code = iterate_n(60, c.keys);
        EXPECT_EQ(code, c.code);
        if (c.keys == std::vector<int>{KEY_F}) {
            EXPECT_EQ(session.game_speed, SPEED_NORMAL); // pressed once, held after
        }
    }
}

TEST_F(PlayLoopTest, EscClosesTheCurtainWithItsSoundAndStopsTheControls) {
    begin(room_lines() + robot_start_line(2300));
    open_curtain();
    platform.sound_log.clear();
    iterate({KEY_ESC});
    EXPECT_EQ(loop.state, LOOP_EXITING);
    EXPECT_EQ(play.input_mode, 1);
    EXPECT_EQ(view.wipe.direction, 1);
    int n = 1;
    int code = 0;
    while (!code && n < 100) {
        code = iterate();
        n++;
    }
    EXPECT_EQ(code, EPISODE_LEAVE);
    EXPECT_GE(n, 10);
    EXPECT_FALSE(play.sounds_enabled); // a return leaves the sound off
}

TEST_F(PlayLoopTest, DeadRefusesSpeedAndPauseButRestartsWithR) {
    begin("31 2000 1000 0 0\n32 3024 1768 0 0\n1 2100 1400 0 0\n");
    iterate_while([] { return !play.dead; });
    ASSERT_TRUE(play.dead);
    iterate_while([] { return loop.state == LOOP_OPENING; });
    EXPECT_EQ(loop.state, LOOP_PLAYING);
    iterate({KEY_F});
    EXPECT_EQ(session.game_speed, SPEED_PRECISION);
    iterate({});
    iterate({KEY_R});
    EXPECT_EQ(loop.state, LOOP_OPENING);
    EXPECT_EQ(iterate_n(60), EPISODE_RESTART);
}

// Precision 25 world frames a second, Normal 33 1/3 on a 30 ms tick,
// Ludicrous 50 with every second frame neither waited for nor drawn.
TEST_F(PlayLoopTest, SpeedsPaceTheWorldAndTheDrawing) {
    struct Case {
        int speed;
        long waits;
        long ms;
        long drawn;
    };
    const Case cases[] = {{0, 100, 4000, 100}, {1, 100, 3000, 100}, {2, 50, 2000, 50}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.speed);
        begin(room_lines() + robot_start_line(2300), 1, c.speed);
        open_curtain();
        reset_play_loop_counters();
        iterate_n(100);
        EXPECT_EQ(loop.world_steps, 100);
        EXPECT_EQ(loop.ticks_waited, c.waits);
        EXPECT_EQ(loop.waited_ms, c.ms);
        EXPECT_EQ(loop.frames_drawn, c.drawn);
    }
}

TEST_F(PlayLoopTest, LudicrousFallsBackToEveryFrameWhileDead) {
    begin("31 2000 1000 0 0\n32 3024 1768 0 0\n1 2100 1400 0 0\n", 1, 2);
    iterate_while([] { return !play.dead || loop.state != LOOP_PLAYING; });
    reset_play_loop_counters();
    iterate_n(20);
    EXPECT_EQ(loop.frames_drawn, 20);
    EXPECT_EQ(loop.waited_ms, 20 * 40);
}

TEST_F(PlayLoopTest, OutsidePlayEveryStateRunsAt25) {
    begin(room_lines() + robot_start_line(2300), 1, 1);
    reset_play_loop_counters();
    iterate_n(5); // still opening
    EXPECT_EQ(loop.waited_ms, 5 * 40);
}

// The exit on the third tick, the end sequence with its count, the result
// screen, SPACE for what really happened, and ENTER for the next episode.
TEST_F(PlayLoopTest, WinCountsParadoxesAndTheReplayStartsAtFrame10) {
    begin(exit_room());
    reach_exit_late();
    iterate_while([] { return play.end_counter == 0; });
    ASSERT_GT(play.end_counter, 0);
    int before = 0;
    while (play.paradox_count < 0 && play.end_counter < 164) {
        before = play.frame_counter;
        iterate();
    }
    EXPECT_EQ(play.end_counter, 61);
    EXPECT_EQ(play.paradox_count, 0);
    // The count leaves the world where it was, not where the run-on ended.
    EXPECT_LE(play.frame_counter, before + 2);
    EXPECT_FALSE(world.replay_view);
    iterate_while([] { return loop.state != LOOP_VICTORY_SCREEN; });
    EXPECT_EQ(play.end_counter, 164);
    iterate({KEY_SPACE});
    EXPECT_EQ(loop.state, LOOP_TO_REPLAY);
    iterate_while([] { return loop.state == LOOP_TO_REPLAY; });
    EXPECT_EQ(loop.state, LOOP_REPLAY_VIEW);
    EXPECT_TRUE(world.replay_view);
    EXPECT_EQ(play.frame_counter, 10);
    ASSERT_NE(world.selected_robot, nullptr);
    EXPECT_EQ(world.present_robot, nullptr);
    // The robot replays its track out of the exit: nothing left to watch.
    iterate_while([] { return loop.state == LOOP_REPLAY_VIEW; });
    EXPECT_EQ(loop.state, LOOP_END_SEQUENCE);
    EXPECT_FALSE(world.replay_view);
    iterate_while([] { return loop.state != LOOP_VICTORY_SCREEN; });
    EXPECT_EQ(play.paradox_count, 0); // counted once
    iterate({KEY_ENTER});
    EXPECT_EQ(loop.state, LOOP_NEXT_EPISODE);
    EXPECT_EQ(iterate_n(60), EPISODE_FINISHED);
}

TEST_F(PlayLoopTest, ResultScreenKeys) {
    struct Case {
        std::vector<int> keys;
        int state;
        int code;
    };
    const Case cases[] = {
        {{KEY_ESC, KEY_R}, LOOP_EXITING, EPISODE_LEAVE},
        {{KEY_R, KEY_SPACE}, LOOP_OPENING, EPISODE_RESTART},
        {{KEY_ENTER}, LOOP_NEXT_EPISODE, EPISODE_FINISHED},
    };
    for (const Case &c : cases) {
        begin(exit_room());
        iterate_n(2);
        iterate({KEY_UP});
        iterate_while([] { return loop.state != LOOP_VICTORY_SCREEN; });
        ASSERT_EQ(loop.state, LOOP_VICTORY_SCREEN);
        iterate(c.keys);
        EXPECT_EQ(loop.state, c.state);
        EXPECT_EQ(iterate_n(60), c.code);
    }
}

// The end sequence skips what the play did not earn: no Milp, no Ticks
// run, no record take it from 75 straight to 164.
TEST_F(PlayLoopTest, EndSequenceSkipsUnearnedBoards) {
    begin(exit_room());
    reach_exit_late();
    iterate_while([] { return play.end_counter < 75 && play.end_counter > 0; });
    EXPECT_EQ(play.end_counter, 164);
}

TEST_F(PlayLoopTest, ViewerRewindsTwelveFramesAtSixTimesNeverBelow10) {
    begin(exit_room());
    reach_exit_late();
    iterate_while([] { return loop.state != LOOP_VICTORY_SCREEN; });
    iterate({KEY_SPACE});
    iterate_while([] { return loop.state == LOOP_TO_REPLAY; });
    ASSERT_EQ(loop.state, LOOP_REPLAY_VIEW);
    iterate({KEY_P}); // pause so the frame only moves by the rewind
    EXPECT_TRUE(play.replay_paused);
    play.replay_extra_steps = 5;
    int before = play.frame_counter;
    iterate({KEY_R});
    EXPECT_EQ(play.frame_counter, before - 12 < 10 ? 10 : before - 12);
    iterate_n(5, {KEY_R});
    EXPECT_EQ(play.frame_counter, 10);
}

TEST_F(PlayLoopTest, SelectNextRobotWrapsAndEndsTheViewingWhenNoneIsLeft) {
    begin(room_lines() + robot_start_line(2300) + robot_start_line(2600));
    world.replay_view = true;
    std::vector<Entity *> robots = of_kind(KIND_ROBOT);
    ASSERT_EQ(robots.size(), 2u);
    world.selected_robot = nullptr;
    EXPECT_TRUE(select_next_robot());
    EXPECT_EQ(world.selected_robot, robots[0]);
    EXPECT_TRUE(select_next_robot());
    EXPECT_EQ(world.selected_robot, robots[1]);
    EXPECT_TRUE(select_next_robot());
    EXPECT_EQ(world.selected_robot, robots[0]);
    for (Entity *r : robots) {
        destroy_entity(&r);
    }
    play.end_counter = 55;
    EXPECT_FALSE(select_next_robot());
    EXPECT_FALSE(world.replay_view);
    EXPECT_EQ(play.end_counter, 61);
}

namespace {

// A player who wins every episode of exit_room and goes on with ENTER.
int chain_wins = 0;
void win_and_go_on() {
    static const int ALL[] = {KEY_UP, KEY_ENTER, KEY_ESC};
    for (int k : ALL) {
        platform_set_key(k, false);
    }
    if (loop.state == LOOP_PLAYING && play.frame_counter > 20) {
        platform_set_key(KEY_UP, true);
    }
    if (loop.state == LOOP_VICTORY_SCREEN) {
        platform_set_key(KEY_ENTER, loop.iterations % 2 == 0);
    }
    if (loop.state == LOOP_NEXT_EPISODE && view.wipe.y[0] == 0) {
        chain_wins++;
    }
}

void leave_at_once() {
    platform_set_key(KEY_ESC, loop.state == LOOP_PLAYING && !loop.was_held[KEY_ESC]);
}

} // namespace

// Episode 29 goes on to 30 without the selection, 30 ends the chain with
// the ending; 31 and up, and any Ticks run, go back after one win.
TEST_F(PlayLoopTest, EpisodeChainGoesOnOrReturns) {
    struct Case {
        int first;
        bool ticks;
        int last;
        int wins;
    };
    const Case cases[] = {{29, false, 30, 2}, {31, false, 31, 1}, {12, true, 12, 1}, {36, false, 36, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        episode_source.level_text = exit_room();
        loop.draw = false;
        chain_wins = 0;
        loop.before_iteration = win_and_go_on;
        EXPECT_EQ(play_episode(c.first, nullptr, c.ticks), c.last);
        EXPECT_EQ(chain_wins, c.wins);
    }
    loop.before_iteration = leave_at_once;
    EXPECT_EQ(play_episode(4, nullptr, false), 4);
    loop.before_iteration = nullptr;
}

// The tool's run through the whole play: the exit, the count in the
// summary, the result screen, and ENTER ending the episode with code 2.
TEST_F(PlayLoopTest, HeadlessRunPlaysOnToTheResultScreen) {
    char path[] = "/tmp/skelvane_loop_XXXXXX";
    int fd = mkstemp(path);
    std::string script = exit_room();
    ASSERT_EQ(write(fd, script.data(), script.size()), (ssize_t)script.size());
    close(fd);
    RunOptions opt;
    opt.level_file = path;
    opt.play_on = true;
    std::string error;
    ASSERT_TRUE(parse_tape("20 -\n10 UP\n250 -\n1 ENTER\n100 -\n", &opt.tape, &error)) << error;
    std::string out;
    HeadlessRun run;
    run_headless(opt, &out, &run);
    remove(path);
    EXPECT_EQ(run.code, EPISODE_FINISHED);
    EXPECT_NE(out.find("\"paradox_count\":0,\"state\":8,\"code\":2}"), std::string::npos) << out;
}
