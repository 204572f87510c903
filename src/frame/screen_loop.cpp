/*
 * `finish_frame` ends each frame. On a pending switch-out it stops every effect and the music,
 * then waits for a switch-in, except headless. It resumes the music only if it had been playing.
 */
#include "frame/screen_loop.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/sound.h"

void recover_display_switch() {
    display.switch_out_count.exchange(0);
    stop_effects(SOUND_COUNT);
    bool music_was_playing = music_stop_for_switch();
    while (display.switch_in_count == 0 && !platform_headless()) {
        rest(100);
    }
    display.switch_in_count.exchange(0);
    // Cleared again so a switch-out counted while waiting does not set off another recovery next
    // frame.
    display.switch_out_count.exchange(0);
    if (music_was_playing) {
        music_resume_after_switch();
    }
}

void finish_frame(int period_ms) {
    present_frame();
    if (display.switch_out_count > 0) {
        recover_display_switch();
    }
    poll_music();
    wait_for_tick(period_ms);
}
