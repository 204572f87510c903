// The records file: its bytes, its integrity value, the rules that decide
// what a won play improves, and what every kind of bad file does.
#include "frame/random.h"
#include "records_fixture.h"

#include <cstring>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The integrity value of the whole-file golden below.
constexpr uint32_t GOLDEN_INTEGRITY = 0x0B1BF8B7;

// Each field gets a distinct value, including two floats and a negative best_paradoxes, so the
// golden bytes catch any field placed at the wrong offset or in the wrong byte order.
EpisodeRecord known_record() {
    EpisodeRecord r;
    r.ticks_total = 96;
    r.ticks_collected = 90;
    r.filler1 = 1.5f;
    r.ticks_time = 3000;
    r.ticks_paradoxes = 2;
    r.filler2 = -2.0f;
    r.available = 1;
    r.completed = 1;
    r.best_time = 959;
    r.best_paradoxes = -1;
    r.milp_rescued = 1;
    return r;
}

// Writes v least significant byte first into bytes[at..at+3]; the caller keeps those four
// positions inside the vector.
void put_le(std::vector<uint8_t> &bytes, int at, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        bytes[at + i] = (uint8_t)(v >> (8 * i));
    }
}

} // namespace

TEST_F(RecordsTest, OneRecordIsFortyLittleEndianBytesWithZeroReserve) {
    const uint8_t golden[RECORD_BYTES] = {
        0x60, 0x00, 0x00, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0xB8, 0x0B,
        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x01, 0x01, 0x00, 0x00,
        0xBF, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
    };
    uint8_t bytes[RECORD_BYTES];
    // Filling with 0xAA first means every byte the golden expects as zero, the reserve included,
    // must have been written by encode_record.
    memset(bytes, 0xAA, sizeof bytes);
    encode_record(known_record(), bytes);
    EXPECT_EQ(0, memcmp(bytes, golden, RECORD_BYTES));

    // Decoding the golden bytes, rather than the encoded copy, checks the reverse direction on its
    // own.
    EpisodeRecord back = decode_record(golden);
    EXPECT_EQ(back.ticks_total, 96);
    EXPECT_EQ(back.ticks_collected, 90);
    EXPECT_EQ(back.filler1, 1.5f);
    EXPECT_EQ(back.ticks_time, 3000);
    EXPECT_EQ(back.ticks_paradoxes, 2);
    EXPECT_EQ(back.filler2, -2.0f);
    EXPECT_EQ(back.available, 1);
    EXPECT_EQ(back.completed, 1);
    EXPECT_EQ(back.best_time, 959);
    EXPECT_EQ(back.best_paradoxes, -1);
    EXPECT_EQ(back.milp_rescued, 1);
}

TEST_F(RecordsTest, WholeFileIs2004BytesWithItsIntegrityValueFirst) {
    RecordsBlock b;
    b.rec[0] = known_record();
    b.rec[5].best_time = 1750;
    b.rec[5].best_paradoxes = 2;
    // The settings slots keep their values in best_time, so the golden below writes them at offset
    // 28 of their records.
    b.rec[SLOT_FORMAT_MARKER].best_time = FORMAT_MARKER;
    b.rec[SLOT_MUSIC_VOLUME].best_time = 10;
    b.rec[SLOT_EFFECTS_VOLUME].best_time = 10;
    b.rec[SLOT_IDENTITY].best_time = 123456789;
    b.rec[SLOT_MEMORY_BEST].best_time = 4;
    uint8_t bytes[RECORDS_FILE_BYTES];
    encode_records_file(b, bytes);

    // The same file written field by field at its offsets.
    std::vector<uint8_t> golden(RECORDS_FILE_BYTES, 0);
    // The file begins with a 4-byte integrity value; the fifty 40-byte records follow, giving 4 +
    // 50 * 40 = 2004 bytes.
    put_le(golden, 0, GOLDEN_INTEGRITY);
    encode_record(known_record(), golden.data() + 4);
    // Record 5 starts at 4 + 200 = 204, so best_time sits at 232 and best_paradoxes at 236.
    put_le(golden, 4 + 40 * 5 + 28, 1750);
    put_le(golden, 4 + 40 * 5 + 32, 2);
    // The comparison holds only if the marker, volumes, identity and memory-best slots are records
    // 38, 44, 45, 48 and 49, and slot 38 holds the format marker's value.
    put_le(golden, 4 + 40 * 38 + 28, 1235);
    put_le(golden, 4 + 40 * 44 + 28, 10);
    put_le(golden, 4 + 40 * 45 + 28, 10);
    put_le(golden, 4 + 40 * 48 + 28, 123456789);
    put_le(golden, 4 + 40 * 49 + 28, 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + RECORDS_FILE_BYTES), golden);
}

