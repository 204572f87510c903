// The death strip and the pause screen over real frames with the real
// archive: the message and picture of every cause, the strip's rise and the
// chrono-frag's caption, the pause keys, the tips in turn and the tip
// typing itself out.
#include "frame/random.h"
#include "play/checkpoint.h"
#include "play/pause.h"
#include "play/play_loop.h"
#include "sim/robot.h"
#include "sim/robot_exit.h"
#include "sim/text_table.h"
#include "test_game_view_fixture.h"
#include "view/death_overlay.h"
#include "view/hud.h"
#include "view/pause_screen.h"
#include "world/snapshot.h"

#include <cstring>
#include <string>

class ScreensTest : public GameView {
protected:
    void SetUp() override {
        GameView::SetUp();
        platform.sound_log.clear();
    }
    static int white() { return makecol(255, 255, 255); }
    static bool shows_right(BITMAP *f, int font, const char *text, int right, int y, int colour) {
        return shows_text(f, font, text, right - text_length(res.fonts[font], text), y, colour);
    }
    // The strip as the game view draws it while the robot is dead, `n`
    // frames after the loss.
    BITMAP *dead_frames(int cause, int n) {
        lose_present_robot();
        play.death_cause = cause;
        BITMAP *f = nullptr;
        for (int i = 0; i < n; i++) {
            f = frame();
        }
        return f;
    }
};

TEST_F(ScreensTest, DeathStripByCause) {
    struct Case {
        int cause;
        const char *message;
        int picture;
    } cases[] = {
        {0, "Luckily, your extremely long fall was blocked by a hard concrete floor.", 134},
        {1, "Excellent. A permanent 5 o'clock shadow.", 135},
        {2, "At least you are much more compact now.", 136},
        {3, "On the bright side, the platform that squished you is still working fine.", 136},
        {4, "\"Killed by a past instance of itself from the future\" - Cool epitaph.", 137},
        {5, "If only gamma radiation gave you super powers -before- killing you.", 138},
        {6, "Skelvane aphasia. Vorlund would have definitely been proud.", 158},
        {7, "Nothing brightens up your day like a good explosion in the face.", 172},
        {8, "Too much energy may lead to unexpected results. Such as death.", 138},
        {9, "You don't think, therefore you aren't.", 366},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_STREQ(death_message(c.cause), c.message);
        EXPECT_EQ(death_picture(c.cause), c.picture);
        BITMAP *f = dead_frames(c.cause, 14);
        ASSERT_EQ(play.death_countdown, -1);
        int d = -1;
        // The message ends under the picture: what stands left of it shows.
        FONT *f7 = res.fonts[7];
        int left = 1004 - text_length(f7, c.message);
        std::string seen = c.message;
        while (left + text_length(f7, seen.c_str()) >= 994 - res.images[c.picture]->w) {
            seen.pop_back();
        }
        EXPECT_GT(seen.size(), 10u);
        EXPECT_TRUE(shows_text(f, 7, seen.c_str(), left, d + 736, white())) << seen;
        const char *head = c.cause == 9 ? "You are not." : "You are dead.";
        EXPECT_STREQ(death_headline(c.cause), head);
        EXPECT_TRUE(shows_text(f, 4, head, 200, d + 703, white()));
        // The picture stands opaque with its right edge at 994, bottom at d + 738.
        BITMAP *pic = res.images[c.picture];
        int x = 994 - pic->w, y = d + 738 - pic->h, kept = 0, of = 0;
        for (int j = 0; j < pic->h; j++) {
            for (int i = 0; i < pic->w; i++) {
                int p = getpixel(pic, i, j);
                if (p != bitmap_mask_color(pic)) {
                    of++;
                    kept += getpixel(f, x + i, y + j) == p;
                }
            }
        }
        EXPECT_EQ(kept, of);
    }
    EXPECT_EQ(death_message(10), nullptr);
}

