// The extra drawing of entities by subtype: beam colours, shutters, the
// timepad's target, the time bomb's face and seconds, the still frames of a
// pause, the score popup, and that drawing never moves the simulation's
// random generator.
#include "frame/random.h"
#include "sim/particles.h"
#include "test_game_view_fixture.h"
#include "view/entity_overlay.h"
#include "view/pause_screen.h"

static constexpr int SX = 300, SY = 200;

class Overlay : public GameView {
protected:
    void SetUp() override {
        GameView::SetUp();
        play.frame_counter = 1000;
    }

    static Entity *styled(int subtype, int kind = KIND_BACK_DECOR) {
        Entity *e = create_entity(kind);
        e->subtype = subtype;
        return e;
    }

    // The overlay alone over a black back buffer.
    BITMAP *overlay_of(Entity *e, int sx = SX, int sy = SY) {
        clear_to_color(display.back_buffer, 0);
        draw_entity_overlay(sx, e, sy);
        BITMAP *b = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
        blit(display.back_buffer, b, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        keep.push_back(b);
        return b;
    }

    // The colour (r, g, b) drawn over black at `alpha` by the library's
    // own translucent blending.
    static int over_black(int r, int g, int b, int alpha) {
        BITMAP *p = create_bitmap(1, 1);
        clear_to_color(p, 0);
        set_trans_blender(255, 255, 255, alpha);
        drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        putpixel(p, 0, 0, makecol(r, g, b));
        drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
        int c = getpixel(p, 0, 0);
        destroy_bitmap(p);
        return c;
    }

    static int count_colour(BITMAP *b, int c, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++) {
            for (int x = x0; x < x1; x++) {
                n += getpixel(b, x, y) == c;
            }
        }
        return n;
    }

    static bool untouched(BITMAP *b) { return count_colour(b, 0, 0, 0, b->w, b->h) == b->w * b->h; }

    // Pixels where `pic`, drawn solid at (x, y), does not show in `b`.
    static int missing_picture(BITMAP *b, int image, int x, int y) {
        BITMAP *pic = res.images[image];
        int mask = bitmap_mask_color(pic), wrong = 0;
        for (int py = 0; py < pic->h; py++) {
            for (int px = 0; px < pic->w; px++) {
                int c = getpixel(pic, px, py);
                wrong += c != mask && getpixel(b, x + px, y + py) != c;
            }
        }
        return wrong;
    }
};

// --- sensor beams ----------------------------------------------------------

// Paused, the beams hold alpha 125: idle white and grey, green with
// something in them, the scenery beam a wide yellow bar whatever is in it.
TEST_F(Overlay, VerticalBeamColoursByWhatIsInIt) {
    view.paused = true;
    struct Row {
        int param1;
        float push_y;
        int x;          // column checked, from sx
        int r, g, b;    // colour drawn there; r < 0: nothing
    } rows[] = {
        {0, 0.0f, 8, 200, 200, 200},  {0, 0.0f, 9, 255, 255, 255},  {0, 0.0f, 7, -1, 0, 0},
        {0, 1.0f, 8, 50, 200, 50},    {0, 1.0f, 10, 128, 255, 128}, {0, 1.0f, 12, -1, 0, 0},
        {1, 0.0f, 6, 128, 128, 64},   {1, 0.0f, 7, 255, 255, 128},  {1, 1.0f, 12, 255, 255, 128},
        {1, 1.0f, 13, 128, 128, 64},  {1, 1.0f, 14, -1, 0, 0},
    };
    for (const Row &row : rows) {
        Entity *e = styled(1, KIND_SENSOR_BEAM);
        e->param1 = row.param1;
        e->push_y = row.push_y;
        BITMAP *b = overlay_of(e);
        int want = row.r < 0 ? 0 : over_black(row.r, row.g, row.b, 125);
        int x = SX + row.x;
        EXPECT_EQ(getpixel(b, x, SY + 24), want) << row.param1 << "/" << row.push_y << " x+" << row.x;
        EXPECT_EQ(getpixel(b, x, SY + 114), want) << row.param1 << "/" << row.push_y << " x+" << row.x;
        EXPECT_EQ(getpixel(b, x, SY + 115), 0);
        EXPECT_EQ(getpixel(b, x, SY + 23), 0);
    }
}

