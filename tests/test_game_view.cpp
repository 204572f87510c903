// The world picture of draw_game_frame against the real archive: pictures
// land where their entities are, mirrored, faded, lit, shrunk or culled as
// asked, and the background splits at the horizon.
#include "test_game_view_fixture.h"

#include <cstring>

// Pixels of this value in a 16-bit picture are its mask and are skipped by every picture
// comparison below, since they show whatever lies underneath.
static constexpr int MASK16 = 0xF81F;

// Camera (1000, 600): an entity at world (1200, 700) is at screen (200, 100).
static constexpr int WX = 1200, WY = 700, SX = 200, SY = 100;

// Every opaque pixel of picture 0 must appear unchanged at the entity's screen position, with no
// offset or scaling.
TEST_F(GameView, WallPictureLandsAtItsScreenPosition) {
    place(KIND_WALL, 0, WX, WY);
    BITMAP *shown = frame();
    BITMAP *pic = res.images[0];
    int checked = 0;
    for (int y = 0; y < pic->h; y++) {
        for (int x = 0; x < pic->w; x++) {
            int c = px(pic, x, y);
            if (c != MASK16) {
                // ASSERT rather than EXPECT, so a shifted picture stops at its first wrong pixel
                // instead of flooding the log.
                ASSERT_EQ(px(shown, SX + x, SY + y), c) << x << "," << y;
                checked++;
            }
        }
    }
    // Requiring more than half the picture to be opaque keeps the test from passing on a nearly
    // empty image.
    EXPECT_GT(checked, pic->w * pic->h / 2);
}

// draw_game_frame must hand the finished back buffer to the platform; the presented bitmap has to
// match display.back_buffer pixel for pixel afterwards.
TEST_F(GameView, DrawGameFramePresentsTheComposedBuffer) {
    place(KIND_WALL, 0, WX, WY);
    draw_game_frame();
    ASSERT_NE(platform.presented, nullptr);
    EXPECT_TRUE(same(platform.presented, display.back_buffer));
}

// flip 1 mirrors left-right, 2 draws like 0, anything else draws nothing.
TEST_F(GameView, FlipValuesMirrorKeepOrHide) {
    // The reference frame is drawn before anything is placed, so every hidden case can be compared
    // against a world without the entity.
    BITMAP *empty = frame();
    Entity *r = place(KIND_BACK_DECOR, 1, WX, WY);
    BITMAP *pic = res.images[1];
    struct Row {
        int flip;
        bool drawn, mirrored;
    } rows[] = {{0, true, false}, {1, true, true}, {2, true, false}, {3, false, false}, {-1, false, false}};
    for (const Row &row : rows) {
        r->flip = row.flip;
        BITMAP *shown = frame();
        if (!row.drawn) {
            EXPECT_TRUE(same(shown, empty)) << "flip " << row.flip;
            continue;
        }
        int wrong = 0;
        for (int y = 0; y < pic->h; y++) {
            for (int x = 0; x < pic->w; x++) {
                int c = px(pic, x, y);
                // Mirrored, source column x lands at the opposite end: with a 40 px wide picture,
                // x = 0 lands at SX + 39.
                int sx = row.mirrored ? SX + pic->w - 1 - x : SX + x;
                wrong += c != MASK16 && px(shown, sx, SY + y) != c;
            }
        }
        EXPECT_EQ(wrong, 0) << "flip " << row.flip;
    }
}

// A half turn puts the picture upside down; mirrored (a vertical flip plus
// half a turn) and half-turned, it is only flipped top to bottom.
TEST_F(GameView, RotationTurnsAboutTheCentre) {
    Entity *e = place(KIND_BACK_DECOR, 1, WX, WY);
    BITMAP *pic = res.images[1];
    struct Row {
        int flip;
        bool mirror_x;
    } rows[] = {{0, true}, {2, true}, {1, false}};
    for (const Row &row : rows) {
        // Angle 128 is used here as the half turn.
        e->angle = 128;
        e->flip = row.flip;
        BITMAP *shown = frame();
        int wrong = 0, drawn = 0;
        // The outer ring of pixels is left out because rotation rounds the picture's edges.
        for (int y = 1; y < pic->h - 1; y++) {
            for (int x = 1; x < pic->w - 1; x++) {
                int c = px(pic, x, y);
                int tx = row.mirror_x ? pic->w - 1 - x : x;
                if (c != MASK16) {
                    drawn++;
                    wrong += px(shown, SX + tx, SY + pic->h - 1 - y) != c;
                }
            }
        }
        // Up to one wrong pixel in fifty is allowed, so a picture of 2500 opaque pixels may differ
        // in 50.
        EXPECT_LE(wrong, drawn / 50) << "flip " << row.flip << ": only edge rounding may differ";
    }
}

