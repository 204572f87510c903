// Snapshots, rewinds and the checkpoint. The world is put back to an earlier
// frame by restoring the latest copy of its persistent entities at or before
// that frame and re-simulating forward with the ordinary frame update.
#pragma once

#include "world/entity.h"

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

// Puts the world at frame `target` (at least the first snapshot's frame):
// restore the latest snapshot at or before it, re-simulate silently, and drop
// every later snapshot so that a new future is recorded. Events, tracks,
// dialogs and Ticks are left alone: they replay when their frames come again.
void rewind_to(int target);

// Right after a world step, once per play, when the checkpoint zone has been
// reached: keeps the world and the play state a rewind does not restore.
void save_checkpoint();

// Puts the play back at the saved checkpoint (state LoadCheckpoint); the
// present robot records anew from there.
void load_checkpoint();

// True once save_checkpoint has stored the world.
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
