// What the view draws over and among the entities: the curtain, the replay
// viewer's marker, numbers and instance list, the ghost, the Ticks and the
// room labels.
#include "sim/text_table.h"
#include "test_game_view_fixture.h"
#include "world/ticks.h"

// Value of the transparent pixels in 16-bit images; the counts below skip it so that only the
// drawn pixels of a picture are compared.
static constexpr int MASK16 = 0xF81F;

// True when every pixel of rows y0 to y1 - 1 is 0; an empty range gives true.
static bool all_black_rows(BITMAP *b, int y0, int y1) {
    for (int y = y0; y < y1; y++) {
        for (int x = 0; x < b->w; x++) {
            if (getpixel(b, x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

// --- curtain ---------------------------------------------------------------

TEST_F(GameView, CurtainHalfwayCoversTheUpperHalf) {
    // With the camera at (1000, 600) the wall lands at screen (300, 400), below the curtain edge.
    place(KIND_WALL, 0, 1300, 1000); // something in the lower half
    BITMAP *open = frame();
    // With every point at 384, rows 0 to 382 must be black and rows from 386 down must be
    // untouched in both directions; the rows around the edge line are left out.
    for (int direction : {-1, 1}) {
        view.wipe.direction = direction;
        for (int &y : view.wipe.y) {
            y = 384;
        }
        BITMAP *shown = frame();
        EXPECT_TRUE(all_black_rows(shown, 0, 383)) << "direction " << direction;
        EXPECT_EQ(differing(shown, open, 0, 386, 1024, 768), 0) << "direction " << direction;
    }
}

// The edge is a curve: with the middle points low, more is covered there.
TEST_F(GameView, CurtainEdgeFollowsTheSpline) {
    BITMAP *open = frame();
    view.wipe.direction = -1;
    // The curve's control points sit at x 0, 307, 614 and 1024, and its lowest point is (100 + 3 *
    // 600 + 3 * 600 + 100) / 8 = 475, so rows from 500 down stay open; at x 3, row 300 already
    // lies below the edge.
    int ys[4] = {100, 600, 600, 100};
    std::copy(ys, ys + 4, view.wipe.y);
    BITMAP *shown = frame();
    EXPECT_TRUE(all_black_rows(shown, 0, 99));
    EXPECT_EQ(getpixel(shown, 512, 300), 0);
    EXPECT_EQ(getpixel(shown, 3, 300), getpixel(open, 3, 300));
    EXPECT_EQ(differing(shown, open, 0, 500, 1024, 768), 0);
}

// While the wipe is idle the points alone decide: all of them below the screen keep it fully
// black, and all above it give back the open picture exactly.
TEST_F(GameView, ClosedCurtainStaysBlackUntilTheNextOpening) {
    BITMAP *open = frame();
    view.wipe.direction = 0;
    for (int &y : view.wipe.y) {
        y = 800;
    }
    EXPECT_TRUE(all_black_rows(frame(), 0, 768));
    for (int &y : view.wipe.y) {
        y = -20;
    }
    EXPECT_TRUE(same(frame(), open));
}

// Opening (-1) starts every point at the bottom, 768, and ends with all of them above the screen;
// closing (1) starts them at 0 and ends with all below it. Each point gets its own speed in
// 40..79, and advance_wipe returns the finished direction on the last frame and 0 while idle.
TEST(Curtain, OpensAndClosesAtItsOwnSpeeds) {
    reset_view_state();
    start_wipe(-1);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(view.wipe.y[i], 768);
        EXPECT_GE(view.wipe.speed[i], 40);
        EXPECT_LE(view.wipe.speed[i], 79);
    }
    int frames = 0, ended = 0;
    // The 100-frame cap ends the loop even if the wipe never finishes.
    while (view.wipe.direction != 0 && frames < 100) {
        ended = advance_wipe();
        frames++;
    }
    EXPECT_EQ(ended, -1);
    EXPECT_GE(frames, 10); // 768 / 79 rounds up to 10
    EXPECT_LE(frames, 20); // 768 / 40 rounds up to 20
    for (int y : view.wipe.y) {
        EXPECT_LT(y, 0);
    }

    start_wipe(1);
    for (int y : view.wipe.y) {
        EXPECT_EQ(y, 0);
    }
    while (view.wipe.direction != 0) {
        ended = advance_wipe();
    }
    EXPECT_EQ(ended, 1);
    for (int y : view.wipe.y) {
        EXPECT_GT(y, 768);
    }
    EXPECT_EQ(advance_wipe(), 0) << "idle stays idle";
}

// --- replay viewer decorations ----------------------------------------------

// Robot picture at screen (200, 100): world (1249, 727) with its draw offset.
static Entity *numbered_robot(int number) {
    Entity *r = create_entity(KIND_ROBOT);
    r->x = 1249, r->y = 727, r->width = 40, r->height = 65;
    r->draw_dx = -49, r->draw_dy = -27;
    r->frame_image = 1;
    r->param4 = number;
    return r;
}

TEST_F(GameView, MarkerAboveTheSelectedRobotFadesOut) {
    Entity *r = numbered_robot(3);
    BITMAP *plain = frame();
    world.selected_robot = r;
    BITMAP *m = res.images[285];
    int mx = 200 + res.images[1]->w / 2 - m->w / 2;
    struct Row {
        int timer, numbers, y;
        bool opaque;
    } rows[] = {{60, 0, 100 - 30, true}, {60, 180, 100 - 55, true}, {15, 0, 100 - 30, false}};
    for (const Row &row : rows) {
        view.marker_timer = row.timer;
        view.instance_numbers_shown = row.numbers;
        BITMAP *shown = frame();
        // Each composed frame counts the marker timer down by one.
        EXPECT_EQ(view.marker_timer, row.timer - 1);
        int exact = 0, drawn = 0;
        for (int y = 0; y < m->h; y++) {
            for (int x = 0; x < m->w; x++) {
                int c = getpixel(m, x, y);
                if (c != MASK16) {
                    drawn++;
                    exact += getpixel(shown, mx + x, row.y + y) == c;
                }
            }
        }
        if (row.opaque) {
            EXPECT_GE(exact, drawn * 9 / 10) << "timer " << row.timer; // numbers may cross it
        } else {
            EXPECT_LT(exact, drawn / 2) << "translucent below 20";
            EXPECT_GT(differing(shown, plain, mx, row.y, mx + m->w, row.y + m->h), drawn / 2);
        }
    }
    view.marker_timer = 0;
    view.instance_numbers_shown = 0;
    EXPECT_TRUE(same(frame(), plain)) << "no marker once the timer ran out";
}

// Cream pixels in the 30 rows above the picture and within 40 of its centre are the number; their
// mean x must lie within 2 pixels of that centre.
TEST_F(GameView, InstanceNumberIsCentredAboveTheRobot) {
    numbered_robot(7);
    view.instance_numbers_shown = 180;
    BITMAP *shown = frame();
    int cream = makecol16(255, 255, 200);
    int centre = 200 + res.images[1]->w / 2;
    int n = 0, sum = 0;
    for (int y = 100 - 30; y < 100; y++) {
        for (int x = centre - 40; x < centre + 40; x++) {
            if (getpixel(shown, x, y) == cream) {
                n++, sum += x;
            }
        }
    }
    ASSERT_GT(n, 3);
    EXPECT_NEAR((double)sum / n, centre, 2.0);
}

// With 105 robots the list holds the first 100 in creation order. Icons (image 383) run leftward
// from (984, 712) 25 pixels apart, so the 12th is at 709 and nothing is at 684, and each new row
// is 42 higher. Icons are found by comparing against a frame with instance numbers hidden.
TEST_F(GameView, InstanceListKeepsAHundredAndWrapsAfterTwelve) {
    world.replay_view = true;
    play.timepad_present = true;
    view.instance_numbers_shown = 180;
    for (int i = 1; i <= 105; i++) {
        numbered_robot(i)->x = 90000; // off screen: listed, not drawn
    }
    BITMAP *shown = frame();
    EXPECT_EQ(view.instance_list_count, 100);
    EXPECT_EQ(view.instance_list[0], 1);
    EXPECT_EQ(view.instance_list[99], 100);

    view.instance_numbers_shown = 0;
    BITMAP *plain = frame();
    BITMAP *icon = res.images[383];
    auto icon_at = [&](int x, int y) { return differing(shown, plain, x, y, x + icon->w, y + icon->h) > 0; };
    EXPECT_TRUE(icon_at(984, 712));
    EXPECT_TRUE(icon_at(709, 712)) << "12th icon";
    EXPECT_FALSE(icon_at(684, 712)) << "no 13th in the first row";
    EXPECT_TRUE(icon_at(984, 670)) << "13th icon starts the second row";
    // 100 icons: eight rows of 12 and four more.
    EXPECT_TRUE(icon_at(909, 712 - 8 * 42));
    // The ninth row holds icons 97 to 100 at 984, 959, 934 and 909, so 884 stays empty.
    EXPECT_FALSE(icon_at(884, 712 - 8 * 42));
}

// Robot 1 is selected and off screen, so only the icons show it: its icon at 984 must match
// exactly, while robot 2's at 959 must be faded.
TEST_F(GameView, InstanceListSelectedIconOpaqueOthersTranslucent) {
    world.replay_view = true;
    play.timepad_present = true;
    view.instance_numbers_shown = 180;
    Entity *one = numbered_robot(1);
    numbered_robot(2);
    one->x = 90000;
    world.selected_robot = one;
    BITMAP *shown = frame();
    BITMAP *icon = res.images[383];
    int exact_first = 0, exact_second = 0, drawn = 0;
    for (int y = 0; y < 20; y++) { // above the number
        for (int x = 0; x < icon->w; x++) {
            int c = getpixel(icon, x, y);
            if (c != MASK16) {
                drawn++;
                exact_first += getpixel(shown, 984 + x, 712 + y) == c;
                exact_second += getpixel(shown, 959 + x, 712 + y) == c;
            }
        }
    }
    ASSERT_GT(drawn, 0);
    EXPECT_EQ(exact_first, drawn);
    EXPECT_LT(exact_second, drawn / 2);

    BITMAP *with_list = shown;
    play.time_lock = true;
    EXPECT_EQ(differing(frame(), with_list, 700, 600, 1024, 768) > 0, true) << "time lock hides the list";
}

// --- ghost -------------------------------------------------------------------

class Ghost : public GameView {
protected:
    // There are records at frames 5, 10 and 15, each holding one image 7 at the robot position
    // (1249, 727).
    void SetUp() override {
        GameView::SetUp();
        // Robot position (1249, 727): its picture at screen (200, 100).
        for (int f : {5, 10, 15}) {
            GhostFrame g;
            g.frame = f;
            g.images.push_back({1249, 727, 0, 7, 0});
            session.ghost_timeline.push_back(g);
        }
        place(KIND_TICK_LAYER, NO_IMAGE, 0, 0)->subtype = 6;
    }
    void TearDown() override {
        // SetUp appends to the ghost timeline, so the timeline is emptied after every test.
        clear_ghost();
        GameView::TearDown();
    }
};

TEST_F(Ghost, DrawnTranslucentOnlyOnARecordedFrame) {
    BITMAP *plain = frame();
    play.ghost_shown = true;
    play.frame_counter = 10;
    BITMAP *shown = frame();
    // The cursor is the index of the record found, here 1 for frame 10.
    EXPECT_EQ(view.ghost_cursor, 1);
    BITMAP *pic = res.images[7];
    int drawn = 0, exact = 0;
    for (int y = 0; y < pic->h; y++) {
        for (int x = 0; x < pic->w; x++) {
            int c = getpixel(pic, x, y);
            if (c != MASK16) {
                drawn++;
                exact += getpixel(shown, 200 + x, 100 + y) == c;
            }
        }
    }
    // The ghost counts as translucent when over half the picture's pixels change but under a
    // quarter equal the picture.
    EXPECT_GT(differing(shown, plain, 200, 100, 200 + pic->w, 100 + pic->h), drawn / 2);
    EXPECT_LT(exact, drawn / 4) << "the ghost is translucent";

    // The cursor moves to the first record not earlier than the clock (frame 15, index 2), but the
    // ghost is drawn only on an exact match.
    play.frame_counter = 12;
    EXPECT_TRUE(same(frame(), plain)) << "no record for frame 12";
    EXPECT_EQ(view.ghost_cursor, 2);
    play.frame_counter = 20;
    EXPECT_TRUE(same(frame(), plain));
    EXPECT_EQ(view.ghost_cursor, 2) << "nothing late enough: the cursor stays";
    play.frame_counter = 5;
    EXPECT_FALSE(same(frame(), plain)) << "the clock went back: found from the head";
    EXPECT_EQ(view.ghost_cursor, 0);
}

// The wall is at screen (249, 127) and the decor at (249, 167): the upper 40 by 40 of the body
// must change in more than half its pixels, and the decor's drawn pixels must not change at all.
TEST_F(Ghost, GoesBetweenTheBackLayersAndTheFrontLayers) {
    play.ghost_shown = true;
    play.frame_counter = 10;
    // The robot's body is at screen (249..289, 127..192): a wall (layer 10)
    // under its upper part, front decor (layer 43) over its lower part.
    place(KIND_WALL, 0, 1249, 727);
    place(KIND_FRONT_DECOR, 0, 1249, 767);
    BITMAP *shown = frame();
    play.ghost_shown = false;
    BITMAP *plain = frame();
    EXPECT_GT(differing(shown, plain, 249, 127, 289, 167), 800) << "ghost over the wall";
    BITMAP *decor = res.images[0];
    int covered = 0, changed = 0;
    for (int y = 0; y < 25; y++) {
        for (int x = 0; x < 40; x++) {
            if (getpixel(decor, x, y) != MASK16) {
                covered++;
                changed += getpixel(shown, 249 + x, 167 + y) != getpixel(plain, 249 + x, 167 + y);
            }
        }
    }
    // Requiring at least 500 drawn decor pixels keeps the unchanged count from passing on an empty
    // area.
    EXPECT_GT(covered, 500);
    EXPECT_EQ(changed, 0) << "front decor over the ghost";
}

// --- Ticks -------------------------------------------------------------------

TEST(Ticks, AnimationSpinsBurstsAndFrees) {
    reset_play_state();
    // A free tick steps its variant from 1 to 8 and back round to 1, and its phase by 5, with 253
    // becoming 0; a collected one steps variant by 1 and phase by 4, and leaves the list when its
    // variant reaches 10.
    struct Row {
        int variant, phase;
        bool collected;
        int next_variant, next_phase;
        bool kept;
    } rows[] = {
        {1, 0, false, 2, 5, true},     {8, 10, false, 1, 15, true},  {7, 253, false, 8, 0, true},
        {0, 100, true, 1, 104, true},  {9, 100, true, 10, 104, false},
    };
    for (const Row &row : rows) {
        play.ticks.clear();
        Tick k;
        k.variant = row.variant, k.phase = row.phase, k.collected = row.collected;
        play.ticks.push_back(k);
        animate_ticks();
        ASSERT_EQ(play.ticks.size(), row.kept ? 1u : 0u) << row.variant;
        if (row.kept) {
            EXPECT_EQ(play.ticks[0].variant, row.next_variant);
            EXPECT_EQ(play.ticks[0].phase, row.next_phase);
        }
    }
}

TEST_F(GameView, TicksShowOnlyInTicksModeAndRingsWhereTheReplayTookThem) {
    place(KIND_TICK_LAYER, NO_IMAGE, 0, 0)->subtype = 6;
    BITMAP *plain = frame();
    Tick k;
    k.index = 3, k.x = 1300, k.y = 700; // screen (300, 100)
    play.ticks.push_back(k);
    EXPECT_TRUE(same(frame(), plain)) << "not in Ticks mode";

    play.ticks_mode = true;
    BITMAP *spinning = frame();
    // The spinning tick must change over 20 pixels around screen (300, 100) and nothing to the
    // left of x 280.
    EXPECT_GT(differing(spinning, plain, 290, 90, 320, 120), 20);
    EXPECT_EQ(differing(spinning, plain, 0, 0, 280, 768), 0);

    // With a watched replay file and the replay's flag set for the tick's index 3, the tick is
    // drawn as a ring instead of spinning.
    session.replay_tick_flags[3] = true;
    play.external_replay = true;
    BITMAP *ring = frame();
    EXPECT_FALSE(same(ring, spinning)) << "the watched replay took it: ring only";
    EXPECT_EQ(differing(ring, plain, 313, 90, 330, 130), 0) << "the 16-px ring ends at 313";
}

// --- room labels -------------------------------------------------------------

TEST_F(GameView, RoomLabelColoursFollowTheTheme) {
    int themes[] = {0, 1, 2, 3};
    for (int theme : themes) {
        // The world is reset on each round, so only one label is ever present.
        reset_world();
        play.level_theme = theme;
        Entity *label = place(KIND_ROOM_LABEL, NO_IMAGE, 1500, 800); // screen (500, 200)
        label->param1 = 255;
        label->param2 = 4;
        BITMAP *shown = frame();
        FONT *f = res.fonts[7];
        int len = text_length(f, room_label_text(4));
        int th = text_height(f);
        // The label box is centred at screen (500, 200), len + 14 wide and th + 4 high; the fill
        // is sampled 3 pixels inside, the light edge at the top-left corner and the dark edge at
        // the bottom-right.
        int left = 500 - 7 - len / 2;
        LabelColours c = label_colours(theme);
        EXPECT_EQ(getpixel(shown, left + 3, 203), makecol16(c.fill[0], c.fill[1], c.fill[2])) << theme;
        EXPECT_EQ(getpixel(shown, left, 200), makecol16(c.light[0], c.light[1], c.light[2])) << theme;
        EXPECT_EQ(getpixel(shown, left + len + 14, 200 + th + 4), makecol16(c.dark[0], c.dark[1], c.dark[2]))
            << theme;
    }
}

TEST_F(GameView, RoomLabelOutsideTheTableDrawsNothing) {
    BITMAP *plain = frame();
    Entity *label = place(KIND_ROOM_LABEL, NO_IMAGE, 1500, 800);
    label->param1 = 255;
    // Text index 35 lies past the label table, so the frame must equal the plain one.
    label->param2 = 35;
    EXPECT_TRUE(same(frame(), plain));
}

TEST(RoomLabel, TextDimsWithBrightness) {
    struct Row {
        int theme, b, r, g, bl;
    } rows[] = {
        {1, 200, 0, 200, 100}, {2, 200, 100, 100, 100}, {3, 131, 65, 65, 65},
        {0, 200, 0, 160, 200}, {5, 255, 255, 255, 255}, {1, 255, 255, 255, 255},
    };
    // At brightness 255 every theme tested, even 5, gives white; lower values give each theme its
    // own tint, such as 131 turning into grey 65 for theme 3.
    for (const Row &row : rows) {
        int rgb[3];
        label_text_rgb(row.theme, row.b, rgb);
        EXPECT_EQ(rgb[0], row.r) << row.theme << " " << row.b;
        EXPECT_EQ(rgb[1], row.g);
        EXPECT_EQ(rgb[2], row.bl);
    }
}

// The curtain works only the rows its curve can reach; the picture must be
// the one a whole sheet gives.
TEST_F(GameView, CurtainMatchesTheWholeSheetPicture) {
    place(KIND_WALL, 0, 1300, 1000);
    BITMAP *open = frame();
    // Points a curtain can reach: closing ones start at 0 and only fall.
    const int sets[][4] = {{700, 20, 300, 500}, {40, 400, 760, 10}, {300, 300, 300, 300},
                           {766, 700, 760, 767}, {50, 60, 700, 800}, {-30, 400, 760, -10}};
    BITMAP *sheet = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
    BITMAP *expect = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
    for (int direction : {-1, 1}) {
        for (const auto &ys : sets) {
            if (direction > 0 && std::min({ys[0], ys[1], ys[2], ys[3]}) < 0) {
                continue;
            }
            view.wipe.direction = direction;
            std::copy(ys, ys + 4, view.wipe.y);
            // The reference sheet: for opening it is black with the curve in the mask colour, and
            // everything below is flooded with mask from the bottom-left, so only the part above
            // stays black; for closing it is mask with a black curve, and the part above is
            // flooded black from the top-left. draw_sprite then lays it over the open frame, and
            // mask pixels show through.
            int points[8] = {0, ys[0], 307, ys[1], 614, ys[2], 1024, ys[3]};
            int mask = makecol16(255, 0, 255), black = 0;
            clear_to_color(sheet, direction < 0 ? black : mask);
            spline(sheet, points, direction < 0 ? mask : black);
            if (direction < 0) {
                floodfill(sheet, 1, 767, mask);
            } else {
                floodfill(sheet, 1, 1, black);
            }
            blit(open, expect, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
            draw_sprite(expect, sheet, 0, 0);
            // The composed frame must match bit for bit, whichever rows the curtain chose to work.
            EXPECT_TRUE(same(frame(), expect)) << direction << ": " << ys[0] << " " << ys[1] << " " << ys[2]
                                               << " " << ys[3];
        }
    }
    // These two bitmaps aren't in keep, so they are freed here.
    destroy_bitmap(sheet);
    destroy_bitmap(expect);
}