// The strip rises 150, 105, 73, ... 1, 0 and is in place on the 13th frame.
TEST_F(ScreensTest, StripRisesOverTwelveFrames) {
    lose_present_robot();
    const int offsets[] = {105, 73, 51, 35, 24, 16, 11, 7, 4, 2, 1, 0, -1, -1};
    for (int d : offsets) {
        draw_death_overlay();
        EXPECT_EQ(play.death_countdown, d);
    }
}

// From episode 5 a chrono-frag shows its caption on the 16th frame with its
// sound, and the count is over 30 frames later; before, nothing of it.
TEST_F(ScreensTest, ChronoFragCaption) {
    struct Case {
        int episode;
        int cause;
        bool frag;
    } cases[] = {{5, 4, true}, {20, 4, true}, {4, 4, false}, {5, 7, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.episode * 100 + c.cause);
        reset_hud();
        platform.sound_log.clear();
        session.current_episode = c.episode;
        lose_present_robot();
        play.death_cause = c.cause;
        for (int i = 1; i <= 15; i++) {
            draw_death_overlay();
        }
        EXPECT_EQ(hud.caption, 0);
        draw_death_overlay();
        EXPECT_EQ(hud.caption, c.frag ? 1 : 0);
        EXPECT_EQ(heard(12).size(), c.frag ? 1u : 0u);
        if (c.frag) {
            EXPECT_EQ(play.travel_seconds, -2);
            EXPECT_EQ(play.chrono_frag, 5);
            for (int i = 17; i <= 46; i++) {
                draw_death_overlay();
            }
            EXPECT_EQ(play.chrono_frag, 0);
        }
    }
}

// With a checkpoint reached R's hint blinks every three frames (grey while
// frame / 3 is even); the rows under it and the hints without a checkpoint
// stand still.
TEST_F(ScreensTest, DeathHintsBlinkWithACheckpoint) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        if (saved) {
            world.present_robot = place(KIND_ROBOT, NO_IMAGE, 2000, 1000);
            save_checkpoint();
            ASSERT_TRUE(checkpoint_saved());
        }
        dead_frames(1, 14);
        int d = play.death_countdown;
        play.frame_counter = 3;
        BITMAP *lit = frame();
        play.frame_counter = 6;
        BITMAP *grey = frame();
        EXPECT_EQ(differing(lit, grey, 12, d + 708, 300, d + 708 + 18) > 0, saved);
        EXPECT_EQ(differing(lit, grey, 12, d + 708 + 19, 300, 768), 0);
        free_checkpoint();
    }
}

class PauseTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        pause_screen = PauseScreen();
    }
    void TearDown() override {
        pause_screen = PauseScreen();
        loop.pause_tick = nullptr;
        ScreensTest::TearDown();
    }
    // The pause screen after `n` frames of it.
    BITMAP *paused_frames(int n) {
        view.paused = true;
        BITMAP *f = nullptr;
        for (int i = 0; i < n; i++) {
            f = frame();
        }
        return f;
    }
    // A clock whose first cosmetic draw is (or is not) divisible by 31.
    static time_t clock_for_secret(bool secret) {
        for (time_t t = 1767225600;; t++) {
            cosmetic_srand((uint32_t)t);
            if ((cosmetic_rand() % 31 == 0) == secret) {
                return t;
            }
        }
    }
};

TEST_F(PauseTest, TipsTakeTurnsAndTheSecretOneIsRare) {
    platform.fixed_time = clock_for_secret(false);
    const int expected[] = {0, 1, 2, 3, 4, 0, 1};
    for (int tip : expected) {
        open_pause();
        EXPECT_EQ(pause_screen.tip, tip);
    }
    EXPECT_STREQ(tip_text(0), text_name(71));
    platform.fixed_time = clock_for_secret(true);
    open_pause();
    EXPECT_EQ(pause_screen.tip, 5);
    EXPECT_STREQ(tip_text(5), text_name(76));
    // The rotation goes on from the secret tip's place.
    platform.fixed_time = clock_for_secret(false);
    open_pause();
    EXPECT_EQ(pause_screen.tip, 0);
}

