// The resource tables: every picture, sound effect and font, and the three
// resident music tracks, loaded by number from "skelvane.dat" behind the
// loading screen.
#pragma once

#include "frame/asset_ids.h"

#include <allegro.h>

constexpr int IMAGE_COUNT = 442;
constexpr int SOUND_COUNT = 72;
constexpr int MUSIC_COUNT = 9;
constexpr int FONT_COUNT = 23;

// sounds + music slots + images: the loading screen's 100 %
constexpr int LOADING_STEPS = SOUND_COUNT + MUSIC_COUNT + IMAGE_COUNT;

constexpr const char *RESOURCE_ARCHIVE = "skelvane.dat";

struct Resources {
    const char *archive = RESOURCE_ARCHIVE;

    BITMAP *images[IMAGE_COUNT] = {};
    SAMPLE *sounds[SOUND_COUNT] = {};
    FONT *fonts[FONT_COUNT] = {};

    // Loaded objects, kept so that shutdown and tests can unload them.
    DATAFILE *image_objects[IMAGE_COUNT] = {};
    DATAFILE *sound_objects[SOUND_COUNT] = {};
    DATAFILE *font_objects[FONT_COUNT] = {};

    // The separately loaded loading picture (image 280 once more).
    DATAFILE *loading_object = nullptr;
    BITMAP *loading_picture = nullptr;

    // Loading-screen state.
    int loaded_count = 0;
    int swing_s = -3;
    int swing_v = -3;
    bool swing_rising = false;
    int last_percent = 0;
};

extern Resources res;

// Loads "IMAGE%d_BMP"-style objects by name; returns null when the object is
// missing or is not of the wanted datafile type.
DATAFILE *load_typed_object(const char *archive, const char *name, int type);

void load_loading_picture();
void unload_loading_picture();
void reset_loading_screen();

void load_fonts();
void load_sounds();
void load_images();
void loading_step();

// Unloads every picture, sound and font the tables hold and clears them
// (the music is unload_all_music's).
void unload_resources();
