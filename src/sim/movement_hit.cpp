// Area hits and the hit reaction of every kind, with the debris they throw.
#include "sim/movement.h"

bool is_hittable(const Entity *e, bool include_fragile) {
    (void)e;
    (void)include_fragile;
    return false;
}

bool hit_area(const Entity *obj, bool include_fragile, int cause, bool kills_only, int mode) {
    (void)obj;
    (void)include_fragile;
    (void)cause;
    (void)kills_only;
    (void)mode;
    return false;
}

void hit_entity(Entity *e, int cause) {
    (void)e;
    (void)cause;
}

void make_debris(Entity *e) {
    e->state = 34;
}