TEST_F(Overlay, HorizontalBeamsReachTheirLengthAndTurnGreen) {
    play.replay_paused = true; // a paused replay holds the beams too
    struct Row {
        int subtype;
        float push_y;
        int end;
        int core[3];
    } rows[] = {
        {2, 0.0f, 175, {255, 255, 255}},
        {3, 0.0f, 335, {255, 255, 255}},
        {3, 1.0f, 335, {128, 255, 128}},
    };
    for (const Row &row : rows) {
        Entity *e = styled(row.subtype, KIND_SENSOR_BEAM);
        e->push_y = row.push_y;
        e->param1 = 1; // only the vertical beam has a scenery form
        BITMAP *b = overlay_of(e);
        int core = over_black(row.core[0], row.core[1], row.core[2], 125);
        EXPECT_EQ(getpixel(b, SX + 24, SY + 9), core) << row.subtype;
        EXPECT_EQ(getpixel(b, SX + row.end, SY + 10), core) << row.subtype;
        EXPECT_EQ(getpixel(b, SX + row.end + 1, SY + 10), 0) << row.subtype;
        EXPECT_EQ(getpixel(b, SX + 23, SY + 10), 0) << row.subtype;
        EXPECT_EQ(getpixel(b, SX + 100, SY + 12), 0) << row.subtype;
    }
}

// Running, the beams flicker between alpha 100 and 149 from one drawing to
// the next.
TEST_F(Overlay, RunningBeamFlickers) {
    Entity *e = styled(2, KIND_SENSOR_BEAM);
    int lo = over_black(255, 255, 255, 100), hi = over_black(255, 255, 255, 149);
    bool varied = false;
    int first = -1;
    for (int i = 0; i < 20; i++) {
        int c = getpixel(overlay_of(e), SX + 50, SY + 9);
        EXPECT_GE(getr16(c), getr16(lo));
        EXPECT_LE(getr16(c), getr16(hi));
        varied |= first >= 0 && c != first;
        first = c;
    }
    EXPECT_TRUE(varied);
}

// --- shutter ---------------------------------------------------------------

TEST_F(Overlay, ShutterOfHeightZeroDrawsNothing) {
    Entity *e = styled(4, KIND_SENSOR_BEAM);
    e->width = 90;
    e->height = 0;
    EXPECT_TRUE(untouched(overlay_of(e)));
}

// Paused, the red field holds alpha 60; the darker box reaches 4 px lower
// and the lighter one 5 px further left.
TEST_F(Overlay, ShutterFieldIsRedAtItsFixedAlphaWhilePaused) {
    view.paused = true;
    Entity *e = styled(4, KIND_SENSOR_BEAM);
    e->width = 90;
    e->height = 100;
    BITMAP *b = overlay_of(e);
    EXPECT_EQ(getpixel(b, SX - 5, SY), over_black(250, 0, 0, 60));
    EXPECT_EQ(getpixel(b, SX + 40, SY + 100), over_black(150, 0, 0, 60));
    EXPECT_EQ(getpixel(b, SX - 6, SY), 0);
    EXPECT_EQ(getpixel(b, SX + 40, SY + 101), 0);
    int both = getpixel(b, SX + 40, SY + 50);
    EXPECT_GT(getr16(both), getr16(over_black(250, 0, 0, 60)));
    EXPECT_EQ(getg16(both), 0);
}

// --- timepad target ----------------------------------------------------------

// Below 275 frames the target blinks pink on even frames; from 275 on it is
// always white. The shadow is black, one pixel down-right.
TEST_F(Overlay, TimepadTargetBlinksOnlyBelowTheFineZone) {
    int pink = makecol(255, 220, 220), white = makecol(255, 255, 255);
    struct Row {
        int target, frame;
        bool pink;
    } rows[] = {{274, 1000, true}, {274, 1001, false}, {150, 1002, true}, {275, 1000, false}, {5000, 1000, false}};
    for (const Row &row : rows) {
        Entity *e = styled(0, KIND_TIMEPAD);
        e->param1 = row.target;
        play.frame_counter = row.frame;
        BITMAP *b = overlay_of(e);
        int x0 = SX + 73, y0 = SY + 82, x1 = SX + 200, y1 = SY + 130;
        EXPECT_EQ(count_colour(b, pink, x0, y0, x1, y1) > 0, row.pink) << row.target << " @" << row.frame;
        EXPECT_EQ(count_colour(b, white, x0, y0, x1, y1) > 0, !row.pink) << row.target << " @" << row.frame;
    }
}

