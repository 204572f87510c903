// The steps of one loop iteration, split by concern over the play loop's
// files.
#pragma once

// play_loop.cpp
void cue(int sound, int freq, float factor);
bool music_available();
// Starts a track, looping, when the archive is loaded.
void loop_play_music(int track, int base);

// play_loop_steps.cpp: world step, bookkeeping, music cue, HUD, countdown,
// curtain, replay stepping and the paradox count.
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

// play_loop_keys.cpp: the keys of every state and the state changes.
void handle_state();
void remember_keys();
bool key_pressed(int scancode);