// Every weighting notices any single changed byte, and the three differ.
TEST_F(RecordsTest, EveryWeightingNoticesOneChangedByte) {
    // An all-zero block is the base, so each change below differs from it in exactly one byte.
    uint8_t block[RECORD_BLOCK_BYTES] = {};
    uint32_t base[WEIGHTING_COUNT];
    for (int w = 0; w < WEIGHTING_COUNT; w++) {
        base[w] = integrity_value(block, (Weighting)w);
    }
    // The weightings must give different values even for the all-zero block.
    EXPECT_NE(base[WEIGHTING_CURRENT], base[WEIGHTING_OLDER]);
    EXPECT_NE(base[WEIGHTING_CURRENT], base[WEIGHTING_OLDEST]);
    // The positions cover the first two bytes, one in the middle and the last two of the block.
    for (int at : {0, 1, 27, 999, 1998, 1999}) {
        for (int value : {1, 0x80, 0xFF}) {
            block[at] = (uint8_t)value;
            for (int w = 0; w < WEIGHTING_COUNT; w++) {
                EXPECT_NE(integrity_value(block, (Weighting)w), base[w]) << at << " " << value << " " << w;
            }
            // Clearing the byte again keeps each later case a single-byte change.
            block[at] = 0;
        }
    }
}

TEST_F(RecordsTest, FirstStartWritesDefaults) {
    // With no file, load reports failure and the MISSING verdict, yet the lines below show a valid
    // default file has been written with neither a .bad nor a .tmp left behind.
    EXPECT_FALSE(load_records());
    EXPECT_EQ(records.last_verdict, RECORDS_MISSING);
    EXPECT_EQ(verdict_on_disk(), RECORDS_VALID);
    EXPECT_EQ(file_bytes(path).size(), (size_t)RECORDS_FILE_BYTES);
    EXPECT_FALSE(exists(path + ".bad"));
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(settings.music_volume, 10);
    EXPECT_EQ(settings.effects_volume, 10);
    EXPECT_EQ(settings.play_dialogs, 0);
    for (int e = 1; e <= 36; e++) {
        EXPECT_EQ(episode_record(e)->best_time, 0);
        EXPECT_EQ(episode_record(e)->ticks_collected, 0);
    }
    EXPECT_EQ(memory_best_score(), 0);
    // Even a fresh file carries a non-zero identity.
    EXPECT_NE(records_identity(), 0);
    // Loading a second time reads back the file the first load wrote.
    EXPECT_TRUE(load_records());
    EXPECT_EQ(records.last_verdict, RECORDS_VALID);
}

TEST_F(RecordsTest, TheTimeRankCountsAMinuteAParadox) {
    // 1:10.00 with two paradoxes ranks 4750; 2:30.00 clean ranks 3750.
    ASSERT_TRUE(store_episode_result(3, 1750, 2, 0, 0, false));
    ASSERT_TRUE(store_episode_result(3, 3750, 0, 0, 0, false));
    EXPECT_EQ(episode_record(3)->best_time, 3750);
    EXPECT_EQ(episode_record(3)->best_paradoxes, 0);

    // An equal rank keeps the older run.
    ASSERT_TRUE(store_episode_result(4, 1750, 2, 0, 0, false));
    // 3250 + 1500 = 4750 equals 1750 + 3000, so the store reports no improvement and the older run
    // stays.
    EXPECT_FALSE(store_episode_result(4, 3250, 1, 0, 0, false));
    EXPECT_EQ(episode_record(4)->best_time, 1750);
    EXPECT_EQ(episode_record(4)->best_paradoxes, 2);

    // Slower never replaces, and the file says so after a restart.
    EXPECT_FALSE(store_episode_result(3, 3751, 0, 0, 0, false));
    // Reloading from the file proves the better times were saved, not only held in memory.
    reset_records_state(path);
    ASSERT_TRUE(load_records());
    EXPECT_EQ(episode_record(3)->best_time, 3750);
    EXPECT_EQ(episode_record(4)->best_time, 1750);
}

