/*
 * Turns the text frame lists in ANIM_SOURCES into arrays of image and flip, and plays them on
 * entities one tick at a time. build_animation_table must run before animation or step_animation;
 * until then every frame_count is zero and animation returns the empty NO_ANIMATION.
 * step_animation writes the image to draw into frame_image each call and advances anim_tick,
 * wrapping it, so each list entry shows for ANIM_FRAME_TICKS calls. anim_at_end reads that same
 * tick to tell when a cycle's last tick is reached.
 */
#include "world/entity.h"

// Frames written as in the art notes: a number is an image kept with the
// entity's flip, "m" mirrors it, "n" draws it as is.
struct AnimSource {
    const char *frames;
};

static const AnimSource ANIM_SOURCES[ANIM_COUNT] = {
    {"1"},
    {"7"},
    {"2 3 2 1"},
    {"4n 7n 4m"},
    {"4m 7n 4n"},
    {"4"},
    {"316 317 316"},
    {"318 319 318"},
    {"320 321 320"},
    {"5 6"},
    {"30 29 28 27 26 25 24 23 22"},
    {"7 7 7 7 22 23 24 25 26 27 28 29 30"},
    {"341 342 343"},
    {"344 345 346 347 348 349"},
    {"12 13 14 15 15 16 16 17 17 18 18 19 19 20 20"},
    {"20 14"},
    {"14 13 12"},
    {"38 39 40 41 42"},
    {"92"},
    {"173 174 175 176 177"},
    {"333 332 331 330 329 328 327"},
    {"54 55"},
    {"56 57 58 59"},
    {"59 58 57 56"},
    {"60"},
    {"61"},
    {"62"},
    {"63"},
    {"96 95 94"},
    {"94 95 96"},
    {"99 98 97"},
    {"97 98 99"},
    {"102 101 100"},
    {"100 101 102"},
    {"115"},
    {"116 117 118"},
    {"118 117 116"},
    {"119"},
    {"121 122 123 124 125 126"},
};

constexpr int MAX_ANIM_FRAMES = 16;

static AnimFrame anim_frames[ANIM_COUNT][MAX_ANIM_FRAMES];
static Animation animations[ANIM_COUNT];
static const Animation NO_ANIMATION = {nullptr, 0};

// Reads at most MAX_ANIM_FRAMES space-separated entries and ignores the rest: "4m" gives image 4
// with flip 1, "7n" image 7 with flip 2, and a bare "4" flip 0, which step_animation treats as
// keeping the entity's own flip.
static int parse_frames(const char *text, AnimFrame *out) {
    int count = 0;
    const char *p = text;
    while (*p && count < MAX_ANIM_FRAMES) {
        while (*p == ' ') {
            p++;
        }
        if (!*p) {
            break;
        }
        int image = 0;
        while (*p >= '0' && *p <= '9') {
            image = image * 10 + (*p++ - '0');
        }
        int flip = 0;
        if (*p == 'm') {
            flip = 1;
            p++;
        } else if (*p == 'n') {
            flip = 2;
            p++;
        }
        out[count++] = {image, flip};
    }
    return count;
}

void build_animation_table() {
    for (int a = 0; a < ANIM_COUNT; a++) {
        animations[a].frames = anim_frames[a];
        animations[a].frame_count = parse_frames(ANIM_SOURCES[a].frames, anim_frames[a]);
    }
}

const Animation &animation(int anim) {
    if (anim < 0 || anim >= ANIM_COUNT || animations[anim].frame_count == 0) {
        return NO_ANIMATION;
    }
    return animations[anim];
}

bool anim_at_end(const Entity *e) {
    if (e->anim == NO_ANIM) {
        return false;
    }
    // With 3 frames a cycle lasts 3 * ANIM_FRAME_TICKS ticks, so this is true from tick 3 *
    // ANIM_FRAME_TICKS - 1 on.
    return e->anim_tick >= ANIM_FRAME_TICKS * animation(e->anim).frame_count - 1;
}

void step_animation(Entity *e) {
    e->frame_image = NO_IMAGE;
    // A fixed image overrides any animation and leaves anim_tick untouched.
    if (e->image != NO_IMAGE) {
        e->frame_image = e->image;
        return;
    }
    const Animation &a = animation(e->anim);
    if (a.frame_count == 0) {
        return;
    }
    int length = ANIM_FRAME_TICKS * a.frame_count;
    // A tick outside the cycle restarts it from the first frame.
    if (e->anim_tick >= length || e->anim_tick < 0) {
        e->anim_tick = 0;
    }
    const AnimFrame &frame = a.frames[e->anim_tick / ANIM_FRAME_TICKS];
    e->frame_image = frame.image;
    if (frame.flip != 0) {
        e->flip = frame.flip;
    }
    e->anim_tick++;
    if (e->anim_tick >= length) {
        e->anim_tick = 0;
    }
}
