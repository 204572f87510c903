// Input tracks: the present instance records what it holds; a past
// instance replays its own track frame by frame (and tick by tick in
// hyper-time). A track starts with a head record (0, 0, 0).
#pragma once

#include "world/play_state.h"

struct Entity;

// Starts the present instance's track and pushes its arrival event.
void begin_track(int x, int y, int frame);

// Appends a record after the robot's current (tail) record.
void append_track(Entity *robot, int frame, int hyper_tick, int controls);

// Result of read_past_controls when the robot's hyper-time has just ended
// through its track: it does nothing more this tick.
constexpr int TRACK_HYPER_OVER = -1;

// The control bits of a past instance for this frame (and hyper tick).
// A departure marker, or a track that has run out, starts its dissolving.
int read_past_controls(Entity *robot, int frame);

// Paradox flags by instance number: raised when an instance ends in any
// way but leaving through its timepad.
void set_paradox_flag(const Entity *robot);
void clear_paradox_flag(const Entity *robot);
int count_set_paradox_flags();