TEST_F(RecordsTest, TicksRunsAndTheMilpOnlyByBetter) {
    // The last argument, 80, becomes ticks_total; the collection fields start out empty.
    ASSERT_TRUE(store_episode_result(7, 2000, 0, 0, 80, false)); // first finish
    struct Case {
        const char *what;
        int time, paradoxes, collected;
        bool milp, improved;
        int want_collected, want_ticks_time, want_best;
    } cases[] = {
        {"a first collection run", 2500, 0, 40, false, true, 40, 2500, 2000},
        {"fewer Ticks, however fast", 100, 0, 39, false, true, 40, 2500, 100},
        {"as many Ticks, slower", 2600, 0, 40, false, false, 40, 2500, 100},
        {"as many Ticks, ranked faster", 2400, 0, 40, false, true, 40, 2400, 100},
        {"as many Ticks, a paradox dearer", 1000, 1, 40, false, false, 40, 2400, 100},
        {"more Ticks, slower", 9000, 3, 41, false, true, 41, 9000, 100},
        {"the Milp", 9999, 0, 0, true, true, 41, 9000, 100},
        {"the Milp again", 9999, 0, 0, true, false, 41, 9000, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store_episode_result(7, c.time, c.paradoxes, c.collected, 80, c.milp), c.improved);
        const EpisodeRecord *r = episode_record(7);
        EXPECT_EQ(r->ticks_collected, c.want_collected);
        EXPECT_EQ(r->ticks_time, c.want_ticks_time);
        EXPECT_EQ(r->best_time, c.want_best);
    }
    EXPECT_EQ(episode_record(7)->ticks_total, 80);
    EXPECT_EQ(episode_record(7)->milp_rescued, 1);
}

TEST_F(RecordsTest, FirstMilpRescueIsRaisedOnce) {
    // The flag is raised only by the store that first records the Milp, and the next store lowers
    // it again.
    EXPECT_TRUE(store_episode_result(12, 3000, 0, 0, 0, true)); // first finish with the Milp
    EXPECT_TRUE(records.first_milp_rescue);
    EXPECT_FALSE(store_episode_result(12, 3000, 0, 0, 0, true));
    EXPECT_FALSE(records.first_milp_rescue);

    EXPECT_TRUE(store_episode_result(15, 3000, 0, 0, 0, false));
    EXPECT_FALSE(records.first_milp_rescue);
    // The store is an improvement because the Milp is new, yet best_time keeps the faster 3000.
    EXPECT_TRUE(store_episode_result(15, 4000, 0, 0, 0, true)); // slower, but the Milp is new
    EXPECT_TRUE(records.first_milp_rescue);
    EXPECT_EQ(episode_record(15)->best_time, 3000);
}

TEST_F(RecordsTest, TheMemoryGameKeepsItsBest) {
    // Only a strictly higher score is stored: an equal or lower one returns false.
    EXPECT_TRUE(store_memory_score(4));
    EXPECT_FALSE(store_memory_score(4));
    EXPECT_FALSE(store_memory_score(2));
    EXPECT_TRUE(store_memory_score(9));
    reset_records_state(path);
    load_records();
    EXPECT_EQ(memory_best_score(), 9);
}

// Each store reads the file first: a record another copy of the game wrote
// since is not lost by this one.
TEST_F(RecordsTest, TheFileOnDiskWinsOverMemory) {
    ASSERT_TRUE(store_episode_result(2, 5000, 0, 0, 0, false));
    std::vector<uint8_t> with_two = file_bytes(path);
    ASSERT_TRUE(store_episode_result(2, 4000, 0, 0, 0, false));
    // The file is put back to the state where episode 2 took 5000, as if another copy of the game
    // had written it.
    put_file(path, with_two); // someone else's file, where episode 2 took 5000
    // This store rereads the disk first, so the 4000 held only in memory is dropped and the 5000
    // survives.
    ASSERT_TRUE(store_episode_result(9, 800, 0, 0, 0, false));
    reset_records_state(path);
    ASSERT_TRUE(load_records());
    EXPECT_EQ(episode_record(2)->best_time, 5000);
    EXPECT_EQ(episode_record(9)->best_time, 800);
}

