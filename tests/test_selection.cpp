// The episode selection screen: which episodes open when, the texts of its
// panels, the arrows' repeat, and the way back from play, driven headless
// through the platform's keys and the real play loop.
#include "front/availability.h"
#include "front/replay_catalogue.h"
#include "front/selection.h"
#include "front/selection_text.h"
#include "front/tick_totals.h"
#include "records_fixture.h"
#include "test_play_loop_fixture.h"

#include <cstdlib>
#include <ctime>

namespace {

// A block whose episodes (indices) in `done` are finished, those in `milps`
// with their Milp brought out.
RecordsBlock finished(const std::vector<int> &done, const std::vector<int> &milps = {}) {
    // Sets best_time to 1000 + i, a distinct value per episode, for each finished index, and sets
    // milp_rescued for each Milp. Every other record stays as a default RecordsBlock leaves it.
    RecordsBlock b;
    for (int i : done) {
        b.rec[i].best_time = 1000 + i;
    }
    for (int i : milps) {
        b.rec[i].milp_rescued = 1;
    }
    return b;
}

// Inclusive at both ends: range(0, 8) gives the nine indices 0 to 8.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; i++) {
        v.push_back(i);
    }
    return v;
}

// Reads the available flags that apply_availability writes, in ascending index order.
std::vector<int> available_indices(const RecordsBlock &b) {
    std::vector<int> v;
    for (int i = 0; i < SELECTION_EPISODES; i++) {
        if (b.rec[i].available) {
            v.push_back(i);
        }
    }
    return v;
}

// One row of the availability table: a label, the records to write, and the expected results.
// These are the indices marked available, what apply_availability returns as last selectable, and
// what first_open_index picks.
struct AvailabilityCase {
    const char *what;
    std::vector<int> done;
    std::vector<int> milps;
    std::vector<int> available;
    int last_selectable;
    int first_open;
};

// Takes `v` by value so the caller's vector stays unchanged, and appends `more` at the end.
std::vector<int> with(std::vector<int> v, const std::vector<int> &more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

} // namespace

TEST(Availability, FollowsTheRecords) {
    // Five Milps, as many as there are challenges 30 to 34; the last two cases need all of them.
    const std::vector<int> key_milps = {8, 11, 14, 18, 22};
    // Index i is episode i + 1, and finishing a story episode opens the next one. last_selectable
    // is 29, or else the highest open challenge. It becomes 34 once the story is done, even with
    // its challenges shut, and 35 only when everything is done. first_open is the first unfinished
    // index, or 35 when none is left.
    const AvailabilityCase cases[] = {
        {"no records: only the first episode", {}, {}, {0}, 29, 0},
        {"episode 9 finished without its Milp: challenge 1 stays shut", range(0, 8), {}, range(0, 9), 29, 9},
        {"episode 9's Milp opens challenge 1", range(0, 8), {8}, with(range(0, 9), {30}), 30, 9},
        {"a Milp without the finish opens nothing", {0, 1}, {8}, {0, 1, 2}, 29, 2},
        {"the story done: the strip reaches the challenges", range(0, 29), {}, range(0, 29), 34, 30},
        {"everything done opens on the epilogue", range(0, 35), key_milps, range(0, 35), 35, 35},
        {"the challenges done but not the story: no epilogue", with(range(0, 28), range(30, 34)), key_milps,
         range(0, 34), 34, 29},
    };
    // Each case starts from fresh records.
    for (const AvailabilityCase &c : cases) {
        RecordsBlock b = finished(c.done, c.milps);
        EXPECT_EQ(apply_availability(&b), c.last_selectable) << c.what;
        EXPECT_EQ(available_indices(b), c.available) << c.what;
        EXPECT_EQ(first_open_index(b), c.first_open) << c.what;
    }
}

TEST(Availability, LockedChallengesAndTheEpilogueHideTheirNames) {
    // A locked challenge or a locked epilogue shows "?", while an open challenge shows its name.
    EXPECT_EQ(strip_label(30, false), "?");
    EXPECT_EQ(strip_label(35, false), "?");
    EXPECT_EQ(strip_label(30, true), "Precognition");
    // A story episode not yet open still says what it is called.
    EXPECT_EQ(strip_label(13, false), "The Omega 13");
}

