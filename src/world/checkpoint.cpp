/*
 * Checkpoint entry points whose bodies keep no state; checkpoint_saved answers false.
 */
#include "world/snapshot.h"

void save_checkpoint() {}
void load_checkpoint() {}
bool checkpoint_saved() { return false; }
void free_checkpoint() {}
