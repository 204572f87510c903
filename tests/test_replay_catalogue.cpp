// Saving into the replays directory and the catalogue the selection screen
// lists: names, numbers from the oldest, files that are not replays, and
// files that do not hold what their names say.
#include "front/replay_catalogue.h"
#include "replay_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Builds won plays and saves them into the fixture's replays directory. It can also copy files and
// back-date them, so the catalogue scan can be tested on names and write times the tests choose.
class ReplayCatalogue : public ReplayDirTest {
protected:
    // A won play of `episode` in a small room: the robot's arrival with its
    // track, a scripted event, the paradoxes counted.
    void won_play(int episode, bool ticks_mode = false) {
        // Both resets run before the room loads, so a second won_play, such as a Ticks run after a
        // normal one, keeps nothing from the first.
        reset_world();
        reset_play_state();
        load(room_lines() + robot_start_line(2300), episode);
        // In a Ticks run, setting flag 4 means one Tick is collected. The summary test reads this
        // back as ticks_collected 1.
        play.ticks_mode = ticks_mode;
        play.tick_flags[4] = ticks_mode;
        // The summary test expects 777, 2 and the rescue flag back from the saved file. A paradox
        // count other than -1 is what lets the save go ahead.
        play.final_time = 777;
        play.paradox_count = 2;
        play.milp_rescued = true;
    }

    void save() { save_replay_of_play(); }

