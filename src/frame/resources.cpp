/*
 * Loads resources by name from `res.archive` into the global `res` tables. Each typed pointer is
 * kept next to its `DATAFILE` wrapper so `unload_resources` can free it. Numbered loads go through
 * `load_typed_object`, which rejects a wrong type, and `load_numbered`, which turns a missing
 * object into a fatal error. `loading_step` runs once per sound and image loaded here, advancing
 * the percentage against `LOADING_STEPS` and redrawing the swinging picture and text, each only
 * once loaded.
 */
#include "frame/resources.h"

#include "frame/display.h"
#include "frame/fatal.h"
#include "frame/platform.h"

#include <cstdio>

Resources res;

DATAFILE *load_typed_object(const char *archive, const char *name, int type) {
    DATAFILE *object = load_datafile_object(archive, name);
    if (object && object->type != type) {
        // A picture where a sound should be is as good as nothing.
        unload_datafile_object(object);
        return nullptr;
    }
    return object;
}

void load_loading_picture() {
    res.loading_object = load_typed_object(res.archive, "IMAGE280_BMP", DAT_BITMAP);
    if (!res.loading_object) {
        fatal("Fatal error - 887 Corrupted data file");
    }
    res.loading_picture = static_cast<BITMAP *>(res.loading_object->dat);
    // The counter and swing start over whenever the picture is loaded, so the percentage begins at
    // 0.
    reset_loading_screen();
}

void unload_loading_picture() {
    if (res.loading_object) {
        unload_datafile_object(res.loading_object);
    }
    // Both pointers are cleared so a second unload does not free the object again.
    res.loading_object = nullptr;
    res.loading_picture = nullptr;
}

void reset_loading_screen() {
    res.loaded_count = 0;
    res.swing_s = -3;
    res.swing_v = -3;
    res.swing_rising = false;
    res.last_percent = 0;
}

static DATAFILE *load_numbered(const char *pattern, int number, int type, const char *fatal_text) {
    char name[32];
    // Names longer than 31 characters are cut by `snprintf`.
    snprintf(name, sizeof name, pattern, number);
    DATAFILE *object = load_typed_object(res.archive, name, type);
    if (!object) {
        fatal(fatal_text);
    }
    return object;
}

void load_fonts() {
    for (int i = 0; i < FONT_COUNT; i++) {
        res.font_objects[i] = load_numbered("FONT%d_PCX", i, DAT_FONT, "Fatal error - 565 Corrupt data file");
        res.fonts[i] = static_cast<FONT *>(res.font_objects[i]->dat);
    }
}

// Priorities decide which effect loses its voice when all are busy: the
// warp and the spoken warnings must never be cut by footsteps.
static void set_sample_priorities() {
    // Set after every sound is loaded, since these indexes pick entries out of the full table.
    res.sounds[SND_TIME_WARP]->priority = 210;
    for (int n : {SND_ONE_MINUTE_LEFT, SND_TWO_MINUTES_LEFT, SND_THIRTY_SECONDS_LEFT, SND_T_MINUS_0,
                  SND_NO_ARRIVAL_LEFT, SND_CHECKPOINT_LOADED}) {
        res.sounds[n]->priority = 200;
    }
    res.sounds[SND_PROPELLER]->priority = 100;
    res.sounds[SND_FOOTSTEP]->priority = 90;
}

void load_sounds() {
    for (int i = 0; i < SOUND_COUNT; i++) {
        res.sound_objects[i] = load_numbered("SOUND%d_WAV", i, DAT_SAMPLE, "Fatal error - 552 Corrupt data file");
        res.sounds[i] = static_cast<SAMPLE *>(res.sound_objects[i]->dat);
        loading_step();
    }
    set_sample_priorities();
}

void load_images() {
    for (int i = 0; i < IMAGE_COUNT; i++) {
        res.image_objects[i] = load_numbered("IMAGE%d_BMP", i, DAT_BITMAP, "Fatal error - 555 Corrupt data file");
        res.images[i] = static_cast<BITMAP *>(res.image_objects[i]->dat);
        loading_step();
    }
}

static void swing_loading_picture() {
    if (!res.swing_rising) {
        // The velocity steps by one and the angle adds it. From -3/-3: v -4, s -7, turn to rising;
        // then s -10, -12, -13, -13, -12, -10, -7, -3, when v reaches 4 and it falls again.
        res.swing_v--;
        res.swing_s += res.swing_v;
        if (res.swing_v < -3) {
            res.swing_rising = true;
        }
    } else {
        res.swing_v++;
        res.swing_s += res.swing_v;
        if (res.swing_v > 3) {
            res.swing_rising = false;
        }
    }
}

void loading_step() {
    res.loaded_count++;
    // `LOADING_STEPS` is 72 + 9 + 442 = 523, so step 100 shows 19 % (19.12 truncated).
    int percent = (int)(res.loaded_count / (double)LOADING_STEPS * 100.0);
    res.last_percent = percent;
    swing_loading_picture();

    BITMAP *bb = display.back_buffer;
    if (!bb) {
        // Without a back buffer the step is still counted, only not drawn.
        return;
    }
    clear_to_color(bb, makecol(0, 0, 0));
    char text[40];
    snprintf(text, sizeof text, "Loading... (%d%%)", percent);
    if (res.loading_picture) {
        BITMAP *pic = res.loading_picture;
        // Rotates about the picture's centre by `swing_s` in Allegro fixed angle units, and shifts
        // it sideways by twice that.
        pivot_sprite(bb, pic, 954 + 2 * res.swing_s, 690, pic->w / 2, pic->h / 2, itofix(res.swing_s));
    }
    if (res.fonts[FONT_SMALL]) {
        textout_ex(bb, res.fonts[FONT_SMALL], text, 900, 720, makecol(255, 255, 255), -1);
    }
    if (platform_headless()) {
        platform_present_headless(bb);
    } else {
        blit(bb, screen, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
    }
}

void unload_resources() {
    for (int i = 0; i < IMAGE_COUNT; i++) {
        // Each entry is checked, so tables filled only partly can still be unloaded.
        if (res.image_objects[i]) {
            unload_datafile_object(res.image_objects[i]);
        }
    }
    for (int i = 0; i < SOUND_COUNT; i++) {
        if (res.sound_objects[i]) {
            unload_datafile_object(res.sound_objects[i]);
        }
    }
    for (int i = 0; i < FONT_COUNT; i++) {
        if (res.font_objects[i]) {
            unload_datafile_object(res.font_objects[i]);
        }
    }
    unload_loading_picture();
    // The archive path survives the reset, which would otherwise bring back `RESOURCE_ARCHIVE`.
    const char *archive = res.archive;
    res = Resources();
    res.archive = archive;
}
