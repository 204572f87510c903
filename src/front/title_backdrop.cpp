/*
 * Animates and draws the title screen's backdrop each frame: star field, falling sparks, a ship
 * shown only once the epilogue is done, the sliding statistics block and the version text.
 * compute_statistics resets this shared front state and must run before the frames that use it.
 * draw_title_backdrop then advances each fade or position by one step and draws the layers back to
 * front. While Exit is activated, the field, music and sparks darken and the statistics slide away
 * instead.
 */
#include "front/front_end.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/resources.h"
#include "view/game_view.h"
#include "world/play_state.h"

constexpr int BACKDROP_STEP = 30;
constexpr int BACKDROP_SLOW_STEP = 5;

constexpr int STATISTICS_STEP = 5;

constexpr int SPARK_FADE_IN = 5;
constexpr int SPARK_FADE_OUT = 30;
constexpr int SPARK_RESTART_Y = 778;
constexpr int SPARK_TINTS = 5;

constexpr int SHIP_START_Y = -1450;
constexpr int SHIP_RESTART_ABOVE = -1999; // once above this, the next pass starts
constexpr int SHIP_ENTRY_Y = 778;
constexpr int SHIP_VISIBLE_BELOW = -400;
constexpr int SHIP_STEP = 5;
constexpr int SHIP_EXIT_STEP = 50;
constexpr int SHIP_WIDTH_ROOM = 200;
constexpr int FLAME_DX = 13;
constexpr int FLAME_DY = 220;

static const char VERSION_TEXT[] = "v1.11";
constexpr int VERSION_RIGHT_X = 1020;
constexpr int VERSION_TOP = 4;

// True once Exit is chosen, which switches each animation here to its leaving behaviour.
static bool exiting() {
    return front.activated && front.selection == MENU_EXIT;
}

// Speed y is 2..5, so the radius is 1..4 and faster sparks look larger; target brightness is
// 50..249 and tint 0..4. The caller sets y and brightness.
static void new_spark(Spark &s) {
    s.x = cosmetic_below(SCREEN_W_PX);
    s.speed_x = 0;
    s.speed_y = 2 + cosmetic_below(4);
    s.radius = s.speed_y - 1;
    s.target = 50 + cosmetic_below(200);
    s.tint = cosmetic_below(SPARK_TINTS);
}

static void scatter_sparks() {
    for (Spark &s : front.sparks) {
        new_spark(s);
        // With brightness 0, each spark fades in toward its target by SPARK_FADE_IN a frame.
        s.y = cosmetic_below(SCREEN_H_PX);
        s.brightness = 0;
    }
}

// The star field brightens in (slowly after the intro) and, while the game
// is being left, darkens together with the music.
static void fade_backdrop() {
    int &fade = front.backdrop_fade;
    if (exiting()) {
        fade = fade - BACKDROP_STEP < 0 ? 0 : fade - BACKDROP_STEP;
        set_music_base((int)(fade / 255.0f * TITLE_MUSIC_BASE));
        return;
    }
    int step = front.backdrop_slow ? BACKDROP_SLOW_STEP : BACKDROP_STEP;
    // Clamped at BACKDROP_FULL; the slow rate takes six times as many frames.
    fade = fade + step > BACKDROP_FULL ? BACKDROP_FULL : fade + step;
}

static void slide_statistics() {
    int &y = front.statistics_y;
    bool credits = front.credits_clock != CREDITS_IDLE;
    if (exiting() || credits) {
        y = y + STATISTICS_STEP > STATISTICS_HIDDEN_Y ? STATISTICS_HIDDEN_Y : y + STATISTICS_STEP;
    } else if (y > STATISTICS_REST_Y) {
        y -= STATISTICS_STEP;
    }
}

// The star field drifts down a pixel a frame through the game view's
// camera, which keeps its x from the last episode.
static void draw_star_field(BITMAP *bmp) {
    BITMAP *stars = res.images[IMG_STAR_FIELD];
    if (!stars) {
        return;
    }
    // The modulo keeps the offset within (-h, 0], so it never grows without bound.
    play.camera_y = (play.camera_y - 1) % stars->h;
    draw_tiled_layer(IMG_STAR_FIELD, 1.0f, bmp, 0, 0, front.backdrop_fade);
}

static int spark_colour(int tint, int a, bool core) {
    // Per tint: the three components of the core as tenths of a; the outer
    // glow is six tenths of the core.
    static const int CORE[SPARK_TINTS][3] = {
        {10, 10, 10}, {10, 8, 6}, {10, 10, 8}, {8, 10, 10}, {6, 8, 10},
    };
    const int *c = CORE[tint < 0 || tint >= SPARK_TINTS ? 0 : tint];
    float scale = core ? 1.0f : 0.6f;
    // Example: tint 1 at brightness 200 gives a core of (200, 160, 120) and a glow of (120, 96,
    // 72).
    return makecol((int)(scale * c[0] / 10.0f * a), (int)(scale * c[1] / 10.0f * a),
                   (int)(scale * c[2] / 10.0f * a));
}

