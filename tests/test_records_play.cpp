// The records seen from play: a won room stores its result and raises the
// new-record badge, the best panel and the dialog rules read the real
// records, and a proof tape leaves its record behind.
#include "dialog_fixture.h"
#include "play/game.h"
#include "play/run.h"
#include "records_fixture.h"
#include "view/hud.h"

#include <fstream>
#include <sstream>

namespace {

std::string proof_tape_text(int episode) {
    std::ifstream in(std::string(SKELVANE_SOURCE_DIR) + "/levels/solutions/L" + std::to_string(episode) + ".tape");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class RecordsPlayTest : public RecordsTest {
protected:
    void TearDown() override {
        reset_game_state();
        RecordsTest::TearDown();
    }

    // Plays room 1 from its tape with the records wired as skelvane-tool
    // run --records does, and reports whether the win set a record.
    bool play_room_1(const std::string &tape_text) {
        wire_front(path);
        RunOptions opt;
        opt.episode = 1;
        opt.data_dir = SKELVANE_BUILD_DIR;
        opt.until_stored = true;
        std::string error;
        EXPECT_TRUE(parse_tape(tape_text, &opt.tape, &error)) << error;
        std::string out;
        run_headless(opt, &out);
        EXPECT_NE(out.find("\"result\":\"exit\""), std::string::npos) << out;
        EXPECT_NE(play.paradox_count, -1) << "the count, and with it the store, never came";
        return play.new_record;
    }
};

TEST_F(RecordsPlayTest, TheProofTapeStoresOnceAndASlowerRunDoesNotReplaceIt) {
    const std::string tape = proof_tape_text(1);
    ASSERT_FALSE(tape.empty());
    EXPECT_TRUE(play_room_1(tape));
    EXPECT_EQ(episode_record(1)->best_time, 959);
    EXPECT_EQ(episode_record(1)->best_paradoxes, 0);

    EXPECT_FALSE(play_room_1(tape));
    EXPECT_EQ(episode_record(1)->best_time, 959);

    // Idle on the exit floor before the last step: the same way, later.
    size_t last = tape.rfind('\n', tape.size() - 2);
    std::string slower = tape.substr(0, last + 1) + "40 -\n" + tape.substr(last + 1);
    EXPECT_FALSE(play_room_1(slower));
    EXPECT_EQ(episode_record(1)->best_time, 959);

    // After a restart of the game the record is still there.
    reset_records_state(path);
    ASSERT_TRUE(load_records());
    EXPECT_EQ(episode_record(1)->best_time, 959);
}

// The best panel takes the episode's record at the start of a play: the
// best time in normal play, the best collection run in a Ticks run.
TEST_F(RecordsPlayTest, TheBestPanelReadsTheRealBest) {
    wire_front(path);
    session.current_episode = 4;
    play.ticks_mode = false;
    take_best_record();
    EXPECT_FALSE(hud.has_best);

    ASSERT_TRUE(store_episode_result(4, 4068, 0, 0, 0, false));
    take_best_record();
    EXPECT_TRUE(hud.has_best);
    EXPECT_EQ(hud.best.time, 4068);

    play.ticks_mode = true;
    take_best_record();
    EXPECT_FALSE(hud.has_best); // no collection run yet
    ASSERT_TRUE(store_episode_result(4, 5000, 1, 33, 70, false));
    take_best_record();
    EXPECT_TRUE(hud.has_best);
    EXPECT_EQ(hud.best.time, 5000);
    EXPECT_EQ(hud.best.ticks, 33);
    play.ticks_mode = false;
}

TEST_F(RecordsPlayTest, TheWinsStoreRaisesTheBadgeAndTheFirstMilp) {
    wire_front(path);
    session.current_episode = 12;
    play.final_time = 3000;
    play.paradox_count = 0;
    play.milp_rescued = true;
    update_records();
    EXPECT_TRUE(play.new_record);
    EXPECT_TRUE(play.first_milp_rescue);
    EXPECT_TRUE(milp_rescued_in(12));
    update_records();
    EXPECT_FALSE(play.new_record);
    EXPECT_FALSE(play.first_milp_rescue);
}

class RecordsDialogTest : public DialogTest {
protected:
    std::string dir;
    std::string path;

    void SetUp() override {
        DialogTest::SetUp();
        char tmpl[] = "/tmp/skelvane_records_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/levels.dat";
        wire_front(path);
    }
    void TearDown() override {
        unwire_records();
        reset_records_state();
        reset_settings();
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
        DialogTest::TearDown();
    }
};

// The first play of room 1 cannot skip its opening talk; once the room has
// a record it can. "Never for finished episodes" follows the same record.
TEST_F(RecordsDialogTest, TheDialogRulesReadTheRecords) {
    session.current_episode = 1;
    ASSERT_TRUE(try_start_dialog(0, 0, 0, false));
    EXPECT_FALSE(skip_dialog_by_key());

    ASSERT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    reset_dialog_attempt();
    ASSERT_TRUE(try_start_dialog(0, 0, 0, false));
    EXPECT_TRUE(skip_dialog_by_key());

    settings.play_dialogs = 2;
    reset_dialog_attempt();
    ASSERT_TRUE(try_start_dialog(5, 0, 0, false));
    EXPECT_TRUE(dialog.dialog_skip);
    session.current_episode = 2;
    reset_dialog_attempt();
    ASSERT_TRUE(try_start_dialog(5, 0, 0, false));
    EXPECT_FALSE(dialog.dialog_skip);
}

// The memory game offers its scores through the simulation's seam; wired,
// the best lands in the file and comes back after a fresh load.
TEST_F(RecordsPlayTest, TheMemoryGamesBestIsKeptInTheFile) {
    wire_front(path);
    EXPECT_TRUE(offer_memory_score(7));
    EXPECT_FALSE(offer_memory_score(5));
    wire_front(path);
    load_records();
    EXPECT_EQ(read_memory_best(), 7);
}
