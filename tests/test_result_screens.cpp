// The results board over real frames with the real archive: its schedule
// (the time racing up, the paradoxes counted with their sounds, the Milp and
// record badges, the key hints at the end), and the board reached through
// the real play loop.
#include "play/end_sequence.h"
#include "play/play_loop.h"
#include "play/run.h"
#include "sim/clock_format.h"
#include "test_game_view_fixture.h"
#include "view/end_overlay.h"
#include "view/hud.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

class ResultBoardTest : public GameView {
protected:
    void SetUp() override {
        GameView::SetUp();
        reset_end_sequence();
        platform.sound_log.clear();
        play.final_time = 2345; // 01:33.80
        play.paradox_count = 0;
    }
    void TearDown() override {
        reset_end_sequence();
        GameView::TearDown();
    }

    // The end sequence from the exit up to end_counter `z` (or the frame a
    // jump lands on past it); the frame of the last step.
    BITMAP *run_to(int z) {
        if (play.end_counter == 0) {
            play.end_counter = 1;
        }
        while (play.end_counter < z) {
            advance_end_sequence();
        }
        return frame();
    }

    // Sound 28's pitches in the order they played.
    static std::vector<int> board_pitches(int sound) {
        std::vector<int> pitches;
        for (const SoundCall &c : heard(sound)) {
            pitches.push_back(c.freq);
        }
        return pitches;
    }

    static bool shows_right(BITMAP *f, int font, const char *text, int right, int y, int colour) {
        return shows_text(f, font, text, right - text_length(res.fonts[font], text), y, colour);
    }
    static bool shows_centred(BITMAP *f, int font, const char *text, int mid, int y, int colour) {
        return shows_text(f, font, text, mid - text_length(res.fonts[font], text) / 2, y, colour);
    }

    static int white() { return makecol(255, 255, 255); }
    static int yellow() { return makecol(255, 255, 128); }
};

// The shown time races from 0 towards the final time by 30% a frame and
// then stands on it.
TEST_F(ResultBoardTest, TimeRacesUpToTheFinalTime) {
    char text[CLOCK_TEXT_SIZE];
    int countdown = 2345;
    for (int z = 36; z <= 60; z++) {
        BITMAP *f = run_to(z);
        countdown = (int)(countdown * 0.7);
        countdown = countdown < 10 ? 0 : countdown;
        ASSERT_EQ(shown_end_time(), 2345 - countdown) << z;
        if (z == 36 || z == 60) {
            format_time(shown_end_time(), text);
            EXPECT_TRUE(shows_right(f, 3, text, 660, 240, white())) << z;
        }
    }
    EXPECT_STREQ(text, "01:33.80");
    BITMAP *f = frame();
    EXPECT_TRUE(shows_text(f, 4, "Total Time:", 87 + 147, 220, yellow())); // the label has settled
    EXPECT_TRUE(shows_text(f, 4, "Skelvane Paradoxes:", 87 + 147, 370, yellow()));
}

// Three paradoxes tick up at 64, 68 and 72, each with a rising click and a
// minute more on the clock; the penalty line appears with the first.
TEST_F(ResultBoardTest, ParadoxesCountUpWithTheirPenalty) {
    play.paradox_count = 3;
    char text[CLOCK_TEXT_SIZE];
    struct Step {
        int z;
        int shown;
    } steps[] = {{62, 0}, {63, 0}, {64, 1}, {67, 1}, {68, 2}, {72, 3}, {74, 3}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.z);
        BITMAP *f = run_to(s.z);
        ASSERT_EQ(play.end_counter, s.z);
        EXPECT_EQ(end_board.shown_count, s.shown);
        char count[8];
        snprintf(count, sizeof count, "%d", s.shown);
        EXPECT_TRUE(shows_right(f, 6, count, 660, 380, white()));
        EXPECT_EQ(shows_right(f, 5, "x 1 Minute penalty", 860, 385, yellow()), s.shown > 0);
        format_time(2345 + s.shown * 1500, text);
        EXPECT_TRUE(shows_right(f, 3, text, 660, 240, white()));
    }
    EXPECT_EQ(board_pitches(28), (std::vector<int>{600, 700, 800, 900, 950, 1000, 1050}));
    // No Milp, no Ticks run, no record: from 74 straight to the key hints.
    run_to(75);
    EXPECT_EQ(play.end_counter, 164);
}

TEST_F(ResultBoardTest, CalculatingShowsUntilTheCountIsKnown) {
    BITMAP *before = run_to(60);
    play.end_counter = 60;
    play.paradox_count = -1;
    BITMAP *f = run_to(61);
    EXPECT_TRUE(world.replay_view); // the count is asked for
    EXPECT_TRUE(shows_right(f, 5, "Calculating Paradoxes...", 790, 385, white()));
    EXPECT_FALSE(shows_right(before, 5, "Calculating Paradoxes...", 790, 385, white()));
    world.replay_view = false;
}

