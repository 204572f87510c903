#include "play/rewind.h"

#include "frame/fatal.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

void rewind_to(int target) {
    restore_snapshot_before(target);
    // A past instance's hyper-time passes inside this loop too: its steps
    // leave the frame counter standing until it ends.
    while (play.frame_counter < target) {
        update_world(0, 0, -1, false);
    }
    if (!world.head) {
        fatal("Fatal error 2663");
    }
}
