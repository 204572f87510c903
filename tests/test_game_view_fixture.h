// Shared by the game view tests: the real archive loaded headless once per
// suite, a clean world, play state and view for every test, and helpers
// that compare whole frames.
#pragma once

#include "frame/display.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"
#include "play/game.h"
#include "sim/dialog.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <gtest/gtest.h>

class GameView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform_reset(PLATFORM_HEADLESS);
        start_game();
    }
    static void TearDownTestSuite() { end_game(); }

    void SetUp() override {
        reset_world();
        reset_play_state();
        reset_dialog_attempt();
        reset_view_state();
        // A room larger than the screen, camera somewhere inside, the
        // horizon far above: the whole screen shows the level background.
        play.room_left = 0;
        play.room_top = 0;
        play.room_right = 4000;
        play.room_bottom = 3000;
        play.horizon_y = -100000;
        play.camera_x = 1000;
        play.camera_y = 600;
        // The curtain is open and idle.
        view.wipe.direction = 0;
        for (int &y : view.wipe.y) {
            y = -1;
        }
    }
    void TearDown() override {
        for (BITMAP *b : keep) {
            destroy_bitmap(b);
        }
        reset_world();
        reset_view_state();
    }

    // The composed back buffer as it stands, kept for comparison.
    BITMAP *frame() {
        compose_game_frame();
        BITMAP *b = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
        blit(display.back_buffer, b, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        keep.push_back(b);
        return b;
    }

    static Entity *place(int kind, int image, int x, int y) {
        Entity *e = create_entity(kind);
        e->frame_image = image;
        e->x = x;
        e->y = y;
        if (image != NO_IMAGE) {
            e->width = res.images[image]->w;
            e->height = res.images[image]->h;
        }
        return e;
    }

    static int px(BITMAP *b, int x, int y) { return getpixel(b, x, y); }

    static bool same(BITMAP *a, BITMAP *b) {
        for (int y = 0; y < a->h; y++) {
            if (memcmp(a->line[y], b->line[y], a->w * 2) != 0) {
                return false;
            }
        }
        return true;
    }

    // Pixels that differ between two frames inside a rectangle.
    static int differing(BITMAP *a, BITMAP *b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++) {
            for (int x = x0; x < x1; x++) {
                n += getpixel(a, x, y) != getpixel(b, x, y);
            }
        }
        return n;
    }

    // True when, inside the text's box at (x, y), exactly the glyph pixels
    // of `text` in `font` have `colour` in the frame: the text is there and
    // nothing else of that colour is.
    static bool shows_text(BITMAP *frame, int font, const char *text, int x, int y, int colour) {
        FONT *f = res.fonts[font];
        int w = text_length(f, text), h = text_height(f);
        BITMAP *ref = create_bitmap(w, h);
        clear_to_color(ref, makecol(0, 0, 0));
        textout_ex(ref, f, text, 0, 0, makecol(255, 255, 255), -1);
        int wrong = 0;
        for (int j = 0; j < h; j++) {
            for (int i = 0; i < w; i++) {
                bool glyph = getpixel(ref, i, j) == makecol(255, 255, 255);
                wrong += glyph != (getpixel(frame, x + i, y + j) == colour);
            }
        }
        destroy_bitmap(ref);
        return wrong == 0;
    }

    static std::vector<SoundCall> heard(int sound) {
        std::vector<SoundCall> calls;
        for (const SoundCall &c : platform.sound_log) {
            if (c.op == SOUND_PLAY && c.sample == res.sounds[sound]) {
                calls.push_back(c);
            }
        }
        return calls;
    }

    std::vector<BITMAP *> keep;
};