// Episode 30 is undone, never counted.
TEST_F(ResultBoardTest, EpisodeThirtyShowsUndone) {
    session.current_episode = 30;
    play.paradox_count = 2;
    BITMAP *f = run_to(72);
    EXPECT_EQ(end_board.shown_count, 0);
    EXPECT_TRUE(shows_right(f, 4, "Undone", 660, 370, white()));
    ASSERT_EQ(heard(35).size(), 1u);
    EXPECT_EQ(heard(35)[0].freq, 600);
}

TEST_F(ResultBoardTest, TitleByEpisode) {
    struct Case {
        int episode;
        const char *title;
    } cases[] = {{1, "Episode I Complete"},
                 {14, "Episode XIV Complete"},
                 {30, "Episode XXX Complete"},
                 {31, "Challenge 1 Complete"},
                 {35, "Challenge 5 Complete"},
                 {36, "Epilogue Complete"}};
    for (const Case &c : cases) {
        char text[48];
        end_title_text(c.episode, text, sizeof text);
        EXPECT_STREQ(text, c.title);
    }
    session.current_episode = 14;
    BITMAP *f = run_to(19);
    EXPECT_TRUE(shows_centred(f, 6, "Episode XIV Complete", 512, 80, yellow()));
}

// The Milp badge comes in from 78 with its two calls; without a record it
// sits 70 pixels left of where it sits beside one.
TEST_F(ResultBoardTest, MilpBadgeAndItsPlace) {
    for (bool record : {false, true}) {
        SCOPED_TRACE(record);
        reset_end_sequence();
        platform.sound_log.clear();
        play.end_counter = 0;
        play.milp_rescued = true;
        play.new_record = record;
        BITMAP *f = run_to(89);
        const Badge &m = end_board.milp;
        EXPECT_TRUE(m.grown);
        int xo = record ? 0 : -70;
        EXPECT_TRUE(shows_centred(f, 9, "Milp", 898 + xo, 291 + m.bob / 2, white()));
        EXPECT_TRUE(shows_centred(f, 9, "Rescued!", 898 + xo, 314 + m.bob / 2, white()));
        EXPECT_EQ(board_pitches(54), (std::vector<int>{1100, 1400}));
        // Not the first rescue: on to the record, or to the hints.
        run_to(90);
        EXPECT_EQ(play.end_counter, record ? 154 : 164);
    }
}

// The first rescue of the episode's Milp holds the badge on with its tune
// until 131.
TEST_F(ResultBoardTest, FirstMilpRescueHoldsTheBadge) {
    play.milp_rescued = true;
    play.first_milp_rescue = true;
    run_to(90);
    EXPECT_EQ(play.end_counter, 90);
    EXPECT_EQ(board_pitches(55), (std::vector<int>{1000}));
    run_to(130);
    EXPECT_EQ(play.end_counter, 130);
    run_to(131);
    EXPECT_EQ(play.end_counter, 164);
}

TEST_F(ResultBoardTest, RecordBadgeWaitsForTheCount) {
    play.new_record = true;
    play.paradox_count = 1;
    BITMAP *f = run_to(154);
    EXPECT_EQ(play.end_counter, 154);
    EXPECT_EQ(board_pitches(35), (std::vector<int>{900}));
    const Badge &r = end_board.record;
    EXPECT_TRUE(shows_right(f, 9, "New Record!", 798 + 70, 298 + r.bob / 2, white()));
    // A count still running holds the badge back.
    end_board.shown_count = 0;
    EXPECT_FALSE(shows_right(frame(), 9, "New Record!", 798 + 70, 298 + r.bob / 2, white()));
}

TEST_F(ResultBoardTest, TicksResultText) {
    char text[48];
    ticks_result_text(12, 96, text, sizeof text);
    EXPECT_STREQ(text, "12 / 96 (12.5%)");
    ticks_result_text(96, 96, text, sizeof text);
    EXPECT_STREQ(text, "96 / 96 (100%)");
    ticks_result_text(0, 0, text, sizeof text);
    EXPECT_STREQ(text, "0 / 0 (0.0%)");
}