TEST_F(RecordsTest, SettingsAreSavedAndClampedToTheirRanges) {
    load_records();
    settings.play_dialogs = 2;
    settings.music_volume = 3;
    save_settings();
    reset_settings();
    reset_records_state(path);
    ASSERT_TRUE(load_records());
    EXPECT_EQ(settings.play_dialogs, 2);
    EXPECT_EQ(settings.music_volume, 3);

    RecordsBlock b = records.block;
    const int wild[][2] = {{SLOT_DEFAULT_SPEED, 7},   {SLOT_PLAY_DIALOGS, -1}, {SLOT_DIALOG_SPEED, 3},
                           {SLOT_MUSIC_VOLUME, 11},   {SLOT_EFFECTS_VOLUME, -40}, {SLOT_SHOW_BEST, 2},
                           {SLOT_AUTO_SAVE, 1 << 30}};
    for (const auto &w : wild) {
        b.rec[w[0]].best_time = w[1];
    }
    // load_records must return true, so the rewritten image has to pass the integrity check before
    // the wild values are read.
    put_file(path, image_of(b));
    ASSERT_TRUE(load_records());
    // Each value out of range comes back as shown: speed 7 to 2, dialogs -1 to 0, dialog speed 3
    // to 2, music 11 to 10, effects -40 to 0, show_best 2 to 1, auto_save 1 << 30 to 2.
    EXPECT_EQ(settings.default_speed, 2);
    EXPECT_EQ(settings.play_dialogs, 0);
    EXPECT_EQ(settings.dialog_speed, 2);
    EXPECT_EQ(settings.music_volume, 10);
    EXPECT_EQ(settings.effects_volume, 0);
    EXPECT_EQ(settings.show_best, 1);
    EXPECT_EQ(settings.auto_save, 2);
}

TEST_F(RecordsTest, AnOlderWeightingIsAcceptedAndRewritten) {
    ASSERT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    int identity = records_identity();
    for (Weighting w : {WEIGHTING_OLDER, WEIGHTING_OLDEST}) {
        SCOPED_TRACE(w);
        // The same block is written with an older weighting of its integrity value.
        put_file(path, image_of(records.block, w));
        // Moving the fixed clock lets the rewrite take a new identity, which the test expects to
        // differ from the previous one.
        platform.fixed_time += 1000; // a new identity from the clock
        reset_records_state(path);
        EXPECT_TRUE(load_records());
        // The load succeeds with the OLDER verdict, and the file on disk is rewritten so that it
        // checks as VALID.
        EXPECT_EQ(records.last_verdict, RECORDS_OLDER);
        EXPECT_EQ(verdict_on_disk(), RECORDS_VALID);
        EXPECT_EQ(episode_record(1)->best_time, 959);
        EXPECT_NE(records_identity(), identity);
        identity = records_identity();
    }
}

TEST_F(RecordsTest, AFileWithoutTheMarkerKeepsTimesAndLosesCollections) {
    ASSERT_TRUE(store_episode_result(5, 1801, 0, 0, 0, false));
    ASSERT_TRUE(store_episode_result(5, 1700, 0, 30, 60, false));
    RecordsBlock b = records.block;
    // Clearing the marker makes the file look as if written without collections: best_time is
    // kept, ticks_collected is zeroed.
    b.rec[SLOT_FORMAT_MARKER].best_time = 0;
    put_file(path, image_of(b));
    reset_records_state(path);
    EXPECT_TRUE(load_records());
    EXPECT_EQ(episode_record(5)->best_time, 1700);
    EXPECT_EQ(episode_record(5)->ticks_collected, 0);
    RecordsRead file;
    read_records_file(path, &file);
    ASSERT_EQ(file.verdict, RECORDS_VALID);
    RecordsBlock on_disk;
    // The integrity value takes the first 4 bytes, so the records start at offset 4; the rewritten
    // file carries the marker again.
    decode_record_block(file.bytes + 4, &on_disk);
    EXPECT_EQ(on_disk.rec[SLOT_FORMAT_MARKER].best_time, FORMAT_MARKER);
}

