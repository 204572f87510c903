// The in-game HUD drawn over real frames with the real archive: caption
// texts, the countdown, the jump gauge, the clock's slides, the title card
// and the dialog pointer; and the clock coming in during a real play.
#include "frame/settings.h"
#include "play/play_loop.h"
#include "play/loop_steps.h"
#include "sim/clock_format.h"
#include "test_game_view_fixture.h"
#include "view/hud.h"

#include <cstring>
#include <string>

class HudTest : public GameView {
protected:
    void SetUp() override {
        GameView::SetUp();
        reset_hud();
        platform.sound_log.clear();
    }
    void TearDown() override {
        reset_hud();
        GameView::TearDown();
    }

    // Pixels of the frame inside a box that have exactly this colour.
    static int count_colour(BITMAP *b, int x0, int y0, int x1, int y1, int colour) {
        int n = 0;
        for (int y = y0; y < y1; y++) {
            for (int x = x0; x < x1; x++) {
                n += getpixel(b, x, y) == colour;
            }
        }
        return n;
    }

    // How many non-mask pixels of image `image` appear unchanged at (x, y).
    static int image_pixels_kept(BITMAP *frame, int image, int x, int y, int *of) {
        BITMAP *pic = res.images[image];
        int kept = 0;
        *of = 0;
        for (int j = 0; j < pic->h; j++) {
            for (int i = 0; i < pic->w; i++) {
                int c = getpixel(pic, i, j);
                if (c != bitmap_mask_color(pic)) {
                    (*of)++;
                    kept += getpixel(frame, x + i, y + j) == c;
                }
            }
        }
        return kept;
    }

    static int white() { return makecol(255, 255, 255); }
};

TEST(HudCaption, TextsByCaptionValue) {
    struct Case {
        int k;
        const char *text;
    } cases[] = {
        {-1, "2 HOURS LATER"},
        {-2, "CHRONO-FRAGGED!"},
        {-3, "LATER... MUCH, MUCH LATER..."},
        {-4, ""},
        {0, ""},
        {1, "1 SECOND EARLIER"},
        {5, "5 SECONDS EARLIER"},
        {59, "59 SECONDS EARLIER"},
        {60, "1 MINUTE EARLIER"},
        {61, "1 MINUTE AND 1 SECOND EARLIER"},
        {90, "1 MINUTE AND 30 SECONDS EARLIER"},
        {120, "2 MINUTES EARLIER"},
        {3725, "62 MINUTES AND 5 SECONDS EARLIER"},
    };
    for (const Case &c : cases) {
        char text[64] = "stale";
        time_caption_text(c.k, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.k;
    }
}

// The caption counts on in every episode but shows only from episode 4;
// it is white text in the bottom band, and gone at 100.
TEST_F(HudTest, CaptionHiddenInTheFirstThreeEpisodes) {
    BITMAP *plain = frame();
    for (int episode : {1, 3, 4, 11}) {
        SCOPED_TRACE(episode);
        session.current_episode = episode;
        start_time_caption(61);
        BITMAP *shown = frame();
        EXPECT_EQ(hud.caption, 2);
        int changed = differing(plain, shown, 0, 660, 1024, 768);
        if (episode <= 3) {
            EXPECT_EQ(changed, 0);
        } else {
            EXPECT_GT(count_colour(shown, 187, 668, 837, 768, white()), 100);
        }
    }
    hud.caption = 99;
    EXPECT_TRUE(same(plain, frame()));
    EXPECT_EQ(hud.caption, 0);
}

TEST_F(HudTest, CaptionFadesOverItsLastTenFrames) {
    session.current_episode = 5;
    int none = count_colour(frame(), 187, 668, 837, 768, white());
    start_time_caption(5);
    hud.caption = 80;
    int bright = count_colour(frame(), 187, 668, 837, 768, white());
    hud.caption = 94;
    int fading = count_colour(frame(), 187, 668, 837, 768, white());
    EXPECT_GT(bright, none + 100);
    EXPECT_EQ(fading, none);
}

// The countdown in the clock: time left in red, blinking white on even
// frames under 275 frames, then "T MINUS 0".
TEST_F(HudTest, CountdownTextBlinksAndEndsAtTMinusZero) {
    hud.clock_slide = 100;
    struct Case {
        int frame;
        int end;
        bool white;
    } cases[] = {
        {1000, 2000, false}, // 40 s left
        {1000, 1275, false}, // 275 frames: not yet
        {1000, 1274, true},  // even frame inside the last 11 s
        {1001, 1274, false}, // odd frame
        {1273, 1274, false},
    };
    int red = makecol(255, 100, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end - c.frame);
        play.frame_counter = c.frame;
        play.countdown_end = c.end;
        BITMAP *f = frame();
        char left[CLOCK_TEXT_SIZE];
        format_clock(c.end - c.frame, left);
        EXPECT_TRUE(shows_text(f, 0, left, 907, 95, c.white ? white() : red));
        char clock[CLOCK_TEXT_SIZE];
        format_clock(c.frame, clock);
        EXPECT_TRUE(shows_text(f, 3, clock, 866, 40, white()));
    }
    for (int frame_number : {1274, 1275, 5000}) {
        play.frame_counter = frame_number;
        play.countdown_end = 1274;
        EXPECT_TRUE(shows_text(frame(), 0, "T MINUS 0", 882, 95, red)) << frame_number;
    }
}

