// Start-up against the archive the build made: every object loads, the
// loading screen counts to 100 %, and each missing piece ends start-up with
// its own text and exit code 1.
#include "frame/display.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// Fatal cases copy or rewrite this file into their own directory and never change the built one.
static const fs::path BUILT_ARCHIVE = fs::path(SKELVANE_BUILD_DIR) / "skelvane.dat";

static void headless_startup() {
    platform_reset(PLATFORM_HEADLESS);
    startup();
}

// Counts the pixels in the half-open box [x0, x1) by [y0, y1) whose 16-bit colour, split into its
// components, passes match.
static int count_pixels(BITMAP *b, int x0, int y0, int x1, int y1, bool (*match)(int r, int g, int bl)) {
    int n = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            int c = getpixel(b, x, y);
            if (match(getr16(c), getg16(c), getb16(c))) {
                n++;
            }
        }
    }
    return n;
}

TEST(Startup, LoadsEveryObjectOfTheBuiltArchive) {
    headless_startup();
    for (int i = 0; i < IMAGE_COUNT; i++) {
        ASSERT_NE(res.images[i], nullptr) << "image " << i;
        EXPECT_EQ(bitmap_color_depth(res.images[i]), 16) << "image " << i;
    }
    for (int i = 0; i < SOUND_COUNT; i++) {
        ASSERT_NE(res.sounds[i], nullptr) << "sound " << i;
    }
    for (int i = 0; i < FONT_COUNT; i++) {
        ASSERT_NE(res.fonts[i], nullptr) << "font " << i;
    }
    EXPECT_EQ(res.loaded_count, LOADING_STEPS);
    EXPECT_EQ(res.last_percent, 100);
    // The separately loaded loading picture is gone once start-up ends.
    EXPECT_EQ(res.loading_object, nullptr);
    // Sample priorities are checked per sample number, so loading must give these samples
    // differing priorities, not one shared value.
    EXPECT_EQ(res.sounds[7]->priority, 210);
    EXPECT_EQ(res.sounds[45]->priority, 200);
    EXPECT_EQ(res.sounds[0]->priority, 100);
    EXPECT_EQ(res.sounds[6]->priority, 90);
    shutdown();
}

TEST(Startup, LastLoadingScreenShowsTextAndPicture) {
    headless_startup();
    BITMAP *shown = platform.presented;
    ASSERT_NE(shown, nullptr);
    // white means near-white; lit means any pixel that is not close to black.
    auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
    auto lit = [](int r, int g, int b) { return r + g + b > 60; };
    // The text sits in the bottom-right 124x48 corner and the picture just above it, while the
    // top-left 800x600 stays black.
    EXPECT_GT(count_pixels(shown, 900, 720, 1024, 768, white), 30) << "no \"Loading... (100%)\" text";
    EXPECT_GT(count_pixels(shown, 880, 630, 1024, 715, lit), 100) << "no loading picture";
    EXPECT_EQ(count_pixels(shown, 0, 0, 800, 600, lit), 0) << "the rest of the screen is black";
    shutdown();
}

// Percent is 0 after the first step and 99 after LOADING_STEPS - 1 steps, so only the last step
// shows 100.
TEST(LoadingScreen, PercentReadsZeroAfterTheFirstSoundAndHundredAtTheEnd) {
    reset_loading_screen();
    loading_step();
    EXPECT_EQ(res.last_percent, 0);
    for (int i = 1; i < LOADING_STEPS - 1; i++) {
        loading_step();
    }
    EXPECT_EQ(res.last_percent, 99);
    loading_step();
    EXPECT_EQ(res.last_percent, 100);
}

TEST(LoadingScreen, PictureSwingsThroughItsSixteenStepCycle) {
    reset_loading_screen();
    // Two rounds show the swing repeats every 16 steps, starting again at -7.
    const int expected[] = {-7, -10, -12, -13, -13, -12, -10, -7, -3, 0, 2, 3, 3, 2, 0, -3};
    for (int round = 0; round < 2; round++) {
        for (int s : expected) {
            loading_step();
            ASSERT_EQ(res.swing_s, s);
        }
    }
}