// --- time bomb ---------------------------------------------------------------

// Pixels in the seconds' colour that neither face could have drawn: the
// faces share it.
static int number_pixels(BITMAP *b) {
    int number = makecol(0, 100, 150), n = 0;
    BITMAP *faces[2] = {res.images[231], res.images[232]};
    for (int y = SY - 10; y < SY + 60; y++) {
        for (int x = SX; x < SX + 80; x++) {
            bool face = false;
            for (BITMAP *f : faces) {
                int fx = x - SX - 23, fy = y - SY - 13;
                face |= fx >= 0 && fy >= 0 && fx < f->w && fy < f->h && getpixel(f, fx, fy) != bitmap_mask_color(f);
            }
            n += !face && getpixel(b, x, y) == number;
        }
    }
    return n;
}

// A whole second or more to go shows the seconds; less shows the face,
// which winks (232) on odd frames of the last second and rests (231) once
// the countdown is at 0.
TEST_F(Overlay, TimeBombShowsFaceOrSecondsByItsCountdown) {
    struct Row {
        int link, frame;
        int face; // 0: no face
        bool seconds;
    } rows[] = {
        {0, 1001, 231, false},  {0, 1000, 231, false}, {10, 1001, 232, false}, {10, 1000, 231, false},
        {24, 1003, 232, false}, {25, 1001, 0, true},   {250, 1000, 0, true},
    };
    for (const Row &row : rows) {
        Entity *e = styled(10, KIND_TIME_BOMB);
        e->link = row.link;
        e->param4 = 50;
        play.frame_counter = row.frame;
        BITMAP *b = overlay_of(e);
        std::string what = std::to_string(row.link) + " @" + std::to_string(row.frame);
        if (row.face) {
            EXPECT_EQ(missing_picture(b, row.face, SX + 23, SY + 13), 0) << what;
            int other = row.face == 231 ? 232 : 231;
            EXPECT_GT(missing_picture(b, other, SX + 23, SY + 13), 0) << what;
        } else {
            EXPECT_GT(missing_picture(b, 231, SX + 23, SY + 13), 0) << what;
            EXPECT_GT(missing_picture(b, 232, SX + 23, SY + 13), 0) << what;
        }
        EXPECT_EQ(number_pixels(b) > 0, row.seconds) << what;
    }
}

// --- specimen jar ------------------------------------------------------------

// The glint crosses the glass tint diagonally and never leaves the glass.
TEST_F(Overlay, JarGlintStaysInsideTheGlass) {
    Entity *e = styled(8, KIND_SPECIMEN_JAR);
    e->frame_image = 196;
    int pw = res.images[196]->w, ph = res.images[196]->h;
    ASSERT_GT(pw, 30);
    ASSERT_GT(ph, 30);
    int tint = over_black(128, 200, 255, 100);
    EXPECT_EQ(getpixel(overlay_of(e), SX + 20, SY + 20), tint) << "no glint while it rests";
    e->link = 50; // the band runs between x + y = d - k and d + k
    BITMAP *b = overlay_of(e);
    EXPECT_EQ(getpixel(b, SX + 4, SY + 4), tint);
    EXPECT_GT(getr16(getpixel(b, SX + 20, SY + 20)), getr16(tint));
    EXPECT_EQ(getpixel(b, SX + 2, SY + 20), 0);
    EXPECT_EQ(getpixel(b, SX + 20, SY + 2), 0);
    int clip[4];
    get_clip_rect(display.back_buffer, &clip[0], &clip[1], &clip[2], &clip[3]);
    EXPECT_EQ(clip[0], 0);
    EXPECT_EQ(clip[3], SCREEN_H_PX - 1) << "the clip is the whole screen again";
}

// --- still frames and the random generators ----------------------------------

