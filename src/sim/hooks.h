// What the simulation core asks of the parts built around it: the dialog
// system, the memory game and the music. Each has a weak stand-in in
// hooks_stub.cpp that the real part replaces when it is linked in.
#pragma once

struct Entity;

// Starts dialog n when no dialog runs, it was not shown in this play, no
// replay is watched, the play is not over and the end sequence has not
// begun; then marks it shown.
void try_start_dialog(int n);
// The present robot overlaps a dialog zone: the zone's condition decides.
void touch_dialog_zone(Entity *zone, Entity *robot);
// The robot flying in from below has settled: a dialog waiting for it goes on.
void dialog_robot_settled();

// One step of the hidden memory game while the action control is held, and
// its end when it is released.
void step_memory_game(Entity *robot);
void end_memory_game(Entity *robot);

// The exit dialog that stands for a choice made from the episode records
// (exit dialog 83): it depends on how many Milps were rescued.
int exit_choice_dialog();

// The music stream stops for hyper-time and starts again after it.
void stop_music_stream();
void restart_episode_music();
