// Overlap rule, collision modes, overlap collection and approach.
#include "sim/movement.h"

EntityRefList collect_overlapping(const Entity *obj, int mode) {
    EntityRefList found;
    for (Entity *e = world.head; e; e = e->next) {
        if (e != obj && passes_mode(e, mode) && overlaps(obj, e)) {
            ref_append(&found, e);
        }
    }
    return found;
}

// Example: target 10, *value 7, step 5 gives 12, so *value is clipped to 10 and 12 is returned.
int approach(int target, int *value, int step) {
    // When *value already equals target, neither branch runs and the unchanged value is returned.
    int stepped = *value;
    if (*value > target) {
        stepped = *value - step;
        *value = stepped < target ? target : stepped;
    } else if (*value < target) {
        stepped = *value + step;
        *value = stepped > target ? target : stepped;
    }
    return stepped;
}
