// The title screen through its own loops, headless: keys scripted frame by
// frame through the front end's hook, the sounds and music streams the
// platform logged, the records file written, the pixels presented.
#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "front/front_end.h"
#include "front/records.h"
#include "front/settings_menu.h"
#include "play/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Keys held on each frame of a loop, by frame number; the loop is stopped
// once `frames` have run.
struct KeyScript {
    std::vector<std::pair<int, std::vector<int>>> holds; // (frame, keys)
    int frames = 400;
};

KeyScript script;
int frame_no = 0;
std::vector<FrontEnd> seen; // the front end as each frame left it
bool quiet = false;

const int SCRIPT_KEYS[] = {KEY_ESC, KEY_ENTER, KEY_ENTER_PAD, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT,
                           KEY_2_PAD, KEY_8_PAD, KEY_4_PAD, KEY_6_PAD, KEY_SPACE};

// No sparks: the pixel tests read exact colours.
void darken_sparks() {
    for (Spark &s : front.sparks) {
        s.brightness = s.target = 0;
    }
}

bool scripted_tick() {
    seen.push_back(front);
    for (int k : SCRIPT_KEYS) {
        platform_set_key(k, false);
    }
    for (const auto &[f, keys] : script.holds) {
        if (f == frame_no) {
            for (int k : keys) {
                platform_set_key(k, true);
            }
        }
    }
    if (quiet) {
        darken_sparks();
    }
    frame_no++;
    return frame_no < script.frames;
}

// A key held for `count` frames from `first`.
void hold(int key, int first, int count = 1) {
    for (int f = first; f < first + count; f++) {
        script.holds.push_back({f, {key}});
    }
}

} // namespace

class TitleTest : public ::testing::Test {
protected:
    std::string dir;
    BITMAP *stars = nullptr;

    static void SetUpTestSuite() {
        platform_reset(PLATFORM_HEADLESS);
        start_game();
    }
    static void TearDownTestSuite() { end_game(); }

    void SetUp() override {
        char tmpl[] = "/tmp/skelvane_title_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        reset_settings();
        reset_records_state(dir + "/levels.dat");
        load_records();
        reset_front_end();
        front.tick = scripted_tick;
        script = KeyScript();
        frame_no = 0;
        seen.clear();
        quiet = false;
        platform.sound_log.clear();
        platform.stream_log.clear();
    }
    void TearDown() override {
        if (stars) {
            res.images[IMG_STAR_FIELD] = stars;
        }
        for (int k : SCRIPT_KEYS) {
            platform_set_key(k, false);
        }
        front.tick = nullptr;
        reset_front_end();
        reset_records_state();
        reset_settings();
        (void)!system(("rm -rf '" + dir + "'").c_str());
    }

    // A black sky and no sparks: only what the front end writes is left.
    void quiet_backdrop() {
        stars = res.images[IMG_STAR_FIELD];
        res.images[IMG_STAR_FIELD] = nullptr;
        quiet = true;
    }

    static int count_sounds(int sound, int freq) {
        int n = 0;
        for (const SoundCall &c : platform.sound_log) {
            n += c.op == SOUND_PLAY && c.sample == res.sounds[sound] && c.freq == freq;
        }
        return n;
    }

    static void complete(int first, int last) {
        for (int e = first; e <= last; e++) {
            records.block.rec[e - 1].best_time = 1000 + e;
            records.block.rec[e - 1].best_paradoxes = 0;
        }
    }
};

// Pixels of a rectangle of the presented frame that pass `test`.
template <typename Test> static int count_pixels(BITMAP *b, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            int c = getpixel(b, x, y);
            n += test(getr(c), getg(c), getb(c));
        }
    }
    return n;
}

TEST_F(TitleTest, CompletedEpisodesReadAsTheStoryStands) {
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> ranges; // completed episodes
        const char *text;
    } cases[] = {
        {"nothing", {}, "0"},
        {"three of the story", {{1, 3}}, "3"},
        {"story and two challenges", {{1, 30}, {31, 32}}, "Story + 2"},
        {"twelve with two challenges, 30 not done", {{1, 10}, {33, 34}}, "10 + 2"},
        {"the story alone", {{1, 30}}, "Story"},
        {"everything", {{1, 36}}, "Everything"},
    };
    for (const Case &c : cases) {
        reset_records_state(dir + "/levels.dat");
        load_records();
        for (auto [first, last] : c.ranges) {
            complete(first, last);
        }
        char text[32];
        completed_text(count_statistics(), text);
        EXPECT_STREQ(text, c.text) << c.what;
    }
}