// One changed byte anywhere resets every record and setting; the damaged
// file is kept beside the new one.
TEST_F(RecordsTest, OneChangedByteResetsAndKeepsTheBadFile) {
    ASSERT_TRUE(store_episode_result(6, 3001, 0, 0, 0, false));
    settings.music_volume = 4;
    save_settings();
    std::vector<uint8_t> damaged = file_bytes(path);
    // One bit in the low byte of record 5's best_time is flipped, which is enough to fail the
    // check.
    damaged[4 + 40 * 5 + 28] ^= 0x01;
    put_file(path, damaged);
    reset_records_state(path);
    EXPECT_FALSE(load_records());
    EXPECT_EQ(records.last_verdict, RECORDS_FAILED_CHECK);
    // The damaged bytes are kept unchanged in path.bad, while path itself is replaced by a valid
    // file with defaults.
    EXPECT_EQ(file_bytes(path + ".bad"), damaged);
    EXPECT_EQ(verdict_on_disk(), RECORDS_VALID);
    EXPECT_EQ(episode_record(6)->best_time, 0);
    EXPECT_EQ(settings.music_volume, 10);
}

// Bad files of every shape: what load reports, whether the file is set
// aside, and that the file left behind is a valid one.
TEST_F(RecordsTest, BadFilesGetTheirOwnBehaviourAndNeverACrash) {
    ASSERT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    const std::vector<uint8_t> good = file_bytes(path);
    std::vector<uint8_t> flipped = good;
    flipped[1234] ^= 0x10;
    std::vector<uint8_t> oversized = good;
    // Extra trailing bytes are tolerated: the case table expects an oversized file to load with
    // its records intact.
    oversized.resize(good.size() + 100, 0x5A);
    RecordsBlock wrong_marker_block = records.block;
    wrong_marker_block.rec[SLOT_FORMAT_MARKER].best_time = 1234;
    struct Case {
        const char *what;
        std::vector<uint8_t> bytes;
        bool loads;
        RecordsVerdict verdict;
        bool set_aside;
        int best_time_after;
    } cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 1000), false, RECORDS_SHORT, true, 0},
        {"zero-length", {}, false, RECORDS_SHORT, true, 0},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), false, RECORDS_SHORT, true, 0},
        {"oversized", oversized, true, RECORDS_VALID, false, 959},
        {"wrong marker", image_of(wrong_marker_block), true, RECORDS_VALID, false, 959},
        {"flipped bit", flipped, false, RECORDS_FAILED_CHECK, true, 0},
        {"all zero", std::vector<uint8_t>(RECORDS_FILE_BYTES, 0), false, RECORDS_FAILED_CHECK, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removing any .bad file first makes the existence check reflect only the current case.
        unlink((path + ".bad").c_str());
        put_file(path, c.bytes);
        reset_records_state(path);
        EXPECT_EQ(load_records(), c.loads);
        EXPECT_EQ(records.last_verdict, c.verdict);
        EXPECT_EQ(exists(path + ".bad"), c.set_aside);
        if (c.set_aside) {
            // A file that is set aside keeps exactly the bytes written for this case.
            EXPECT_EQ(file_bytes(path + ".bad"), c.bytes);
        }
        // Whatever the case, a valid file is left at the path afterwards.
        EXPECT_EQ(verdict_on_disk(), RECORDS_VALID);
        EXPECT_EQ(episode_record(1)->best_time, c.best_time_after);
    }
}

// A directory where the file should be cannot be read: it is reported,
// never replaced, and the records of this run live in memory.
TEST_F(RecordsTest, AnUnreadableFileIsNeverOverwritten) {
    // A directory at the path fails to read as a records file, giving the UNREADABLE verdict.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_records());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(records.last_verdict, RECORDS_UNREADABLE);
    // keep_file marks that this run must not write over the path.
    EXPECT_TRUE(records.keep_file);
    EXPECT_EQ(settings.music_volume, 10);

    EXPECT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    EXPECT_EQ(episode_record(1)->best_time, 959);
    // The records of this run still compare in memory: an equal time is no improvement.
    EXPECT_FALSE(store_episode_result(1, 959, 0, 0, 0, false));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The path must still be the same directory: no save replaced it.
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_FALSE(exists(path + ".bad"));
    EXPECT_FALSE(exists(path + ".tmp"));
}