// Splits a 16-bit colour into its red, green and blue components on the 0 to 255 scale.
static void channels(int c, int out[3]) {
    out[0] = getr16(c), out[1] = getg16(c), out[2] = getb16(c);
}

// Between two colours, channel by channel, with a step of rounding.
static bool between(int mixed, int a, int b) {
    int m[3], x[3], y[3];
    channels(mixed, m), channels(a, x), channels(b, y);
    for (int i = 0; i < 3; i++) {
        // The slack of 8 per channel covers the rounding of a 5-bit channel, whose steps are 8
        // apart on the 0 to 255 scale.
        int lo = std::min(x[i], y[i]) - 8, hi = std::max(x[i], y[i]) + 8;
        if (m[i] < lo || m[i] > hi) {
            return false;
        }
    }
    return true;
}

TEST_F(GameView, FadedSpriteBlendsSpriteAndBackground) {
    BITMAP *empty = frame();
    Entity *e = place(KIND_BACK_DECOR, 1, WX, WY);
    // Fade 128 asks for a blend about halfway between sprite and background.
    e->fade = 128;
    BITMAP *shown = frame();
    BITMAP *pic = res.images[1];
    int mixed = 0, outside = 0, strong = 0;
    for (int y = 0; y < pic->h; y++) {
        for (int x = 0; x < pic->w; x++) {
            int c = px(pic, x, y), bg = px(empty, SX + x, SY + y), got = px(shown, SX + x, SY + y);
            if (c == MASK16) {
                // Mask pixels must stay exactly the background, even while the sprite is
                // translucent.
                outside += got != bg;
                continue;
            }
            EXPECT_TRUE(between(got, c, bg)) << x << "," << y;
            int a[3], b[3];
            channels(c, a), channels(bg, b);
            // Only pixels where sprite and background differ by more than 120 in summed channels
            // count, because where they are close a blend can round to one of them.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 120) {
                strong++;
                mixed += got != c && got != bg;
            }
        }
    }
    EXPECT_EQ(outside, 0) << "the mask stays transparent";
    ASSERT_GT(strong, 50);
    // At least nine in ten strong-contrast pixels must be neither the sprite's nor the
    // background's colour.
    EXPECT_GT(mixed, strong * 9 / 10) << "translucent: neither sprite nor background";
}

