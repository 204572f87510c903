// The rewind: the play loop's way of putting the world back to an earlier
// frame (time travel, the replay viewer, the paradox count).
#pragma once

// Puts the world at frame `target` (at least the first snapshot's frame):
// restore the latest snapshot at or before it, re-simulate, and drop every
// later snapshot so that a new future is recorded. Events, tracks, dialogs
// and Ticks are left alone: they replay when their frames come again.
// Callers that must not be heard turn play.sounds_enabled off around it.
void rewind_to(int target);
