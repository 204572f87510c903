/*
 * Updates one specimen jar per call: a jar in the shattered state is destroyed, after
 * release_dialog_wait when its param3 is 1; any other jar runs its blink.
 */
#include "sim/jar.h"

#include "frame/random.h"
#include "sim/dialog.h"
#include "world/entity.h"

constexpr int STATE_SHATTERED = 74;
constexpr int BLINK_END = 100;
constexpr int BLINK_STEP = 5;

void update_specimen_jar(Entity **ref) {
    Entity *e = *ref;
    if (e->state == STATE_SHATTERED) {
        if (e->param3 == 1) {
            release_dialog_wait();
        }
        destroy_entity(ref);
        return;
    }
    // link is the blink: 0 still, 1..100 on its way through one blink.
    if (e->link == 0 && rand_below(100) == 0) {
        e->link = 1;
    }
    if (e->link > 0) {
        // Five per frame: 6, 11 ... 96, then 101 resets it.
        e->link += BLINK_STEP;
        if (e->link > BLINK_END) {
            e->link = 0;
        }
    }
}
