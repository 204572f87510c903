// The display and the frame clock: the back buffer every screen draws into,
// triple-buffered presenting, the 40 ms tick that paces every loop, and the
// recovery after the display was switched away.
#pragma once

#include <allegro.h>
#include <atomic>

constexpr int SCREEN_W_PX = 1024;
constexpr int SCREEN_H_PX = 768;
constexpr int TICK_MS = 40;

struct Display {
    bool fullscreen = true;
    BITMAP *back_buffer = nullptr;
    BITMAP *video_pages[3] = {};
    int page_index = 1;
    bool triple_buffering = false;
    BITMAP *wipe_bitmap = nullptr;
    BITMAP *scratch_large = nullptr;  // 650x250
    BITMAP *scratch_small = nullptr;  // 160x160: big enough that a faded
                                      // robot-sized sprite at (50, 50) fits
    BITMAP *scratch_medium = nullptr; // 210x210

    // Written by the timer and display-switch callbacks, read and reset by
    // the main thread.
    std::atomic<int> tick_count{0};
    int tick_period_ms = 0;
    int last_tick = 0;
    std::atomic<int> switch_out_count{0};
    std::atomic<int> switch_in_count{0};
};

extern Display display;

// Clears every field; bitmaps must have been destroyed first.
void reset_display();

void present_frame();
void wait_for_tick(int period_ms);

// Installs the tick callback at the given period; false when the timer
// refused it.
bool install_tick(int period_ms);
void remove_tick();