// The entries start one every three frames, each with a higher click; at
// full fade the tip timer runs and the tip types itself four characters a
// frame from t = 26, clicking on even frames.
TEST_F(PauseTest, EntriesComeInAndTheTipTypesOut) {
    platform.fixed_time = clock_for_secret(false);
    open_pause();
    paused_frames(24);
    EXPECT_EQ(pause_screen.fade, 24);
    EXPECT_EQ(pause_screen.tip_timer, 0);
    std::vector<int> pitches;
    for (const SoundCall &c : heard(28)) {
        pitches.push_back(c.freq);
    }
    EXPECT_EQ(pitches, (std::vector<int>{800, 900, 1000, 1100, 1200, 1300, 1400, 1500}));
    const char *tip = tip_text(pause_screen.tip);
    ASSERT_NE(tip, nullptr);
    int len = text_length(res.fonts[17], tip);
    int x = 517 + res.images[326]->w / 2 - len / 2;
    BITMAP *f = paused_frames(27); // t = 27
    EXPECT_EQ(pause_screen.tip_timer, 27);
    EXPECT_EQ(typed_tip_length(27, (int)strlen(tip)), 8);
    std::string shown(tip, 8);
    EXPECT_TRUE(shows_text(f, 17, shown.c_str(), x, 680, white()));
    EXPECT_FALSE(shows_text(f, 17, std::string(tip, 9).c_str(), x, 680, white()));
    EXPECT_EQ(heard(35).size(), 1u);
    EXPECT_EQ(heard(57).size(), 1u); // t = 26
    // Settled: every entry in place and the whole tip shown.
    f = paused_frames(200);
    EXPECT_EQ(pause_screen.entry_x[7], 87);
    EXPECT_EQ(pause_screen.entry_shrink[7], 0);
    EXPECT_TRUE(shows_text(f, 17, tip, x, 680, white()));
    EXPECT_TRUE(shows_text(f, 5, "Return to episode selection", 87 + 618, 540, makecol(255, 255, 128)));
    EXPECT_TRUE(shows_text(f, 5, "Gameplay movement", 87 + 168, 240, makecol(255, 255, 128)));
}

TEST(PauseTip, TypedLength) {
    EXPECT_EQ(typed_tip_length(25, 100), 0);
    EXPECT_EQ(typed_tip_length(26, 100), 4);
    EXPECT_EQ(typed_tip_length(40, 100), 60);
    EXPECT_EQ(typed_tip_length(60, 100), 100);
    EXPECT_EQ(typed_tip_length(500, 300), 200);
}

// The P that opened the pause does not close it; released and pressed
// again it does, and the closing click plays.
static std::vector<std::vector<int>> pause_script;
static int pause_frames_run;

static bool scripted_pause_tick() {
    for (int k : {KEY_P, KEY_F1, KEY_ESC}) {
        platform_set_key(k, false);
    }
    if (pause_frames_run < (int)pause_script.size()) {
        for (int k : pause_script[pause_frames_run]) {
            platform_set_key(k, true);
        }
    }
    pause_frames_run++;
    return pause_frames_run < 100;
}

TEST_F(PauseTest, HeldKeyClosesOnlyAfterRelease) {
    struct Case {
        std::vector<std::vector<int>> script;
        int frames;
    } cases[] = {
        {{{KEY_P}, {KEY_P}, {KEY_P}, {}, {}, {KEY_P}}, 6},
        {{{KEY_F1}, {}, {KEY_ESC}}, 3},
        {{{}, {KEY_F1}}, 2},
    };
    loop.pause_tick = scripted_pause_tick;
    for (const Case &c : cases) {
        platform.sound_log.clear();
        pause_script = c.script;
        pause_frames_run = 0;
        platform_set_key(KEY_P, true);
        run_pause();
        EXPECT_EQ(pause_frames_run, c.frames);
        EXPECT_FALSE(view.paused);
        ASSERT_EQ(heard(2).size(), 1u);
        EXPECT_EQ(heard(2)[0].freq, 1300);
    }
}