// A damaged file that cannot be set aside is not replaced either.
TEST_F(RecordsTest, ABadFileThatCannotBeSetAsideIsLeftAlone) {
    const std::vector<uint8_t> damaged(RECORDS_FILE_BYTES, 0x33);
    put_file(path, damaged);
    ASSERT_EQ(mkdir((path + ".bad").c_str(), 0755), 0);
    // A non-empty directory named path.bad stops the damaged file from being renamed onto it.
    put_file(path + ".bad/x", {1}); // a directory with something in it: no rename over it
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_records());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("set aside"), std::string::npos);
    EXPECT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    // Because the damaged file could not be set aside, even an improving store leaves it byte for
    // byte as it was.
    EXPECT_EQ(file_bytes(path), damaged);
    EXPECT_EQ(settings.music_volume, 10);
}

TEST_F(RecordsTest, AFileWithoutReadPermissionIsNeverOverwritten) {
    // Root can read a file with no permissions, so the unreadable case cannot be produced.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    ASSERT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    const std::vector<uint8_t> good = file_bytes(path);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    reset_records_state(path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_records());
    // The captured message is drained only to keep it out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store_episode_result(2, 100, 0, 0, 0, false));
    // Permissions are restored before reading back, so file_bytes can open the file.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(file_bytes(path), good);
}

// A save that cannot finish leaves the old file whole and no temporary one.
TEST_F(RecordsTest, AFailedSaveLeavesTheOldFile) {
    ASSERT_TRUE(store_episode_result(1, 959, 0, 0, 0, false));
    const std::vector<uint8_t> good = file_bytes(path);
    // A directory with the temporary name makes the save fail before it can replace the file.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0); // the temporary name is taken
    // The store still reports the improvement, held in memory, while the file keeps the old bytes
    // and save_records returns false.
    EXPECT_TRUE(store_episode_result(1, 900, 0, 0, 0, false));
    EXPECT_EQ(file_bytes(path), good);
    EXPECT_FALSE(save_records());
}

// A process killed at any moment of a save leaves the complete old file or
// the complete new one: never a short or failing file, never an older best.
TEST_F(RecordsTest, AKillWhileSavingLeavesTheOldOrTheNewFile) {
    load_records();
    int seen_best = 0;
    const int KILLS = 150;
    for (int k = 0; k < KILLS; k++) {
        // Flushing before fork keeps buffered output from being written twice, once by each
        // process.
        fflush(nullptr);
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One whole save first, then saves until the kill: a loaded
            // machine may not run the child at all before a fixed delay.
            store_memory_score(seen_best + 1);
            (void)!write(started[1], "s", 1);
            // The child never returns from this loop: it ends only by the parent's SIGKILL.
            for (int score = seen_best + 2;; score++) {
                store_memory_score(score);
            }
        }
        close(started[1]);
        char sign = 0;
        // The parent blocks until the child's first save is done.
        ASSERT_EQ(read(started[0], &sign, 1), 1);
        close(started[0]);
        // The delay before the kill varies over a few milliseconds and is drawn from the cosmetic
        // stream, so the simulation stream stays untouched.
        usleep((useconds_t)(200 + cosmetic_below(3000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child must have died from the signal and not by exiting on its own.
        ASSERT_TRUE(WIFSIGNALED(status));
        RecordsRead file;
        read_records_file(path, &file);
        ASSERT_EQ(file.verdict, RECORDS_VALID) << "kill " << k;
        RecordsBlock b;
        decode_record_block(file.bytes + 4, &b);
        // The best on disk may only stay the same or grow, and each next child starts above the
        // value seen.
        ASSERT_GE(b.rec[SLOT_MEMORY_BEST].best_time, seen_best) << "kill " << k;
        seen_best = b.rec[SLOT_MEMORY_BEST].best_time;
    }
    EXPECT_GT(seen_best, 0);
}
