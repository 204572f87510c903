// The pause loop: it keeps the music going at half its volume and draws the
// frozen game view with the pause screen over it until P, F1 or ESC is
// pressed (a P or F1 still held from opening counts only once released).
#include "play/pause.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/screen_loop.h"
#include "play/loop_state.h"
#include "view/game_view.h"
#include "view/pause_screen.h"
#include "view/view_state.h"
#include "world/effects.h"
#include "world/play_state.h"

static bool pause_key_down() {
    return platform_key(KEY_P) || platform_key(KEY_F1);
}

void run_pause() {
    stop_effects(SOUND_COUNT);
    set_music_base(play.music_volume / 2);
    open_pause();
    view.paused = true;
    bool released = false;
    while (view.paused) {
        if (loop.draw) {
            draw_game_frame();
        }
        if (display.switch_out_count > 0) {
            recover_display_switch();
        }
        keep_music_playing(play.music_volume);
        wait_for_tick(TICK_MS);
        bool more = !loop.pause_tick || loop.pause_tick();
        if (!released) {
            released = !pause_key_down();
        } else if (pause_key_down() || platform_key(KEY_ESC)) {
            view.paused = false;
        }
        view.paused = view.paused && more;
    }
    set_music_base(play.music_volume);
    // Silent while the paradox count of an end sequence is being watched.
    play_direct(SND_CLICK, DIRECT_K_MENU, 1300);
}