// Indices 0 to 29 are titled with the Roman numeral of index + 1, indices 30 to 34 as Challenge 1
// to 5, and index 35 as Epilogue.
TEST(SelectionText, TitlesCountInRomanNumerals) {
    const std::pair<int, const char *> cases[] = {
        {0, "Episode I"},         {3, "Episode IV"},   {8, "Episode IX"},  {13, "Episode XIV"},
        {28, "Episode XXIX"},     {29, "Episode XXX"}, {30, "Challenge 1"}, {34, "Challenge 5"},
        {35, "Epilogue"},
    };
    for (auto &[index, title] : cases) {
        EXPECT_EQ(episode_title(index), title) << index;
    }
}

TEST(SelectionText, TimesAddAMinutePerParadoxAndStopAt99Minutes) {
    // Times count 25 units a second. So 1750 units is 70 s, and two paradoxes at 60 s each make
    // 190 s, shown as 03:10.00; 26 units is 1 s and 4 hundredths.
    EXPECT_EQ(ranked_time_text(1750, 2), "03:10.00");
    EXPECT_EQ(ranked_time_text(26, 0), "00:01.04");
    // 149999 units is 5999.96 s, the last time shown as it is. From 6000 s on, the text stays at
    // 99:59.99, as it does for 100 units with 200 paradox minutes.
    EXPECT_EQ(ranked_time_text(149999, 0), "99:59.96");
    EXPECT_EQ(ranked_time_text(150000, 0), "99:59.99");
    EXPECT_EQ(ranked_time_text(100, 200), "99:59.99");
    // A damaged record cannot wrap the sum round into a small time.
    EXPECT_EQ(ranked_time_text(INT32_MAX, INT32_MAX), "99:59.99");
    // A negative time shows as zero.
    EXPECT_EQ(ranked_time_text(-5, 0), "00:00.00");
}

TEST(SelectionText, TicksShowTheirShareOrAll) {
    // 100 of 195 is 51.28%, rounded to one decimal. 0 of 0 shows 0.0% instead of dividing by zero.
    EXPECT_EQ(ticks_text(100, 195), "100 of 195 (51.3%)");
    EXPECT_EQ(ticks_text(0, 0), "0 of 0 (0.0%)");
    // A Ticks run's replay that collected the room's whole table total.
    int total = EPISODE_TICK_TOTALS[0];
    ASSERT_GT(total, 0);
    // A whole total switches to the "All" form with a plain 100%.
    EXPECT_EQ(ticks_text(total, total), "All " + std::to_string(total) + " (100%)");
}

