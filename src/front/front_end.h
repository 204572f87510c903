// The title screen the game returns to between plays: the star field with
// its drifting sparks, "SKELVANE" dropping in letter by letter, the menu
// (Play, Settings, Credits, Exit), the settings list and the credits over
// the same backdrop, the statistics block and the version text. Every loop
// of it steps the animations once per 40 ms tick, draws, presents and reads
// the keys on their press.
#pragma once

#include "front/credit_items.h"
#include "front/statistics.h"

#include <allegro.h>

constexpr int TITLE_LETTER_COUNT = 8;
constexpr int MENU_ENTRY_COUNT = 4;
constexpr int SETTINGS_ENTRY_COUNT = 8;
constexpr int SPARK_COUNT = 100;

enum MenuEntry { MENU_PLAY, MENU_SETTINGS, MENU_CREDITS, MENU_EXIT };

enum MenuMode {
    MENU_FADING_ALL = 0, // title and entries fade out (Play, Exit)
    MENU_SHOWING = 1,    // title and entries fade in
    MENU_FADING_ENTRIES = 2, // entries fade out, the title stays (Settings, Credits)
};

// The settings list is closed, or closing and fading out.
constexpr int SETTINGS_CLOSED = -1;
// No credits run.
constexpr int CREDITS_IDLE = -1;

// Where an entry slides to and from.
constexpr int ENTRY_HIDDEN_X = -100;
constexpr int ENTRY_REST_X = 30;
constexpr int ENTRY_HIGHLIGHT_X = 40;
// Full value of a menu or settings entry (also its alpha).
constexpr int ENTRY_FULL = 250;
constexpr int LETTER_FULL = 255;
constexpr int BACKDROP_FULL = 255;

// The statistics block slides up to its place from below the screen.
constexpr int STATISTICS_REST_Y = 700;
constexpr int STATISTICS_HIDDEN_Y = 769;

// The title music and its base volume.
constexpr int TITLE_MUSIC_BASE = 150;

struct Spark {
    int x, y;
    int speed_x, speed_y;
    int brightness, target;
    int radius;
    int tint; // 0 grey, 1 warm, 2 yellow, 3 cyan, 4 blue
};

struct FrontEnd {
    int selection = MENU_PLAY;
    bool activated = false;
    int menu_mode = MENU_SHOWING;
    bool intro = true;
    int letters[TITLE_LETTER_COUNT] = {};
    int entries[MENU_ENTRY_COUNT] = {};
    int entry_x[MENU_ENTRY_COUNT] = {};
    int settings_selection = SETTINGS_CLOSED;
    int settings_values[SETTINGS_ENTRY_COUNT] = {};
    int settings_x[SETTINGS_ENTRY_COUNT] = {};

    int backdrop_fade = 0;
    bool backdrop_slow = false; // the first fade-in after the intro is slow
    int statistics_y = STATISTICS_HIDDEN_Y;
    Spark sparks[SPARK_COUNT] = {};
    int ship_x = 0, ship_y = 0;
    bool ship_flicker = false;

    int credits_clock = CREDITS_IDLE;
    CreditItems credits;
    Statistics stats;

    // Tests script keys here: called once a frame before the keys are
    // read; the loop stops early when it returns false. Unset in the game.
    bool (*tick)() = nullptr;
    bool was_held[KEY_MAX] = {};
};

extern FrontEnd front;

// The title loop: from the intro's end until "Exit" is chosen.
void run_front_end();
// One frame of every front-end animation; true on the frame the last menu
// entry reaches full value. `slow` is the intro's gentle rate.
bool front_end_step(bool slow);
// The whole title screen into the back buffer, presented; false once a
// credits sequence has completely finished.
bool draw_front_end();
// The same without presenting (tests look at the back buffer).
bool compose_front_end();

// The settings list over the title; returns when it has faded out.
void run_settings();
// The credits over the title; returns when they end or a key cuts them.
void run_credits();

// Scatters the sparks, restarts the backdrop fade (slowly when `intro`),
// places the statistics block and the ship, and counts the records.
void compute_statistics(bool intro);

// The star field, sparks, ship, statistics and version text: the backdrop
// of every front-end screen, one frame of its animation.
void draw_title_backdrop(BITMAP *bmp);
// Everything above back to the start of the title loop (keeps the hook).
void reset_front_end();

// Keys on their press: down now, up at the last remember.
bool front_key_pressed(int scancode);
void front_remember_keys();
// The tests' hook for this frame; false ends the loop.
bool front_tick();
// The tail of every front-end frame after it was presented: recovery after
// a display switch, the music fed, the wait for the next tick.
void front_pace();

// The menu clicks, at 60 % of the effects volume.
void play_menu_sound(int sound, int freq);