// Cubes swirl anew every frame, but the same frame drawn again (a pause)
// gives the same picture, sparks and lightning included, whatever the
// cosmetic generator did in between.
TEST_F(Overlay, PausedFrameOfCubesSparksAndLightningIsDrawnTheSame) {
    Entity *cube = place(KIND_RIGHT_ENERGY_CUBE, 252, 1300, 800);
    cube->subtype = 12;
    place(KIND_WRONG_ENERGY_CUBE, 252, 1500, 800)->subtype = 12;
    Entity *spark = create_entity(KIND_EFFECT_PARTICLE);
    spark->subtype = 13;
    spark->x = 1700, spark->y = 900, spark->param3 = 20;
    create_lightning(1200, 1000, 1800, 1100, 10);
    view.paused = true;
    // The pause screen over it settled, so that it draws the same each frame.
    pause_screen = PauseScreen();
    pause_screen.fade = PAUSE_FADE_FULL;
    pause_screen.tip_timer = 1000;
    pause_screen.title_y = 87;
    for (int i = 0; i < PAUSE_ENTRIES; i++) {
        pause_screen.entry_x[i] = 87;
        pause_screen.entry_shrink[i] = 0;
    }
    BITMAP *first = frame();
    cosmetic_srand(777);
    BITMAP *again = frame();
    EXPECT_TRUE(same(first, again));

    view.paused = false;
    play.frame_counter++;
    BITMAP *next = frame();
    EXPECT_GT(differing(first, next, 300, 200, 300 + 100, 200 + 100), 0) << "the swirl moves on";
}

TEST_F(Overlay, DrawingLeavesTheSimulationGeneratorAlone) {
    for (int subtype = 0; subtype <= 17; subtype++) {
        Entity *e = place(subtype == 12 ? KIND_RIGHT_ENERGY_CUBE : KIND_BACK_DECOR, 252, 1300, 800);
        e->subtype = subtype;
        e->width = 90, e->height = 100;
        e->link = 50, e->param1 = 100, e->param2 = 1400, e->param3 = 700, e->param4 = 1;
        e->counter1 = 300, e->counter2 = 10, e->counter3 = 80;
    }
    sim_srand(4242);
    uint32_t before = sim_rand_state();
    frame();
    EXPECT_EQ(sim_rand_state(), before);
}

// The lightning works in world points: its source square lands at the
// source minus the camera, not at the particle's own corner.
TEST_F(Overlay, LightningStartsAtItsWorldSource) {
    BITMAP *empty = frame();
    create_lightning(1400, 900, 1900, 1200, 0);
    BITMAP *shown = frame();
    int c = getpixel(shown, 400 + 2, 300 + 2), bg = getpixel(empty, 402, 302);
    EXPECT_GT(getr16(c), getr16(bg));
    EXPECT_EQ(differing(shown, empty, 0, 0, 380, 280), 0);
}

// --- popups, pods and the default -----------------------------------------

TEST_F(Overlay, ScorePopupFadesOutAndRisesForARecord) {
    Entity *e = styled(16, KIND_EFFECT_PARTICLE);
    e->param3 = 7;
    e->fade = 255;
    EXPECT_TRUE(untouched(overlay_of(e)));

    auto top_row = [](BITMAP *b) {
        for (int y = 0; y < b->h; y++) {
            for (int x = 0; x < b->w; x++) {
                if (getpixel(b, x, y) != 0) {
                    return y;
                }
            }
        }
        return -1;
    };
    e->fade = 0;
    int plain = top_row(overlay_of(e));
    e->param4 = 1;
    int record = top_row(overlay_of(e));
    ASSERT_GE(plain, 0);
    EXPECT_EQ(record, plain - 20);
}

TEST_F(Overlay, ClosedPodAndTheDefaultSubtypeDrawNothing) {
    Entity *pod = styled(17, KIND_POD);
    pod->width = 300, pod->height = 250;
    pod->counter2 = 40;
    pod->counter3 = 100;
    EXPECT_TRUE(untouched(overlay_of(pod)));
    pod->counter2 = 30;
    EXPECT_FALSE(untouched(overlay_of(pod))) << "the fading ball";
    Entity *plain = styled(6);
    plain->link = 50, plain->param1 = 100;
    EXPECT_TRUE(untouched(overlay_of(plain)));
}

// The gamma band crosses the whole screen whatever the wave's own x.
TEST_F(Overlay, GammaWaveSpansTheScreen) {
    Entity *e = styled(5, KIND_GAMMA_WAVE);
    e->height = 40;
    BITMAP *b = overlay_of(e, 500, SY);
    EXPECT_NE(getpixel(b, 0, SY + 11), 0);
    EXPECT_NE(getpixel(b, 1023, SY + 11), 0);
    EXPECT_EQ(getpixel(b, 0, SY - 1), 0);
}