TEST_F(TitleTest, StatisticsAddAMinutePerParadoxAndOnlyValidTicks) {
    complete(1, 2);
    records.block.rec[0].best_paradoxes = 2;
    records.block.rec[1].ticks_collected = 7;
    records.block.rec[1].ticks_time = 500;
    records.block.rec[1].ticks_paradoxes = 1;
    Statistics s = count_statistics();
    EXPECT_EQ(s.completed, 2);
    EXPECT_EQ(s.combined_time, 1001 + 1002 + 2 * 1500);
    EXPECT_EQ(s.ticks_total, 7);
    EXPECT_EQ(s.tick_time, 500 + 1500);
    // A file from before collection runs: its Ticks are not counted.
    records.block.rec[SLOT_FORMAT_MARKER].best_time = 0;
    EXPECT_EQ(count_statistics().ticks_total, 0);
}

// The block and the version in the top right, drawn on a black sky.
TEST_F(TitleTest, StatisticsBlockOnlyWithACompletedEpisodeVersionAlways) {
    quiet_backdrop();
    auto frame_with = [&](bool one_completed) {
        reset_records_state(dir + "/levels.dat");
        load_records();
        if (one_completed) {
            complete(1, 1);
        }
        compute_statistics(false);
        darken_sparks();
        front.backdrop_fade = BACKDROP_FULL;
        front.statistics_y = STATISTICS_REST_Y;
        compose_front_end();
        auto cream = [](int r, int g, int b) { return r > 200 && g > 200 && b > 150 && b < 230; };
        auto grey = [](int r, int g, int b) { return r > 60 && abs(r - g) < 9 && abs(g - b) < 9; };
        BITMAP *bb = display.back_buffer;
        return std::make_pair(count_pixels(bb, 850, 700, 1023, 767, cream), count_pixels(bb, 960, 0, 1023, 20, grey));
    };
    auto [labels_without, version_without] = frame_with(false);
    auto [labels_with, version_with] = frame_with(true);
    EXPECT_EQ(labels_without, 0);
    EXPECT_GT(labels_with, 100);
    EXPECT_GT(version_without, 20);
    EXPECT_EQ(version_with, version_without);
}

// The whole title loop: ESC only moves the highlight to Exit, a second ESC
// does nothing, ENTER leaves; the menu fades out first.
TEST_F(TitleTest, EscapeMovesToExitThenEnterLeaves) {
    hold(KEY_ESC, 200);
    hold(KEY_ESC, 210, 3);
    hold(KEY_ENTER, 220);
    script.frames = 400;
    run_front_end();
    ASSERT_LT(frame_no, script.frames) << "the loop did not end by itself";
    EXPECT_EQ(seen[200].selection, MENU_PLAY);
    EXPECT_FALSE(seen[200].intro);
    EXPECT_EQ(seen[201].selection, MENU_EXIT);
    EXPECT_FALSE(seen[201].activated);
    EXPECT_EQ(seen[215].selection, MENU_EXIT);
    EXPECT_FALSE(seen[215].activated);
    EXPECT_TRUE(seen[221].activated);
    EXPECT_EQ(seen[221].menu_mode, MENU_FADING_ALL);
    EXPECT_EQ(count_sounds(SND_IMPACT_TICK, 2000), 1);
    EXPECT_EQ(count_sounds(SND_SUCCESS_CHIME, 2000), 1);
    // Picture and music fade out together before the loop returns.
    EXPECT_EQ(front.backdrop_fade, 0);
    for (int v : front.entries) {
        EXPECT_EQ(v, 0);
    }
}

// The menu wraps both ways; a key during the intro only speeds it up.
TEST_F(TitleTest, IntroKeySpeedsUpAndDoesNothingElse) {
    hold(KEY_DOWN, 5, 4);
    hold(KEY_UP, 60);
    hold(KEY_UP, 62);
    hold(KEY_DOWN, 64);
    script.frames = 70;
    run_front_end();
    // seen[f] is the front end as frame f - 1's keys left it.
    EXPECT_TRUE(seen[5].intro);
    EXPECT_FALSE(seen[6].intro);
    EXPECT_EQ(seen[59].selection, MENU_PLAY);
    EXPECT_EQ(seen[61].selection, MENU_EXIT);
    EXPECT_EQ(seen[63].selection, MENU_CREDITS);
    EXPECT_EQ(seen[65].selection, MENU_EXIT);
    // Slow, the menu would not yet be in at frame 60.
    EXPECT_EQ(seen[60].entries[MENU_ENTRY_COUNT - 1], ENTRY_FULL);
}