    // Sets both the access and the modification time to `when` seconds. The catalogue orders each
    // episode's replays by this time and not by the number in their names.
    static void set_written(const std::string &path, time_t when) {
        struct timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    void copy(const std::string &from, const std::string &to) {
        std::string cmd = "cp '" + in_replays(from) + "' '" + in_replays(to) + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
};

// Episode 7 is index 6 to the catalogue. Normal and Ticks saves are numbered apart, so the first
// Ticks save is Replay1 even after two normal saves.
TEST_F(ReplayCatalogue, SavesTakeTheNextFreeNumberOfTheirEpisodeAndMode) {
    won_play(7);
    save();
    EXPECT_STREQ(play.replay_message, "Replay saved (Ep7_Replay1.dat)");
    save();
    EXPECT_STREQ(play.replay_message, "Replay saved (Ep7_Replay2.dat)");
    won_play(7, true);
    save();
    EXPECT_STREQ(play.replay_message, "Replay saved (Ep7_Ticks_Replay1.dat)");
    struct stat st;
    EXPECT_EQ(stat(in_replays("Ep7_Replay2.dat").c_str(), &st), 0);
    // After the save, the file is there under its final name and no .tmp name is left behind.
    EXPECT_NE(stat(in_replays("Ep7_Replay2.dat.tmp").c_str(), &st), 0) << "the temporary name is gone";
}

TEST_F(ReplayCatalogue, ASaveWithoutTheReplaysDirectoryFailsAndLeavesNothing) {
    won_play(7);
    // With the directory gone, the save fails and must not create it again.
    std::string cmd = "rm -rf '" + replay_files.dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    save();
    EXPECT_STREQ(play.replay_message, "Error saving replay");
    struct stat st;
    EXPECT_NE(stat(replay_files.dir.c_str(), &st), 0);
}

TEST_F(ReplayCatalogue, AnUncountedPlayIsNotSaved) {
    won_play(7);
    // A count of -1 means the paradoxes were never counted. Such a play is refused and nothing
    // appears in the catalogue.
    play.paradox_count = -1;
    save();
    EXPECT_STREQ(play.replay_message, "Error saving replay");
    scan_replays();
    EXPECT_EQ(replay_count(6), 0);
}

TEST_F(ReplayCatalogue, NumbersRunFromTheOldestFileOfEachEpisode) {
    won_play(7);
    save();
    save();
    save();
    won_play(3);
    save();
    // Replay 3 was written first, then 1, then 2.
    set_written(in_replays("Ep7_Replay3.dat"), 1000);
    set_written(in_replays("Ep7_Replay1.dat"), 2000);
    set_written(in_replays("Ep7_Replay2.dat"), 3000);
    // Scanning only lists files, so every entry is still REPLAY_NOT_READ. The numbers 1 to 3
    // follow write time: Replay3, written at 1000, becomes number 1.
    scan_replays();
    ASSERT_EQ(replay_count(6), 3);
    ASSERT_EQ(replay_count(2), 1);
    const char *oldest_first[] = {"Ep7_Replay3.dat", "Ep7_Replay1.dat", "Ep7_Replay2.dat"};
    for (int n = 0; n < 3; n++) {
        const ReplayEntry &e = replay_entry(find_replay(6, n));
        EXPECT_EQ(e.name, in_replays(oldest_first[n])) << n;
        EXPECT_EQ(e.number, n + 1);
        EXPECT_EQ(e.episode_index, 6);
        EXPECT_EQ(e.status, REPLAY_NOT_READ);
    }
    EXPECT_EQ(replay_entry(find_replay(6, 0)).write_time, 1000);
    // Number 3 is past the three entries. Index 0, which is episode 1, has no saves, so both
    // lookups give -1.
    EXPECT_EQ(find_replay(6, 3), -1);
    EXPECT_EQ(find_replay(0, 0), -1);
}

TEST_F(ReplayCatalogue, OnlyEpisodeFilesOneTo36AreListedInAnyCase) {
    won_play(7);
    save();
    copy("Ep7_Replay1.dat", "Ep0_x.dat");
    copy("Ep7_Replay1.dat", "Ep37_x.dat");
    copy("Ep7_Replay1.dat", "Ep7.dat");
    copy("Ep7_Replay1.dat", "Ep7_x.txt");
    copy("Ep7_Replay1.dat", "notes.dat");
    copy("Ep7_Replay1.dat", "eP7_mine.DAT");
    mkdir(in_replays("Ep7_dir.dat").c_str(), 0755);
    // Of the seven extra names, only eP7_mine.DAT is listed, so case is ignored. Ep0 and Ep37 are
    // out of range, and Ep7.dat, the .txt file, notes.dat and the directory are all skipped.
    scan_replays();
    EXPECT_EQ(replay_count(6), 2);
    EXPECT_EQ(replay_count(35), 0);
    int listed = 0;
    for (int ep = 0; ep < 36; ep++) {
        listed += replay_count(ep);
    }
    EXPECT_EQ(listed, 2);
}

// Index 6 ends up with three files: the real Ticks replay of episode 7, an episode-8 replay
// renamed Ep7_x, and three junk bytes. Only the first holds what its name says.
TEST_F(ReplayCatalogue, SummaryIsReadOnFirstUseAndAWrongEpisodeIsUnreadable) {
    won_play(8);
    save();
    won_play(7, true);
    save();
    copy("Ep8_Replay1.dat", "Ep7_x.dat");
    const uint8_t junk[] = {0, 1, 2};
    ASSERT_TRUE(write_replay_bytes(in_replays("Ep7_y.dat").c_str(), junk, sizeof junk));
    scan_replays();
    ASSERT_EQ(replay_count(6), 3);
    for (int n = 0; n < 3; n++) {
        const ReplayEntry &e = replay_entry(find_replay(6, n));
        // The file is read here, on its first use. Its status becomes REPLAY_VALID or
        // REPLAY_UNREADABLE.
        bool valid = read_replay_summary(6, n);
        if (e.name == in_replays("Ep7_Ticks_Replay1.dat")) {
            EXPECT_TRUE(valid);
            EXPECT_EQ(e.status, REPLAY_VALID);
            EXPECT_EQ(e.episode_time, 777);
            EXPECT_EQ(e.paradoxes, 2);
            EXPECT_TRUE(e.milp_rescued);
            EXPECT_EQ(e.ticks_collected, 1);
        } else {
            EXPECT_FALSE(valid) << e.name;
            EXPECT_EQ(e.status, REPLAY_UNREADABLE) << e.name;
        }
    }
}

TEST_F(ReplayCatalogue, AnUnreadableReplayCannotBePlayed) {
    const uint8_t junk[] = {0, 1, 2};
    ASSERT_TRUE(write_replay_bytes(in_replays("Ep7_Replay1.dat").c_str(), junk, sizeof junk));
    scan_replays();
    ReplayPlayResult r = play_replay(6, 0, false);
    EXPECT_FALSE(r.ok);
    // Number 5 does not exist under index 6, so this call fails too.
    EXPECT_FALSE(play_replay(6, 5, true).ok);
}

} // namespace