TEST(SelectionText, TheReplayPanelNamesItsAuthorDateAndFile) {
    // The TZ value is copied before setenv, which may invalidate the pointer getenv returned. With
    // TZ set to UTC the shown time does not depend on the machine's zone. The old value, or its
    // absence, is restored afterwards.
    const char *old_tz = getenv("TZ");
    std::string saved = old_tz ? old_tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    ReplayEntry e;
    e.status = REPLAY_VALID;
    e.write_time = 1767225600 + 13 * 3600 + 7 * 60; // 2026-01-01 13:07 UTC
    e.identity = 4242;
    e.name = "replays/Ep7_Ticks_Replay12.dat";
    // A replay whose identity matches the viewer's is marked Personal; any other is marked
    // External.
    EXPECT_EQ(replay_author_text(e, 4242), "Personal Replay  01/01/26 13:07");
    EXPECT_EQ(replay_author_text(e, 17), "External Replay  01/01/26 13:07");
    if (old_tz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    // Measures 10 px per character, so 245 px fit 24 characters.
    auto ten_each = [](const std::string &s) { return (int)s.size() * 10; };
    // The directory is dropped, and the 22-character name fits whole.
    EXPECT_EQ(replay_description(e.name, 245, ten_each), "Ep7_Ticks_Replay12.dat");
    // The 28-character name would take 280 px, so it is cut to 21 characters plus "...", which
    // takes 240 px.
    EXPECT_EQ(replay_description("replays/Ep17_Ticks_Replay1234567.dat", 245, ten_each), "Ep17_Ticks_Replay1234...");
    EXPECT_LE(ten_each(replay_description("replays/Ep17_Ticks_Replay1234567.dat", 245, ten_each)), 245);
}

// The screen itself, headless: records of its own, keys through the
// platform, play through the real loop.
class SelectionTest : public PlayLoopTest {
protected:
    // This test's temporary directory and the records file inside it.
    std::string dir, path;

    // Each test gets a directory of its own from mkdtemp and keeps its records in levels.dat
    // there.
    void SetUp() override {
        PlayLoopTest::SetUp();
        char tmpl[] = "/tmp/skelvane_selection_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/levels.dat";
        reset_records_state(path);
        wire_front(path);
        // Replays of the test's own: a win saved by the play loop never
        // lands in a directory another test lists.
        reset_replay_files(dir + "/replays");
        // Headless: neither the screen nor the play loop draws anything.
        selection.draw = false;
        loop.draw = false;
    }
    // Undoes SetUp. The hook is cleared first so no later loop calls this test's driver, and the
    // screen goes back to its defaults. Records and replay files are then unwired, and the
    // directory is deleted before the base fixture tears down.
    void TearDown() override {
        loop.before_iteration = nullptr;
        selection = SelectionScreen();
        unwire_records();
        reset_records_state();
        reset_replay_files();
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
        PlayLoopTest::TearDown();
    }
    // One frame of the screen with `keys` held; false once it was left.
    static bool frame(const std::vector<int> &keys = {}) {
        hold(keys);
        return selection_frame();
    }
};

// With the arrow held from frame 0, the selection moves at once, then on frame 11, then every
// second frame: 0, 11, 13, 15, 17, 19.
TEST_F(SelectionTest, AnArrowMovesAtOnceThenAfterElevenFramesThenEverySecond) {
    open_episode_selection();
    ASSERT_EQ(selection.selected, 0);
    std::vector<int> moved_on;
    for (int f = 0; f < 20; f++) {
        int before = selection.selected;
        frame({KEY_RIGHT});
        if (selection.selected != before) {
            moved_on.push_back(f);
        }
    }
    EXPECT_EQ(moved_on, (std::vector<int>{0, 11, 13, 15, 17, 19}));
    // Let go and press again: at once again.
    frame();
    int before = selection.selected;
    frame({KEY_6_PAD});
    EXPECT_EQ(selection.selected, before + 1) << "the keypad mirrors the arrows";
}

TEST_F(SelectionTest, WithoutRecordsTheStripStopsAtTheLastStoryEpisode) {
    open_episode_selection();
    // 100 frames are far more than the strip's length, so the selection ends pinned at its end.
    for (int f = 0; f < 100; f++) {
        frame({KEY_RIGHT});
    }
    EXPECT_EQ(selection.selected, LAST_STORY_INDEX);
    EXPECT_EQ(selection.last_selectable, LAST_STORY_INDEX);
    for (int f = 0; f < 100; f++) {
        frame({KEY_LEFT});
    }
    EXPECT_EQ(selection.selected, 0);
}

TEST_F(SelectionTest, ALockedEpisodeRefusesEnterAndTheOpeningKeyDoesNothing) {
    open_episode_selection();
    // ENTER or ESC still held from the title: nothing happens.
    frame({KEY_ENTER, KEY_ESC});
    EXPECT_EQ(selection.exit, EXIT_NONE);
    // Release first, then one arrow press moves to index 1.
    frame();
    frame({KEY_RIGHT});
    frame();
    ASSERT_EQ(selection.selected, 1);
    frame({KEY_ENTER});
    EXPECT_EQ(selection.exit, EXIT_NONE) << "episode 2 is locked";
    // ESC leaves after the slide-out.
    int frames = 0;
    // frame returns true while the screen is still up; the 50-frame bound stops the loop in case
    // it never leaves.
    while (frame({KEY_ESC}) && frames < 50) {
        frames++;
    }
    EXPECT_EQ(frames, LEAVE_SLIDE_FRAMES);
}

namespace {
// In episode 1 fly up into the exit, then take ENTER on the result screen
// into episode 2; there, leave with ESC.
int chain_iterations = 0;
// Runs before each play-loop iteration. All three keys are released first, and tap is true on even
// calls only, so a tapped key alternates between pressed and released and each press is new. In
// episode 1, UP is held after 20 iterations while end_counter is 0, and ENTER is tapped on the
// result screen. In episode 2, ESC is tapped while playing, and past 3000 iterations ESC is tapped
// whatever the state.
void win_one_then_quit() {
    chain_iterations++;
    for (int k : {KEY_UP, KEY_ENTER, KEY_ESC}) {
        platform_set_key(k, false);
    }
    bool tap = chain_iterations % 2 == 0; // pressed, released, pressed...
    if (chain_iterations > 3000) {
        platform_set_key(KEY_ESC, tap);
    } else if (session.current_episode == 1) {
        if (loop.state == LOOP_VICTORY_SCREEN) {
            platform_set_key(KEY_ENTER, tap);
        } else if (chain_iterations > 20 && play.end_counter == 0) {
            platform_set_key(KEY_UP, true);
        }
    } else if (loop.state == LOOP_PLAYING) {
        platform_set_key(KEY_ESC, tap);
    }
}
} // namespace

TEST_F(SelectionTest, LeavingPlayComesBackWithTheLastEpisodePlayedSelected) {
    episode_source.level_text = exit_room();
    open_episode_selection();
    ASSERT_EQ(selection.selected, 0);
    frame();
    // After a release frame, ENTER on the open episode 1 asks for play.
    frame({KEY_ENTER});
    ASSERT_EQ(selection.exit, EXIT_PLAY);
    // The counter is shared at file scope, so it is reset to 0 for this test.
    chain_iterations = 0;
    loop.before_iteration = win_one_then_quit;
    int frames = 0;
    // The loop ends when exit falls back to EXIT_NONE, which happens after play has run and
    // returned. frame must stay true throughout, since the screen is never left.
    while (selection.exit != EXIT_NONE && frames < 50) {
        ASSERT_TRUE(frame());
        frames++;
    }
    // Cleared before the checks so that further frames do not drive play.
    loop.before_iteration = nullptr;
    EXPECT_EQ(frames, START_SLIDE_FRAMES) << "the slide-out before play";
    EXPECT_LT(chain_iterations, 3000) << "the chain never reached episode 2";
    EXPECT_EQ(session.current_episode, 2);
    EXPECT_EQ(selection.exit, EXIT_NONE);
    EXPECT_EQ(selection.selected, 1) << "episode 2 was the last one played";
    EXPECT_TRUE(records.block.rec[0].completed) << "the win was stored and counted";
    EXPECT_TRUE(records.block.rec[1].available);
    // An ENTER still held from the result screen does not start anything.
    frame({KEY_ENTER});
    EXPECT_EQ(selection.exit, EXIT_NONE);
}

TEST_F(SelectionTest, AFinishedEpisodeWithoutReplaysHasNothingToWatch) {
    // With episode 1 stored as finished, the screen opens on index 1.
    ASSERT_TRUE(store_episode_result(1, 900, 0, 0, 0, false));
    open_episode_selection();
    ASSERT_EQ(selection.selected, 1);
    frame({KEY_LEFT});
    ASSERT_EQ(selection.selected, 0);
    // No replay exists, so replay stays -1.
    EXPECT_EQ(selection.replay, -1);
    frame();
    // Without a replay, neither SPACE nor G leaves the screen, but C starts a Ticks run.
    frame({KEY_SPACE});
    frame({KEY_G});
    EXPECT_EQ(selection.exit, EXIT_NONE);
    frame({KEY_C});
    EXPECT_EQ(selection.exit, EXIT_TICKS) << "C starts a Ticks run of a finished episode";
}

TEST_F(SelectionTest, F1TalksAboutTicksUntilEnterSkipsTheRest) {
    // The dialogs are built first so that F1 has talk 94 to play.
    build_dialogs();
    ASSERT_TRUE(store_episode_result(1, 900, 0, 0, 0, false));
    open_episode_selection();
    frame({KEY_LEFT});
    ASSERT_EQ(selection.selected, 0);
    frame({KEY_F1});
    // After the release frame that follows F1, the talk is running.
    frame();
    ASSERT_TRUE(selection.explaining);
    EXPECT_EQ(dialog.current_dialog, 94);
    for (int f = 0; f < 30; f++) {
        frame();
    }
    EXPECT_TRUE(selection.explaining) << "the talk runs on by itself";
    // Two frames with ENTER held end the talk.
    frame({KEY_ENTER});
    frame({KEY_ENTER});
    EXPECT_FALSE(selection.explaining);
    EXPECT_FALSE(dialog_running());
    // ENTER still held after the skip is ignored; only a new press after a release frame starts
    // play.
    frame({KEY_ENTER});
    EXPECT_EQ(selection.exit, EXIT_NONE) << "the ENTER that skipped does not start the episode";
    frame();
    frame({KEY_ENTER});
    EXPECT_EQ(selection.exit, EXIT_PLAY);
}
