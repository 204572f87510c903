#include "world/snapshot.h"

SnapshotList snapshots;

void take_snapshot() {}
void rewind_to(int) {}
void free_snapshots() {}