TEST_F(TitleTest, TitleFrameShowsLettersAndMenuWithoutStatistics) {
    quiet_backdrop();
    script.frames = 200;
    run_front_end();
    BITMAP *shot = platform.presented;
    ASSERT_NE(shot, nullptr);
    auto bronze = [](int r, int g, int b) { return r > 180 && g > 120 && g < r && b < g; };
    auto cream = [](int r, int g, int b) { return r > 200 && g > 200 && b > 150 && b < 230; };
    auto tagline = [](int r, int g, int b) { return r > 150 && g > 100 && g < r && b < g; };
    auto dim = [](int r, int g, int b) { return r > 70 && r < 130 && abs(r - g) < 9 && abs(g - b) < 9; };
    // The S, the tagline, "Play" highlighted, "Settings" not.
    EXPECT_GT(count_pixels(shot, 215, 75, 330, 260, bronze), 500);
    EXPECT_GT(count_pixels(shot, 410, 225, 700, 290, tagline), 50);
    EXPECT_GT(count_pixels(shot, 30, 588, 200, 622, cream), 50);
    EXPECT_GT(count_pixels(shot, 30, 623, 250, 657, dim), 50);
    EXPECT_EQ(count_pixels(shot, 850, 690, 1023, 767, cream), 0);
}