static void draw_spark(BITMAP *bmp, const Spark &s, bool odd) {
    int core = spark_colour(s.tint, s.brightness, true);
    int outer = spark_colour(s.tint, s.brightness, false);
    if (s.radius <= 1) {
        circlefill(bmp, s.x, s.y, 1, core);
    } else if (s.radius == 2) {
        circlefill(bmp, s.x, s.y, 2, outer);
        circlefill(bmp, s.x, s.y, 1, core);
    } else {
        // Radii 3 and 4 get a core two pixels smaller, nudged up-left by one on odd-indexed sparks
        // so neighbours differ.
        int shift = odd ? 1 : 0;
        circlefill(bmp, s.x, s.y, s.radius, outer);
        circlefill(bmp, s.x - shift, s.y - shift, s.radius - 2, core);
    }
}

static void move_sparks(BITMAP *bmp) {
    bool leaving = exiting();
    for (int i = 0; i < SPARK_COUNT; i++) {
        Spark &s = front.sparks[i];
        if (leaving) {
            s.brightness = s.brightness - SPARK_FADE_OUT < 0 ? 0 : s.brightness - SPARK_FADE_OUT;
        } else if (s.brightness < s.target) {
            s.brightness = s.brightness + SPARK_FADE_IN > s.target ? s.target : s.brightness + SPARK_FADE_IN;
        }
        s.x += s.speed_x;
        s.y += s.speed_y;
        // While leaving, sparks are not recycled and fall off the bottom. A recycled one re-enters
        // just above the top at its full target brightness, without fading in.
        if (s.y > SPARK_RESTART_Y && !leaving) {
            new_spark(s);
            s.y = -10;
            s.brightness = s.target;
        }
        draw_spark(bmp, s, i % 2 == 1);
    }
}

// Once the epilogue is done, a ship crosses the sky now and then.
static void fly_ship(BITMAP *bmp) {
    if (!front.stats.epilogue_done) {
        return;
    }
    int &y = front.ship_y;
    // Up 5 a frame, or 50 while leaving and still visible. From SHIP_START_Y it takes 110 frames
    // to pass SHIP_RESTART_ABOVE. Each pass is then visible from 778 up to -400, about 236 frames,
    // and stays unseen for 320 more.
    y -= exiting() && y > SHIP_VISIBLE_BELOW ? SHIP_EXIT_STEP : SHIP_STEP;
    if (y < SHIP_RESTART_ABOVE) {
        y = SHIP_ENTRY_Y;
        // x may be up to SHIP_WIDTH_ROOM negative, so the ship can start partly off the left edge.
        front.ship_x = cosmetic_below(SCREEN_W_PX) - SHIP_WIDTH_ROOM;
    }
    front.ship_flicker = !front.ship_flicker;
    if (y <= SHIP_VISIBLE_BELOW) {
        return;
    }
    BITMAP *ship = res.images[IMG_TITLE_SHIP];
    BITMAP *flame = res.images[front.ship_flicker ? IMG_SHIP_FLAME_A : IMG_SHIP_FLAME_B];
    if (ship) {
        draw_sprite(bmp, ship, front.ship_x, y);
    }
    if (flame) {
        draw_sprite(bmp, flame, front.ship_x + FLAME_DX, y + FLAME_DY);
    }
}

static void draw_version(BITMAP *bmp) {
    FONT *f = res.fonts[FONT_TINY];
    if (!f) {
        return;
    }
    int grey = (int)(0.4f * front.backdrop_fade);
    // A black copy one pixel down-right forms the shadow.
    textout_right_ex(bmp, f, VERSION_TEXT, VERSION_RIGHT_X + 1, VERSION_TOP + 1, makecol(0, 0, 0), -1);
    textout_right_ex(bmp, f, VERSION_TEXT, VERSION_RIGHT_X, VERSION_TOP, makecol(grey, grey, grey), -1);
}

void draw_title_backdrop(BITMAP *bmp) {
    clear_to_color(bmp, makecol(0, 0, 0));
    // Updates come before drawing so this frame shows the new values. The statistics are drawn
    // after the sparks and ship, so they stay on top.
    fade_backdrop();
    slide_statistics();
    draw_star_field(bmp);
    move_sparks(bmp);
    fly_ship(bmp);
    draw_statistics(bmp, front.stats, front.statistics_y);
    draw_version(bmp);
}

void compute_statistics(bool intro) {
    scatter_sparks();
    front.backdrop_fade = 0;
    // The intro chooses the slow backdrop fade; a call after a play restarts it at the quick rate.
    // The statistics start hidden and slide in.
    front.backdrop_slow = intro;
    front.stats = count_statistics();
    front.statistics_y = STATISTICS_HIDDEN_Y;
    front.ship_y = SHIP_START_Y;
    front.ship_x = cosmetic_below(SCREEN_W_PX) - SHIP_WIDTH_ROOM;
}