TEST_F(GameView, FadeExtremesInvisibleAndWhite) {
    BITMAP *empty = frame();
    Entity *e = place(KIND_BACK_DECOR, 1, WX, WY);
    e->fade = 255;
    EXPECT_TRUE(same(frame(), empty)) << "fade 255 is invisible";

    // The negative extreme must draw every opaque pixel solid white and leave mask pixels as the
    // background.
    e->fade = -255;
    BITMAP *shown = frame();
    BITMAP *pic = res.images[1];
    int white = makecol16(255, 255, 255), wrong = 0, lit = 0;
    for (int y = 0; y < pic->h; y++) {
        for (int x = 0; x < pic->w; x++) {
            if (px(pic, x, y) == MASK16) {
                wrong += px(shown, SX + x, SY + y) != px(empty, SX + x, SY + y);
            } else {
                lit++;
                wrong += px(shown, SX + x, SY + y) != white;
            }
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(wrong, 0) << "fade -255 is solid white where the sprite is";
}

TEST_F(GameView, ShrinkTowardTheTopLeftCorner) {
    BITMAP *empty = frame();
    Entity *e = place(KIND_BACK_DECOR, 0, WX, WY);
    BITMAP *pic = res.images[0];
    // Shrink 100 must draw nothing; shrink 50 must keep only the top-left quarter.
    e->shrink = 100;
    EXPECT_TRUE(same(frame(), empty)) << "shrink 100 draws nothing";

    e->shrink = 50;
    BITMAP *shown = frame();
    int w = pic->w / 2, h = pic->h / 2;
    // With half size, the right half and the bottom half of the picture's full box must be
    // untouched.
    EXPECT_EQ(differing(shown, empty, SX + w, SY, SX + pic->w, SY + pic->h), 0);
    EXPECT_EQ(differing(shown, empty, SX, SY + h, SX + pic->w, SY + pic->h), 0);
    // More than half of the top-left quarter must change, so the shrunk picture really is drawn
    // there.
    EXPECT_GT(differing(shown, empty, SX, SY, SX + w, SY + h), w * h / 2);
}

// Just off any edge nothing is touched; one pixel in, the picture shows.
TEST_F(GameView, EntitiesOffScreenAreCulled) {
    BITMAP *empty = frame();
    BITMAP *pic = res.images[8];
    // Rows give screen positions relative to the camera on the 1024 by 768 screen; 1 - pic->w puts
    // the picture's last column at screen x 0, one pixel inside.
    int cx = play.camera_x, cy = play.camera_y;
    struct Row {
        int sx, sy;
        bool visible;
    } rows[] = {
        {1024, 300, false}, {-pic->w, 300, false}, {300, 768, false}, {300, -pic->h, false},
        {1023, 300, true},  {1 - pic->w, 300, true},  {300, 767, true},  {300, 1 - pic->h, true},
    };
    for (const Row &row : rows) {
        // Each row starts from an empty world, so the box of an earlier row cannot leak into the
        // next frame.
        reset_world();
        Entity *e = place(KIND_BOX, 8, cx + row.sx, cy + row.sy);
        // A fade makes the box go through the blended drawing, so culling is checked there as
        // well.
        e->fade = 100; // the composing path too
        EXPECT_EQ(!same(frame(), empty), row.visible) << row.sx << "," << row.sy;
    }
}

// Subtype 6 with no picture must leave the frame untouched, including the flash that param3 would
// otherwise request.
TEST_F(GameView, NoPictureSubtypeSixDrawsNothingAtAll) {
    BITMAP *empty = frame();
    Entity *e = place(KIND_POD, NO_IMAGE, WX, WY);
    e->width = 50, e->height = 50;
    e->subtype = 6;
    e->param3 = 200; // would ask for a flash if it were walked
    EXPECT_TRUE(same(frame(), empty));
}

// Param3 255 on a pod must turn both screen corners and the pod's own area white.
TEST_F(GameView, PodFlashWhitensTheWholeScreen) {
    Entity *e = place(KIND_POD, 8, WX, WY);
    e->param3 = 255;
    BITMAP *shown = frame();
    int white = makecol16(255, 255, 255);
    EXPECT_EQ(px(shown, 0, 0), white);
    EXPECT_EQ(px(shown, 1023, 767), white);
    EXPECT_EQ(px(shown, SX + 5, SY + 5), white);
}

TEST_F(GameView, BlackoutLeavesOnlyBlack) {
    place(KIND_WALL, 0, WX, WY);
    dialog.blackout = true;
    BITMAP *shown = frame();
    int lit = 0;
    // Sampling every seventh pixel in both directions is enough to find any lit area left by the
    // blackout.
    for (int y = 0; y < SCREEN_H_PX; y += 7) {
        for (int x = 0; x < SCREEN_W_PX; x += 7) {
            lit += px(shown, x, y) != 0;
        }
    }
    EXPECT_EQ(lit, 0);
}

// Above the horizon the star field, below it the level background; the
// stars move at a fifth of the camera's speed.
TEST_F(GameView, HorizonSplitsStarsAndBackground) {
    BITMAP *ground = frame();
    // A horizon far below the camera makes the whole screen sky.
    play.horizon_y = 100000;
    BITMAP *sky = frame();
    play.horizon_y = play.camera_y + 300;
    BITMAP *split = frame();
    // With the horizon 300 px below the camera, rows up to 301 must match the sky frame and rows
    // from 301 the ground frame.
    EXPECT_EQ(differing(split, sky, 0, 0, 1024, 301), 0);
    EXPECT_EQ(differing(split, ground, 0, 301, 1024, 768), 0);
    // Sky and ground must differ on more than half the screen, or the split checks above would
    // prove nothing.
    EXPECT_GT(differing(sky, ground, 0, 0, 1024, 768), 1024 * 768 / 2);

    // Five pixels of camera move the stars by one.
    play.horizon_y = 100000;
    play.camera_x += 5;
    BITMAP *moved = frame();
    // Moving the camera must change the star picture at least somewhere.
    EXPECT_EQ(differing(moved, sky, 0, 0, 1023, 768) == 0, false);
    int shifted = 0;
    for (int y = 0; y < 768; y += 3) {
        for (int x = 0; x < 1023; x++) {
            // Five pixels of camera to the right shift the stars one pixel left: moved column x
            // must equal sky column x + 1; column 1023 has no source and is skipped.
            shifted += px(moved, x, y) != px(sky, x + 1, y);
        }
    }
    EXPECT_EQ(shifted, 0);
}

// Windows onto space: the stars show through the panes and nowhere else;
// the frame keeps its colours and the outside its background.
TEST_F(GameView, WindowShowsStarsThroughThePanesOnly) {
    BITMAP *ground = frame();
    play.horizon_y = 100000;
    BITMAP *sky = frame();
    // A horizon far above the camera puts the background behind the whole scene, so panes can only
    // get the stars from the window itself.
    play.horizon_y = -100000;
    Entity *w = place(KIND_BACK_DECOR, 90, WX, WY);
    w->state = 75;
    BITMAP *shown = frame();
    BITMAP *pic = res.images[90];

    // The outside: the region of pic(1, 1)'s colour that touches (1, 1).
    std::vector<char> outside(pic->w * pic->h, 0);
    // A flood fill from (1, 1) over 4-neighbours of the same colour marks the area around the
    // frame; index i is x + y * width.
    std::vector<int> todo = {1 + pic->w};
    int flat = px(pic, 1, 1);
    outside[1 + pic->w] = 1;
    while (!todo.empty()) {
        int i = todo.back();
        todo.pop_back();
        int x = i % pic->w, y = i / pic->w;
        const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto &s : step) {
            int nx = x + s[0], ny = y + s[1];
            if (nx >= 0 && ny >= 0 && nx < pic->w && ny < pic->h && !outside[nx + ny * pic->w] &&
                px(pic, nx, ny) == flat) {
                outside[nx + ny * pic->w] = 1;
                todo.push_back(nx + ny * pic->w);
            }
        }
    }
    int panes = 0, wrong_pane = 0, wrong_out = 0, wrong_frame = 0;
    for (int y = 0; y < pic->h; y++) {
        for (int x = 0; x < pic->w; x++) {
            int got = px(shown, SX + x, SY + y), c = px(pic, x, y);
            if (outside[x + y * pic->w]) {
                wrong_out += got != px(ground, SX + x, SY + y);
            } else if (c == MASK16) {
                panes++;
                wrong_pane += got != px(sky, SX + x, SY + y);
            } else {
                wrong_frame += got != c;
            }
        }
    }
    EXPECT_GT(panes, 100);
    EXPECT_EQ(wrong_pane, 0) << "panes show the sky behind";
    EXPECT_EQ(wrong_out, 0) << "outside the frame the background stays";
    EXPECT_EQ(wrong_frame, 0);
    // Every row above the window must match the plain ground frame.
    EXPECT_EQ(differing(shown, ground, 0, 0, 1024, SY), 0);
}

TEST_F(GameView, WarpPictureIsScaledAndCentred) {
    BITMAP *empty = frame();
    BITMAP *pic = res.images[31];
    // Half size: 512x384 at (256, 192), the picture's own size here.
    play.warp_factor = 0.5f;
    BITMAP *shown = frame();
    int wrong = 0, drawn = 0;
    for (int y = 0; y < 384; y++) {
        for (int x = 0; x < 512; x++) {
            // Each screen pixel is checked against the picture pixel it scales from, by
            // nearest-neighbour sampling.
            int c = px(pic, x * pic->w / 512, y * pic->h / 384);
            if (c != MASK16) {
                drawn++;
                wrong += px(shown, 256 + x, 192 + y) != c;
            }
        }
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(wrong, 0);
    // The four bands above, below, left and right of the warp rectangle must match the empty
    // frame.
    EXPECT_EQ(differing(shown, empty, 0, 0, 1024, 192), 0);
    EXPECT_EQ(differing(shown, empty, 0, 576, 1024, 768), 0);
    EXPECT_EQ(differing(shown, empty, 0, 0, 256, 768), 0);
    EXPECT_EQ(differing(shown, empty, 768, 0, 1024, 768), 0);

    play.warp_factor = 0.0f;
    EXPECT_TRUE(same(frame(), empty)) << "factor 0 hides it";
}

// Faded sprites blend only the square their picture can turn in; the
// picture must be the one blending the whole scratch gives.
TEST_F(GameView, FadedTurnedSpritesMatchTheWholeScratchPicture) {
    BITMAP *empty = frame();
    BITMAP *expect = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
    struct Row {
        int image, angle, flip, fade;
    } rows[] = {{1, 0, 0, 100}, {1, 37, 1, 60}, {1, 200, 0, -90}, {32, 77, 0, 30}, {90, 64, 0, 150}};
    for (const Row &row : rows) {
        reset_world();
        Entity *e = place(KIND_BACK_DECOR, row.image, WX, WY);
        e->angle = row.angle, e->flip = row.flip, e->fade = row.fade;
        BITMAP *shown = frame();
        // The scratch picture is blended at 50 px up and left of the entity, the margin it keeps
        // around the picture for turning.
        BITMAP *s = compose_in_scratch(res.images[row.image], row.angle, row.flip);
        blit(empty, expect, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        if (row.fade > 0) {
            // Positive fade blends at alpha 255 - fade: fade 100 gives alpha 155.
            set_trans_blender(0, 0, 0, 255 - row.fade);
            draw_trans_sprite(expect, s, SX - 50, SY - 50);
        } else {
            // Negative fade lights the sprite toward grey at level -fade by the same amount, so
            // -90 uses colour 90 and strength 90; -255 is solid white.
            set_trans_blender(-row.fade, -row.fade, -row.fade, 255);
            draw_lit_sprite(expect, s, SX - 50, SY - 50, -row.fade);
        }
        EXPECT_TRUE(same(shown, expect)) << "image " << row.image << " angle " << row.angle;
    }
    destroy_bitmap(expect);
}

// Alpha 255 copies the tiles; anything less blends them over what is there
// (the title backdrop fades in this way).
TEST_F(GameView, TiledLayerCopiesOrBlends) {
    BITMAP *opaque = create_bitmap(300, 200), *faint = create_bitmap(300, 200);
    keep.push_back(opaque), keep.push_back(faint);
    clear_to_color(opaque, 0);
    clear_to_color(faint, 0);
    // The same layer is drawn at full alpha and at half alpha, both over black, at camera (0, 0).
    draw_tiled_layer_at(21, 1.0f, opaque, 0, 0, 255, 0, 0);
    draw_tiled_layer_at(21, 1.0f, faint, 0, 0, 128, 0, 0);
    int brighter = 0, lit = 0;
    for (int y = 0; y < 200; y++) {
        for (int x = 0; x < 300; x++) {
            int a = px(opaque, x, y), b = px(faint, x, y);
            // Only bright pixels, with summed channels over 200, are checked; each must come out
            // more than 60 dimmer at half alpha and lie between the full tile and black.
            if (getr16(a) + getg16(a) + getb16(a) > 200) {
                lit++;
                brighter += getr16(b) + getg16(b) + getb16(b) < getr16(a) + getg16(a) + getb16(a) - 60;
                EXPECT_TRUE(between(b, a, 0)) << x << "," << y;
            }
        }
    }
    ASSERT_GT(lit, 10) << "the star field has bright stars";
    EXPECT_EQ(brighter, lit) << "half alpha over black: every star dimmer";
    // The tiling repeats with the picture's size, whatever the camera.
    BITMAP *star = res.images[21];
    // Two tiles plus 20 px each way, so every sample one tile width right or one tile height down
    // still falls inside the bitmap.
    BITMAP *big = create_bitmap(star->w * 2 + 20, star->h * 2 + 20);
    keep.push_back(big);
    // A far-off camera of (12345, 678) must not break the repeat at the picture's own width and
    // height.
    draw_tiled_layer_at(21, 1.0f, big, 0, 0, 255, 12345, 678);
    int checked = 0;
    for (int y = 0; y + star->h < big->h; y += 7) {
        for (int x = 0; x + star->w < big->w; x += 7) {
            ASSERT_EQ(px(big, x, y), px(big, x + star->w, y));
            ASSERT_EQ(px(big, x, y), px(big, x, y + star->h));
            checked++;
        }
    }
    EXPECT_GT(checked, 1000);
}
