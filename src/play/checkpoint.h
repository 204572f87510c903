// The checkpoint's save and load: one per play, saved when the player's
// robot first reaches a checkpoint zone; R loads it again and again until
// the episode restarts. What it keeps is world/snapshot.h's Checkpoint.
#pragma once

// Right after a world step, once per play, when the checkpoint zone has been
// reached: keeps the world and the play state a rewind does not restore.
void save_checkpoint();

// Puts the play back at the saved checkpoint (state LoadCheckpoint); the
// present robot records anew from there.
void load_checkpoint();