// Each fatal case runs start-up in a directory of its own holding a copy of
// the built archive with one object taken out by the datafile tool.
class StartupFailure : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        // The process id and test name keep concurrent runs and tests apart. remove_all first
        // clears what an earlier aborted run left behind.
        dir = fs::temp_directory_path() / ("skelvane-startup-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The dat tool's -d removes the named object from the copy in place, with output discarded. A
    // failing tool stops the test before start-up runs.
    void archive_without(const char *object) {
        fs::copy_file(BUILT_ARCHIVE, dir / "skelvane.dat");
        std::string cmd = "dat -d '" + (dir / "skelvane.dat").string() + "' " + object + " >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    // Runs only inside EXPECT_EXIT's child, so chdir and exit leave the test process alone. Code 3
    // from a failed chdir cannot pass for 1 or 0, and exit(0) turns a start-up that returns into
    // code 0.
    void start_in_dir() {
        if (chdir(dir.c_str()) != 0) {
            exit(3);
        }
        headless_startup();
        exit(0);
    }
};

TEST_F(StartupFailure, MissingArchiveAfterCreatingReplays) {
    // The directory is empty, so there is no archive. The replays check runs in the parent after
    // the child has exited and sees the folder the child made on disk, although start-up failed.
    EXPECT_EXIT(start_in_dir(), ::testing::ExitedWithCode(1), "^Fatal error - Missing data file\n$");
    EXPECT_TRUE(fs::is_directory(dir / "replays"));
}

struct MissingObject {
    const char *object;
    const char *text;
};

class StartupMissingObject : public StartupFailure, public ::testing::WithParamInterface<MissingObject> {};

TEST_P(StartupMissingObject, EndsWithTheTablesText) {
    archive_without(GetParam().object);
    // The anchors make the message, one line, the whole of what start-up writes to stderr.
    EXPECT_EXIT(start_in_dir(), ::testing::ExitedWithCode(1), std::string("^") + GetParam().text + "\n$");
}

INSTANTIATE_TEST_SUITE_P(Tables, StartupMissingObject,
                         ::testing::Values(MissingObject{"IMAGE280_BMP", "Fatal error - 887 Corrupted data file"},
                                           MissingObject{"FONT22_PCX", "Fatal error - 565 Corrupt data file"},
                                           MissingObject{"SOUND71_WAV", "Fatal error - 552 Corrupt data file"},
                                           MissingObject{"MUSIC6_MP3", "Fatal error - 552 Corrupt data file"},
                                           MissingObject{"IMAGE441_BMP", "Fatal error - 555 Corrupt data file"}),
                         [](const ::testing::TestParamInfo<MissingObject> &info) {
                             // The object name becomes the test's name, such as
                             // EndsWithTheTablesText/IMAGE280_BMP.
                             return std::string(info.param.object);
                         });

TEST_F(StartupFailure, StreamedTrackMissingStillStarts) {
    archive_without("MUSIC0_MP3");
    // Unlike MUSIC6_MP3, a missing MUSIC0_MP3 does not stop start-up.
    EXPECT_EXIT(start_in_dir(), ::testing::ExitedWithCode(0), "");
}

// A damaged archive stops start-up with the archive's text before the
// library's loader reads a byte of it: cut short, or with a stretch of
// garbage spliced in, as a broken download or copy leaves it.
struct Damage {
    const char *name;
    double at;          // where, as a share of the archive's length
    size_t spliced;     // garbage bytes put in there
    bool cut;           // the rest is dropped
};

class StartupDamagedArchive : public StartupFailure, public ::testing::WithParamInterface<Damage> {
protected:
    void damaged_archive(const Damage &d) {
        std::ifstream in(BUILT_ARCHIVE, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The cut point is truncated. At 1.0 it equals the length, so the garbage is appended.
        // CutInTheHeader, at 0.0 with 6 bytes, leaves a file of just 6 garbage bytes.
        size_t at = (size_t)(bytes.size() * d.at);
        std::string garbage(d.spliced, '\0');
        // A fixed seed makes each damage identical every run; each byte is bits 16..23 of the
        // generator's state.
        uint32_t seed = 12345;
        for (char &c : garbage) {
            seed = seed * 1103515245u + 12345u;
            c = (char)(seed >> 16);
        }
        std::string out = bytes.substr(0, at) + garbage + (d.cut ? std::string() : bytes.substr(at));
        // Inserting a std::string writes every byte, zeros included. The temporary stream closes
        // at the end of the statement, before start-up reads the file.
        std::ofstream(dir / "skelvane.dat", std::ios::binary) << out;
    }
};

TEST_P(StartupDamagedArchive, EndsWithTheCorruptText) {
    damaged_archive(GetParam());
    // Every damage gives the same text as a missing IMAGE280_BMP.
    EXPECT_EXIT(start_in_dir(), ::testing::ExitedWithCode(1), "^Fatal error - 887 Corrupted data file\n$");
}

INSTANTIATE_TEST_SUITE_P(Damages, StartupDamagedArchive,
                         ::testing::Values(Damage{"CutInHalf", 0.5, 0, true}, Damage{"CutAtTheEnd", 0.9999, 0, true},
                                           Damage{"CutInTheHeader", 0.0, 6, true},
                                           Damage{"GarbageSplicedIn", 0.5, 65536, false},
                                           Damage{"GarbageNearTheStart", 0.001, 65536, false},
                                           Damage{"GarbageAtTheEnd", 1.0, 100, false}),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST_F(StartupFailure, ObjectOfTheWrongTypeCountsAsMissing) {
    // Raw bytes stored under an image's name.
    archive_without("IMAGE5_BMP");
    // The archive's first 4000 bytes become image5.bmp, which dat adds as type DATA. The expected
    // text is the one a missing IMAGE441_BMP gives.
    std::string add = "cd '" + dir.string() + "' && head -c 4000 skelvane.dat > image5.bmp && dat -a -t DATA skelvane.dat image5.bmp >/dev/null";
    ASSERT_EQ(std::system(add.c_str()), 0);
    EXPECT_EXIT(start_in_dir(), ::testing::ExitedWithCode(1), "^Fatal error - 555 Corrupt data file\n$");
}