// Three cells, one arrival left: two used cells dim, the bottom one bright;
// none left: every cell dim and the warning picture under the gauge.
TEST_F(HudTest, GaugeWithOneArrivalLeft) {
    hud.gauge_slide = 0;
    play.arrival_limit = 3;
    play.arrival_notice = 0;
    BITMAP *cell = res.images[159];
    int x = 1014 - cell->w;
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        play.arrivals_left = left;
        BITMAP *f = frame();
        for (int i = 0; i < 3; i++) {
            int of = 0;
            int kept = image_pixels_kept(f, 159, x, 140 + i * cell->h, &of);
            bool bright = i >= 3 - left;
            if (bright) {
                EXPECT_EQ(kept, of) << "cell " << i;
            } else {
                EXPECT_LT(kept, of / 2) << "cell " << i;
            }
        }
        int of = 0;
        int kept = image_pixels_kept(f, 162, 969, 120 + 3 * cell->h, &of);
        EXPECT_EQ(kept == of, left == 0);
    }
}

// The cell used last fades out 10 a frame from 250; with none left the
// warning beeps at 35 and 18 when gauge cues are on.
TEST_F(HudTest, GaugeFadeAndWarningSounds) {
    hud.gauge_slide = 0;
    play.arrival_limit = 2;
    play.arrivals_left = 1;
    play.arrival_notice = 250;
    frame();
    EXPECT_EQ(play.arrival_notice, 240);
    for (bool cues : {false, true}) {
        platform.sound_log.clear();
        play.gauge_cues = cues;
        play.arrivals_left = 0;
        play.arrival_notice = 40;
        for (int i = 0; i < 45; i++) {
            draw_jump_gauge();
        }
        EXPECT_EQ(play.arrival_notice, 0);
        EXPECT_EQ(heard(41).size(), cues ? 1u : 0u);
        EXPECT_EQ(heard(45).size(), cues ? 1u : 0u);
    }
}

// Death halfway through the slide-in: the loop stops adding, the panel
// slides back out from where it was and rests at 0.
TEST_F(HudTest, ClockSlidesOutOnDeathFromWhereItWas) {
    BITMAP *plain = frame();
    hud.clock_slide = 1;
    for (int i = 0; i < 5; i++) {
        slide_hud();
        draw_clock_panel();
    }
    EXPECT_EQ(hud.clock_slide, 51);
    EXPECT_GT(differing(plain, frame(), 800, 20, 1024, 90), 0);
    play.dead = true;
    const int expected[] = {41, 31, 21, 11, 1, 0, 0};
    for (int want : expected) {
        slide_hud();
        draw_clock_panel();
        EXPECT_EQ(hud.clock_slide, want);
    }
    // The clock's corner is as before (the death strip lies at the foot).
    EXPECT_EQ(differing(plain, frame(), 800, 20, 1024, 90), 0);
}

TEST_F(HudTest, HiddenClockSlidesOutAndForgetsTheFlag) {
    hud.clock_slide = 100;
    hud.hidden = true;
    for (int i = 0; i < 10; i++) {
        slide_hud();
        draw_clock_panel();
    }
    EXPECT_EQ(hud.clock_slide, 0);
    EXPECT_FALSE(hud.hidden);
}