// Settings: one script per case, ESC at the end closes the list.
TEST_F(TitleTest, SettingsChangeWithinLimits) {
    struct Case {
        const char *what;
        int music, effects;
        std::vector<std::pair<int, int>> keys; // (frame, key)
        int music_after, effects_after;
        int changes, limits, refusals;
    } cases[] = {
        {"right at 100%", 10, 10, {{40, KEY_RIGHT}}, 10, 10, 0, 1, 0},
        {"left at mute", 0, 10, {{40, KEY_LEFT}}, 0, 10, 0, 1, 0},
        {"left then right", 10, 10, {{40, KEY_LEFT}, {42, KEY_LEFT}, {44, KEY_RIGHT}}, 9, 10, 3, 0, 0},
        {"the fixed entry", 10, 10, {{40, KEY_UP}, {42, KEY_RIGHT}, {44, KEY_LEFT}}, 10, 10, 0, 0, 2},
        {"keypad on effects", 10, 4, {{40, KEY_2_PAD}, {42, KEY_6_PAD}}, 10, 5, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset_front_end();
        front.tick = scripted_tick;
        frame_no = 0;
        seen.clear();
        script = KeyScript();
        for (auto [f, k] : c.keys) {
            hold(k, f);
        }
        hold(KEY_ESC, 60);
        platform.sound_log.clear();
        settings.music_volume = c.music;
        settings.effects_volume = c.effects;
        for (int &v : front.letters) {
            v = LETTER_FULL; // the title stands, as it does when Settings is chosen
        }
        run_settings();
        ASSERT_LT(frame_no, script.frames) << "the list did not close";
        EXPECT_EQ(settings.music_volume, c.music_after);
        EXPECT_EQ(settings.effects_volume, c.effects_after);
        EXPECT_EQ(count_sounds(SND_IMPACT_TICK, 2500), c.changes);
        EXPECT_EQ(count_sounds(SND_THUD, 500), c.limits);
        EXPECT_EQ(count_sounds(SND_REFUSAL, 1000), c.refusals);
        EXPECT_EQ(count_sounds(SND_SUCCESS_CHIME, 2000), 1);
        char value[SETTING_TEXT_SIZE];
        setting_value_text(SETTING_PIPELINING, value);
        EXPECT_STREQ(value, "Off");
    }
}

TEST_F(TitleTest, HeldDirectionKeyActsOnce) {
    settings.default_speed = 0;
    hold(KEY_UP, 40);             // from the first entry up to the last
    hold(KEY_UP, 42);             // then the game speed
    hold(KEY_RIGHT, 44, 20);      // held: one step only
    hold(KEY_ESC, 70);
    for (int &v : front.letters) {
        v = LETTER_FULL;
    }
    run_settings();
    EXPECT_EQ(settings.default_speed, 1);
    EXPECT_EQ(count_sounds(SND_IMPACT_TICK, 2500), 1);
}

TEST_F(TitleTest, SettingValueTexts) {
    struct Case {
        int entry;
        int Settings::*value;
        int v;
        const char *text;
    } cases[] = {
        {0, &Settings::music_volume, 0, "Mute music"},
        {0, &Settings::music_volume, 7, "70%"},
        {1, &Settings::effects_volume, 0, "Mute sound effects"},
        {1, &Settings::effects_volume, 10, "100%"},
        {2, &Settings::show_best, 1, "When replaying finished episodes"},
        {3, &Settings::auto_save, 2, "No (Manual save only)"},
        {4, &Settings::dialog_speed, 2, "Very fast"},
        {5, &Settings::play_dialogs, 1, "Once per play-through"},
        {6, &Settings::default_speed, 2, "Ludicrous speed"},
    };
    for (const Case &c : cases) {
        settings.*c.value = c.v;
        char text[SETTING_TEXT_SIZE];
        setting_value_text(c.entry, text);
        EXPECT_STREQ(text, c.text) << setting_entry_text(c.entry);
    }
    EXPECT_STREQ(setting_entry_text(SETTING_PIPELINING), "Hardware accelerated paradox pipelining");
}

// Settings from the menu: the music follows at once, the file keeps it.
TEST_F(TitleTest, SettingsFromTheMenuAreSaved) {
    hold(KEY_DOWN, 5);    // ends the intro only
    hold(KEY_DOWN, 70);   // Settings
    hold(KEY_ENTER, 72);
    hold(KEY_LEFT, 140);
    hold(KEY_LEFT, 142);
    hold(KEY_ESC, 150);
    hold(KEY_ESC, 200);   // Exit highlighted
    hold(KEY_ENTER, 202); // and left
    script.frames = 400;
    run_front_end();
    ASSERT_LT(frame_no, script.frames);
    EXPECT_EQ(seen[100].settings_selection, 0);
    EXPECT_EQ(settings.music_volume, 8);
    reset_settings();
    reset_records_state(dir + "/levels.dat");
    ASSERT_TRUE(load_records());
    EXPECT_EQ(settings.music_volume, 8);
    if (music_available()) {
        bool adjusted = false;
        for (const StreamCall &c : platform.stream_log) {
            adjusted = adjusted || (c.op == STREAM_ADJUST && c.volume == 8 * TITLE_MUSIC_BASE * 10 / 100);
        }
        EXPECT_TRUE(adjusted);
    }
}

TEST_F(TitleTest, CreditsRunTheirCourseOrStopOnAKey) {
    CreditItems items;
    build_credit_items(items);
    int last_end = 0;
    for (const CreditItem &it : items.item) {
        last_end = std::max(last_end, it.end);
        EXPECT_LT(strlen(it.text), (size_t)CREDIT_TEXT_SIZE);
    }
    // Held ENTER from the menu does not cut them; a fresh press does.
    script.holds.push_back({0, {KEY_ENTER}});
    script.frames = 2000;
    platform_set_key(KEY_ENTER, true);
    front_remember_keys();
    run_credits();
    EXPECT_GT(frame_no, last_end);
    EXPECT_LT(frame_no, last_end + 20);
    EXPECT_EQ(front.credits_clock, CREDITS_IDLE);

    frame_no = 0;
    script = KeyScript();
    hold(KEY_ESC, 100);
    run_credits();
    EXPECT_EQ(frame_no, 101);
    for (const CreditItem &it : front.credits.item) {
        EXPECT_EQ(it.alpha, 0);
    }
}

// The ship crosses the sky only once the epilogue is done: it waits above
// the screen, comes in from below and flies up across it.
TEST_F(TitleTest, ShipFliesOnlyAfterTheEpilogue) {
    quiet_backdrop();
    for (bool epilogue : {false, true}) {
        reset_records_state(dir + "/levels.dat");
        load_records();
        if (epilogue) {
            complete(36, 36);
        }
        compute_statistics(false);
        darken_sparks();
        bool seen_on_screen = false;
        for (int f = 0; f < 200; f++) {
            compose_front_end();
            seen_on_screen = seen_on_screen || (front.ship_y > -400 && front.ship_y < SCREEN_H_PX);
        }
        EXPECT_EQ(seen_on_screen, epilogue);
        BITMAP *bb = display.back_buffer;
        auto lit = [](int r, int g, int b) { return r + g + b > 60; };
        int x = std::max(0, front.ship_x);
        EXPECT_EQ(count_pixels(bb, x, 0, std::min(x + 199, 1023), 600, lit) > 500, epilogue);
    }
}
