// What every screen loop does around its frames: the recovery after the
// display was switched away (effects stopped, the music paused and resumed)
// and the tail of a frame.
#pragma once

// Waits for the display to come back, then resumes a music that was
// playing.
void recover_display_switch();

// The screen-loop tail every loop runs: present, recover if switched away,
// keep the music fed, wait for the tick.
void finish_frame(int period_ms);