TEST(HudTitle, AlphaCurve) {
    const int cases[][2] = {{0, 0},     {99, 0},    {100, 0},   {101, 5},   {120, 100}, {149, 245},
                            {150, 255}, {275, 255}, {276, 245}, {290, 105}, {300, 5},   {301, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(title_card_alpha(c[0]), c[1]) << c[0];
    }
}

TEST_F(HudTest, TitleCardTexts) {
    play.music_cue = 200;
    session.current_episode = 4;
    BITMAP *f = frame();
    EXPECT_TRUE(shows_text(f, 5, "Episode IV", 20, 20, white()));
    EXPECT_TRUE(shows_text(f, 4, "Buildup", 25, 45, white()));
    int warm = makecol(255, 200, 155);
    session.current_episode = 33;
    f = frame();
    EXPECT_TRUE(shows_text(f, 5, "Challenge 3", 21, 21, warm));
    EXPECT_TRUE(shows_text(f, 4, "The Alpha 12", 27, 47, warm));
    session.current_episode = 36;
    EXPECT_TRUE(shows_text(frame(), 5, "Epilogue", 21, 21, warm));
    // Watching a replay (its viewer's frame and help over both pictures),
    // or past the exit, there is no card.
    BITMAP *with_card = frame();
    world.replay_view = true;
    play.music_cue = 0;
    BITMAP *plain = frame();
    play.music_cue = 200;
    EXPECT_TRUE(same(plain, frame()));
    world.replay_view = false;
    play.end_counter = 5;
    play.music_cue = 0;
    BITMAP *board = frame();
    play.music_cue = 200;
    EXPECT_TRUE(same(board, frame()));
    EXPECT_FALSE(same(plain, with_card));
}

// The pointer clicks three times in every episode but points only in
// episodes 4 and 6, where the dialogs bring in the clock and the gauge.
TEST_F(HudTest, DialogPointerOnlyInEpisodesFourAndSix) {
    BITMAP *plain = frame();
    for (int episode : {3, 4, 6, 7}) {
        SCOPED_TRACE(episode);
        session.current_episode = episode;
        platform.sound_log.clear();
        hud.pointer = 1;
        BITMAP *f = frame();
        bool points = episode == 4 || episode == 6;
        EXPECT_EQ(differing(plain, f, 0, 0, 1024, 768) > 0, points);
        for (int i = 0; i < 80; i++) {
            draw_dialog_pointer();
        }
        EXPECT_EQ(hud.pointer, 0);
        ASSERT_EQ(heard(17).size(), 3u);
        EXPECT_EQ(heard(17)[0].freq, 1500);
    }
}

TEST_F(HudTest, BannersHoldThenSlideOutAndTheEndSendsThemOut) {
    start_checkpoint_banner();
    start_speed_banner();
    int frames = 0;
    while (hud.speed.phase != 0 && frames < 200) {
        draw_hud_banners();
        frames++;
    }
    int speed_frames = frames;
    while (hud.checkpoint.phase != 0 && frames < 300) {
        draw_hud_banners();
        frames++;
    }
    // 12 frames in, the hold, 8 frames out.
    EXPECT_EQ(speed_frames, 12 + 48 + 8);
    EXPECT_EQ(frames, 12 + 98 + 8);
    start_checkpoint_banner();
    draw_hud_banners();
    slide_banners_out();
    EXPECT_EQ(hud.checkpoint.phase, 110);
    EXPECT_EQ(hud.speed.phase, 0);
}

// A room of episode 8 through the real play loop: the clock panel comes in
// as the curtain opens and shows the frame number in white.
TEST_F(HudTest, ClockComesInDuringPlay) {
    reset_play_loop();
    episode_source = EpisodeSource();
    episode_source.level_file = std::string(SKELVANE_SOURCE_DIR) + "/tests/data/flat_room.txt";
    session.current_episode = 8;
    ASSERT_EQ(begin_episode(nullptr, 0, false), 0);
    loop.draw = true;
    int iterations = 0;
    while (loop.state == LOOP_OPENING && iterations++ < 200) {
        ASSERT_EQ(loop_iteration(), 0);
    }
    ASSERT_EQ(loop.state, LOOP_PLAYING);
    EXPECT_EQ(hud.clock_slide, 1);
    for (int i = 0; i < 12; i++) {
        ASSERT_EQ(loop_iteration(), 0);
    }
    EXPECT_EQ(hud.clock_slide, 100);
    char clock[CLOCK_TEXT_SIZE];
    format_clock(play.frame_counter, clock);
    EXPECT_TRUE(shows_text(display.back_buffer, 3, clock, 866, 40, white()));
    reset_episode();
    reset_play_loop();
    episode_source = EpisodeSource();
}

// The present robot in hyper-time: the muon panel eases down to 93 and
// shows the reserve, full when hyper-time has just started.
TEST_F(HudTest, MuonPanelShowsTheReserve) {
    Entity *robot = place(KIND_ROBOT, NO_IMAGE, 0, 0);
    world.present_robot = world.hyper_robot = robot;
    play.hyper_length = 500;
    struct Case {
        int clock;
        const char *text;
        int bar_end;
    } cases[] = {{0, "100%", 795}, {250, "50%", 745}, {499, "0%", 695}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        play.hyper_clock = c.clock;
        for (int i = 0; i < 30; i++) {
            draw_muon_panel();
        }
        BITMAP *f = frame();
        int p = hud.muon_y;
        EXPECT_EQ(p, 90); // where the easing comes to rest
        int x = 750 - text_length(res.fonts[17], c.text) / 2;
        EXPECT_TRUE(shows_text(f, 17, c.text, x, p - 51, white()));
        // The bar is lighter than the box it fills, up to its end.
        int inside = getpixel(f, c.bar_end, p - 20), outside = getpixel(f, c.bar_end + 2, p - 20);
        EXPECT_GT(getr(inside) + getg(inside) + getb(inside), getr(outside) + getg(outside) + getb(outside) + 150);
    }
    // Out of hyper-time it eases away and stops drawing.
    world.hyper_robot = nullptr;
    BITMAP *plain_after = nullptr;
    for (int i = 0; i < 30; i++) {
        plain_after = frame();
    }
    EXPECT_LE(hud.muon_y, 1);
    world.present_robot = nullptr;
    EXPECT_TRUE(same(plain_after, frame()));
}

TEST_F(HudTest, HyperBurstGrowsUntilItFadesOut) {
    place_hyper_burst(play.camera_x + 512, play.camera_y + 384);
    start_hyper_burst();
    BITMAP *f = frame();
    EXPECT_EQ(hud.burst_r, 14);
    EXPECT_NE(getpixel(f, 512, 384), getpixel(f, 512, 384 + 20));
    int frames = 1;
    while (hud.burst_r > 0 && frames < 50) {
        draw_hyper_burst();
        frames++;
    }
    EXPECT_EQ(frames, 13);
}

// The Ticks panel: the count and the percentage, "100%" once all are in.
TEST_F(HudTest, TicksPanelCounts) {
    play.ticks_mode = true;
    play.ticks_total = 40;
    hud.ticks_slide = 120; // low enough that the percentage is on screen
    struct Case {
        int collected;
        const char *percent;
        const char *count;
    } cases[] = {{0, "0.0%", "0 / 40"}, {13, "32.5%", "13 / 40"}, {40, "100%", "40 / 40"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        play.ticks_collected = c.collected;
        BITMAP *f = frame();
        int x = 512 - text_length(res.fonts[1], c.percent) / 2;
        EXPECT_TRUE(shows_text(f, 1, c.percent, x, 120 - 94, white()));
        x = 511 - text_length(res.fonts[0], c.count) / 2;
        EXPECT_TRUE(shows_text(f, 0, c.count, x, 120 - 64, makecol(200, 200, 200)));
    }
    // Watching a replay there is no panel (the viewer's frame and help lie
    // over both pictures).
    world.replay_view = true;
    play.ticks_mode = false;
    BITMAP *plain = frame();
    play.ticks_mode = true;
    EXPECT_TRUE(same(plain, frame()));
}

// The best panel needs a record and the setting; the running time turns
// red once it is behind the record.
TEST_F(HudTest, BestPanelNeedsARecordAndTheSetting) {
    BITMAP *plain = frame();
    hud.best.time = 1000;
    play.episode_time = 900;
    settings.show_best = 1;
    EXPECT_TRUE(same(plain, frame())); // no record
    hud.has_best = true;
    BITMAP *ahead = frame();
    EXPECT_GT(differing(plain, ahead, 10, 120, 170, 280), 0);
    play.episode_time = 1001;
    BITMAP *behind = frame();
    EXPECT_GT(differing(ahead, behind, 10, 150, 40, 170), 0); // the "Time" label changes colour
    settings.show_best = 0;
    EXPECT_TRUE(same(plain, frame()));
    settings = Settings();
}
