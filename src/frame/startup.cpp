/*
 * Brings the frame up in a fixed order and takes it down again: state reset, library, then
 * (skipped when headless) display mode and video pages, work bitmaps, display switching, the
 * replays directory, the archive checks, the tick, and every resource behind the loading picture.
 * Each failing step ends the program through fatal with its own text, so startup returns only with
 * everything in place. The switch callbacks only count switches in the display record, and
 * front-end pacing reads the out count. Shutdown frees resources and bitmaps and resets the
 * display record, keeping the fullscreen choice, before the library exits.
 */
#include "frame/startup.h"

#include "frame/archive_check.h"
#include "frame/display.h"
#include "frame/screen_loop.h"
#include "frame/fatal.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"

#include <sys/stat.h>

static void switch_out_callback() {
    // Runs from the library's switch handler, so it only bumps a counter; the LOCK_FUNCTION calls
    // in set_display_switching keep it resident.
    display.switch_out_count++;
}
END_OF_STATIC_FUNCTION(switch_out_callback)

static void switch_in_callback() {
    display.switch_in_count++;
}
END_OF_STATIC_FUNCTION(switch_in_callback)

void reset_frame_state() {
    // The archive path and the fullscreen choice survive the reset because both are chosen before
    // start-up runs (main sets fullscreen from its arguments).
    music = MusicState();
    const char *archive = res.archive;
    res = Resources();
    res.archive = archive;
    bool fullscreen = display.fullscreen;
    reset_display();
    display.fullscreen = fullscreen;
}

void init_headless_library() {
    // Memory bitmaps and datafiles work without any driver.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fatal("Fatal initialization error 3012");
    }
    set_color_depth(16);
    set_color_conversion(COLORCONV_TOTAL);
}

// Headless runs get the library alone. Otherwise keyboard, timer and sound are installed too, and
// any failure is fatal. The 16-bit depth must be set before set_display_mode chooses its graphics
// mode.
static void init_library() {
    if (platform_headless()) {
        init_headless_library();
        return;
    }
    if (allegro_init() != 0) {
        fatal("Fatal initialization error 3012");
    }
    install_keyboard();
    install_timer();
    // With no sound card the autodetection still succeeds with no driver,
    // and the game simply runs silent.
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        fatal("Unable to init sound. Check your sound driver.");
    }
    set_color_depth(16);
}

// Both branches ask for SCREEN_W_PX by SCREEN_H_PX at the depth set in init_library. Neither mode
// falls back to the other.
static void set_display_mode() {
    if (display.fullscreen) {
        if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, SCREEN_W_PX, SCREEN_H_PX, 0, 0) != 0) {
            fatal("Unable to set 1024x768 16bit color fullscreen! Make sure your gfx card supports that.");
        }
    } else if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_W_PX, SCREEN_H_PX, 0, 0) != 0) {
        fatal("Unable to set any graphic mode");
    }
}

// Triple buffering is enabled if the driver did not report it. If any one video page cannot be
// created, every page is freed and nulled, so later code sees either a full set or none.
static void create_video_pages() {
    display.triple_buffering = true;
    if (!(gfx_capabilities & GFX_CAN_TRIPLE_BUFFER)) {
        enable_triple_buffer();
        if (!(gfx_capabilities & GFX_CAN_TRIPLE_BUFFER)) {
            display.triple_buffering = false;
        }
    }
    bool all_pages = true;
    for (BITMAP *&page : display.video_pages) {
        page = create_video_bitmap(SCREEN_W_PX, SCREEN_H_PX);
        all_pages = all_pages && page;
    }
    display.page_index = 1;
    if (!all_pages) {
        // Presenting falls back to a plain copy to the screen.
        display.triple_buffering = false;
        for (BITMAP *&page : display.video_pages) {
            if (page) {
                destroy_bitmap(page);
            }
            page = nullptr;
        }
    }
}

// These are memory bitmaps, made even when headless. The credits compose their faded captions in
// the 650 by 250 scratch.
static void create_work_bitmaps() {
    display.back_buffer = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
    if (!display.back_buffer) {
        fatal("Fatal error 2448");
    }
    display.wipe_bitmap = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
    display.scratch_large = create_bitmap(650, 250);
    display.scratch_small = create_bitmap(160, 160);
    display.scratch_medium = create_bitmap(210, 210);
    if (!display.wipe_bitmap || !display.scratch_large || !display.scratch_small || !display.scratch_medium) {
        fatal("Fatal error 4122");
    }
}

