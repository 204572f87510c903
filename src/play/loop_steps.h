// The steps of one loop iteration around the keys: the world step with its
// silent hyper-time, the bookkeeping after it, the music cue, HUD slides,
// countdown announcements, the curtain, the time-travel departure, the
// replay's extra steps and the end-of-episode paradox count.
#pragma once

void step_world_for_loop();
void after_world_step();
void run_music_cue();
void slide_hud();
void announce_countdown();
void move_curtain();
void step_replay();
void count_paradoxes();
int cache_ghost();
int last_snapshot_frame();

// The loop's departure, when play.travel_target is set, no hyper-time runs
// and the loop is not closing for a checkpoint load: the present instance's
// track ends, the world is rewound silently to the target minus 25, and the
// loop's pending arrival (loop.arrival_x, _y, _frame) becomes the target
// frame at the departure point.
void travel_back();
