// Hyper-time: the world stands still while one robot instance moves, tick
// by tick, recorded and replayed in its track with a tick number of its own.
#pragma once

struct ScheduledEvent;

// Event type 16: hyper-time begins for the event's instance, or moves one
// frame later when hyper-time is already active.
void start_hyper_time(ScheduledEvent *ev);

// Replaces the frame update while a hyper-time robot is set: the frame
// counter stands still.
void hyper_step();

// Hyper-time ends through end_hyper_time (world/play_state.h).
