// Drawing the panels with the real archive: portraits, speech boxes and
// typed text land where they belong, in the speaker's colour.
#include "dialog_fixture.h"
#include "frame/display.h"
#include "frame/music.h"
#include "frame/startup.h"
#include "sim/dialog_style.h"
#include "view/dialog_draw.h"

namespace {

struct Box {
    int x0, y0, x1, y1;
};

int count(BITMAP *b, Box r, bool (*match)(int c)) {
    int n = 0;
    for (int y = r.y0; y < r.y1; y++) {
        for (int x = r.x0; x < r.x1; x++) {
            n += match(getpixel(b, x, y)) ? 1 : 0;
        }
    }
    return n;
}

int robot_colour() {
    return makecol(255, 200, 200);
}

int plain_colour() {
    return makecol(255, 255, 200);
}

} // namespace

class DialogDraw : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        platform_reset(PLATFORM_HEADLESS);
        startup();
        build_dialogs();
        real_lines = text_table.lines;
        clear_to_color(display.back_buffer, makecol(0, 0, 0));
    }
    void TearDown() override {
        text_table.lines = real_lines;
        shutdown();
        for (SAMPLE *&s : res.sounds) {
            s = nullptr;
        }
        DialogTest::TearDown();
    }

    // A left panel fully in, with the robot's portrait and `shown`
    // characters of line 0 typed.
    void left_panel(const char *text, int shown, int sequence = 50) {
        use_lines({text});
        run_steps({{OP_WAIT, 50, 0, 0, nullptr}}, sequence);
        SpeechPanel &p = dialog.panels[0];
        p.portrait_a = 45;
        p.portrait_a_size = 100;
        p.box_size = 100;
        p.line = 0;
        p.shown = shown;
    }
};

TEST_F(DialogDraw, PortraitBoxAndTypedTextOfTheLeftPanel) {
    left_panel("~Hello down there&Second row", 100);
    draw_dialog();
    BITMAP *bb = display.back_buffer;
    BITMAP *portrait = res.images[45];
    // The portrait at full size stands on its anchor: x 150 - 130, y 498.
    Box face = {20, 498, 20 + portrait->w, 498 + portrait->h};
    int lit = count(bb, face, [](int c) { return c != makecol(0, 0, 0); });
    EXPECT_GT(lit, portrait->w * portrait->h / 4) << "no portrait";
    // Both printed rows in the robot's colour, 40 apart from y 586.
    auto robot = [](int c) { return c == robot_colour(); };
    EXPECT_GT(count(bb, {250, 586, 700, 626}, robot), 40) << "first row";
    EXPECT_GT(count(bb, {250, 626, 700, 666}, robot), 40) << "second row";
    EXPECT_EQ(count(bb, {250, 666, 1024, 768}, robot), 0) << "a third row";
    // The speech box brightens the black behind the text.
    EXPECT_GT(count(bb, {700, 600, 740, 640}, [](int c) { return c != makecol(0, 0, 0); }), 100) << "no box";
}

TEST_F(DialogDraw, OnlyTheTypedPartIsDrawn) {
    left_panel("~Hello down there&Second row", 6); // the mark and "Hello"
    draw_dialog();
    auto robot = [](int c) { return c == robot_colour(); };
    EXPECT_GT(count(display.back_buffer, {250, 586, 700, 626}, robot), 20);
    EXPECT_EQ(count(display.back_buffer, {250, 626, 700, 666}, robot), 0);
}

TEST_F(DialogDraw, TicksExplanationSitsAHundredPixelsHigher) {
    left_panel("Ticks are everywhere", 100, 94);
    draw_dialog();
    auto plain = [](int c) { return c == plain_colour(); };
    EXPECT_GT(count(display.back_buffer, {250, 486, 700, 526}, plain), 40);
    EXPECT_EQ(count(display.back_buffer, {250, 540, 700, 768}, plain), 0);
}

TEST_F(DialogDraw, RightPanelWithoutSlotAPortraitTypesFurtherRight) {
    use_lines({"On the right"});
    run_steps({{OP_WAIT, 50, 1, 1, nullptr}});
    SpeechPanel &p = dialog.panels[1];
    p.portrait_b = 147;
    p.portrait_b_size = 100;
    p.line = 0;
    p.shown = 50;
    draw_dialog();
    auto plain = [](int c) { return c == plain_colour(); };
    EXPECT_EQ(count(display.back_buffer, {0, 586, 380, 626}, plain), 0);
    EXPECT_GT(count(display.back_buffer, {380, 586, 700, 626}, plain), 40);
    BITMAP *portrait = res.images[147];
    Box face = {744, 498, 744 + portrait->w, 498 + portrait->h};
    EXPECT_GT(count(display.back_buffer, face, [](int c) { return c != makecol(0, 0, 0); }),
              portrait->w * portrait->h / 4);
}

TEST_F(DialogDraw, GrowingPortraitIsSmallerAndLower) {
    left_panel("~Hi", 0);
    dialog.panels[0].portrait_a_size = 40;
    dialog.panels[0].box_size = 0;
    draw_dialog();
    BITMAP *portrait = res.images[45];
    // Size 40: x = 150 - 52, y = (349 - 40) x 2, 40 % of the picture.
    int w = 40 * portrait->w / 100, h = 40 * portrait->h / 100;
    auto lit = [](int c) { return c != makecol(0, 0, 0); };
    EXPECT_GT(count(display.back_buffer, {98, 618, 98 + w, 618 + h}, lit), w * h / 4);
    EXPECT_EQ(count(display.back_buffer, {0, 0, 1024, 618}, lit), 0);
    EXPECT_EQ(count(display.back_buffer, {98 + w, 0, 1024, 768}, lit), 0);
}

TEST_F(DialogDraw, NothingWithoutARunningSequence) {
    left_panel("~Hello", 6);
    dialog.current_step = nullptr;
    draw_dialog();
    EXPECT_EQ(count(display.back_buffer, {0, 0, 1024, 768}, [](int c) { return c != makecol(0, 0, 0); }), 0);
}

TEST_F(DialogDraw, RealSequenceShowsPortraitAndText) {
    ASSERT_TRUE(try_start_dialog(2, 0, 0, false));
    ASSERT_TRUE(step_until(OP_WAIT));
    clear_to_color(display.back_buffer, makecol(0, 0, 0));
    draw_dialog();
    const SpeechPanel &p = dialog.panels[dialog.current_step->panel];
    const SpeakerStyle *style = speaker_style(dialog_line(p.line));
    int colour = makecol(style->r, style->g, style->b);
    int hits = 0;
    for (int y = style->y; y < 768; y++) {
        for (int x = 250; x < 1024; x++) {
            hits += getpixel(display.back_buffer, x, y) == colour ? 1 : 0;
        }
    }
    EXPECT_GT(hits, 40);
}

TEST_F(DialogDraw, MusicCommandsStartAndStopTheEpisodesTrack) {
    play.music_track = 0;
    play.music_volume = 80;
    preload_music(0);
    run_steps({{OP_MUSIC_START, 0, 0, 0, nullptr}, {OP_MUSIC_STOP, 0, 0, 0, nullptr}});
    step_dialog();
    EXPECT_TRUE(music_playing());
    EXPECT_EQ(music.music_base, 80);
    step_dialog();
    EXPECT_FALSE(music_playing());
}