// X11 only offers background switching; a refused callback only means we
// never hear of a switch, which the game survives.
static void set_display_switching() {
    // Background mode is required in both window and full screen, and each mode has its own
    // failure text. The callbacks are hooked only in full screen, and the counters start at zero
    // in either mode.
    if (set_display_switch_mode(SWITCH_BACKGROUND) != 0) {
        fatal(display.fullscreen ? "Fatal error 2131" : "Fatal error 2132");
    }
    if (display.fullscreen) {
        LOCK_FUNCTION(switch_out_callback);
        LOCK_FUNCTION(switch_in_callback);
        set_display_switch_callback(SWITCH_OUT, switch_out_callback);
        set_display_switch_callback(SWITCH_IN, switch_in_callback);
    }
    display.switch_out_count = 0;
    display.switch_in_count = 0;
}

// The directory is relative to the working directory and is made only when nothing of that name
// exists. A failing mkdir is ignored.
static void create_replays_directory() {
    if (!file_exists("replays", FA_ALL, nullptr)) {
        mkdir("replays", 0755);
    }
}

// The display comes before the work bitmaps and switching. The archive is checked whole before
// anything is loaded from it. The tick is installed before fonts, sounds, music and images load
// behind the loading picture.
void startup() {
    reset_frame_state();
    init_library();
    if (!platform_headless()) {
        set_display_mode();
        create_video_pages();
    }
    create_work_bitmaps();
    if (!platform_headless()) {
        set_display_switching();
    }
    create_replays_directory();
    if (!exists(res.archive)) {
        fatal("Fatal error - Missing data file");
    }
    // The library's loader trusts every size in the archive: a damaged one
    // must stop here, not inside it.
    if (!archive_is_whole(res.archive, nullptr)) {
        fatal("Fatal error - 887 Corrupted data file");
    }
    load_loading_picture();
    if (!install_tick(TICK_MS)) {
        fatal("Fatal error 6622");
    }
    load_fonts();
    load_sounds();
    load_music();
    load_images();
    unload_loading_picture();
}

// Phase 0 fades in by 10 a frame: 26 frames reach 260, which is clamped to 255, and the phase
// becomes 2. The phase then counts up to 150 (148 frames) and jumps to 1000, which fades out by 25
// a frame. From 255 that takes 11 frames to reach 0 and end the loop. Escape, space or either
// enter jumps to 1000 at any point, even mid fade-in.
void run_intro() {
    int alpha = 0;
    int phase = 0;
    bool running = true;
    while (running) {
        if (phase == 0) {
            alpha += 10;
            if (alpha > 255) {
                alpha = 255;
                phase = 2;
            }
        } else if (phase < 900) {
            phase++;
            if (phase == 150) {
                phase = 1000;
            }
        }
        if (platform_key(KEY_ESC) || platform_key(KEY_SPACE) || platform_key(KEY_ENTER) ||
            platform_key(KEY_ENTER_PAD)) {
            phase = 1000;
        }
        if (phase == 1000) {
            alpha -= 25;
            if (alpha < 0) {
                alpha = 0;
                running = false;
            }
        }

        BITMAP *bb = display.back_buffer;
        clear_to_color(bb, makecol(0, 0, 0));
        BITMAP *splash = res.images[IMG_SPLASH];
        // The centre is fixed at (512, 384), not derived from SCREEN_W_PX and SCREEN_H_PX.
        int left = 512 - splash->w / 2;
        int top = 384 - splash->h / 2;
        // Below full alpha the splash is blended at that alpha; at 255 it is drawn as a plain
        // sprite.
        if (alpha < 255) {
            set_trans_blender(alpha, alpha, alpha, alpha);
            draw_trans_sprite(bb, splash, left, top);
        } else {
            draw_sprite(bb, splash, left, top);
        }
        finish_frame(TICK_MS);
    }
}

// Each bitmap is null-checked because headless runs and a failed page set leave some of them null.
void shutdown() {
    unload_all_music();
    unload_resources();
    BITMAP *bitmaps[] = {display.scratch_large, display.scratch_small, display.scratch_medium,
                         display.wipe_bitmap, display.back_buffer};
    for (BITMAP *b : bitmaps) {
        if (b) {
            destroy_bitmap(b);
        }
    }
    for (BITMAP *page : display.video_pages) {
        if (page) {
            destroy_bitmap(page);
        }
    }
    remove_tick();
    if (platform.presented) {
        destroy_bitmap(platform.presented);
        platform.presented = nullptr;
    }
    // The fullscreen choice is kept across the display reset, as in reset_frame_state.
    bool fullscreen = display.fullscreen;
    reset_display();
    display.fullscreen = fullscreen;
    allegro_exit();
}
