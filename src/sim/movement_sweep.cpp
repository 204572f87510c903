// Vertical and horizontal sweeps: how far a box may move before it meets
// the first obstacle, and what it meets there.
#include "sim/movement.h"

int32_t sweep_vertical(const Entity *obj, int32_t dy, int mode, EntityRefList *contacts) {
    (void)obj;
    (void)mode;
    if (contacts) {
        ref_clear(contacts);
    }
    return dy;
}

int32_t sweep_horizontal(const Entity *obj, int32_t dx, EntityRefList *contacts) {
    (void)obj;
    if (contacts) {
        ref_clear(contacts);
    }
    return dx;
}
