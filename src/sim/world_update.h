// The frame update: advances the whole world by one frame (1/25 s).
#pragma once

struct Entity;

// Steps the world once. The present instance enters at (arrive_x,
// arrive_y) when arrival_frame is reached (-1 or 0: no arrival pending);
// record_ghost extends the ghost timeline. Returns the frame counter.
// While hyper-time is active this is a hyper-time step instead and the
// frame counter stands still.
int update_world(int arrive_x, int arrive_y, int arrival_frame, bool record_ghost);

// The per-kind behaviour of one entity; clears *ref when it removes it.
void update_entity(Entity **ref, int frame, bool record_ghost);
