/*
 * Keeps the single Display record and drives it. install_tick starts a timer callback that raises
 * tick_count, wait_for_tick blocks until that count passes last_tick, and present_frame copies the
 * back buffer out. Headless, no timer runs: wait_for_tick advances the count itself and
 * present_frame gives the buffer to the platform.
 */
#include "frame/display.h"

#include "frame/platform.h"

Display display;

static void tick_callback() {
    display.tick_count++;
}
END_OF_STATIC_FUNCTION(tick_callback)

void reset_display() {
    display.fullscreen = true;
    display.back_buffer = nullptr;
    for (BITMAP *&page : display.video_pages) {
        page = nullptr;
    }
    display.page_index = 1;
    display.triple_buffering = false;
    display.wipe_bitmap = nullptr;
    display.scratch_large = nullptr;
    display.scratch_small = nullptr;
    display.scratch_medium = nullptr;
    display.tick_count = 0;
    display.tick_period_ms = 0;
    display.last_tick = 0;
    display.switch_out_count = 0;
    display.switch_in_count = 0;
}

bool install_tick(int period_ms) {
    display.tick_period_ms = period_ms;
    if (platform_headless()) {
        return true;
    }
    // The callback runs from the timer interrupt, so its data and code are locked in memory before
    // the timer may call it.
    LOCK_VARIABLE(display);
    LOCK_FUNCTION(tick_callback);
    return install_int(tick_callback, period_ms) >= 0;
}

void remove_tick() {
    if (!platform_headless()) {
        remove_int(tick_callback);
    }
}

void present_frame() {
    if (platform_headless()) {
        platform_present_headless(display.back_buffer);
        return;
    }
    if (display.triple_buffering && display.switch_out_count == 0) {
        BITMAP *page = display.video_pages[display.page_index - 1];
        // page_index cycles 1, 2, 3, 1 (3 % 3 + 1 = 1), and the page written is page_index - 1.
        display.page_index = display.page_index % 3 + 1;
        blit(display.back_buffer, page, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        // Waits until the previously requested page is shown, but stops at once if the display is
        // switched away.
        while (poll_scroll() && display.switch_out_count == 0) {
        }
        if (display.switch_out_count == 0) {
            request_video_bitmap(page);
        }
        return;
    }
    acquire_screen();
    blit(display.back_buffer, screen, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
    release_screen();
}

void wait_for_tick(int period_ms) {
    // A different period reinstalls the timer first, so the wait runs at the rate asked for.
    if (display.tick_period_ms != period_ms) {
        install_tick(period_ms);
    }
    if (platform_headless()) {
        // Nothing is paced by time headless: every call is the next tick.
        display.tick_count++;
        display.last_tick = display.tick_count;
        return;
    }
    rest(0);
    // One loop iteration per tick; yielding in the spin keeps a core free
    // without letting two ticks merge into one iteration.
    while (display.tick_count == display.last_tick) {
        rest(1);
    }
    display.last_tick = display.tick_count;
}