TEST_F(ResultBoardTest, KeyHintsByCase) {
    struct Case {
        int episode;
        bool ticks;
        const char *first;
    } cases[] = {{1, false, "[ENTER] Next episode"},
                 {29, false, "[ENTER] Next episode"},
                 {30, false, "[ENTER] Watch the ending"},
                 {30, true, "[ENTER] Exit to episode selection"},
                 {12, true, "[ENTER] Exit to episode selection"},
                 {31, false, "[ENTER] Exit to episode selection"},
                 {36, false, "[ENTER] Exit to episode selection"}};
    for (const Case &c : cases) {
        session.current_episode = c.episode;
        play.ticks_mode = c.ticks;
        const char *rows[4];
        end_key_hints(rows);
        EXPECT_STREQ(rows[0], c.first) << c.episode;
        EXPECT_STREQ(rows[1], "[SPACE] See what really happened");
        EXPECT_STREQ(rows[2], "[R] Restart episode [ESC] Exit");
        EXPECT_STREQ(rows[3], "[S] Save replay");
    }
    play.replay_saved = true;
    snprintf(play.replay_message, sizeof play.replay_message, "Replay saved");
    const char *rows[4];
    end_key_hints(rows);
    EXPECT_STREQ(rows[3], "Replay saved");
}

// The hints come only with the last state, and not over a dialog.
TEST_F(ResultBoardTest, KeyHintsAtTheEnd) {
    char upload[96];
    upload_records_text(upload, sizeof upload);
    int x = 1019 - text_length(res.fonts[19], upload);
    BITMAP *before = run_to(74);
    EXPECT_FALSE(shows_text(before, 19, upload, x, 753, white()));
    BITMAP *f = run_to(75);
    ASSERT_EQ(play.end_counter, 164);
    EXPECT_TRUE(shows_text(f, 19, upload, x, 753, white()));
    EXPECT_TRUE(play.end_sequence_seen);
    // The band darkens the foot of the screen and the hints are lighter
    // than it.
    int band = getpixel(f, 700, 720), plain = getpixel(before, 700, 720);
    EXPECT_LT(getr(band) + getg(band) + getb(band), getr(plain) + getg(plain) + getb(plain));
    play.replay_saved = true;
    snprintf(play.replay_message, sizeof play.replay_message, "Replay saved");
    EXPECT_GT(differing(f, frame(), 12, 687 + 60, 400, 687 + 80), 0);
}

// The sequence seen once runs again after the replay without a sound.
TEST_F(ResultBoardTest, SecondRunIsSilent) {
    play.paradox_count = 2;
    run_to(75);
    ASSERT_TRUE(play.end_sequence_seen);
    platform.sound_log.clear();
    play.end_counter = 1;
    run_to(75);
    EXPECT_TRUE(heard(28).empty());
    EXPECT_TRUE(heard(19).empty());
    EXPECT_EQ(end_board.shown_count, 2);
}

// A small room through the real play loop, drawn as skelvane-tool run
// draws it: the robot flies into the exit and the finished board comes up
// with its title, the time and the key hints.
TEST_F(ResultBoardTest, RealPlayReachesTheBoard) {
    std::string script = "31 2000 1000 0 0\n32 3024 1768 0 0\n";
    for (int x = 2000; x < 3024; x += 80) {
        script += "96 " + std::to_string(x) + " 1688 0 0\n";
    }
    script += "45 2300 1568 0 0\n1 2290 1568 0 0\n";
    char path[] = "/tmp/skelvane_board_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_EQ(write(fd, script.data(), script.size()), (ssize_t)script.size());
    close(fd);
    RunOptions opt;
    opt.level_file = path;
    opt.play_on = true;
    opt.shots = {100000}; // drawn, never saved
    std::string error;
    ASSERT_TRUE(parse_tape("20 -\n10 UP\n400 -\n", &opt.tape, &error)) << error;
    HeadlessRun run;
    start_headless_run(opt, &run);
    while (run.tick < 430 && !(play.end_counter == 164 && loop.state == LOOP_VICTORY_SCREEN)) {
        step_headless_run(opt, &run);
    }
    remove(path);
    ASSERT_EQ(play.end_counter, 164);
    EXPECT_EQ(play.paradox_count, 0);
    BITMAP *f = display.back_buffer;
    EXPECT_TRUE(shows_centred(f, 6, "Episode I Complete", 512, 80, yellow()));
    char text[CLOCK_TEXT_SIZE];
    format_time(play.final_time, text);
    EXPECT_GT(play.final_time, 0);
    EXPECT_TRUE(shows_right(f, 3, text, 660, 240, white()));
    EXPECT_TRUE(shows_right(f, 6, "0", 660, 380, white()));
    char upload[96];
    upload_records_text(upload, sizeof upload);
    EXPECT_TRUE(shows_right(f, 19, upload, 1019, 753, white()));
    reset_episode();
    reset_play_loop();
    episode_source = EpisodeSource();
}
