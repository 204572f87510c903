// The stored copies of the world: the snapshots a rewind starts from and the
// checkpoint. A rewind (play/rewind.h) restores the latest copy of the
// persistent entities at or before its target and re-simulates forward with
// the ordinary frame update; the checkpoint's save and load are the play
// loop's (play/checkpoint.h).
#pragma once

#include "world/entity.h"
#include "world/play_state.h"

#include <vector>

// One copy of the persistent entities, taken at `frame`.
struct Snapshot {
    int frame = 0;
    Entity *entities = nullptr; // copies in world-list order, linked by next/prev
    bool checkpoint_flag = false;
    int input_mode = 0;
    Snapshot *next = nullptr;
};

struct SnapshotList {
    Snapshot *head = nullptr;
};

extern SnapshotList snapshots;

// Appends a snapshot of the current world: only while playing (end_counter 0,
// not dead). The loop takes one at frame 0, every 200 frames in play and
// every 25 while viewing.
void take_snapshot();

// The first step of a rewind to `target`: puts back the persistent
// entities, the frame counter and the input mode of the latest snapshot at
// or before it, and drops every later snapshot so that a new future is
// recorded. Returns the snapshot's frame. "Fatal error 1156" without any
// snapshot, "Fatal error 5322" for a target before the first one.
int restore_snapshot_before(int target);

// The checkpoint: what a checkpoint load puts back that a rewind does not
// restore. The dialog keeps its own part (sim/dialog.h).
struct Checkpoint {
    Entity *entities = nullptr; // none: no checkpoint saved
    int frame = 0;
    int robot_number = 0;
    uint8_t paradox_flags[MAX_INSTANCE + 1] = {};
    int arrivals_left = 0;
    int episode_time = 0;
    int countdown_end = 0;
    long music_position = 0;
    bool milp_rescued = false;
    // Ticks mode only
    int ticks_collected = 0;
    bool all_ticks_collected = false;
    bool all_ticks_copies[3] = {};
    bool tick_flags[MAX_TICKS] = {};
    std::vector<Tick> ticks;
};

extern Checkpoint checkpoint;

// True once the checkpoint holds the world.
bool checkpoint_saved();

// Frees every snapshot and the checkpoint: the episode reset calls it.
void free_snapshots();
void free_checkpoint();

// Helpers the checkpoint shares with the snapshots.
Entity *copy_persistent_entities();
void free_entity_copies(Entity *copies);
void destroy_persistent_entities();
void restore_entity_copies(const Entity *copies);
// The checkpoint load drops every snapshot taken after the checkpoint.
void drop_checkpoint_snapshots();
// The checkpoint save: everything that exists now counts as before it.
void clear_snapshot_checkpoint_flags();
int snapshot_count();
